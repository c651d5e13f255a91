#include "components/Component.MessageBox.h"

#include "components/Component.StyleBook.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>

namespace ComponentMessageBox {

struct TKindLook
{
  quint32 Light;
  quint32 Dark;
  const char* Glyph;
};

TKindLook LookOf(TMessageBoxKind AKind)
{
  switch (AKind) {
    case TMessageBoxKind::Confirmation: return {0xFF279CD9, 0xFF5BB8E8, "?"};
    case TMessageBoxKind::Warning: return {0xFFF2994A, 0xFFF2A65A, "!"};
    case TMessageBoxKind::Error: return {0xFFEB5757, 0xFFEB5757, "!"};
    case TMessageBoxKind::Information: break;
  }
  return {0xFF19A101, 0xFF27AE60, "i"};
}

QPalette ThemePalette(bool AIsDark)
{
  QPalette palette = QApplication::palette();
  if (!AIsDark) return palette;
  const QColor window(0xFF30343F), text(0xFFE6EAF0), base(0xFF383B4A), button(0xFF444A58);
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, button);
  palette.setColor(QPalette::ButtonText, text);
  return palette;
}

}  // namespace ComponentMessageBox

QPixmap MessageBoxIcon(TMessageBoxKind AKind, const QString& ATheme, int ASize, qreal ADevicePixelRatio)
{
  using namespace ComponentMessageBox;
  const TKindLook look = LookOf(AKind);
  const qreal ratio = ADevicePixelRatio > 0 ? ADevicePixelRatio : 1.0;
  QPixmap pixmap(QSize(ASize, ASize) * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgba(TStyleBook::IsDark(ATheme) ? look.Dark : look.Light));
  painter.drawEllipse(QRectF(0, 0, ASize, ASize));
  QFont font = QApplication::font();
  font.setBold(true);
  font.setPixelSize(qMax(8, ASize * 3 / 5));
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRectF(0, 0, ASize, ASize), Qt::AlignCenter, QString::fromLatin1(look.Glyph));
  return pixmap;
}

std::unique_ptr<QMessageBox> MakeMessageBox(const TMessageBoxRequest& ARequest, QWidget* AParent)
{
  using namespace ComponentMessageBox;
  auto box = std::make_unique<QMessageBox>(AParent);
  if (!ARequest.ObjectName.isEmpty()) box->setObjectName(ARequest.ObjectName);
  box->setWindowModality(Qt::ApplicationModal);
  box->setWindowTitle(ARequest.Title);
  box->setText(ARequest.Content);
  // The palette carries the theme where a sheet rule does not reach (the window frame's own
  // parts, controls without a style name); the sheet does the rest.
  const bool isDark = TStyleBook::IsDark(ARequest.Theme);
  box->setPalette(ThemePalette(isDark));
  box->setStyleSheet(ARequest.StyleSheet.isEmpty() ? TStyleBook::Sheet(ARequest.Theme) : ARequest.StyleSheet);
  constexpr int iconSize = 40;
  box->setIconPixmap(MessageBoxIcon(ARequest.Kind, ARequest.Theme, iconSize, AParent ? AParent->devicePixelRatioF() : qApp->devicePixelRatio()));
  for (const TMessageBoxButton& entry : ARequest.Buttons) {
    QPushButton* button = box->addButton(entry.Caption, entry.Role);
    if (!entry.ObjectName.isEmpty()) button->setObjectName(entry.ObjectName);
    button->setProperty("result", entry.Result);
    TStyleBook::SetStyleLookup(button, QStringLiteral("buttonstyle"));
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumSize(qMax(90, button->fontMetrics().horizontalAdvance(entry.Caption) + 32), 32);
    if (ARequest.DefaultResult != 0 && entry.Result == ARequest.DefaultResult) box->setDefaultButton(button);
  }
  // The frame shows the title in full: the box is at least as wide as the title with the
  // frame's buttons beside it.
  const int titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(ARequest.Title) + 160;
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
    grid->addItem(new QSpacerItem(qMax(titleWidth, 320), 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1, grid->columnCount());
  return box;
}

int ExecMessageBox(const TMessageBoxRequest& ARequest, QWidget* AParent, int ANoAnswer)
{
  const std::unique_ptr<QMessageBox> box = MakeMessageBox(ARequest, AParent);
  box->exec();
  const QAbstractButton* clicked = box->clickedButton();
  return clicked && clicked->property("result").isValid() ? clicked->property("result").toInt() : ANoAnswer;
}
