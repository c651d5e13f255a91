// The modal host of the pick-list screen TViewBaseSelect (or a descendant): shows the list, polls
// the screen's answer every 50 ms, fits its width to the titles with its right edge fixed, and
// hands the answer out after StartModal.
//
//   TFormBaseSelect form(nullptr, nullptr);
//   form.ApplyTheme(view->GetStyleBook(), view->Theme(), view->BaseFontName(), view->BaseFontSize(), view->Locale());
//   if (form.StartModal(title, items, true, false, false, true, nullptr)) use(*form.SelectedItems());
#pragma once

#include "core/Core.Common.h"
#include "core/Core.ViewFactory.h"
#include "views/View.Base.Select.h"

#include <QtWidgets/QDialog>

class QTimer;

class TFormBaseSelect : public QDialog
{
  Q_OBJECT

 public:
  // Made without an owner whatever AParent is (the caller frees the form); hosts a screen of
  // class ARView, or TViewBaseSelect when ARView is nullptr or no pick-list class.
  TFormBaseSelect(QWidget* AParent, RViewBase ARView);
  ~TFormBaseSelect() override;

  // The caller's style book, theme, fonts and locale.
  void ApplyTheme(const QString& AStyleBook, const QString& ATheme, const QString& ABaseFontName, int ABaseFontSize,
                  const QString& ALocale);
  // True exactly when the dialog closed with OK; the answer is then in SelectedItems and
  // OrderedItems.
  virtual bool StartModal(const QString& ATitle, const TSelectItems& AItems, bool AIsMultiSelect, bool AIsUnselect,
                          bool AIsSelectOrder, bool AIsUpDownButtons,
                          const TViewBaseSelect::TChangeEvent& AOnChange = TViewBaseSelect::TChangeEvent());

  // The view's answer lists; nullptr without a view. Valid until the form is freed.
  const TSelectItems* SelectedItems() const;
  const TSelectItems* OrderedItems() const;
  // The narrowest client width that shows the buttons (300 without a view).
  int MinClientWidth() const;
  // The client width that shows the widest title; the right edge stays where it was.
  void UpdateClientWidth();

  TViewBaseSelect* View() const noexcept { return FView; }
  QTimer* TimerTasks() const noexcept { return FTimerTasks; }
  // The timer's tick: closes the form once the view has an answer (OK or Cancel).
  void TimerTasksTimer();

  static constexpr int TimerIntervalMs = 50;

 protected:
  void showEvent(QShowEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void keyReleaseEvent(QKeyEvent* AEvent) override;
  void done(int AResult) override;

 private:
  void LogFailure(const char* AStep) const;
  void ViewClosed();

  TViewBaseSelect* FView = nullptr;
  QTimer* FTimerTasks = nullptr;
  bool FIsShownOnce = false;
  bool FIsResizeHandled = true;
  bool FIsClosedOnce = false;
};
