#pragma once
#include <QAction>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace corvane {

// A window's controls disabled for the life of a step but for those kept
// (and its progress bars), then enabled again with the focus where it was;
// the entries of the menus it shows in the frame go the same way. Controls
// and entries that were disabled already stay so.
class DisabledControls {
 public:
  DisabledControls(QWidget& window, const std::vector<QPointer<QWidget>>& kept);
  ~DisabledControls();
  DisabledControls(const DisabledControls&) = delete;
  DisabledControls& operator=(const DisabledControls&) = delete;

 private:
  void Disable(QWidget& parent);
  void DisableEntries(const QWidget& menu);
  bool Kept(const QWidget& control) const;
  bool HoldsKept(const QWidget& control) const;

  const std::vector<QPointer<QWidget>>& kept_;
  std::vector<QPointer<QWidget>> disabled_;
  std::vector<QPointer<QAction>> disabledEntries_;
  QPointer<QWidget> focus_;
};

}  // namespace corvane
