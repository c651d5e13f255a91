// What the modal dialog hosts share: a screen that fills the form, a 50 ms timer that polls the
// screen's answer and turns it into the modal result, the screen's show steps once per StartModal,
// its close steps once whichever way the dialog closes, and Escape acting on release.
// A host creates its screen with HostScreen, overrides PollScreen and runs through RunModal.
//
//   class TFormXxx : public TFormBaseModal { ... void PollScreen(bool& AIsOk, bool& AIsCancel) override; };
//   bool TFormXxx::StartModal() { return RunModal([this] { /* hand the options to the screen */ }); }
#pragma once

#include "core/Core.ViewFactory.h"

#include <QtWidgets/QDialog>
#include <functional>

class QTimer;
class TBroker;
class TViewBase;

class TFormBaseModal : public QDialog
{
  Q_OBJECT

 public:
  static constexpr int TimerIntervalMs = 50;

  ~TFormBaseModal() override;

  // The caller's style book (empty: the theme's own sheet), theme, fonts and locale.
  void ApplyTheme(const QString& AStyleBook, const QString& ATheme, const QString& ABaseFontName, int ABaseFontSize,
                  const QString& ALocale);

  TViewBase* Screen() const noexcept { return FScreen; }
  QTimer* TimerTasks() const noexcept { return FTimerTasks; }

  // ---- handlers (public for the tests)
  // The timer's tick: the screen's first answer stops the timer and ends the modal loop.
  void TimerTasksTimer();
  void FormShow();
  // OK, Cancel, Escape and the window's close box all end here, once per StartModal.
  void FormClose();

 protected:
  // Made without an owner (the caller frees the form), titled and sized ASize.
  explicit TFormBaseModal(const QSize& ASize);

  // Creates the hosted screen of class AClass over ABroker as the form's child.
  TViewBase* HostScreen(RViewBase AClass, TBroker* ABroker);
  // Takes the screen off the form and frees it; derived destructors call it so that a failure is
  // logged under their class name.
  void FreeScreen();

  // Runs the dialog modally: APrepare hands the options to the screen, then the screen is switched
  // to and the timer polls it. True exactly when it closed with OK; never raises.
  bool RunModal(const std::function<void()>& APrepare);

  // The screen's answer, polled every tick.
  virtual void PollScreen(bool& AIsOk, bool& AIsCancel) = 0;
  // The screen's steps when the dialog shows: raised, focused and switched to.
  virtual void ShowScreen();
  // The screen's place when the form resizes: the whole form.
  virtual void FitScreen();

  void LogFailure(const char* AStep) const;

  void showEvent(QShowEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void keyReleaseEvent(QKeyEvent* AEvent) override;
  void done(int AResult) override;

 private:
  TViewBase* FScreen = nullptr;
  QTimer* FTimerTasks = nullptr;
  bool FIsShowPending = false;
  bool FIsClosed = true;
};
