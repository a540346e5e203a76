/*
 * Builds a fixed-size, frameless window out of a program identity and a picture. The constructor
 * does the layout, sizing and centring, and painting adds a yellow frame on top of the filled
 * background. StopStayingOnTop is the one change offered after that.
 */
#include "gui/shell/splash_window.h"

#include <QGridLayout>
#include <QPainter>

#include "gui/shell/centre_window.h"
#include "gui/shell/twips.h"

namespace corvane {
namespace {

constexpr int kWidthTwips = 5940;
constexpr int kHeightTwips = 3345;
constexpr int kFrameLineWidth = 2;

}  // namespace

SplashWindow::SplashWindow(const ProgramIdentity& identity, const QPixmap& picture, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus),
      image_(new QLabel(this)),
      title_(new QLabel(QString::fromStdString(identity.title), this)),
      version_(
          new QLabel(QString::fromStdString(VersionText(identity.major, identity.minor)), this)),
      notice_(new QLabel(QString::fromStdString(identity.legalNotice), this)) {
  setObjectName("Intro");
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::ToolTipBase);
  image_->setObjectName("Image1");
  image_->setPixmap(picture);
  title_->setObjectName("Label1");
  title_->setTextFormat(Qt::PlainText);  // no buddy, so "&" shows as it stands
  version_->setObjectName("Label2");
  notice_->setObjectName("Label3");
  QFont titleFont = title_->font();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 2.2);
  titleFont.setBold(true);
  title_->setFont(titleFont);
  for (QLabel* label : {title_, version_, notice_}) label->setForegroundRole(QPalette::ToolTipText);
  notice_->setWordWrap(true);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(24, 20, 24, 20);
  layout->addWidget(image_, 0, 0, 3, 1, Qt::AlignTop);
  layout->addWidget(title_, 0, 1);
  layout->addWidget(version_, 1, 1);
  layout->addWidget(notice_, 2, 1, Qt::AlignBottom);
  layout->setColumnStretch(1, 1);
  // The size is fixed before the window is centred, so that centring finds the final size. At 96
  // dots per inch, 5940 by 3345 twips come to 396 by 223 pixels.
  setFixedSize(TwipsToPixels(kWidthTwips, *this), TwipsToPixels(kHeightTwips, *this));
  CentreWindow(*this, 2);
}

void SplashWindow::StopStayingOnTop() {
  // Changing a window flag hides the window in Qt, so its visibility is read first and the window
  // shown again afterwards; one that was hidden stays hidden.
  const bool shown = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, false);
  if (shown) show();
}

void SplashWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  QPainter painter(this);
  painter.setPen(QPen(Qt::yellow, kFrameLineWidth));
  // A pen 2 wide straddles the line it draws, so the rectangle is pulled in by 1 to keep the
  // stroke inside the window. The further -1 is needed because drawRect puts the right and bottom
  // edges at x + width and y + height.
  const int inset = kFrameLineWidth / 2;
  painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

}  // namespace corvane
