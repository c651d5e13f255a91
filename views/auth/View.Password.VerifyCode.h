// The second screen of a password reset: the user types the code that the service mailed, and
// the service checks it. The e-mail comes from the first screen and is not shown.
#pragma once

#include "views/auth/View.Password.RestoreCode.h"

class TStatusPasswordRestoreCodeVerify;

class TViewPasswordVerifyCode : public TViewPasswordBase
{
  Q_OBJECT

 public:
  TViewPasswordVerifyCode(QWidget* AParent, TBroker* ABroker);
  ~TViewPasswordVerifyCode() override;

  void AfterSwitchToView() override;
  void ApplyDefaultValues() override;
  void InitializeView() override;
  using TViewPasswordBase::MakeError;
  void MakeError(const QString& AErrorCodes) override;
  void ScreenTasks(RViewBase& ANewView) override;

  // Sets the title of the mode.
  void SetIsRestore(bool AValue);
  QString Email() const { return FEmail; }
  void SetEmail(const QString& AValue);
  QString Code() const;
  void SetCode(const QString& AValue);

  void ButtonNextClick();
  void LabelBackClick();
  void WaitRestoreCodeVerify();

  QLineEdit* EditCode = nullptr;

 private:
  QString FEmail;
  std::shared_ptr<TStatusPasswordRestoreCodeVerify> FStatusVerifyCode;
};
