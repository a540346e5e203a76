#pragma once
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "core/ports/messages.h"

namespace corvane::cli {

// A question the window would ask, answered in a batch run by a flag: with
// the flag the answer is Yes and nothing is printed; without it the answer is
// the safe No, and the run says what the flag would do.
struct BatchAnswer {
  Question question;
  std::string hint;  // printed in place of the question's last line without the flag
  bool given;        // the flag was given
};

// "Replace existing file?", answered by --replace.
BatchAnswer ReplaceAnswer(bool given);

// Messages of a batch run: "Title: text" on standard error (carriage
// returns as new lines), the closing message of a solution on standard
// output. Questions are answered without asking: by their flags, else No;
// a file error is never tried again (nobody is there to mend it). Notes
// go to standard error, each once.
class ConsoleMessages final : public Messages {
 public:
  ConsoleMessages(std::ostream& out, std::ostream& err, std::vector<BatchAnswer> answers)
      : out_(out), err_(err), answers_(std::move(answers)) {
    answers_.push_back(NeverTryAgain());
  }
  MessageAnswer Show(const Message& message) override;
  void Note(const std::string& text) override;

 private:
  // A file that could not be written is not tried again: nobody is there to
  // mend the fault, so the question is left out and the answer is No.
  static BatchAnswer NeverTryAgain() { return {Question::TryAgain, "", false}; }
  const BatchAnswer* AnswerTo(const Message& message) const;

  std::vector<std::string> notes_;  // said already

  std::ostream& out_;
  std::ostream& err_;
  std::vector<BatchAnswer> answers_;
};

}  // namespace corvane::cli
