// The first of the three screens that reset a forgotten password by a mailed code: the user types
// the e-mail address and the service mails a code to it. The screens run in restore mode (signed
// out, from the sign-in screen) or in change mode (a signed-in user, from the employee card); the
// mode changes only titles and one message. This unit also holds the part the three screens share.
#pragma once

#include "views/welcome/View.Base.Welcome.h"

#include <QtCore/QList>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TBrokerTaskStatusBase;
class TStatusPasswordRestoreCodeRetrieve;

// What the password screens share: the centred card with title, explanation, the screen's edits,
// the message line, ДАЛЕЕ and НАЗАД, and the steps of sending, waiting and moving on.
// Wait states: 0 nothing pending, 1 request running, 2 go to the next screen, 3 go back.
class TViewPasswordBase : public TViewBaseWelcome
{
  Q_OBJECT

 public:
  TViewPasswordBase(QWidget* AParent, TBroker* ABroker);

  void ApplyScreenOptions() override;
  void BeforeSwitchToView() override;
  void DisableClicks() override;
  void EnableClicks() override;

  bool IsRestore() const { return FIsRestore; }
  // Typing clears the message and the error marks.
  void EditChange();

  // The text without the blanks and control characters at both ends.
  static QString TrimField(const QString& AText);
  // The message of a request that got no usable answer.
  static QString ConnectionText();

  QLabel* LabelTitle = nullptr;
  QLabel* LabelInfo = nullptr;
  QLabel* LabelError = nullptr;
  QPushButton* ButtonNext = nullptr;
  QLabel* LabelBack = nullptr;

 protected:
  // Lays the card out with AEdits; Enter in an edit or ДАЛЕЕ runs ANext, НАЗАД runs ABack.
  void BuildForm(const QList<QLineEdit*>& AEdits, std::function<void()> ANext, std::function<void()> ABack);
  // The common part of InitializeView: edit, button and link styles.
  void InitializeForm();
  // ДАЛЕЕ: clears the marks; shows the error codes when there are any, else starts the request
  // (wait state 1); then applies the wait state.
  void Submit(const QString& AErrorCodes, const std::function<void()>& AStart);
  // НАЗАД: clears the marks and asks to go back (wait state 3).
  void GoBack();
  // One tick: the pending request's outcome (AWait), or the move to ANext or APrev.
  void RunScreenTasks(RViewBase& ANewView, const std::function<void()>& AWait, RViewBase ANext, RViewBase APrev);
  // The outcome of the request: nothing while it runs; success goes on (wait state 2, then
  // AOnSuccess once the lock is released), a refusal shows ARefusedCode (with the service's
  // status code in brackets when asked) and no usable answer "#connection". The status object
  // goes back to Idle.
  void TakeResult(TBrokerTaskStatusBase* AStatus, const QString& ARefusedCode, bool AIsWithRemoteError = false,
                  const std::function<void()>& AOnSuccess = nullptr);
  // The last step of MakeError: the wait overlay hidden, clicks enabled, the edits marked when
  // AIsEditError, and the message (the connection text for "#server" or "#connection") on a line
  // shown only with one.
  void FinishError(const QString& AErrorCodes, QString AMessage, bool AIsEditError);
  static bool HasCode(const QString& AErrorCodes, const char* ACode);

  QList<QLineEdit*> FEdits;
  bool FIsRestore = true;
};

class TViewPasswordRestoreCode : public TViewPasswordBase
{
  Q_OBJECT

 public:
  TViewPasswordRestoreCode(QWidget* AParent, TBroker* ABroker);
  ~TViewPasswordRestoreCode() override;

  void AfterSwitchToView() override;
  void ApplyDefaultValues() override;
  void InitializeView() override;
  using TViewPasswordBase::MakeError;
  void MakeError(const QString& AErrorCodes) override;
  void ScreenTasks(RViewBase& ANewView) override;

  // Sets the title and the explanation of the mode.
  void SetIsRestore(bool AValue);
  QString Email() const;
  void SetEmail(const QString& AValue);

  void ButtonNextClick();
  void LabelBackClick();
  void WaitRestoreCodeRetrieve();

  QLineEdit* EditEmail = nullptr;

 private:
  std::shared_ptr<TStatusPasswordRestoreCodeRetrieve> FStatusRestoreCode;
};
