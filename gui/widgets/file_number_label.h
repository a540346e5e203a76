#pragma once
#include <QLabel>
#include <QMimeData>
#include <QPoint>

namespace corvane {

// The number beside an input box ("&1:" to "&4:"). It can be dragged onto
// another number of the same group, which swaps the names of the two boxes.
// Each number carries a tag, the box it belongs to: "0" to "3" for boxes 0
// to 3, "3" down to "0" for boxes 4 to 7 of a second list.
class FileNumberLabel : public QLabel {
  Q_OBJECT

 public:
  static constexpr char kMimeType[] = "application/x-corvane-file-number";

  // `box`: the dialog box it numbers (0 to 7); `group`: names the group that
  // drops are accepted from.
  FileNumberLabel(int box, const QByteArray& group, QWidget* parent = nullptr);

  int box() const { return box_; }
  int tag() const { return TagOf(box_); }

  static int TagOf(int box) { return box < 4 ? box : 7 - box; }
  // The box of a dragged number with tag `tag` when it is dropped on `target`.
  static int DraggedBox(int tag, int target) { return target > 3 ? 7 - tag : tag; }

  // What a drag of this number carries.
  QMimeData* DragData() const;

 signals:
  // A number with tag `tag` was dropped on this one.
  void numberDropped(int tag, int target);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // The tag of a drag from this group, or -1.
  int TagFrom(const QMimeData* data) const;

  int box_;
  QByteArray group_;
  QPoint pressedAt_;
};

}  // namespace corvane
