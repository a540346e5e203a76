#pragma once
#include <QPointer>
#include <QWidget>
#include <vector>

namespace corvane {

// A window's controls disabled for the life of a step but for those kept
// (and its menu bar and progress bars), then enabled again with the focus
// where it was. Controls that were disabled already stay so.
class DisabledControls {
 public:
  DisabledControls(QWidget& window, const std::vector<QPointer<QWidget>>& kept);
  ~DisabledControls();
  DisabledControls(const DisabledControls&) = delete;
  DisabledControls& operator=(const DisabledControls&) = delete;

 private:
  void Disable(QWidget& parent);
  bool Kept(const QWidget& control) const;
  bool HoldsKept(const QWidget& control) const;

  const std::vector<QPointer<QWidget>>& kept_;
  std::vector<QPointer<QWidget>> disabled_;
  QPointer<QWidget> focus_;
};

}  // namespace corvane
