#include "views/auth/View.Password.VerifyCode.h"

#include "controllers/auth/Controller.Password.h"
#include "core/Core.Logging.h"
#include "views/auth/View.Password.Change.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace ViewPassword {
const bool VerifyCodeRegistered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewPasswordVerifyCode>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.Password.VerifyCode.DoInitialize] exception: "));
  }
  return true;
}();
}  // namespace ViewPassword

TViewPasswordVerifyCode::TViewPasswordVerifyCode(QWidget* AParent, TBroker* ABroker)
    : TViewPasswordBase(AParent, ABroker), FStatusVerifyCode(std::make_shared<TStatusPasswordRestoreCodeVerify>())
{
  EditCode = new QLineEdit(this);
  EditCode->setObjectName(QStringLiteral("EditCode"));
  EditCode->setPlaceholderText(QStringLiteral("Код"));
  EditCode->setInputMethodHints(Qt::ImhDigitsOnly);
  BuildForm({EditCode}, [this] { ButtonNextClick(); }, [this] { LabelBackClick(); });
}

TViewPasswordVerifyCode::~TViewPasswordVerifyCode()
{
  try {
    TData::WaitAndFree(FStatusVerifyCode, 10);
  } catch (...) {
    LogCurrentException(QStringLiteral("[TViewPasswordVerifyCode.FreeMembers] exception: "));
  }
}

void TViewPasswordVerifyCode::SetIsRestore(bool AValue)
{
  FIsRestore = AValue;
  LabelTitle->setText(AValue ? QStringLiteral("ВОССТАНОВЛЕНИЕ ПАРОЛЯ") : QStringLiteral("ИЗМЕНЕНИЕ ПАРОЛЯ"));
}

void TViewPasswordVerifyCode::SetEmail(const QString& AValue)
{
  FEmail = TrimField(AValue);
}

QString TViewPasswordVerifyCode::Code() const
{
  return TrimField(EditCode->text());
}

void TViewPasswordVerifyCode::SetCode(const QString& AValue)
{
  EditCode->setText(TrimField(AValue));
}

void TViewPasswordVerifyCode::InitializeView()
{
  TViewPasswordBase::InitializeView();
  SetIsRestore(true);
  LabelInfo->setText(QStringLiteral("На вашу почту был отправлен код. Введите его в поле ниже "));
  InitializeForm();
  ApplyDefaultValues();
}

void TViewPasswordVerifyCode::ApplyDefaultValues()
{
  TViewPasswordBase::ApplyDefaultValues();
  SetEmail(QString());
  SetCode(QString());
}

void TViewPasswordVerifyCode::AfterSwitchToView()
{
  TViewPasswordBase::AfterSwitchToView();
  EditCode->setFocus();
}

void TViewPasswordVerifyCode::ButtonNextClick()
{
  ResetErrors();
  ResetEditFocuses();
  const QString code = Code();
  Submit(code.isEmpty() ? QStringLiteral("#ce") : QString(),
         [&] { StartPasswordRestoreCodeVerify(Broker(), FStatusVerifyCode, FEmail, code); });
}

void TViewPasswordVerifyCode::LabelBackClick()
{
  GoBack();
}

void TViewPasswordVerifyCode::ScreenTasks(RViewBase& ANewView)
{
  RunScreenTasks(ANewView, [this] { WaitRestoreCodeVerify(); }, ::ViewClass<TViewPasswordChange>(),
                 ::ViewClass<TViewPasswordRestoreCode>());
}

void TViewPasswordVerifyCode::WaitRestoreCodeVerify()
{
  TakeResult(FStatusVerifyCode.get(), QStringLiteral("#vc"));
}

void TViewPasswordVerifyCode::MakeError(const QString& AErrorCodes)
{
  TViewPasswordBase::MakeError(AErrorCodes);
  QString message;
  const bool isCodeError = HasCode(AErrorCodes, "#ce") || HasCode(AErrorCodes, "#vc");
  if (isCodeError)
    message = MakeErrorMessage(HasCode(AErrorCodes, "#ce") ? QStringLiteral("Пожалуйста укажите код")
                                                           : QStringLiteral("Указан неверный код восстановления"),
                               QString());
  FinishError(AErrorCodes, message, isCodeError);
}
