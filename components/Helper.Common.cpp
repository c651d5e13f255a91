#include "components/Helper.Common.h"

#include "core/Core.Logging.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QTextLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace HelperCommon {

// A line as wide as any text gets, for layouts without a width limit.
constexpr double UnlimitedWidth = 1.0e7;

QFont MeasuringFont(const QFont& AFont)
{
  QFont font = AFont;
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() + 0.1);
  } else if (font.pixelSize() > 0) {
    // Pixel sizes are whole numbers; the same size in points takes the extra tenth.
    double dpi = 96.0;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) dpi = screen->logicalDotsPerInchY();
    font.setPointSizeF(font.pixelSize() * 72.0 / dpi + 0.1);
  }
  return font;
}

// The text cut to AMaxWidth with an ellipsis, at a character or at the end of a word.
QString Trimmed(const QString& AText, const QFont& AFont, TTextTrimming ATrimming, double AMaxWidth)
{
  const QFontMetricsF metrics(AFont);
  if (metrics.horizontalAdvance(AText) <= AMaxWidth) return AText;
  const QString ellipsis(QChar(0x2026));
  if (ATrimming == TTextTrimming::Word) {
    for (qsizetype i = AText.size() - 1; i > 0; --i) {
      if (!AText.at(i).isSpace()) continue;
      const QString candidate = AText.left(i).trimmed() + ellipsis;
      if (metrics.horizontalAdvance(candidate) <= AMaxWidth) return candidate;
    }
  }
  return metrics.elidedText(AText, Qt::ElideRight, AMaxWidth);
}

}  // namespace HelperCommon

// ---------------------------------------------------------------------------------------------
// Safe release

void InternalSafeFree(QObject* AObject) noexcept
{
  if (AObject == nullptr) return;
  try {
    if (QObject* parent = AObject->parent()) {
      if (auto* widget = qobject_cast<QWidget*>(AObject)) {
        if (QWidget* parentWidget = widget->parentWidget()) {
          if (QLayout* layout = parentWidget->layout()) layout->removeWidget(widget);
        }
        widget->setParent(nullptr);
      } else if (auto* layout = qobject_cast<QLayout*>(AObject)) {
        // A widget's own top layout stays with it: its destructor unhooks it from the widget.
        if (auto* parentLayout = qobject_cast<QLayout*>(parent)) {
          parentLayout->removeItem(layout);
          layout->setParent(nullptr);
        }
      } else {
        AObject->setParent(nullptr);
      }
    }
  } catch (...) {
    LogCurrentException(QStringLiteral("[InternalSafeFree(TFmxObject)] exception: "));
  }
  try {
    delete AObject;
  } catch (...) {
    LogCurrentException(QStringLiteral("[InternalSafeFree(TFmxObject)] exception: "));
  }
}

void SafeFree(QWidget* AControl) noexcept
{
  if (AControl == nullptr) return;
  try {
    InternalSafeFree(AControl);
  } catch (...) {
    LogCurrentException(QStringLiteral("[SafeFree(TControl)] exception: "));
  }
}

void SafeFree(QLineEdit* AEdit) noexcept
{
  if (AEdit == nullptr) return;
  // The edit's focus handlers keep their exceptions to themselves; one that still gets out is
  // logged here, and the edit is freed all the same rather than left alive and visible.
  try {
    if (AEdit->hasFocus()) AEdit->clearFocus();
  } catch (...) {
    LogCurrentException(QStringLiteral("[SafeFree(TEdit)] exception: "));
  }
  InternalSafeFree(AEdit);
}

void SafeFree(QLayout* ALayout) noexcept
{
  if (ALayout == nullptr) return;
  try {
    InternalSafeFree(ALayout);
  } catch (...) {
    LogCurrentException(QStringLiteral("[SafeFree(TFmxObject)] exception: "));
  }
}

// ---------------------------------------------------------------------------------------------
// Text measuring

TTextSettings TTextSettings::FromLabel(const QLabel* ALabel, TTextTrimming ATrimming)
{
  TTextSettings result;
  if (ALabel == nullptr) return result;
  const_cast<QLabel*>(ALabel)->ensurePolished();
  result.Font = ALabel->font();
  result.HorzAlign = ALabel->alignment() & Qt::AlignHorizontal_Mask;
  result.VertAlign = ALabel->alignment() & Qt::AlignVertical_Mask;
  result.WordWrap = ALabel->wordWrap();
  result.Trimming = ATrimming;
  return result;
}

void MeasureText(const QString& AText, const TTextSettings& ASettings, double AMaxWidth, double& AWidth, double& AHeight)
{
  AWidth = 0;
  AHeight = 0;
  const QFont font = HelperCommon::MeasuringFont(ASettings.Font);
  const bool isLimited = AMaxWidth >= 1;
  QString text = AText + QLatin1Char('.');
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  if (isLimited && !ASettings.WordWrap && ASettings.Trimming != TTextTrimming::None)
    text = HelperCommon::Trimmed(text, font, ASettings.Trimming, AMaxWidth);

  QTextOption option(ASettings.HorzAlign | ASettings.VertAlign);
  option.setWrapMode(ASettings.WordWrap && isLimited ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  QTextLayout layout(text, font);
  layout.setTextOption(option);
  layout.beginLayout();
  double y = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(isLimited && ASettings.WordWrap ? AMaxWidth : HelperCommon::UnlimitedWidth);
    line.setPosition(QPointF(0, y));
    y += line.height();
    AWidth = std::max(AWidth, line.naturalTextWidth());
  }
  layout.endLayout();
  AHeight = y;
}

double MeasureTextWidth(const QString& AText, const TTextSettings& ASettings, double AMaxWidth)
{
  double width = 0, height = 0;
  MeasureText(AText, ASettings, AMaxWidth, width, height);
  return width;
}

double MeasureTextHeight(const QString& AText, const TTextSettings& ASettings, double AMaxWidth)
{
  double width = 0, height = 0;
  MeasureText(AText, ASettings, AMaxWidth, width, height);
  return height;
}
