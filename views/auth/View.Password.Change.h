// The last screen of a password reset: the user types the new password twice and the service
// sets it with the e-mail and the code of the previous screens; the sign-in screen follows.
#pragma once

#include "views/auth/View.Password.RestoreCode.h"

class TStatusPasswordChange;

class TViewPasswordChange : public TViewPasswordBase
{
  Q_OBJECT

 public:
  TViewPasswordChange(QWidget* AParent, TBroker* ABroker);
  ~TViewPasswordChange() override;

  void AfterSwitchToView() override;
  void ApplyDefaultValues() override;
  void InitializeView() override;
  using TViewPasswordBase::MakeError;
  void MakeError(const QString& AErrorCodes) override;
  void ScreenTasks(RViewBase& ANewView) override;

  // Only kept: the flag travels back to the code screen.
  void SetIsRestore(bool AValue) { FIsRestore = AValue; }
  QString Email() const { return FEmail; }
  void SetEmail(const QString& AValue);
  QString Code() const { return FCode; }
  void SetCode(const QString& AValue);
  // The text as typed, blanks included; writing fills both edits.
  QString Password() const;
  void SetPassword(const QString& AValue);

  void ButtonNextClick();
  void ButtonBackClick();
  void WaitPasswordChange();

  QLineEdit* EditPassword = nullptr;
  QLineEdit* EditPasswordVerify = nullptr;

 private:
  QString FEmail;
  QString FCode;
  std::shared_ptr<TStatusPasswordChange> FStatusChange;
};
