#pragma once
#include <string>
#include <utility>
#include <variant>

namespace corvane {

// A failure that was reported to the user where it was found: the message
// shown. Whoever receives it tests for it and never reports it again.
struct Failure {
  std::string message;
};

// What a call produced, or the failure it reported: a Failure, or a kind of
// Failure that also says what a caller needs to act on.
template <class T, class F = Failure>
class OrFailure {
 public:
  OrFailure(T value) : held_(std::move(value)) {}
  OrFailure(F failure) : held_(std::move(failure)) {}

  bool ok() const { return std::holds_alternative<T>(held_); }
  const T& value() const { return std::get<T>(held_); }
  const F& failure() const { return std::get<F>(held_); }

 private:
  std::variant<T, F> held_;
};

}  // namespace corvane
