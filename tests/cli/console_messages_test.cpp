#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/cli/console_ports.h"

namespace corvane::cli {
namespace {

// A batch answer is found by what the question asks, never by its wording:
// a reworded question keeps its flag, and a message that merely reads like
// the question is not answered by it.
TEST(ConsoleMessagesTest, AnswersAQuestionByItsIdentity) {
  const std::string asked = std::string("File OUT.txt exists.") + kLineBreak;
  struct Case {
    const char* name;
    std::string lastLine;
    Question question;
    bool given;
    MessageAnswer answer;
    std::string printed;
  };
  const Case cases[] = {
      {"given", "Replace existing file?", Question::ReplaceFile, true, MessageAnswer::Yes, ""},
      {"reworded, given", "Overwrite?", Question::ReplaceFile, true, MessageAnswer::Yes, ""},
      {"not given", "Replace existing file?", Question::ReplaceFile, false, MessageAnswer::No,
       "File Confirm: File OUT.txt exists. --replace replaces it.\n"},
      {"same words, no identity", "Replace existing file?", Question::None, true, MessageAnswer::No,
       "File Confirm: File OUT.txt exists.\nReplace existing file?\n"},
      // Nobody is there to mend a file, so it is never tried again, nor asked.
      {"another question", "Try Again?", Question::TryAgain, true, MessageAnswer::No,
       "File Confirm: File OUT.txt exists.\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    ConsoleMessages messages(out, err, {ReplaceAnswer(c.given)});
    const MessageAnswer answer =
        messages.Show({asked + c.lastLine, "File Confirm", MessageIcon::Question,
                       MessageButtons::YesNoCancel, c.question});
    EXPECT_EQ(answer, c.answer) << c.name;
    EXPECT_EQ(err.str(), c.printed) << c.name;
    EXPECT_EQ(out.str(), "") << c.name;
  }
}

}  // namespace
}  // namespace corvane::cli
