// The strip of bookmark cards above the screen area: one card per open tab with its title and a
// close button, the current card drawn active, a button that closes all cards and two arrows
// that scroll the strip when the cards do not fit. The bar only shows and reports; the owner
// keeps the tabs and is asked before anything is closed.
#pragma once

#include "core/Core.Object.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QFrame>
#include <functional>

class QLabel;
class QToolButton;

class TBookmarkSelector : public QWidget, public TObject
{
  Q_OBJECT
  ERP_CLASS(TBookmarkSelector)

 public:
  // One card of the strip. Its index is the tag of the card and of its close button; its look
  // follows its style name ("bookmarkselectorcardactive" or "bookmarkselectorcardunactive").
  class TBookmarkCard : public QFrame
  {
   public:
    explicit TBookmarkCard(QWidget* AOwner = nullptr);
    ~TBookmarkCard() override;

    int Index() const;
    void SetIndex(int AValue);
    // The label's text; a title of 32 characters or more is cut to 31 and "...".
    QString Title() const;
    void SetTitle(const QString& AValue);
    Qt::CursorShape CursorDisabled() const { return FCursorDisabled; }
    void SetCursorDisabled(Qt::CursorShape AValue) { FCursorDisabled = AValue; }
    Qt::CursorShape CursorEnabled() const { return FCursorEnabled; }
    void SetCursorEnabled(Qt::CursorShape AValue) { FCursorEnabled = AValue; }

    // Drawn active: clicks on the card do nothing, its close button still works.
    void Active();
    void Unactive();
    bool IsActive() const;
    // Whether a click on the card is reported (mouse input of the card itself).
    bool IsHitTest() const { return FIsHitTest; }
    void SetHitTest(bool AValue) { FIsHitTest = AValue; }

    QToolButton* ButtonClose() const { return FButtonClose; }
    QLabel* LabelTitle() const { return FLabelTitle; }
    // Places the close area and the title in the card's current size.
    void LayoutChildren();

    // Click on the card and on its close button; the sender is the card or the close button.
    std::function<void(QObject* ASender)> OnItemClicked;
    std::function<void(QObject* ASender)> OnDeleteClicked;
    // The card took a new width (title changed or the label's font changed).
    std::function<void()> OnWidthChanged;

   protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;

   private:
    void UpdateWidth();

    Qt::CursorShape FCursorDisabled = Qt::ArrowCursor;
    Qt::CursorShape FCursorEnabled = Qt::ArrowCursor;
    QWidget* FLayoutClose = nullptr;
    QToolButton* FButtonClose = nullptr;
    QLabel* FLabelTitle = nullptr;
    bool FIsHitTest = false;
    bool FIsPressed = false;
  };

  // Pause between a confirmed close and the removal of the card, so that the owner's handler
  // and the button's own click have finished.
  static constexpr int CloseDelayMs = 50;

  explicit TBookmarkSelector(QWidget* AOwner = nullptr);
  ~TBookmarkSelector() override;

  // Appends a card and makes it active (OnItemClicked reports it).
  void AddCard(const QString& ATitle);
  // Renames the card at AIndex; another index does nothing.
  void UpdateCard(int AIndex, const QString& ATitle);
  // Sets the cursors (arrow for what cannot be clicked now, hand point for what can). The cards'
  // look comes from the theme's style sheet of the window around the bar.
  void ApplyTheme(const QString& ATheme, const QString& ABaseFontName, double ABaseFontSize);

  int ActiveIndex() const { return FActiveIndex; }
  // A value outside the cards becomes 0 (or -1 without cards); OnItemClicked reports a change.
  void SetActiveIndex(int AValue);
  Qt::CursorShape CursorDisabled() const { return FCursorDisabled; }
  void SetCursorDisabled(Qt::CursorShape AValue);
  Qt::CursorShape CursorEnabled() const { return FCursorEnabled; }
  void SetCursorEnabled(Qt::CursorShape AValue);

  int CardCount() const { return int(FCards.size()); }
  TBookmarkCard* Card(int AIndex) const;
  int FirstVisibledCardIndex() const { return FFirstVisibledCardIndex; }
  // The pause before a closed card goes; tests set 0 and let the event loop run the step.
  int CloseDelay() const { return FCloseDelay; }
  void SetCloseDelay(int AMs) { FCloseDelay = AMs < 0 ? 0 : AMs; }

 signals:
  // Handlers must run in the bar's thread (direct connections): the last two answer through AIsEnable.
  void OnItemClicked(int AIndex);
  void OnClearClicked(bool& AIsEnable);
  void OnDeleteClicked(int AIndex, bool& AIsEnable);

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void DoBookmarkClick(QObject* ASender);
  void DoBookmarkCloseClick(QObject* ASender);
  void DoButtonClearClick();
  void DoButtonLeftClick();
  void DoButtonRightClick();
  // The deferred part of a close: removes the card (if still there) and picks the next active one.
  void RemoveClosedCard(TBookmarkCard* ACard);
  void DeleteCard(int AIndex);
  void ClearCards();
  int GetCardLeft(int AIndex) const;
  int RetrieveFirstIndexToEnd() const;
  void DisableControl(QWidget* AControl);
  void EnableControl(QWidget* AControl);
  // Sets the active index (corrected into the cards) and restyles the cards; raises nothing.
  void ApplyActiveIndex(int AValue);
  void Resize();
  void PlaceChildren();
  QString LogName() const;

  int FActiveIndex = -1;
  Qt::CursorShape FCursorDisabled = Qt::ArrowCursor;
  Qt::CursorShape FCursorEnabled = Qt::ArrowCursor;
  QWidget* FLayoutButtonClear = nullptr;
  QToolButton* FButtonClear = nullptr;
  QToolButton* FButtonLeft = nullptr;
  QToolButton* FButtonRight = nullptr;
  QWidget* FContainerOuter = nullptr;
  QFrame* FContainerInner = nullptr;
  QList<TBookmarkCard*> FCards;
  int FFirstVisibledCardIndex = -1;
  int FStripLeft = 0;  // the strip's left margin: 0 or negative while scrolled
  int FCloseDelay = CloseDelayMs;
  QList<TBookmarkCard*> FClosingCards;  // closes confirmed by the owner, not yet run
  bool FIsDestroying = false;
};
