#include "views/auth/View.Password.Change.h"

#include "controllers/auth/Controller.Password.h"
#include "core/Core.Logging.h"
#include "models/Model.User.h"
#include "views/auth/View.Password.VerifyCode.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace ViewPassword {
const bool ChangeRegistered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewPasswordChange>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.Password.Change.DoInitialize] exception: "));
  }
  return true;
}();

// The shortest password the service takes, in characters.
constexpr qsizetype MinPasswordLength = 6;
}  // namespace ViewPassword

TViewPasswordChange::TViewPasswordChange(QWidget* AParent, TBroker* ABroker)
    : TViewPasswordBase(AParent, ABroker), FStatusChange(std::make_shared<TStatusPasswordChange>())
{
  EditPassword = new QLineEdit(this);
  EditPassword->setObjectName(QStringLiteral("EditPassword"));
  EditPassword->setPlaceholderText(QStringLiteral("Пароль"));
  EditPasswordVerify = new QLineEdit(this);
  EditPasswordVerify->setObjectName(QStringLiteral("EditPasswordVerify"));
  EditPasswordVerify->setPlaceholderText(QStringLiteral("Повторите пароль"));
  for (QLineEdit* edit : {EditPassword, EditPasswordVerify}) {
    edit->setEchoMode(QLineEdit::Password);
    edit->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
  }
  BuildForm({EditPassword, EditPasswordVerify}, [this] { ButtonNextClick(); }, [this] { ButtonBackClick(); });
}

TViewPasswordChange::~TViewPasswordChange()
{
  try {
    TData::WaitAndFree(FStatusChange, 10);
  } catch (...) {
    LogCurrentException(QStringLiteral("[TViewPasswordChange.FreeMembers] exception: "));
  }
  WipeSecretText(FCode);
}

void TViewPasswordChange::SetEmail(const QString& AValue)
{
  FEmail = TrimField(AValue);
}

void TViewPasswordChange::SetCode(const QString& AValue)
{
  FCode = TrimField(AValue);
}

QString TViewPasswordChange::Password() const
{
  return EditPassword->text();
}

void TViewPasswordChange::SetPassword(const QString& AValue)
{
  EditPassword->setText(AValue);
  EditPasswordVerify->setText(AValue);
}

void TViewPasswordChange::InitializeView()
{
  TViewPasswordBase::InitializeView();
  SetIsRestore(true);
  LabelTitle->setText(QStringLiteral("НОВЫЙ ПАРОЛЬ"));
  LabelInfo->setText(QStringLiteral("Пароль должен содержать не менее 6 символов."));
  InitializeForm();
  ApplyDefaultValues();
}

void TViewPasswordChange::ApplyDefaultValues()
{
  TViewPasswordBase::ApplyDefaultValues();
  SetEmail(QString());
  SetCode(QString());
  SetPassword(QString());
}

void TViewPasswordChange::AfterSwitchToView()
{
  TViewPasswordBase::AfterSwitchToView();
  EditPassword->setFocus();
}

void TViewPasswordChange::ButtonNextClick()
{
  ResetErrors();
  ResetEditFocuses();
  const QString password = Password();
  QString codes;
  if (password != EditPasswordVerify->text())
    codes = QStringLiteral("#epd");
  else if (password.isEmpty())
    codes = QStringLiteral("#epe");
  else if (qsizetype(password.toUcs4().size()) < ViewPassword::MinPasswordLength)
    codes = QStringLiteral("#epw");
  Submit(codes, [&] { StartPasswordChange(Broker(), FStatusChange, FEmail, FCode, password); });
}

void TViewPasswordChange::ButtonBackClick()
{
  GoBack();
}

void TViewPasswordChange::ScreenTasks(RViewBase& ANewView)
{
  RunScreenTasks(ANewView, [this] { WaitPasswordChange(); }, TViewFactory::GetClass(QStringLiteral("TViewAuth")),
                 ::ViewClass<TViewPasswordVerifyCode>());
}

void TViewPasswordChange::WaitPasswordChange()
{
  TakeResult(FStatusChange.get(), QStringLiteral("#ec"), false, [this] {
    // The typed password is of no further use here.
    SetPassword(QString());
    StartPopupMessage(QStringLiteral("Пароль успешно изменен."), QString::fromLatin1(metaObject()->className()), TPopupMessageType::Info);
  });
}

void TViewPasswordChange::MakeError(const QString& AErrorCodes)
{
  TViewPasswordBase::MakeError(AErrorCodes);
  QString message;
  if (HasCode(AErrorCodes, "#epe"))
    message = QStringLiteral("Пожалуйста укажите пароль.");
  else if (HasCode(AErrorCodes, "#epw"))
    message = QStringLiteral("Пароль должен содержать не менее 6 символов.");
  else if (HasCode(AErrorCodes, "#epd"))
    message = QStringLiteral("Пароль и его повтор не совпадают.");
  const bool isPasswordError = !message.isEmpty();
  if (HasCode(AErrorCodes, "#ec") && message.isEmpty()) message = QStringLiteral("Ошибка изменения пароля.");
  FinishError(AErrorCodes, message, isPasswordError);
}
