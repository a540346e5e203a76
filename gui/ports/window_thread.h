#pragma once
#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace corvane {

// Widgets live on the window's thread and may be touched there only. A run
// works on a thread of its own, so the ports it calls hand their calls over:
// a question waits for its answer, a setter goes without waiting. Both travel
// through the window thread's one queue of posted events, so they arrive in
// the order the run made them.

// True on the thread that runs the window's events (and where there is no
// application at all, as in the core's own tests).
inline bool OnWindowThread() {
  const QCoreApplication* application = QCoreApplication::instance();
  return application == nullptr || QThread::currentThread() == application->thread();
}

// Calls `call` on the window's thread and returns its answer; a call made
// there already runs at once. A failure inside it travels back to the caller.
template <typename Call>
std::invoke_result_t<Call&> AskWindowThread(Call&& call) {
  using Answer = std::invoke_result_t<Call&>;
  if (OnWindowThread()) return call();
  std::exception_ptr failure;
  std::optional<std::conditional_t<std::is_void_v<Answer>, bool, Answer>> answer;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [&] {
        try {
          if constexpr (std::is_void_v<Answer>) {
            call();
          } else {
            answer.emplace(call());
          }
        } catch (...) {
          failure = std::current_exception();
        }
      },
      Qt::BlockingQueuedConnection);
  if (failure) std::rethrow_exception(failure);
  if constexpr (!std::is_void_v<Answer>) return std::move(*answer);
}

// Has `call` done on the window's thread without waiting for it; it is
// dropped if `receiver` is gone by then. On the window's thread it runs at once.
template <typename Call>
void TellWindowThread(QObject* receiver, Call&& call) {
  if (receiver == nullptr) return;
  if (OnWindowThread()) {
    call();
    return;
  }
  QMetaObject::invokeMethod(receiver, std::forward<Call>(call), Qt::QueuedConnection);
}

}  // namespace corvane
