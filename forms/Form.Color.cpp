#include "forms/Form.Color.h"

#include "components/Component.StyleBook.h"
#include "core/Core.Logging.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QKeyEvent>
#include <QtGui/QLinearGradient>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <algorithm>

namespace FormColor {

constexpr int HueStripWidth = 16;
constexpr int HueStripGap = 6;

// The byte of a colour that an edit's tag names: 1 red (bits 16..23), 2 green, 3 blue.
int ByteShift(int ATag)
{
  return ATag == 1 ? 16 : ATag == 2 ? 8 : 0;
}

}  // namespace FormColor

// ---- TColorBox ---------------------------------------------------------------------------------

TColorBox::TColorBox(QWidget* AParent) : QWidget(AParent)
{
}

void TColorBox::SetColor(quint32 AValue)
{
  if (FColor == AValue) return;
  FColor = AValue;
  update();
}

void TColorBox::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.fillRect(rect(), QColor::fromRgba(FColor));
}

// ---- TColorPanel -------------------------------------------------------------------------------

TColorPanel::TColorPanel(QWidget* AParent) : QWidget(AParent)
{
  setCursor(Qt::CrossCursor);
}

QRect TColorPanel::SquareRect() const
{
  return QRect(0, 0, std::max(1, width() - FormColor::HueStripWidth - FormColor::HueStripGap), height());
}

QRect TColorPanel::HueRect() const
{
  return QRect(width() - FormColor::HueStripWidth, 0, FormColor::HueStripWidth, height());
}

void TColorPanel::SetColorBox(TColorBox* AValue)
{
  FColorBox = AValue;
  if (FColorBox) FColorBox->SetColor(FColor);
}

void TColorPanel::SetColor(quint32 AValue)
{
  const quint32 color = AValue | 0xFF000000u;
  const QColor c = QColor::fromRgba(color);
  float h = 0;
  float s = 0;
  float v = 0;
  c.getHsvF(&h, &s, &v);
  // A grey has no hue of its own: the strip keeps its place.
  if (h >= 0 && s > 0) FHue = h;
  FSaturation = s;
  FValue = v;
  FColor = color;
  if (FColorBox) FColorBox->SetColor(FColor);
  update();
  if (OnChange) OnChange();
}

void TColorPanel::ApplyHsv()
{
  FColor = QColor::fromHsvF(float(FHue), float(FSaturation), float(FValue)).rgba() | 0xFF000000u;
  if (FColorBox) FColorBox->SetColor(FColor);
  update();
  if (OnChange) OnChange();
}

void TColorPanel::PickAt(const QPoint& APos)
{
  if (FDragArea == 1) {
    const QRect r = SquareRect();
    FSaturation = std::clamp(double(APos.x() - r.left()) / std::max(1, r.width() - 1), 0.0, 1.0);
    FValue = 1.0 - std::clamp(double(APos.y() - r.top()) / std::max(1, r.height() - 1), 0.0, 1.0);
    ApplyHsv();
  } else if (FDragArea == 2) {
    const QRect r = HueRect();
    FHue = std::clamp(double(APos.y() - r.top()) / std::max(1, r.height() - 1), 0.0, 1.0) * 0.9999;
    ApplyHsv();
  }
}

void TColorPanel::mousePressEvent(QMouseEvent* AEvent)
{
  if (AEvent->button() != Qt::LeftButton) return;
  const QPoint pos = AEvent->position().toPoint();
  FDragArea = SquareRect().contains(pos) ? 1 : HueRect().contains(pos) ? 2 : 0;
  PickAt(pos);
}

void TColorPanel::mouseMoveEvent(QMouseEvent* AEvent)
{
  if (FDragArea != 0) PickAt(AEvent->position().toPoint());
}

void TColorPanel::mouseReleaseEvent(QMouseEvent*)
{
  FDragArea = 0;
}

void TColorPanel::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  const QRect square = SquareRect();
  // Saturation left to right over the hue, brightness top to bottom.
  QLinearGradient saturation(square.topLeft(), square.topRight());
  saturation.setColorAt(0, Qt::white);
  saturation.setColorAt(1, QColor::fromHsvF(float(FHue), 1, 1));
  painter.fillRect(square, saturation);
  QLinearGradient value(square.topLeft(), square.bottomLeft());
  value.setColorAt(0, QColor(0, 0, 0, 0));
  value.setColorAt(1, QColor(0, 0, 0, 255));
  painter.fillRect(square, value);

  const QRect hue = HueRect();
  QLinearGradient hues(hue.topLeft(), hue.bottomLeft());
  for (int i = 0; i <= 6; ++i) hues.setColorAt(i / 6.0, QColor::fromHsvF(std::min(0.9999f, i / 6.0f), 1, 1));
  painter.fillRect(hue, hues);

  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  // The picked point and the hue mark.
  const QPointF point(square.left() + FSaturation * (square.width() - 1), square.top() + (1 - FValue) * (square.height() - 1));
  painter.setPen(QPen(FValue > 0.5 && FSaturation < 0.5 ? Qt::black : Qt::white, 1.5));
  painter.drawEllipse(point, 5, 5);
  const double hueY = hue.top() + FHue * (hue.height() - 1);
  painter.setPen(QPen(Qt::white, 2));
  painter.drawRect(QRectF(hue.left() + 1, hueY - 2, hue.width() - 2, 4));
  painter.setPen(QPen(QColor(0, 0, 0, 90), 1));
  painter.drawRect(QRectF(square).adjusted(0.5, 0.5, -0.5, -0.5));
  painter.drawRect(QRectF(hue).adjusted(0.5, 0.5, -0.5, -0.5));
}

// ---- TFormColor --------------------------------------------------------------------------------

TFormColor::TFormColor(QWidget* AParent) : QDialog(AParent)
{
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setModal(true);
  setFixedSize(414, 235);

  FTabControlColor = new QTabWidget(this);
  FTabControlColor->setObjectName(QStringLiteral("TabControlColor"));
  FTabControlColor->setGeometry(10, 8, 300, 217);
  auto* tabSpectre = new QWidget();
  tabSpectre->setObjectName(QStringLiteral("TabItemSpectre"));
  FTabControlColor->addTab(tabSpectre, QStringLiteral("Спектр"));

  FColorPanelNew = new TColorPanel(tabSpectre);
  FColorPanelNew->setObjectName(QStringLiteral("ColorPanelNew"));
  FColorPanelNew->setGeometry(12, 12, 135, 169);

  const auto makeRow = [&](QLabel*& ALabel, QLineEdit*& AEdit, const QString& AName, const QString& AText, int ATag, int AY) {
    ALabel = new QLabel(AText, tabSpectre);
    ALabel->setObjectName(QStringLiteral("Label") + AName);
    ALabel->setGeometry(164, AY, 64, 26);
    AEdit = new QLineEdit(tabSpectre);
    AEdit->setObjectName(QStringLiteral("Edit") + AName);
    AEdit->setGeometry(228, AY, 56, 26);
    AEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AEdit->setMaxLength(5);
    TStyleBook::SetTag(AEdit, ATag);
    QLineEdit* edit = AEdit;
    connect(AEdit, &QLineEdit::textEdited, this, [this, edit] { EditChange(edit); });
  };
  makeRow(FLabelRedTitle, FEditRed, QStringLiteral("Red"), QStringLiteral("Красный"), 1, 30);
  FLabelRedTitle->setObjectName(QStringLiteral("LabelRedTitle"));
  makeRow(FLabelGreen, FEditGreen, QStringLiteral("Green"), QStringLiteral("Зеленый"), 2, 72);
  makeRow(FLabelBlue, FEditBlue, QStringLiteral("Blue"), QStringLiteral("Синий"), 3, 114);

  FLayoutButtons = new QWidget(this);
  FLayoutButtons->setObjectName(QStringLiteral("LayoutButtons"));
  FLayoutButtons->setGeometry(318, 8, 88, 217);
  FButtonOk = new QPushButton(QStringLiteral("OK"), FLayoutButtons);
  FButtonOk->setObjectName(QStringLiteral("ButtonOk"));
  FButtonOk->setGeometry(0, 24, 88, 30);
  FButtonCancel = new QPushButton(QStringLiteral("ОТМЕНА"), FLayoutButtons);
  FButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
  FButtonCancel->setGeometry(0, 60, 88, 30);
  for (QPushButton* button : {FButtonOk, FButtonCancel}) {
    TStyleBook::SetStyleLookup(button, QStringLiteral("buttonstyle"));
    button->setAutoDefault(false);
  }
  connect(FButtonOk, &QPushButton::clicked, this, [this] { accept(); });
  connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });

  FLabelNew = new QLabel(QStringLiteral("Новый"), FLayoutButtons);
  FLabelNew->setObjectName(QStringLiteral("LabelNew"));
  FLabelNew->setAlignment(Qt::AlignCenter);
  FLabelNew->setGeometry(0, 104, 88, 20);
  FRectangleColors = new QWidget(FLayoutButtons);
  FRectangleColors->setObjectName(QStringLiteral("RectangleColors"));
  FRectangleColors->setGeometry(14, 126, 60, 64);
  FRectangleColors->setAttribute(Qt::WA_StyledBackground, true);
  // The two swatches inside a frame, a hair apart, so that equal colours still read as two.
  FColorBoxNew = new TColorBox(FRectangleColors);
  FColorBoxNew->setObjectName(QStringLiteral("ColorBoxNew"));
  FColorBoxNew->setGeometry(2, 2, 56, 29);
  FColorBoxCurrent = new TColorBox(FRectangleColors);
  FColorBoxCurrent->setObjectName(QStringLiteral("ColorBoxCurrent"));
  FColorBoxCurrent->setGeometry(2, 33, 56, 29);
  FLabelCurrent = new QLabel(QStringLiteral("Текущий"), FLayoutButtons);
  FLabelCurrent->setObjectName(QStringLiteral("LabelCurrent"));
  FLabelCurrent->setAlignment(Qt::AlignCenter);
  FLabelCurrent->setGeometry(0, 192, 88, 20);

  FColorPanelNew->SetColorBox(FColorBoxNew);
  FColorPanelNew->OnChange = [this] { ColorPanelNewChange(); };
}

void TFormColor::ApplyTheme(const QString& AStyleBook, const QString& ATheme, const QString& ABaseFontName,
                            int ABaseFontSize)
{
  setStyleSheet(AStyleBook.isEmpty() ? TStyleBook::Sheet(ATheme) : AStyleBook);
  const bool isDark = TStyleBook::IsDark(ATheme);
  const QString background = isDark ? QStringLiteral("#444A58") : QStringLiteral("#FFFFFF");
  const QString font = isDark ? QStringLiteral("#FFFFFF") : QStringLiteral("#334D6E");
  const QString border = isDark ? QStringLiteral("#5C6374") : QStringLiteral("#D5DDE5");
  const QString field = isDark ? QStringLiteral("#3A404D") : QStringLiteral("#FFFFFF");
  const QString accent = QStringLiteral("#279CD9");
  setStyleSheet(styleSheet() +
                QStringLiteral("\nTFormColor { background: %1; }"
                               "\nTFormColor QLabel { color: %2; background: transparent; }"
                               "\nTFormColor QTabWidget::pane { border: 1px solid %3; background: %1; top: -1px; }"
                               "\nTFormColor QTabWidget > QWidget > QWidget { background: %1; }"
                               "\nTFormColor QTabBar::tab { background: %1; color: %2; border: 1px solid %3;"
                               " border-bottom-color: %1; padding: 4px 12px; }"
                               "\nTFormColor QLineEdit { background: %4; color: %2; border: 1px solid %3;"
                               " border-radius: 3px; padding: 0 4px; selection-background-color: %5; }"
                               "\nTFormColor QLineEdit:focus { border-color: %5; }"
                               "\nTFormColor #RectangleColors { border: 1px solid %3; background: %1; }")
                    .arg(background, font, border, field, accent));
  setFont(TStyleBook::MakeFont(ABaseFontName, ABaseFontSize));
}

int TFormColor::TextToByte(const QString& AText)
{
  bool ok = false;
  const int value = AText.trimmed().toInt(&ok, 10);
  return ok && value >= 0 && value <= 255 ? value : 255;
}

void TFormColor::ColorPanelNewChange()
{
  const quint32 color = FColorPanelNew->Color();
  const QSignalBlocker red(FEditRed);
  const QSignalBlocker green(FEditGreen);
  const QSignalBlocker blue(FEditBlue);
  FEditRed->setText(QString::number((color >> 16) & 0xFF));
  FEditGreen->setText(QString::number((color >> 8) & 0xFF));
  FEditBlue->setText(QString::number(color & 0xFF));
}

void TFormColor::EditChange(QLineEdit* AEdit)
{
  if (!AEdit) return;
  const int value = TextToByte(AEdit->text());
  {
    const QSignalBlocker blocker(AEdit);
    const QString text = QString::number(value);
    if (AEdit->text() != text) AEdit->setText(text);
  }
  const int shift = FormColor::ByteShift(TStyleBook::Tag(AEdit));
  const quint32 color = (FColorPanelNew->Color() & ~(0xFFu << shift)) | (quint32(value) << shift) | 0xFF000000u;
  // The panel takes the colour without rewriting the edits.
  auto onChange = std::move(FColorPanelNew->OnChange);
  FColorPanelNew->OnChange = nullptr;
  FColorPanelNew->SetColor(color);
  FColorPanelNew->OnChange = std::move(onChange);
}

bool TFormColor::StartModal(const QString& ATitle, quint32& AColor)
{
  try {
    setWindowTitle(ATitle);
    AColor |= 0xFF000000u;
    FColorBoxCurrent->SetColor(AColor);
    FColorPanelNew->SetColor(AColor);
    ColorPanelNewChange();
    if (exec() != QDialog::Accepted) return false;
    AColor = FColorPanelNew->Color();
    return true;
  } catch (...) {
    LogCurrentException(QStringLiteral("[TFormColor.StartModal] exception: "));
    return false;
  }
}

void TFormColor::keyPressEvent(QKeyEvent* AEvent)
{
  if (AEvent->key() == Qt::Key_Escape) {
    AEvent->accept();
    return;
  }
  QDialog::keyPressEvent(AEvent);
}

void TFormColor::keyReleaseEvent(QKeyEvent* AEvent)
{
  if (AEvent->key() == Qt::Key_Escape) {
    AEvent->accept();
    reject();
    return;
  }
  QDialog::keyReleaseEvent(AEvent);
}
