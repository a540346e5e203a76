/*
 * Lets a number label be dragged onto another label of the same group. The drag carries the group
 * and the source's tag as "group:tag"; the target checks both through TagFrom, on entry and again
 * on the drop, then emits numberDropped with the tag and its own box. No label changes its number
 * here, which is left to whoever receives the signal.
 */
#include "gui/widgets/file_number_label.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace corvane {

FileNumberLabel::FileNumberLabel(int box, const QByteArray& group, QWidget* parent)
    : QLabel(parent), box_(box), group_(group) {
  setAcceptDrops(true);
  setCursor(Qt::OpenHandCursor);
}

QMimeData* FileNumberLabel::DragData() const {
  auto* data = new QMimeData;
  data->setData(kMimeType, group_ + ':' + QByteArray::number(tag()));
  return data;
}

int FileNumberLabel::TagFrom(const QMimeData* data) const {
  if (data == nullptr || !data->hasFormat(kMimeType)) return -1;
  const QByteArray payload = data->data(kMimeType);
  // The last colon is the separator, so a group may contain colons itself: "a:b:2" gives group
  // "a:b" and tag 2.
  const qsizetype colon = payload.lastIndexOf(':');
  if (colon < 0 || payload.left(colon) != group_) return -1;
  bool ok = false;
  const int tag = payload.mid(colon + 1).toInt(&ok);
  // Text that is no number, or a tag outside 0 to 3, gives -1 like a foreign group, and the drop
  // is ignored.
  return ok && tag >= 0 && tag <= 3 ? tag : -1;
}

void FileNumberLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressedAt_ = event->position().toPoint();
  QLabel::mousePressEvent(event);
}

void FileNumberLabel::mouseMoveEvent(QMouseEvent* event) {
  // A small movement with the button held still counts as a click; the drag begins at the
  // platform's start distance.
  const bool dragging = (event->buttons() & Qt::LeftButton) &&
                        (event->position().toPoint() - pressedAt_).manhattanLength() >=
                            QApplication::startDragDistance();
  if (!dragging) return QLabel::mouseMoveEvent(event);
  auto* drag = new QDrag(this);
  drag->setMimeData(DragData());
  drag->setPixmap(grab());
  drag->exec(Qt::MoveAction);
}

void FileNumberLabel::dragEnterEvent(QDragEnterEvent* event) {
  if (TagFrom(event->mimeData()) >= 0) event->acceptProposedAction();
}

void FileNumberLabel::dropEvent(QDropEvent* event) {
  const int dropped = TagFrom(event->mimeData());
  if (dropped < 0) return;
  event->acceptProposedAction();
  emit numberDropped(dropped, box_);
}

}  // namespace corvane
