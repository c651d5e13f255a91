#include "components/Component.DatesSelector.h"

#include "components/Component.StyleBook.h"
#include "components/Helper.Common.h"
#include "core/Core.Common.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Logging.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cmath>

namespace DatesSelectorUnit {

constexpr int ScrollButtonWidth = 20;
constexpr int HandleWidth = 10;
constexpr int HandleReach = 10;  // a press or hover this close to a handle takes it
constexpr int CardHeight = 40;
constexpr int LabelOverlap = 2;  // the day label's bottom and the month label's top margins are -2

// The whole-day part of a date.
double Day(TDateTime AValue)
{
  return std::trunc(AValue.Value());
}

// Round half to even, then down to an even number.
int EvenWidth(double AValue)
{
  const long rounded = std::lrint(AValue);
  return int(rounded / 2 * 2);
}

QLabel* MakeLabel(QWidget* AParent, const char* AName, const QString& AStyleLookup, const QFont& AFont, Qt::Alignment AAlignment)
{
  auto* label = new QLabel(AParent);
  label->setObjectName(QLatin1String(AName));
  TStyleBook::SetStyleLookup(label, AStyleLookup);
  label->setFont(AFont);
  label->setAlignment(AAlignment);
  label->setWordWrap(false);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

QToolButton* MakeScrollButton(QWidget* AParent, const char* AName, const QString& AStyleLookup, QChar ACaption)
{
  auto* button = new QToolButton(AParent);
  button->setObjectName(QLatin1String(AName));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setText(QString(ACaption));
  TStyleBook::SetStyleLookup(button, AStyleLookup);
  button->hide();
  return button;
}

QFrame* MakeHandle(QWidget* AParent, const char* AName, const QString& AStyleLookup)
{
  auto* handle = new QFrame(AParent);
  handle->setObjectName(QLatin1String(AName));
  TStyleBook::SetStyleLookup(handle, AStyleLookup);
  handle->setAttribute(Qt::WA_TransparentForMouseEvents);
  handle->setCursor(Qt::SplitHCursor);
  handle->resize(HandleWidth, handle->height());
  handle->hide();
  return handle;
}

}  // namespace DatesSelectorUnit

// =============================================================================================
// TDatesSelector::TDateCard

TDatesSelector::TDateCard::TDateCard(QWidget* AOwner) : QFrame(AOwner)
{
  setObjectName(QStringLiteral("TDateCard"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  QFont dayFont = font();
  TStyleBook::SetFontSize(dayFont, 14);
  dayFont.setBold(true);
  QFont monthFont = font();
  TStyleBook::SetFontSize(monthFont, 10);
  FLabelDay = DatesSelectorUnit::MakeLabel(this, "FLabelDay", QStringLiteral("datesselectordaystyle"), dayFont, Qt::AlignHCenter | Qt::AlignBottom);
  FLabelMonth = DatesSelectorUnit::MakeLabel(this, "FLabelMonth", QStringLiteral("datesselectormonthstyle"), monthFont, Qt::AlignHCenter | Qt::AlignTop);
  resize(0, DatesSelectorUnit::CardHeight);
}

TDatesSelector::TDateCard::~TDateCard()
{
  SafeFree(FLabelMonth);
  FLabelMonth = nullptr;
  SafeFree(FLabelDay);
  FLabelDay = nullptr;
}

void TDatesSelector::TDateCard::SetDate(TDateTime AValue)
{
  FDate = AValue;
  if (DatesSelectorUnit::Day(AValue) > 0) {
    const QDate date = AValue.ToDate();
    FLabelDay->setText(QString::number(date.day()));
    FLabelMonth->setText(TLocaleManager::GetLocaleValue(QStringLiteral("month_short_%1").arg(date.month()), QString()));
  } else {
    FLabelDay->clear();
    FLabelMonth->clear();
  }
  const TTextSettings daySettings = TTextSettings::FromLabel(FLabelDay, TTextTrimming::Character);
  const TTextSettings monthSettings = TTextSettings::FromLabel(FLabelMonth, TTextTrimming::Character);
  const double textWidth = std::max({MeasureTextWidth(QStringLiteral("WWWW"), daySettings),
                                     MeasureTextWidth(FLabelDay->text(), daySettings),
                                     MeasureTextWidth(FLabelMonth->text(), monthSettings)});
  resize(DatesSelectorUnit::EvenWidth(textWidth), height());
  LayoutChildren();
}

void TDatesSelector::TDateCard::LayoutChildren()
{
  const int labelHeight = int(std::lrint(double(height()))) / 2;
  FLabelDay->setGeometry(0, 0, width(), labelHeight);
  FLabelMonth->setGeometry(0, labelHeight - 2 * DatesSelectorUnit::LabelOverlap, width(), labelHeight);
}

void TDatesSelector::TDateCard::Active()
{
  TStyleBook::SetStyleLookup(this, QStringLiteral("datesselectorcardactive"));
  FLabelDay->setEnabled(true);
  FLabelMonth->setEnabled(true);
}

void TDatesSelector::TDateCard::Unactive()
{
  TStyleBook::SetStyleLookup(this, QStringLiteral("datesselectorcardunactive"));
  FLabelDay->setEnabled(false);
  FLabelMonth->setEnabled(false);
}

bool TDatesSelector::TDateCard::IsActive() const
{
  return TStyleBook::StyleLookup(this) == QLatin1String("datesselectorcardactive");
}

void TDatesSelector::TDateCard::resizeEvent(QResizeEvent* AEvent)
{
  QFrame::resizeEvent(AEvent);
  LayoutChildren();
}

// =============================================================================================
// TDatesSelector

TDatesSelector::TDatesSelector(QWidget* AOwner) : QWidget(AOwner)
{
  setObjectName(QStringLiteral("TDatesSelector"));

  FButtonLeft = DatesSelectorUnit::MakeScrollButton(this, "FButtonLeft", QStringLiteral("prevbuttonstyle"), QChar(0x2039));
  connect(FButtonLeft, &QToolButton::clicked, this, &TDatesSelector::DoButtonLeftClick);
  FButtonRight = DatesSelectorUnit::MakeScrollButton(this, "FButtonRight", QStringLiteral("nextbuttonstyle"), QChar(0x203A));
  connect(FButtonRight, &QToolButton::clicked, this, &TDatesSelector::DoButtonRightClick);

  // The viewport clips the strip; neither takes mouse input, the control handles the drags.
  FContainerOuter = new QWidget(this);
  FContainerOuter->setObjectName(QStringLiteral("FContainerOuter"));
  FContainerOuter->setAttribute(Qt::WA_TransparentForMouseEvents);
  FContainerInner = new QFrame(FContainerOuter);
  FContainerInner->setObjectName(QStringLiteral("FContainerInner"));
  TStyleBook::SetStyleLookup(FContainerInner, QStringLiteral("datesselectorstyle"));
  FContainerInner->setAttribute(Qt::WA_TransparentForMouseEvents);

  FPanelMin = DatesSelectorUnit::MakeHandle(FContainerInner, "FPanelMin", QStringLiteral("datesselectormin"));
  FPanelMax = DatesSelectorUnit::MakeHandle(FContainerInner, "FPanelMax", QStringLiteral("datesselectormax"));

  FButtonLeft->raise();
  FButtonRight->raise();
  setMouseTracking(true);
  setMinimumHeight(DatesSelectorUnit::CardHeight);
  ApplyTheme(QString(), QString(), -1);
  SetDates({});
  Resize();
}

TDatesSelector::~TDatesSelector()
{
  ClearCards();
  SafeFree(FPanelMax);
  FPanelMax = nullptr;
  SafeFree(FPanelMin);
  FPanelMin = nullptr;
  SafeFree(FContainerInner);
  FContainerInner = nullptr;
  SafeFree(FContainerOuter);
  FContainerOuter = nullptr;
  SafeFree(FButtonRight);
  FButtonRight = nullptr;
  SafeFree(FButtonLeft);
  FButtonLeft = nullptr;
  FDates.clear();
}

QString TDatesSelector::LogName() const
{
  return LogClassName(TDatesSelector::StaticClassName(), this);
}

TDatesSelector::TDateCard* TDatesSelector::Card(int AIndex) const
{
  return AIndex >= 0 && AIndex < FCards.size() ? FCards.at(AIndex) : nullptr;
}

void TDatesSelector::SetLocked(bool AValue)
{
  FLocked = AValue;
  if (!AValue) UpdateMinMaxPositions();
}

void TDatesSelector::SetDates(const QList<TDateTime>& AValue)
{
  FDates = AValue;
  FMin = FDates.isEmpty() ? TDateTime(0) : FDates.first();
  FMax = FDates.isEmpty() ? TDateTime(0) : FDates.last();
  UpdateCards();
  UpdateMinMaxPositions();
}

void TDatesSelector::SetMin(TDateTime AValue)
{
  FMin = AValue;
  if (DatesSelectorUnit::Day(AValue) < 1) {
    if (!FDates.isEmpty()) FMin = FDates.first();
  } else if (DatesSelectorUnit::Day(FMin) > DatesSelectorUnit::Day(FMax)) {
    FMax = FMin;
  }
  if (!FLocked) UpdateMinMaxPositions();
}

void TDatesSelector::SetMax(TDateTime AValue)
{
  FMax = AValue;
  if (DatesSelectorUnit::Day(AValue) <= 0) {
    if (!FDates.isEmpty()) FMax = FDates.last();
  } else if (DatesSelectorUnit::Day(FMin) > DatesSelectorUnit::Day(FMax)) {
    FMin = FMax;
  }
  if (!FLocked) UpdateMinMaxPositions();
}

void TDatesSelector::ApplyTheme(const QString& /*ATheme*/, const QString& /*ABaseFontName*/, double /*ABaseFontSize*/)
{
  // The colours come from the theme's style sheet of the window around the strip.
  if (!FCards.isEmpty()) {
    UpdateCards();
    UpdateMinMaxPositions();
  }
}

// ---------------------------------------------------------------------------------------------
// Cards

void TDatesSelector::UpdateCards()
{
  setUpdatesEnabled(false);
  for (int i = 0; i < FDates.size(); ++i) {
    if (i >= FCards.size())
      AddCard(FDates.at(i));
    else
      UpdateCard(i, FDates.at(i));
  }
  while (FCards.size() > FDates.size()) DeleteCard(int(FCards.size()) - 1);
  int stripWidth = 0;
  for (const TDateCard* card : FCards) stripWidth += card->width();
  FContainerInner->resize(stripWidth, FContainerInner->height());
  setUpdatesEnabled(true);
  Resize();
}

void TDatesSelector::AddCard(TDateTime ADate)
{
  TDateCard* card = nullptr;
  try {
    card = new TDateCard(FContainerInner);
    card->move(GetCardLeft(int(FCards.size())), 0);
    card->SetDate(ADate);
    card->Active();
    card->show();
    FCards.append(card);
  } catch (...) {
    if (card != nullptr && !FCards.contains(card)) SafeFree(card);
    LogCurrentException(QStringLiteral("[%1.AddCard] exception: ").arg(LogName()));
  }
}

void TDatesSelector::UpdateCard(int AIndex, TDateTime ADate)
{
  if (AIndex < 0 || AIndex >= FCards.size()) return;
  try {
    FCards.at(AIndex)->SetDate(ADate);
  } catch (...) {
    LogCurrentException(QStringLiteral("[%1.UpdateCard] index: %2, exception: ").arg(LogName()).arg(AIndex));
  }
}

void TDatesSelector::DeleteCard(int AIndex)
{
  if (AIndex < 0 || AIndex >= FCards.size()) return;
  try {
    SafeFree(FCards.takeAt(AIndex));
  } catch (...) {
    LogCurrentException(QStringLiteral("[%1.DeleteCard] index: %2, exception: ").arg(LogName()).arg(AIndex));
  }
}

void TDatesSelector::ClearCards()
{
  while (!FCards.isEmpty()) DeleteCard(int(FCards.size()) - 1);
}

int TDatesSelector::GetCardLeft(int AIndex) const
{
  int result = 0;
  for (int i = 0; i < AIndex && i < FCards.size(); ++i) result += FCards.at(i)->width();
  return result;
}

// ---------------------------------------------------------------------------------------------
// Handles

int TDatesSelector::RetrieveMinPosition() const
{
  int result = 0;
  for (const TDateCard* card : FCards) {
    if (DatesSelectorUnit::Day(card->Date()) >= DatesSelectorUnit::Day(FMin)) break;
    result += card->width();
  }
  return result;
}

int TDatesSelector::RetrieveMaxPosition() const
{
  const double last = DatesSelectorUnit::Day(DatesSelectorUnit::Day(FMax) > 0 ? FMax : (FDates.isEmpty() ? TDateTime(0) : FDates.last()));
  int sum = 0;
  const TDateCard* lastTaken = nullptr;
  for (const TDateCard* card : FCards) {
    if (DatesSelectorUnit::Day(card->Date()) > last) break;
    sum += card->width();
    lastTaken = card;
  }
  if (lastTaken != nullptr && DatesSelectorUnit::Day(lastTaken->Date()) < last) sum += lastTaken->width();
  return sum - FPanelMax->width();
}

void TDatesSelector::UpdateMinMaxPositions()
{
  try {
    if (FDates.isEmpty()) {
      FPanelMin->hide();
      FPanelMax->hide();
      return;
    }
    // A start or end outside the dates still leaves its handle on the strip.
    const int maxX = std::max(0, FContainerInner->width() - FPanelMin->width());
    FPanelMin->move(std::clamp(RetrieveMinPosition(), 0, maxX), 0);
    FPanelMax->move(std::clamp(RetrieveMaxPosition(), 0, maxX), 0);
    FPanelMin->show();
    FPanelMax->show();
    FPanelMin->raise();
    FPanelMax->raise();
    const double first = DatesSelectorUnit::Day(FMin);
    const double last = DatesSelectorUnit::Day(DatesSelectorUnit::Day(FMax) > 0 ? FMax : FDates.last());
    for (TDateCard* card : FCards) {
      const double day = DatesSelectorUnit::Day(card->Date());
      if (day >= first && day <= last)
        card->Active();
      else
        card->Unactive();
    }
  } catch (...) {
    LogCurrentException(QStringLiteral("[%1.UpdateMinMaxPositions] exception: ").arg(LogName()));
  }
}

double TDatesSelector::ToInnerX(double AX) const
{
  return AX - FContainerOuter->x() - FStripLeft;
}

TDateTime TDatesSelector::DateAtInnerX(double AX) const
{
  int left = 0;
  for (const TDateCard* card : FCards) {
    const int right = left + card->width();
    if (AX >= left && AX < right) return card->Date();
    left = right;
  }
  return TDateTime(0);
}

void TDatesSelector::mousePressEvent(QMouseEvent* AEvent)
{
  AEvent->accept();
  if (FLocked || FDates.isEmpty()) return;
  const double x = ToInnerX(AEvent->position().x());
  FIsMinMoved = std::abs(x - FPanelMin->x()) < DatesSelectorUnit::HandleReach;
  FIsMaxMoved = !FIsMinMoved && std::abs(x - FPanelMax->x()) < DatesSelectorUnit::HandleReach;
  FPressedAt = AEvent->position();
}

void TDatesSelector::mouseMoveEvent(QMouseEvent* AEvent)
{
  AEvent->accept();
  const double x = ToInnerX(AEvent->position().x());
  const bool isNear = !FDates.isEmpty()
      && (std::abs(x - FPanelMin->x()) < DatesSelectorUnit::HandleReach || std::abs(x - FPanelMax->x()) < DatesSelectorUnit::HandleReach);
  if (isNear)
    setCursor(Qt::SizeHorCursor);
  else
    unsetCursor();
  if (!(AEvent->buttons() & Qt::LeftButton) || !(FIsMinMoved || FIsMaxMoved)) return;
  QFrame* handle = FIsMinMoved ? FPanelMin : FPanelMax;
  const int limit = std::max(0, FContainerInner->width() - handle->width() - 1);
  handle->move(std::clamp(int(std::lrint(x)), 0, limit), handle->y());
}

void TDatesSelector::mouseReleaseEvent(QMouseEvent* AEvent)
{
  AEvent->accept();
  if (!FIsMinMoved && !FIsMaxMoved) return;
  const TDateTime date = DateAtInnerX(std::floor(ToInnerX(AEvent->position().x())));
  const bool isMin = FIsMinMoved;
  FIsMinMoved = false;
  FIsMaxMoved = false;
  // The value as the setter resolves it (0 means the first or the last date) decides whether
  // anything changed, so a drop that lands where the handle was reports nothing.
  if (isMin) {
    const TDateTime old = FMin;
    SetMin(date);
    if (FMin.Value() != old.Value())
      emit OnMinChanged(FMin);
    else
      UpdateMinMaxPositions();
  } else {
    const TDateTime old = FMax;
    SetMax(date);
    if (FMax.Value() != old.Value())
      emit OnMaxChanged(FMax);
    else
      UpdateMinMaxPositions();
  }
}

// ---------------------------------------------------------------------------------------------
// Scrolling

int TDatesSelector::RetrieveFirstIndexToEnd() const
{
  int rest = FContainerOuter->width();
  int result = 0;
  for (int i = int(FCards.size()) - 1; i >= 0; --i) {
    rest -= FCards.at(i)->width();
    if (rest < 0) break;
    result = i;
  }
  return result;
}

void TDatesSelector::DisableControl(QWidget* AControl)
{
  AControl->setEnabled(false);
  AControl->setCursor(FCursorDisabled);
}

void TDatesSelector::EnableControl(QWidget* AControl)
{
  AControl->setEnabled(true);
  AControl->setCursor(FCursorEnabled);
}

void TDatesSelector::PlaceChildren()
{
  const int w = width();
  const int h = height();
  int left = 0;
  int right = w;
  if (!FButtonLeft->isHidden()) {
    FButtonLeft->setGeometry(0, 0, DatesSelectorUnit::ScrollButtonWidth, h);
    left = DatesSelectorUnit::ScrollButtonWidth;
  }
  if (!FButtonRight->isHidden()) {
    right -= DatesSelectorUnit::ScrollButtonWidth;
    FButtonRight->setGeometry(right, 0, DatesSelectorUnit::ScrollButtonWidth, h);
  }
  FContainerOuter->setGeometry(left, 0, std::max(0, right - left), h);
  FContainerInner->setGeometry(FStripLeft, 0, FContainerInner->width(), h);
  for (int i = 0; i < FCards.size(); ++i) {
    TDateCard* card = FCards.at(i);
    card->setGeometry(GetCardLeft(i), 0, card->width(), h);
    card->LayoutChildren();
  }
  FPanelMin->resize(FPanelMin->width(), h);
  FPanelMax->resize(FPanelMax->width(), h);
}

void TDatesSelector::Resize()
{
  try {
    PlaceChildren();
    const int stripWidth = FContainerInner->width();
    const bool isScrollNeeded = FCards.size() > 1 && stripWidth > width();
    if (isScrollNeeded && FButtonLeft->isHidden()) {
      FFirstVisibledCardIndex = 0;
      FButtonLeft->show();
      DisableControl(FButtonLeft);
      FButtonRight->show();
      EnableControl(FButtonRight);
      FStripLeft = 0;
    } else if (!isScrollNeeded && !FButtonLeft->isHidden()) {
      FButtonLeft->hide();
      FButtonRight->hide();
      FStripLeft = 0;
    } else if (isScrollNeeded) {
      PlaceChildren();
      const int first = RetrieveFirstIndexToEnd();
      if (first != FFirstVisibledCardIndex) {
        FFirstVisibledCardIndex = first;
        FStripLeft = -GetCardLeft(first);
        if (first == 0)
          DisableControl(FButtonLeft);
        else
          EnableControl(FButtonLeft);
        if (FStripLeft + stripWidth > FContainerOuter->width())
          EnableControl(FButtonRight);
        else
          DisableControl(FButtonRight);
      }
    }
    PlaceChildren();
  } catch (...) {
    LogCurrentException(QStringLiteral("[%1.Resize] exception: ").arg(LogName()));
  }
}

void TDatesSelector::resizeEvent(QResizeEvent* AEvent)
{
  Resize();
  QWidget::resizeEvent(AEvent);
}

void TDatesSelector::DoButtonLeftClick()
{
  if (FButtonLeft->isHidden() || FFirstVisibledCardIndex <= 0) return;
  --FFirstVisibledCardIndex;
  FStripLeft = -GetCardLeft(FFirstVisibledCardIndex);
  if (FFirstVisibledCardIndex == 0)
    DisableControl(FButtonLeft);
  else
    EnableControl(FButtonLeft);
  EnableControl(FButtonRight);
  PlaceChildren();
}

void TDatesSelector::DoButtonRightClick()
{
  // The first card in view never passes the last card, even when that card alone is wider
  // than the viewport and the button stayed enabled.
  if (FButtonRight->isHidden() || FFirstVisibledCardIndex >= FCards.size() - 1) return;
  ++FFirstVisibledCardIndex;
  FStripLeft = -GetCardLeft(FFirstVisibledCardIndex);
  EnableControl(FButtonLeft);
  if (FStripLeft + FContainerInner->width() > FContainerOuter->width())
    EnableControl(FButtonRight);
  else
    DisableControl(FButtonRight);
  PlaceChildren();
}
