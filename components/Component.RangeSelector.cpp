#include "components/Component.RangeSelector.h"

#include "components/Component.StyleBook.h"
#include "components/Helper.Common.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>

namespace RangeSelectorUnit {

constexpr int Padding = 1;
constexpr double Radius = 5;
constexpr int InnerLabelMargin = 2;
constexpr int EdgeReach = 10;          // a press this close to an edge takes the edge
constexpr int MinDrawnRange = 10;      // a narrower range is drawn as if it were 10 wide
constexpr double MinValueWidth = 0.0001;

// The band: a rounded rectangle without border in one colour.
class TBand : public QWidget
{
 public:
  using QWidget::QWidget;
  QColor Fill;

 protected:
  void paintEvent(QPaintEvent*) override
  {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Fill);
    painter.drawRoundedRect(QRectF(rect()), Radius, Radius);
  }
};

QLabel* MakeLabel(QWidget* AParent, const char* AName, const QString& AStyleLookup, Qt::Alignment AAlignment)
{
  auto* label = new QLabel(AParent);
  label->setObjectName(QLatin1String(AName));
  label->setAlignment(AAlignment);
  label->setWordWrap(false);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  TStyleBook::SetStyleLookup(label, AStyleLookup);
  return label;
}

}  // namespace RangeSelectorUnit

TRangeSelector::TRangeSelector(QWidget* AOwner) : QWidget(AOwner)
{
  setObjectName(QStringLiteral("TRangeSelector"));
  FLabelMinOuter = RangeSelectorUnit::MakeLabel(this, "FLabelMinOuter", QStringLiteral("selectorlabelouterstyle"), Qt::AlignRight | Qt::AlignVCenter);
  FLabelMaxOuter = RangeSelectorUnit::MakeLabel(this, "FLabelMaxOuter", QStringLiteral("selectorlabelouterstyle"), Qt::AlignLeft | Qt::AlignVCenter);
  auto* band = new RangeSelectorUnit::TBand(this);
  band->setObjectName(QStringLiteral("FRectangleSelector"));
  band->setAttribute(Qt::WA_TransparentForMouseEvents);
  FRectangleSelector = band;
  FLabelMinInner = RangeSelectorUnit::MakeLabel(band, "FLabelMinInner", QStringLiteral("selectorlabelinnerstyle"), Qt::AlignLeft | Qt::AlignVCenter);
  FLabelMaxInner = RangeSelectorUnit::MakeLabel(band, "FLabelMaxInner", QStringLiteral("selectorlabelinnerstyle"), Qt::AlignRight | Qt::AlignVCenter);

  setMouseTracking(true);
  setMinimumHeight(20);
  ApplyTheme(QString(), QString(), -1);
  UpdatePositions();
}

TRangeSelector::~TRangeSelector()
{
  SafeFree(FLabelMinInner);
  FLabelMinInner = nullptr;
  SafeFree(FLabelMaxInner);
  FLabelMaxInner = nullptr;
  SafeFree(FLabelMinOuter);
  FLabelMinOuter = nullptr;
  SafeFree(FLabelMaxOuter);
  FLabelMaxOuter = nullptr;
  SafeFree(FRectangleSelector);
  FRectangleSelector = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Properties

void TRangeSelector::SetLocked(bool AValue)
{
  FLocked = AValue;
  if (!AValue) UpdatePositions();
}

void TRangeSelector::SetDiffRestriction(int AValue)
{
  FDiffRestriction = AValue > 0 ? AValue : 1;
  if (!FLocked) UpdatePositions();
}

void TRangeSelector::SetMinRestriction(int AValue)
{
  FMinRestriction = AValue;
  if (FMin < AValue) FMin = AValue;
  FLabelMinInner->setText(QString::number(FMin));
  if (!FLocked) UpdatePositions();
}

void TRangeSelector::SetMin(int AValue)
{
  FMin = AValue;
  FLabelMinInner->setText(QString::number(FMin));
  if (!FLocked) UpdatePositions();
}

void TRangeSelector::SetMaxRestriction(int AValue)
{
  FMaxRestriction = AValue;
  if (FMax > AValue) FMax = AValue;
  FLabelMaxInner->setText(QString::number(FMax));
  if (!FLocked) UpdatePositions();
}

void TRangeSelector::SetMax(int AValue)
{
  FMax = AValue;
  FLabelMaxInner->setText(QString::number(FMax));
  if (!FLocked) UpdatePositions();
}

void TRangeSelector::ApplyTheme(const QString& ATheme, const QString& /*ABaseFontName*/, double /*ABaseFontSize*/)
{
  const bool isDark = ATheme.compare(QLatin1String("dark"), Qt::CaseInsensitive) == 0;
  FFill = QColor::fromRgba(isDark ? 0xFF414858u : 0xFFFFFFFFu);
  FStroke = QColor::fromRgba(isDark ? 0xFF242834u : 0xFFC2CFE0u);
  FSelectorFill = QColor::fromRgba(isDark ? 0xFF4C7DBBu : 0xFF00B213u);
  static_cast<RangeSelectorUnit::TBand*>(FRectangleSelector)->Fill = FSelectorFill;
  setStyleSheet(QStringLiteral("QLabel[styleLookup=\"selectorlabelouterstyle\"] { color: %1; background: transparent; }"
                               "QLabel[styleLookup=\"selectorlabelinnerstyle\"] { color: #ffffff; background: transparent; }")
                    .arg(isDark ? QStringLiteral("#E6EAF0") : QStringLiteral("#334D6E")));
  UpdateLabels();
  update();
  FRectangleSelector->update();
}

// ---------------------------------------------------------------------------------------------
// Layout

void TRangeSelector::UpdatePositions()
{
  const int contentWidth = width() - 2 * RangeSelectorUnit::Padding;
  const int contentHeight = std::max(0, height() - 2 * RangeSelectorUnit::Padding);
  const double range = std::max(FMaxRestriction - FMinRestriction, RangeSelectorUnit::MinDrawnRange);
  const double unit = contentWidth / range;
  const int minWidth = std::max(0, int(std::lrint(unit * (FMin - FMinRestriction))));
  const int maxWidth = std::max(0, int(std::lrint(unit * (FMaxRestriction - FMax))));
  FLabelMinOuter->setGeometry(RangeSelectorUnit::Padding, RangeSelectorUnit::Padding, minWidth, contentHeight);
  FLabelMaxOuter->setGeometry(width() - RangeSelectorUnit::Padding - maxWidth, RangeSelectorUnit::Padding, maxWidth, contentHeight);
  FRectangleSelector->setGeometry(RangeSelectorUnit::Padding + minWidth, RangeSelectorUnit::Padding, std::max(0, contentWidth - minWidth - maxWidth), contentHeight);
  UpdateLabels();
}

void TRangeSelector::UpdateLabels()
{
  const TTextSettings outer = TTextSettings::FromLabel(FLabelMinOuter);
  const QString minText = QString::number(FMin);
  if (MeasureTextWidth(minText + QLatin1Char(' '), outer) > FLabelMinOuter->width()) {
    FLabelMinOuter->clear();
    FLabelMinInner->setText(minText);
  } else {
    FLabelMinInner->clear();
    FLabelMinOuter->setText(minText + QLatin1Char(' '));
  }
  const QString maxText = QString::number(FMax);
  if (MeasureTextWidth(QLatin1Char(' ') + maxText, outer) > FLabelMaxOuter->width()) {
    FLabelMaxOuter->clear();
    FLabelMaxInner->setText(maxText);
  } else {
    FLabelMaxInner->clear();
    FLabelMaxOuter->setText(QLatin1Char(' ') + maxText);
  }
  // The inner labels take the size of their text at the band's edges.
  const int bandWidth = FRectangleSelector->width();
  const int bandHeight = FRectangleSelector->height();
  const int minInnerWidth = FLabelMinInner->text().isEmpty() ? 0 : FLabelMinInner->sizeHint().width();
  const int maxInnerWidth = FLabelMaxInner->text().isEmpty() ? 0 : FLabelMaxInner->sizeHint().width();
  FLabelMinInner->setGeometry(RangeSelectorUnit::InnerLabelMargin, 0, minInnerWidth, bandHeight);
  FLabelMaxInner->setGeometry(bandWidth - RangeSelectorUnit::InnerLabelMargin - maxInnerWidth, 0, maxInnerWidth, bandHeight);
}

void TRangeSelector::resizeEvent(QResizeEvent* AEvent)
{
  QWidget::resizeEvent(AEvent);
  UpdatePositions();
}

void TRangeSelector::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(FStroke, 1));
  painter.setBrush(FFill);
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), RangeSelectorUnit::Radius, RangeSelectorUnit::Radius);
}

// ---------------------------------------------------------------------------------------------
// Mouse

bool TRangeSelector::IsNearMin(double AX) const
{
  return std::abs(AX - FLabelMinOuter->width()) < RangeSelectorUnit::EdgeReach;
}

bool TRangeSelector::IsNearMax(double AX) const
{
  return std::abs(width() - AX - FLabelMaxOuter->width()) < RangeSelectorUnit::EdgeReach;
}

bool TRangeSelector::IsInside(double AX) const
{
  return !IsNearMin(AX) && !IsNearMax(AX) && FLabelMinOuter->width() < AX && AX < width() - FLabelMaxOuter->width();
}

double TRangeSelector::ValueWidth() const
{
  const int count = FMaxRestriction - FMinRestriction + 1;
  return count == 0 ? 0 : double(width()) / count;
}

int TRangeSelector::ValueAt(double AX) const
{
  return FMinRestriction + int(std::lrint(AX / ValueWidth()));
}

void TRangeSelector::ClearDrag()
{
  FPressedAt = QPointF();
  FPressedValue = 0;
  FPressedMin = 0;
  FIsDragStarted = false;
  FIsMinMoved = false;
  FIsMaxMoved = false;
  FIsMinMaxMoved = false;
}

void TRangeSelector::mousePressEvent(QMouseEvent* AEvent)
{
  AEvent->accept();
  if (FLocked) return;
  ClearDrag();
  const double x = AEvent->position().x();
  if (IsNearMin(x))
    FIsMinMoved = true;
  else if (IsNearMax(x))
    FIsMaxMoved = true;
  else if (IsInside(x))
    FIsMinMaxMoved = true;
  else
    return;
  if (ValueWidth() < RangeSelectorUnit::MinValueWidth) {
    ClearDrag();
    return;
  }
  FPressedAt = AEvent->position();
  FPressedValue = ValueAt(x);
  FPressedMin = FMin;
}

void TRangeSelector::mouseMoveEvent(QMouseEvent* AEvent)
{
  AEvent->accept();
  const double x = AEvent->position().x();
  if (IsNearMin(x) || IsNearMax(x))
    setCursor(Qt::SizeHorCursor);
  else if (IsInside(x) && (FMinRestriction < FMin || FMax < FMaxRestriction))
    setCursor(Qt::SizeAllCursor);
  else
    unsetCursor();

  if (!(AEvent->buttons() & Qt::LeftButton) || !(FIsMinMoved || FIsMaxMoved || FIsMinMaxMoved)) return;
  if (width() < 1 || ValueWidth() < RangeSelectorUnit::MinValueWidth) return;
  const int value = ValueAt(x);
  // Until the mouse leaves the value it was pressed on, a press near an edge does not pull the
  // edge to the mouse; afterwards the edge follows the mouse back to that value too.
  if (value == FPressedValue && !FIsDragStarted) return;
  FIsDragStarted = true;
  if (FIsMinMoved)
    MoveMin(value);
  else if (FIsMaxMoved)
    MoveMax(value);
  else
    MoveMinMax(value);
}

void TRangeSelector::mouseReleaseEvent(QMouseEvent* AEvent)
{
  AEvent->accept();
  ClearDrag();
}

void TRangeSelector::MoveMin(int AValue)
{
  const int value = AValue < FMinRestriction ? FMinRestriction : std::min(AValue, FMax - FDiffRestriction);
  if (value == FMin) return;
  SetMin(value);
  UpdatePositions();
  emit OnMinChanged(FMin);
}

void TRangeSelector::MoveMax(int AValue)
{
  const int value = AValue > FMaxRestriction ? FMaxRestriction : std::max(AValue, FMin + FDiffRestriction);
  if (value == FMax) return;
  SetMax(value);
  UpdatePositions();
  emit OnMaxChanged(FMax);
}

void TRangeSelector::MoveMinMax(int AValue)
{
  int newMin = std::max(AValue + FPressedMin - FPressedValue, FMinRestriction);
  if (newMin == FMin) return;
  int newMax = FMax + (newMin - FMin);
  if (newMax > FMaxRestriction) {
    newMax = FMaxRestriction;
    newMin = FMaxRestriction - (FMax - FMin);
  }
  if (newMin == FMin && newMax == FMax) return;
  FMin = newMin;
  FMax = newMax;
  FLabelMinInner->setText(QString::number(FMin));
  FLabelMaxInner->setText(QString::number(FMax));
  UpdatePositions();
  emit OnMinChanged(FMin);
}
