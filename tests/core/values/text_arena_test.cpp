/*
 * Covers a store that keeps many texts in one growing block and hands out a place for each. A text
 * lies behind its own length, and the place is what later reads and overwrites go by.
 */
#include "core/values/text_arena.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

TEST(TextArenaTest, KeepsEveryTextWhateverItsLength) {
  TextArena arena;
  // 127 and 128 lie on either side of the step from one length byte to two, and the text with a
  // zero byte inside shows that the length, not a terminator, ends it.
  const std::string texts[] = {"x", std::string(127, 'a'), std::string(128, 'b'),
                               std::string(20000, 'c'), std::string("n\0ul", 4)};
  std::vector<TextArena::Place> places;
  for (const std::string& text : texts) places.push_back(arena.Add(text));
  for (size_t i = 0; i < places.size(); ++i) {
    SCOPED_TRACE("text " + std::to_string(i));
    EXPECT_EQ(arena.View(places[i]), texts[i]);
  }
  EXPECT_EQ(arena.Room(places[0]), 2u);
  EXPECT_EQ(arena.Room(places[1]), 128u);
  EXPECT_EQ(arena.Room(places[2]), 130u);  // two bytes of length from 128 on
  EXPECT_EQ(arena.Add(""), TextArena::kEmpty);
  EXPECT_EQ(arena.View(TextArena::kEmpty), "");
  EXPECT_EQ(arena.Room(TextArena::kEmpty), 0u);
}

// Only a text that needs no more room is written in place.
TEST(TextArenaTest, OverwritesInPlaceOnlyWithinTheOldRoom) {
  TextArena arena;
  const TextArena::Place place = arena.Add(std::string(200, 'a'));
  const TextArena::Place next = arena.Add("next");
  EXPECT_TRUE(arena.Overwrite(place, "short"));
  EXPECT_EQ(arena.View(place), "short");
  // The room shrinks with the text to five characters and one length byte, so the 16 characters
  // tried next are refused although 200 once stood here.
  EXPECT_EQ(arena.Room(place), 6u);
  EXPECT_FALSE(arena.Overwrite(place, "longer than five"));
  EXPECT_EQ(arena.View(place), "short");
  // An empty text isn't written in place either; it has the fixed place kEmpty.
  EXPECT_FALSE(arena.Overwrite(place, ""));
  EXPECT_EQ(arena.View(next), "next");
}

// A view of the arena itself stays good while the arena grows under it.
TEST(TextArenaTest, AddsATextOfItsOwnWhileGrowing) {
  TextArena arena;
  TextArena::Place place = arena.Add("seed text");
  // Each copy is read from the one before it, so the source lies in the very block that may move.
  for (int i = 0; i < 40; ++i) place = arena.Add(arena.View(place));
  EXPECT_EQ(arena.View(place), "seed text");
  const TextArena::Place tail = arena.Add("seed text, tail");
  // Source and target overlap here, since the new text is the tail of the old one, so the bytes
  // have to be moved in a way that allows for it.
  EXPECT_TRUE(arena.Overwrite(tail, arena.View(tail).substr(5)));
  EXPECT_EQ(arena.View(tail), "text, tail");
}

}  // namespace
}  // namespace corvane
