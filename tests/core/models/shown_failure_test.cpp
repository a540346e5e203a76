#include "core/models/shown_failure.h"

#include <gtest/gtest.h>

#include "tests/support/recording_messages.h"

namespace corvane {
namespace {

using testing::RecordingMessages;

Message Asking(const std::string& text, MessageButtons buttons) {
  return {text, "Title", MessageIcon::Question, buttons, Question::None};
}

// The message that ended a run is the last one whose answer did not let
// the run go on, whatever came after it that the run was answered Yes to.
TEST(ShownFailure, NamesTheLastMessageTheRunDidNotGoOnAfter) {
  struct Case {
    const char* what;
    MessageAnswer answer;  // to the question shown after the error
    std::string failure;
  };
  const Case cases[] = {
      {"a question answered Yes", MessageAnswer::Yes, "Singular matrix"},
      {"a question answered Retry", MessageAnswer::Retry, "Singular matrix"},
      {"a question answered No", MessageAnswer::No, "Replace existing file?"},
      {"a question cancelled", MessageAnswer::Cancel, "Replace existing file?"},
  };
  for (const Case& c : cases) {
    RecordingMessages user;
    ShownFailure shown(user);
    user.Answer(MessageAnswer::Ok);
    user.Answer(c.answer);
    shown.Show({"Singular matrix", "Title", MessageIcon::Warning});
    EXPECT_EQ(shown.Show(Asking("Replace existing file?", MessageButtons::YesNoCancel)), c.answer)
        << c.what;
    EXPECT_EQ(shown.failure().message, c.failure) << c.what;
    EXPECT_EQ(user.Texts(), (std::vector<std::string>{"Singular matrix", "Replace existing file?"}))
        << "every message reaches the user once: " << c.what;
  }
}

TEST(ShownFailure, PassesNotesAndWarningsOnWithoutTakingThemForTheFailure) {
  RecordingMessages user;
  ShownFailure shown(user);
  shown.Show({"There is no value added.", "Title", MessageIcon::Error});
  shown.Warn({"The matrix is nearly singular.", "Title", MessageIcon::Warning});
  shown.Note("a remark");
  EXPECT_EQ(shown.failure().message, "There is no value added.");
  EXPECT_EQ(user.warned.size(), 1u);
  EXPECT_EQ(user.notes, (std::vector<std::string>{"The matrix is nearly singular.", "a remark"}));
}

}  // namespace
}  // namespace corvane
