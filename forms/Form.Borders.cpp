#include "forms/Form.Borders.h"

#include "components/Component.StyleBook.h"
#include "core/Core.Logging.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <cmath>

namespace FormBorders {

constexpr int PreviewSize = 110;
constexpr int Corner = 20;

}  // namespace FormBorders

// ---- TBorderWidthOption ----------------------------------------------------------------------

TBorderWidthOption::TBorderWidthOption(int ATag, QWidget* AParent) : QWidget(AParent), FTag(ATag)
{
  setCursor(Qt::PointingHandCursor);
}

void TBorderWidthOption::SetOutlineThickness(double AValue)
{
  if (FOutlineThickness == AValue) return;
  FOutlineThickness = AValue;
  update();
}

void TBorderWidthOption::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  if (FTag == 0) {
    painter.setPen(LineColor);
    painter.drawText(rect().adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Нет"));
  } else {
    painter.fillRect(QRectF(8, (height() - FTag) / 2.0, width() - 16, FTag), LineColor);
  }
  if (FOutlineThickness > 0) {
    QPen pen(LineColor, FOutlineThickness, Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  }
}

// ---- TBorderSide -----------------------------------------------------------------------------

TBorderSide::TBorderSide(Qt::Edge AEdge, QWidget* AParent) : QWidget(AParent), FEdge(AEdge)
{
  setCursor(Qt::PointingHandCursor);
}

void TBorderSide::SetThickness(double AValue)
{
  if (FThickness == AValue) return;
  FThickness = AValue;
  update();
}

void TBorderSide::paintEvent(QPaintEvent*)
{
  if (FThickness <= 0) return;
  QPainter painter(this);
  const double t = FThickness;
  QRectF line;
  switch (FEdge) {
    case Qt::TopEdge: line = QRectF(0, 0, width(), t); break;
    case Qt::BottomEdge: line = QRectF(0, height() - t, width(), t); break;
    case Qt::LeftEdge: line = QRectF(0, 0, t, height()); break;
    case Qt::RightEdge: line = QRectF(width() - t, 0, t, height()); break;
  }
  painter.fillRect(line, LineColor);
}

void TBorderSide::mouseReleaseEvent(QMouseEvent* AEvent)
{
  if (AEvent->button() == Qt::LeftButton && rect().contains(AEvent->position().toPoint())) emit Clicked();
}

// ---- TBorderSideButton -----------------------------------------------------------------------

TBorderSideButton::TBorderSideButton(double ARotation, QWidget* AParent) : QAbstractButton(AParent), FRotation(ARotation)
{
  setText(QStringLiteral("___"));
  setCursor(Qt::PointingHandCursor);
}

void TBorderSideButton::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // A quiet frame says "button"; hovering fills it.
  painter.setPen(QPen(FrameColor, 1));
  painter.setBrush(FIsHover || isDown() ? QBrush(HoverColor) : QBrush(Qt::NoBrush));
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
  painter.translate(width() / 2.0, height() / 2.0);
  painter.rotate(FRotation);
  const bool isTurned = std::fmod(std::abs(FRotation), 180.0) != 0.0;
  const QSizeF size = isTurned ? QSizeF(height(), width()) : QSizeF(width(), height());
  painter.setPen(TextColor);
  QFont f = font();
  f.setBold(true);
  painter.setFont(f);
  painter.drawText(QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()), Qt::AlignCenter, text());
}

void TBorderSideButton::enterEvent(QEnterEvent* AEvent)
{
  FIsHover = true;
  update();
  QAbstractButton::enterEvent(AEvent);
}

void TBorderSideButton::leaveEvent(QEvent* AEvent)
{
  FIsHover = false;
  update();
  QAbstractButton::leaveEvent(AEvent);
}

// ---- TFormBorders ----------------------------------------------------------------------------

TFormBorders::TFormBorders(QWidget* AParent) : QDialog(AParent)
{
  using namespace FormBorders;
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setModal(true);
  setFixedSize(380, 235);

  FLabelBorderWidth = new QLabel(QStringLiteral("Тип линии:"), this);
  FLabelBorderWidth->setObjectName(QStringLiteral("LabelBorderWidth"));
  FLabelBorderWidth->setGeometry(20, 16, 140, 20);
  FRectangleBorderWidth = new QWidget(this);
  FRectangleBorderWidth->setObjectName(QStringLiteral("RectangleBorderWidth"));
  FRectangleBorderWidth->setGeometry(20, 40, 140, 112);
  FRectangleBorderWidth->installEventFilter(this);
  const char* names[] = {"RectangleBorderWidthNone", "RectangleBorderWidth1", "RectangleBorderWidth2",
                         "RectangleBorderWidth3"};
  for (int tag = 0; tag < 4; ++tag) {
    auto* option = new TBorderWidthOption(tag, FRectangleBorderWidth);
    option->setObjectName(QString::fromLatin1(names[tag]));
    option->setGeometry(6, 6 + tag * 26, 128, 20);
    // "Нет" takes no mouse input of its own: a click on it is a click on the chooser.
    if (tag == 0)
      option->setAttribute(Qt::WA_TransparentForMouseEvents);
    else
      option->installEventFilter(this);
    FOptions[std::size_t(tag)] = option;
  }

  FRectangleBorders = new QWidget(this);
  FRectangleBorders->setObjectName(QStringLiteral("RectangleBorders"));
  FRectangleBorders->setGeometry(222, 44, PreviewSize, PreviewSize);
  const int inner = PreviewSize - 2 * Corner;
  FSideTop = new TBorderSide(Qt::BottomEdge, FRectangleBorders);
  FSideTop->setObjectName(QStringLiteral("RectangleBorderTop"));
  FSideTop->setGeometry(Corner, 0, inner, Corner);
  FSideLeft = new TBorderSide(Qt::RightEdge, FRectangleBorders);
  FSideLeft->setObjectName(QStringLiteral("RectangleBorderLeft"));
  FSideLeft->setGeometry(0, Corner, Corner, inner);
  FSideRight = new TBorderSide(Qt::LeftEdge, FRectangleBorders);
  FSideRight->setObjectName(QStringLiteral("RectangleBorderRight"));
  FSideRight->setGeometry(PreviewSize - Corner, Corner, Corner, inner);
  FSideBottom = new TBorderSide(Qt::TopEdge, FRectangleBorders);
  FSideBottom->setObjectName(QStringLiteral("RectangleBorderBottom"));
  FSideBottom->setGeometry(Corner, PreviewSize - Corner, inner, Corner);
  for (const QPoint& at : {QPoint(0, 0), QPoint(PreviewSize - Corner, 0), QPoint(0, PreviewSize - Corner),
                           QPoint(PreviewSize - Corner, PreviewSize - Corner)}) {
    auto* corner = new QWidget(FRectangleBorders);
    corner->setObjectName(QStringLiteral("RectangleCorner"));
    corner->setGeometry(at.x(), at.y(), Corner, Corner);
    corner->setAttribute(Qt::WA_StyledBackground, true);
  }

  const QRect preview = FRectangleBorders->geometry();
  FButtonTop = new TBorderSideButton(180, this);
  FButtonTop->setObjectName(QStringLiteral("ButtonTop"));
  FButtonTop->setGeometry(preview.left() + Corner, preview.top() - 28, inner, 24);
  FButtonBottom = new TBorderSideButton(0, this);
  FButtonBottom->setObjectName(QStringLiteral("ButtonBottom"));
  FButtonBottom->setGeometry(preview.left() + Corner, preview.bottom() + 5, inner, 24);
  FButtonLeft = new TBorderSideButton(90, this);
  FButtonLeft->setObjectName(QStringLiteral("ButtonLeft"));
  FButtonLeft->setGeometry(preview.left() - 28, preview.top() + Corner, 24, inner);
  FButtonRight = new TBorderSideButton(-90, this);
  FButtonRight->setObjectName(QStringLiteral("ButtonRight"));
  FButtonRight->setGeometry(preview.right() + 5, preview.top() + Corner, 24, inner);

  connect(FButtonTop, &QAbstractButton::clicked, this, [this] { BorderTopClick(); });
  connect(FSideTop, &TBorderSide::Clicked, this, [this] { BorderTopClick(); });
  connect(FButtonLeft, &QAbstractButton::clicked, this, [this] { BorderLeftClick(); });
  connect(FSideLeft, &TBorderSide::Clicked, this, [this] { BorderLeftClick(); });
  connect(FButtonRight, &QAbstractButton::clicked, this, [this] { BorderRightClick(); });
  connect(FSideRight, &TBorderSide::Clicked, this, [this] { BorderRightClick(); });
  connect(FButtonBottom, &QAbstractButton::clicked, this, [this] { BorderBottomClick(); });
  connect(FSideBottom, &TBorderSide::Clicked, this, [this] { BorderBottomClick(); });

  FButtonOk = new QPushButton(QStringLiteral("OK"), this);
  FButtonOk->setObjectName(QStringLiteral("ButtonOk"));
  FButtonOk->setGeometry(164, 193, 100, 30);
  FButtonCancel = new QPushButton(QStringLiteral("ОТМЕНА"), this);
  FButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
  FButtonCancel->setGeometry(270, 193, 100, 30);
  for (QPushButton* button : {FButtonOk, FButtonCancel}) {
    TStyleBook::SetStyleLookup(button, QStringLiteral("buttonstyle"));
    button->setAutoDefault(false);
  }
  connect(FButtonOk, &QPushButton::clicked, this, [this] { accept(); });
  connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void TFormBorders::ApplyTheme(const QString& AStyleBook, const QString& ATheme, const QString& ABaseFontName,
                              int ABaseFontSize)
{
  setStyleSheet(AStyleBook.isEmpty() ? TStyleBook::Sheet(ATheme) : AStyleBook);
  const bool isDark = TStyleBook::IsDark(ATheme);
  const QString background = isDark ? QStringLiteral("#444A58") : QStringLiteral("#FFFFFF");
  const QString font = isDark ? QStringLiteral("#FFFFFF") : QStringLiteral("#334D6E");
  const QString frame = isDark ? QStringLiteral("#5C6374") : QStringLiteral("#D5DDE5");
  setStyleSheet(styleSheet() + QStringLiteral("\nTFormBorders { background: %1; }"
                                              "\nTFormBorders QLabel { color: %2; background: transparent; }"
                                              "\nTFormBorders #RectangleBorderWidth { border: 1px solid %3; border-radius: 4px; }"
                                              "\nTFormBorders #RectangleBorders { border: 1px solid #C0C0C0; }"
                                              "\nTFormBorders #RectangleCorner { background: #C0C0C0; }")
                                   .arg(background, font, frame));
  for (QWidget* w : {static_cast<QWidget*>(FRectangleBorderWidth), FRectangleBorders})
    w->setAttribute(Qt::WA_StyledBackground, true);
  const QColor line = isDark ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x33, 0x4D, 0x6E);
  for (TBorderWidthOption* option : FOptions) {
    option->LineColor = line;
    option->update();
  }
  for (TBorderSide* side : {FSideTop, FSideLeft, FSideRight, FSideBottom}) {
    side->LineColor = line;
    side->update();
  }
  for (TBorderSideButton* button : {FButtonTop, FButtonBottom, FButtonLeft, FButtonRight}) {
    button->TextColor = line;
    button->HoverColor = isDark ? QColor(0x53, 0x5B, 0x6E) : QColor(0xED, 0xF6, 0xF9);
    button->FrameColor = isDark ? QColor(0x5C, 0x63, 0x74) : QColor(0xD5, 0xDD, 0xE5);
    button->update();
  }
  setFont(TStyleBook::MakeFont(ABaseFontName, ABaseFontSize));
}

bool TFormBorders::StartModal(const QString& ATitle, int& ABorderTop, int& ABorderLeft, int& ABorderRight,
                              int& ABorderBottom)
{
  try {
    setWindowTitle(ATitle);
    SelectBorderWidth(0);
    FSideTop->SetThickness(ABorderTop);
    FSideLeft->SetThickness(ABorderLeft);
    FSideRight->SetThickness(ABorderRight);
    FSideBottom->SetThickness(ABorderBottom);
    if (exec() != QDialog::Accepted) return false;
    ABorderTop = int(std::trunc(FSideTop->Thickness()));
    ABorderLeft = int(std::trunc(FSideLeft->Thickness()));
    ABorderRight = int(std::trunc(FSideRight->Thickness()));
    ABorderBottom = int(std::trunc(FSideBottom->Thickness()));
    return true;
  } catch (...) {
    LogCurrentException(QStringLiteral("[TFormBorders.StartModal] exception: "));
    return false;
  }
}

void TFormBorders::SelectBorderWidth(int AWidth)
{
  for (TBorderWidthOption* option : FOptions) option->SetOutlineThickness(option->Tag() == AWidth ? 1 : 0);
}

void TFormBorders::BorderWidthClick(QObject* ASender)
{
  if (auto* option = qobject_cast<TBorderWidthOption*>(ASender))
    SelectBorderWidth(option->Tag());
  else if (ASender == FRectangleBorderWidth)
    SelectBorderWidth(0);
}

int TFormBorders::RetrieveBorderWidth() const
{
  for (int tag : {1, 2, 3})
    if (FOptions[std::size_t(tag)]->OutlineThickness() > 0) return tag;
  return 0;
}

void TFormBorders::ToggleSide(TBorderSide* ASide)
{
  const int width = RetrieveBorderWidth();
  ASide->SetThickness(ASide->Thickness() == width ? 0 : width);
}

void TFormBorders::BorderTopClick()
{
  ToggleSide(FSideTop);
}

void TFormBorders::BorderLeftClick()
{
  ToggleSide(FSideLeft);
}

void TFormBorders::BorderRightClick()
{
  ToggleSide(FSideRight);
}

void TFormBorders::BorderBottomClick()
{
  ToggleSide(FSideBottom);
}

bool TFormBorders::eventFilter(QObject* AWatched, QEvent* AEvent)
{
  if (AEvent->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(AEvent)->button() == Qt::LeftButton) {
    BorderWidthClick(AWatched);
    // Taken here, so the chooser around an option does not see the same click again.
    return true;
  }
  return QDialog::eventFilter(AWatched, AEvent);
}

void TFormBorders::keyPressEvent(QKeyEvent* AEvent)
{
  if (AEvent->key() == Qt::Key_Escape) {
    AEvent->accept();
    return;
  }
  QDialog::keyPressEvent(AEvent);
}

void TFormBorders::keyReleaseEvent(QKeyEvent* AEvent)
{
  if (AEvent->key() == Qt::Key_Escape) {
    AEvent->accept();
    reject();
    return;
  }
  QDialog::keyReleaseEvent(AEvent);
}
