/*
 * Fills a fixed-size dialog once, in its constructor, from the program identity and picture passed
 * in and the system version read at that moment. The texts go into named labels, a grid arranges
 * them, and the finished dialog is sized and then centred. Close ends it through accept.
 */
#include "gui/shell/about_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/system/system_info.h"
#include "gui/shell/centre_window.h"

namespace corvane {
namespace {

constexpr const char* kCopyingWarning =
    "Warning: this program is protected by copyright law. Copying or distributing it, or any "
    "part of it, without the permission of its authors is not allowed.";

QLabel* NamedLabel(const QString& text, const char* name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

AboutBox::AboutBox(const ProgramIdentity& identity, const QPixmap& picture, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("About");
  setWindowTitle(QString::fromStdString("About " + identity.title));
  auto* image = NamedLabel({}, "Image1", this);
  image->setPixmap(picture);
  // A label without a buddy draws "&" as it stands: the title needs no doubling.
  auto* title = NamedLabel(QString::fromStdString(identity.title), "Label1", this);
  // Keeps Qt from guessing the format, so a title with markup characters is shown literally.
  title->setTextFormat(Qt::PlainText);
  QFont titleFont = title->font();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
  titleFont.setBold(true);
  title->setFont(titleFont);
  auto* version = NamedLabel(QString::fromStdString(VersionText(identity.major, identity.minor)),
                             "Label2", this);
  auto* notice = NamedLabel(QString::fromStdString(identity.legalNotice), "Label3", this);
  auto* warning = NamedLabel(kCopyingWarning, "Label4", this);
  warning->setWordWrap(true);
  warning->setFrameShape(QFrame::Box);
  warning->setMargin(6);
  const std::string system = SystemVersionText(ReadSystemVersion());
  // With no system text the label stays empty, so "Running on" never stands without a name after
  // it.
  auto* running = NamedLabel(
      system.empty() ? QString() : QString::fromStdString("Running on " + system), "Label5", this);
  auto* close = new QPushButton("&Close", this);
  close->setObjectName("butClose");
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QGridLayout(this);
  // Spans rows 0 to 3, beside the title, version, notice and system labels.
  layout->addWidget(image, 0, 0, 4, 1, Qt::AlignTop);
  layout->addWidget(title, 0, 1);
  layout->addWidget(version, 1, 1);
  layout->addWidget(notice, 2, 1);
  layout->addWidget(running, 3, 1);
  layout->addWidget(warning, 4, 0, 1, 2);
  layout->addWidget(close, 5, 1, Qt::AlignRight);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  warning->setMinimumWidth(360);
  // CentreWindow measures the frame, so the size has to be settled first, with the warning's least
  // width already set.
  adjustSize();
  CentreWindow(*this, 2);
}

}  // namespace corvane
