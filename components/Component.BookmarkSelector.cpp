#include "components/Component.BookmarkSelector.h"

#include "components/Component.StyleBook.h"
#include "components/Helper.Common.h"
#include "core/Core.Common.h"
#include "core/Core.Logging.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <cmath>

namespace BookmarkSelectorUnit {

constexpr int TitleMaxLength = 32;       // a title this long or longer is cut
constexpr int TitleCutLength = 31;
constexpr int ContentTop = 4;            // the bar lays its content out from 4 below its top
constexpr int ClearAreaWidth = 18;
constexpr int ClearAreaMarginRight = 30;
constexpr int ClearButtonSize = 18;
constexpr int ScrollButtonWidth = 20;
constexpr int CloseAreaWidth = 18;
constexpr int CloseAreaMarginRight = 10;
constexpr int CloseButtonSize = 18;
constexpr int TitleMarginLeft = 10;
constexpr int TitleMarginRight = 10;
constexpr int CardHeight = 26;

// The tag of a card or close button; -1 for an object that carries none.
int TagOf(const QObject* AObject)
{
  if (AObject == nullptr || !AObject->property("Tag").isValid()) return -1;
  return TStyleBook::Tag(AObject);
}

// Round half to even, then down to an even number.
int EvenWidth(double AValue)
{
  const long rounded = std::lrint(AValue);
  return int(rounded / 2 * 2);
}

QToolButton* MakeButton(QWidget* AParent, const char* AName, const QString& AStyleLookup)
{
  auto* button = new QToolButton(AParent);
  button->setObjectName(QLatin1String(AName));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  TStyleBook::SetStyleLookup(button, AStyleLookup);
  return button;
}

}  // namespace BookmarkSelectorUnit

// =============================================================================================
// TBookmarkSelector::TBookmarkCard

TBookmarkSelector::TBookmarkCard::TBookmarkCard(QWidget* AOwner) : QFrame(AOwner)
{
  setObjectName(QStringLiteral("TBookmarkCard"));
  TStyleBook::SetTag(this, -1);

  FLayoutClose = new QWidget(this);
  FLayoutClose->setObjectName(QStringLiteral("FLayoutClose"));
  FButtonClose = BookmarkSelectorUnit::MakeButton(FLayoutClose, "FButtonClose", QStringLiteral("cleareditbutton"));
  FButtonClose->setText(QString(QChar(0x00D7)));
  TStyleBook::SetTag(FButtonClose, -1);
  QObject::connect(FButtonClose, &QToolButton::clicked, this, [this] {
    if (OnDeleteClicked) OnDeleteClicked(FButtonClose);
  });

  FLabelTitle = new QLabel(this);
  FLabelTitle->setObjectName(QStringLiteral("FLabelTitle"));
  FLabelTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
  FLabelTitle->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
  FLabelTitle->setWordWrap(true);
  FLabelTitle->installEventFilter(this);

  resize(0, BookmarkSelectorUnit::CardHeight);
  UpdateWidth();
}

TBookmarkSelector::TBookmarkCard::~TBookmarkCard()
{
  OnItemClicked = nullptr;
  OnDeleteClicked = nullptr;
  OnWidthChanged = nullptr;
  if (FLabelTitle) FLabelTitle->removeEventFilter(this);
  SafeFree(FLabelTitle);
  FLabelTitle = nullptr;
  SafeFree(FButtonClose);
  FButtonClose = nullptr;
  SafeFree(FLayoutClose);
  FLayoutClose = nullptr;
}

int TBookmarkSelector::TBookmarkCard::Index() const
{
  return BookmarkSelectorUnit::TagOf(this);
}

void TBookmarkSelector::TBookmarkCard::SetIndex(int AValue)
{
  TStyleBook::SetTag(this, AValue);
  TStyleBook::SetTag(FButtonClose, AValue);
}

QString TBookmarkSelector::TBookmarkCard::Title() const
{
  return FLabelTitle->text();
}

void TBookmarkSelector::TBookmarkCard::SetTitle(const QString& AValue)
{
  FLabelTitle->setText(AValue.size() >= BookmarkSelectorUnit::TitleMaxLength ? AValue.left(BookmarkSelectorUnit::TitleCutLength) + QStringLiteral("...") : AValue);
  UpdateWidth();
}

void TBookmarkSelector::TBookmarkCard::UpdateWidth()
{
  const double textWidth = MeasureTextWidth(FLabelTitle->text() + QLatin1Char('W'),
                                            TTextSettings::FromLabel(FLabelTitle, TTextTrimming::Word));
  const int newWidth = BookmarkSelectorUnit::EvenWidth(textWidth + BookmarkSelectorUnit::TitleMarginLeft + BookmarkSelectorUnit::TitleMarginRight + BookmarkSelectorUnit::CloseAreaWidth + BookmarkSelectorUnit::CloseAreaMarginRight);
  if (newWidth == width()) return;
  resize(newWidth, height());
  LayoutChildren();
  if (OnWidthChanged) OnWidthChanged();
}

void TBookmarkSelector::TBookmarkCard::LayoutChildren()
{
  const int w = width();
  const int h = height();
  FLayoutClose->setGeometry(w - BookmarkSelectorUnit::CloseAreaMarginRight - BookmarkSelectorUnit::CloseAreaWidth, 0, BookmarkSelectorUnit::CloseAreaWidth, h);
  FButtonClose->setGeometry(0, (h - BookmarkSelectorUnit::CloseButtonSize) / 2, BookmarkSelectorUnit::CloseButtonSize, BookmarkSelectorUnit::CloseButtonSize);
  const int labelWidth = w - BookmarkSelectorUnit::TitleMarginLeft - BookmarkSelectorUnit::TitleMarginRight - BookmarkSelectorUnit::CloseAreaWidth - BookmarkSelectorUnit::CloseAreaMarginRight;
  FLabelTitle->setGeometry(BookmarkSelectorUnit::TitleMarginLeft, 0, labelWidth > 0 ? labelWidth : 0, h);
}

void TBookmarkSelector::TBookmarkCard::Active()
{
  TStyleBook::SetStyleLookup(this, QStringLiteral("bookmarkselectorcardactive"));
  TStyleBook::Repolish(FLabelTitle);
  setCursor(FCursorDisabled);
  FIsHitTest = false;
  FButtonClose->setCursor(FCursorEnabled);
}

void TBookmarkSelector::TBookmarkCard::Unactive()
{
  TStyleBook::SetStyleLookup(this, QStringLiteral("bookmarkselectorcardunactive"));
  TStyleBook::Repolish(FLabelTitle);
  setCursor(FCursorEnabled);
  FIsHitTest = true;
  FButtonClose->setCursor(FCursorEnabled);
}

bool TBookmarkSelector::TBookmarkCard::IsActive() const
{
  return TStyleBook::StyleLookup(this) == QLatin1String("bookmarkselectorcardactive");
}

bool TBookmarkSelector::TBookmarkCard::eventFilter(QObject* AWatched, QEvent* AEvent)
{
  // The label's look decides its font, and the font the card's width.
  if (AWatched == FLabelTitle && AEvent->type() == QEvent::FontChange) UpdateWidth();
  return QFrame::eventFilter(AWatched, AEvent);
}

void TBookmarkSelector::TBookmarkCard::mousePressEvent(QMouseEvent* AEvent)
{
  FIsPressed = FIsHitTest && AEvent->button() == Qt::LeftButton;
  AEvent->accept();
}

void TBookmarkSelector::TBookmarkCard::mouseReleaseEvent(QMouseEvent* AEvent)
{
  const bool isClick = FIsPressed && FIsHitTest && AEvent->button() == Qt::LeftButton && rect().contains(AEvent->position().toPoint());
  FIsPressed = false;
  AEvent->accept();
  if (isClick && OnItemClicked) OnItemClicked(this);
}

void TBookmarkSelector::TBookmarkCard::resizeEvent(QResizeEvent* AEvent)
{
  QFrame::resizeEvent(AEvent);
  LayoutChildren();
}

// =============================================================================================
// TBookmarkSelector

TBookmarkSelector::TBookmarkSelector(QWidget* AOwner) : QWidget(AOwner)
{
  setObjectName(QStringLiteral("TBookmarkSelector"));

  FLayoutButtonClear = new QWidget(this);
  FLayoutButtonClear->setObjectName(QStringLiteral("FLayoutButtonClear"));
  FButtonClear = BookmarkSelectorUnit::MakeButton(FLayoutButtonClear, "FButtonClear", QStringLiteral("deletetoolbutton"));
  FButtonClear->setText(QString(QChar(0x2715)));
  FButtonClear->hide();
  connect(FButtonClear, &QToolButton::clicked, this, &TBookmarkSelector::DoButtonClearClick);

  FButtonLeft = BookmarkSelectorUnit::MakeButton(this, "FButtonLeft", QStringLiteral("prevbuttonstyle"));
  FButtonLeft->setText(QString(QChar(0x2039)));
  FButtonLeft->hide();
  connect(FButtonLeft, &QToolButton::clicked, this, &TBookmarkSelector::DoButtonLeftClick);

  FButtonRight = BookmarkSelectorUnit::MakeButton(this, "FButtonRight", QStringLiteral("nextbuttonstyle"));
  FButtonRight->setText(QString(QChar(0x203A)));
  FButtonRight->hide();
  connect(FButtonRight, &QToolButton::clicked, this, &TBookmarkSelector::DoButtonRightClick);

  // The viewport clips the strip; neither takes clicks of its own, the cards in them do.
  FContainerOuter = new QWidget(this);
  FContainerOuter->setObjectName(QStringLiteral("FContainerOuter"));

  FContainerInner = new QFrame(FContainerOuter);
  FContainerInner->setObjectName(QStringLiteral("FContainerInner"));
  TStyleBook::SetStyleLookup(FContainerInner, QStringLiteral("bookmarkselectorstyle"));

  // The buttons stand above the viewport.
  FButtonLeft->raise();
  FButtonRight->raise();
  FLayoutButtonClear->raise();

  setMinimumHeight(BookmarkSelectorUnit::ContentTop + BookmarkSelectorUnit::CardHeight);
  ApplyTheme(QString(), QString(), -1);
  Resize();
}

TBookmarkSelector::~TBookmarkSelector()
{
  FIsDestroying = true;
  ClearCards();
  SafeFree(FContainerInner);
  FContainerInner = nullptr;
  SafeFree(FContainerOuter);
  FContainerOuter = nullptr;
  SafeFree(FButtonRight);
  FButtonRight = nullptr;
  SafeFree(FButtonLeft);
  FButtonLeft = nullptr;
  SafeFree(FButtonClear);
  FButtonClear = nullptr;
  SafeFree(FLayoutButtonClear);
  FLayoutButtonClear = nullptr;
}

QString TBookmarkSelector::LogName() const
{
  return LogClassName(TBookmarkSelector::StaticClassName(), this);
}

TBookmarkSelector::TBookmarkCard* TBookmarkSelector::Card(int AIndex) const
{
  return AIndex >= 0 && AIndex < FCards.size() ? FCards.at(AIndex) : nullptr;
}

void TBookmarkSelector::ApplyTheme(const QString& /*ATheme*/, const QString& /*ABaseFontName*/, double /*ABaseFontSize*/)
{
  // The look comes from the theme's style sheet of the window around the bar.
  SetCursorDisabled(Qt::ArrowCursor);
  SetCursorEnabled(Qt::PointingHandCursor);
}

void TBookmarkSelector::SetCursorDisabled(Qt::CursorShape AValue)
{
  FCursorDisabled = AValue;
  for (TBookmarkCard* card : FCards) card->SetCursorDisabled(AValue);
}

void TBookmarkSelector::SetCursorEnabled(Qt::CursorShape AValue)
{
  FCursorEnabled = AValue;
  FButtonLeft->setCursor(AValue);
  FButtonRight->setCursor(AValue);
  FButtonClear->setCursor(AValue);
  for (TBookmarkCard* card : FCards) card->SetCursorEnabled(AValue);
}

void TBookmarkSelector::AddCard(const QString& ATitle)
{
  TBookmarkCard* card = nullptr;
  const int previousActive = FActiveIndex;
  try {
    card = new TBookmarkCard(FContainerInner);
    card->SetHitTest(false);
    card->SetCursorDisabled(FCursorDisabled);
    card->SetCursorEnabled(FCursorEnabled);
    card->OnItemClicked = [this](QObject* ASender) { DoBookmarkClick(ASender); };
    card->OnDeleteClicked = [this](QObject* ASender) { DoBookmarkCloseClick(ASender); };
    card->OnWidthChanged = [this] { Resize(); };
    card->show();
    FCards.append(card);
    UpdateCard(int(FCards.size()) - 1, ATitle);
    FButtonClear->show();
    Resize();
    SetActiveIndex(int(FCards.size()) - 1);
  } catch (...) {
    LogCurrentException(QStringLiteral("[%1.AddCard] exception: ").arg(LogName()));
    if (card != nullptr) {
      // The half-built card leaves the list as well, so no entry points at a freed card.
      FCards.removeAll(card);
      SafeFree(card);
      for (int i = 0; i < FCards.size(); ++i) FCards.at(i)->SetIndex(i);
      if (FActiveIndex >= FCards.size()) ApplyActiveIndex(previousActive);
      FButtonClear->setVisible(!FCards.isEmpty());
      Resize();
    }
  }
}

void TBookmarkSelector::UpdateCard(int AIndex, const QString& ATitle)
{
  if (AIndex < 0 || AIndex >= FCards.size()) return;
  try {
    TBookmarkCard* card = FCards.at(AIndex);
    card->SetIndex(AIndex);
    card->SetTitle(ATitle);
    Resize();
  } catch (...) {
    LogCurrentException(QStringLiteral("[%1.UpdateCard] index: %2, exception: ").arg(LogName()).arg(AIndex));
  }
}

void TBookmarkSelector::SetActiveIndex(int AValue)
{
  if (AValue == FActiveIndex) return;
  ApplyActiveIndex(AValue);
  emit OnItemClicked(FActiveIndex);
}

void TBookmarkSelector::ApplyActiveIndex(int AValue)
{
  const int count = int(FCards.size());
  if (AValue < 0 || AValue >= count) AValue = count > 0 ? 0 : -1;
  FActiveIndex = AValue;
  for (int i = 0; i < count; ++i) {
    if (i == AValue)
      FCards.at(i)->Active();
    else
      FCards.at(i)->Unactive();
  }
}

void TBookmarkSelector::DoBookmarkClick(QObject* ASender)
{
  try {
    const int index = BookmarkSelectorUnit::TagOf(ASender);
    if (index >= 0) SetActiveIndex(index);
  } catch (...) {
    LogCurrentException(QStringLiteral("[%1.DoBookmarkClick] exception: ").arg(LogName()));
  }
}

void TBookmarkSelector::DoBookmarkCloseClick(QObject* ASender)
{
  try {
    const int index = BookmarkSelectorUnit::TagOf(ASender);
    if (index < 0) return;
    TBookmarkCard* card = nullptr;
    for (TBookmarkCard* item : FCards)
      if (item->ButtonClose() == ASender) card = item;
    // A second click while the close waits must not ask the owner again.
    if (card == nullptr || FClosingCards.contains(card)) return;
    bool isEnable = true;
    emit OnDeleteClicked(index, isEnable);
    if (!isEnable) return;
    FClosingCards.append(card);
    // Run after the click has finished; the timer dies with the bar, so a freed bar runs nothing.
    QTimer::singleShot(FCloseDelay, this, [this, target = QPointer<TBookmarkCard>(card)] {
      RemoveClosedCard(target.data());
    });
  } catch (...) {
    LogCurrentException(QStringLiteral("[%1.DoBookmarkCloseClick] exception: ").arg(LogName()));
  }
}

void TBookmarkSelector::RemoveClosedCard(TBookmarkCard* ACard)
{
  if (ACard == nullptr) return;  // already gone with all cards
  FClosingCards.removeAll(ACard);
  try {
    const int index = int(FCards.indexOf(ACard));
    if (index < 0) return;
    // The next active card follows the bar as it is now, so closes that overlap, or a card
    // chosen meanwhile, still leave the right card active.
    const int count = int(FCards.size());
    const bool isActiveClosed = index == FActiveIndex;
    int next = FActiveIndex;
    if (FActiveIndex >= index) {
      --next;
      if (next < 0 && count > 1) next = 0;
    }
    DeleteCard(index);
    for (int i = 0; i < FCards.size(); ++i) UpdateCard(i, FCards.at(i)->Title());
    if (isActiveClosed && next >= 0) {
      // Another card now stands at the active place: draw it active and tell the owner, even
      // when the index is the same number as before.
      ApplyActiveIndex(next);
      emit OnItemClicked(FActiveIndex);
    } else {
      SetActiveIndex(next);
    }
    FButtonClear->setVisible(!FCards.isEmpty());
    Resize();
  } catch (...) {
    LogCurrentException(QStringLiteral("[%1.DoBookmarkCloseClick] exception: ").arg(LogName()));
  }
}

void TBookmarkSelector::DoButtonClearClick()
{
  try {
    if (FCards.isEmpty()) return;
    bool isEnable = true;
    emit OnClearClicked(isEnable);
    if (!isEnable) return;
    ClearCards();
    FActiveIndex = -1;
  } catch (...) {
    LogCurrentException(QStringLiteral("[%1.DoButtonClearClick] exception: ").arg(LogName()));
  }
}

void TBookmarkSelector::ClearCards()
{
  while (!FCards.isEmpty()) DeleteCard(int(FCards.size()) - 1);
  FButtonClear->hide();
  if (!FIsDestroying) Resize();
}

void TBookmarkSelector::DeleteCard(int AIndex)
{
  if (AIndex < 0 || AIndex >= FCards.size()) return;
  try {
    TBookmarkCard* card = FCards.takeAt(AIndex);
    FClosingCards.removeAll(card);
    card->OnWidthChanged = nullptr;
    SafeFree(card);
    FButtonClear->setVisible(!FCards.isEmpty());
  } catch (...) {
    LogCurrentException(QStringLiteral("[%1.DeleteCard] index: %2, exception: ").arg(LogName()).arg(AIndex));
  }
}

int TBookmarkSelector::GetCardLeft(int AIndex) const
{
  int result = 0;
  for (int i = 0; i < AIndex && i < FCards.size(); ++i) result += FCards.at(i)->width();
  return result;
}

int TBookmarkSelector::RetrieveFirstIndexToEnd() const
{
  int rest = FContainerOuter->width();
  int result = -5;
  for (int i = int(FCards.size()) - 1; i >= 0; --i) {
    rest -= FCards.at(i)->width();
    if (rest < 0) break;
    result = i;
  }
  return result;
}

void TBookmarkSelector::DisableControl(QWidget* AControl)
{
  AControl->setEnabled(false);
  AControl->setCursor(FCursorDisabled);
}

void TBookmarkSelector::EnableControl(QWidget* AControl)
{
  AControl->setEnabled(true);
  AControl->setCursor(FCursorEnabled);
}

void TBookmarkSelector::PlaceChildren()
{
  const int w = width();
  const int h = std::max(0, height() - BookmarkSelectorUnit::ContentTop);
  const int clearX = w - BookmarkSelectorUnit::ClearAreaMarginRight - BookmarkSelectorUnit::ClearAreaWidth;
  FLayoutButtonClear->setGeometry(clearX, BookmarkSelectorUnit::ContentTop, BookmarkSelectorUnit::ClearAreaWidth, h);
  FButtonClear->setGeometry(0, (h - BookmarkSelectorUnit::ClearButtonSize) / 2, BookmarkSelectorUnit::ClearButtonSize, BookmarkSelectorUnit::ClearButtonSize);
  int left = 0;
  int right = clearX;
  if (!FButtonLeft->isHidden()) {
    FButtonLeft->setGeometry(0, BookmarkSelectorUnit::ContentTop, BookmarkSelectorUnit::ScrollButtonWidth, h);
    left = BookmarkSelectorUnit::ScrollButtonWidth;
  }
  if (!FButtonRight->isHidden()) {
    right -= BookmarkSelectorUnit::ScrollButtonWidth;
    FButtonRight->setGeometry(right, BookmarkSelectorUnit::ContentTop, BookmarkSelectorUnit::ScrollButtonWidth, h);
  }
  FContainerOuter->setGeometry(left, BookmarkSelectorUnit::ContentTop, std::max(0, right - left), h);
  FContainerInner->setGeometry(FStripLeft, 0, FContainerInner->width(), h);
  for (int i = 0; i < FCards.size(); ++i) {
    TBookmarkCard* card = FCards.at(i);
    card->setGeometry(GetCardLeft(i), 0, card->width(), h);
    card->LayoutChildren();
  }
}

void TBookmarkSelector::Resize()
{
  try {
    PlaceChildren();
    int stripWidth = 0;
    for (const TBookmarkCard* card : FCards) stripWidth += card->width();
    if (FContainerInner->width() != stripWidth) FContainerInner->resize(stripWidth, FContainerInner->height());

    const bool isScrollNeeded = FCards.size() >= 2 && stripWidth > width();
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
      int first = RetrieveFirstIndexToEnd();
      if (first < 0) first = 0;
      if (first != FFirstVisibledCardIndex) {
        FFirstVisibledCardIndex = first;
        FStripLeft = -GetCardLeft(first);
        if (first < 1)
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

void TBookmarkSelector::resizeEvent(QResizeEvent* AEvent)
{
  Resize();
  QWidget::resizeEvent(AEvent);
}

void TBookmarkSelector::DoButtonLeftClick()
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

void TBookmarkSelector::DoButtonRightClick()
{
  // The first card in view never passes the last card.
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
