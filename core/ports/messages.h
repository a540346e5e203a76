#pragma once
#include <string>

namespace corvane {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

// What a question asks, whatever its wording, so that a batch run answers it
// by the flag that stands for it. `None` for every other message.
enum class Question {
  None,
  ReplaceFile,             // an output file exists: replace it?
  TryAgain,                // a file could not be written: try again?
  TotalsOnFile,            // do the last row and column hold totals?
  IndustryAssumption,      // a Make matrix not square: go on under the industry assumption?
  SingleSubsystem,         // one endogenous sub-system: total multipliers alone?
  ZeroConstant,            // rescale by 0: set every element to zero?
  ProceedWithoutDeflator,  // leakages without a deflator row: proceed?
};

// Line breaks inside message texts are a single carriage return (char 13).
inline constexpr char kLineBreak = '\r';

struct Message {
  std::string text;
  std::string title;
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
  Question question = Question::None;
};

// Speaks to the user: a message box in the window, a line on standard error
// in batch runs, a recorder with scripted answers in tests.
class Messages {
 public:
  virtual ~Messages() = default;
  virtual MessageAnswer Show(const Message& message) = 0;
  // A remark that needs neither an answer nor a window of its own (a batch
  // run prints it, once, on standard error; the window keeps quiet).
  virtual void Note(const std::string& text) { (void)text; }
  // A warning about a run that nothing the run files carries: the window
  // shows it in a box of its own; a batch run notes it like any remark.
  virtual void Warn(const Message& message) { Note(message.text); }
};

}  // namespace corvane
