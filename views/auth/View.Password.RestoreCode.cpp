#include "views/auth/View.Password.RestoreCode.h"

#include "components/Component.StyleBook.h"
#include "controllers/auth/Controller.Password.h"
#include "core/Core.Common.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Logging.h"
#include "views/auth/View.Password.VerifyCode.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace ViewPassword {

const bool RestoreCodeRegistered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewPasswordRestoreCode>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.Password.RestoreCode.DoInitialize] exception: "));
  }
  return true;
}();

// A left click released over an enabled label runs the action.
class TLabelClick : public QObject
{
 public:
  TLabelClick(QLabel* ALabel, std::function<void()> AAction) : QObject(ALabel), FAction(std::move(AAction))
  {
    ALabel->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override
  {
    if (AEvent->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(AEvent);
      auto* label = static_cast<QWidget*>(AWatched);
      if (mouse->button() == Qt::LeftButton && label->isEnabled() && label->rect().contains(mouse->position().toPoint()) && FAction) {
        FAction();
        return true;
      }
    }
    return QObject::eventFilter(AWatched, AEvent);
  }

 private:
  std::function<void()> FAction;
};

QLabel* MakeLabel(QWidget* AParent, const char* AName)
{
  auto* label = new QLabel(AParent);
  label->setObjectName(QLatin1String(AName));
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace ViewPassword

// =============================================================================================
// TViewPasswordBase

TViewPasswordBase::TViewPasswordBase(QWidget* AParent, TBroker* ABroker) : TViewBaseWelcome(AParent, ABroker) {}

QString TViewPasswordBase::TrimField(const QString& AText)
{
  return TrimText(AText);
}

QString TViewPasswordBase::ConnectionText()
{
  return TLocaleManager::GetLocaleValue(QStringLiteral("1"), QStringLiteral("Отсутствует соединение с Интернет."));
}

bool TViewPasswordBase::HasCode(const QString& AErrorCodes, const char* ACode)
{
  return AErrorCodes.contains(QLatin1String(ACode));
}

void TViewPasswordBase::BuildForm(const QList<QLineEdit*>& AEdits, std::function<void()> ANext, std::function<void()> ABack)
{
  FEdits = AEdits;
  QWidget* data = LayoutData();
  data->resize(500, 300 + 56 * AEdits.size());
  data->setAttribute(Qt::WA_StyledBackground, true);
  data->setStyleSheet(QStringLiteral(
      "QWidget#LayoutData { background: rgba(255, 255, 255, 18); border: 1px solid rgba(255, 255, 255, 40); border-radius: 16px; }"
      "QLabel { color: #FFFFFF; background: transparent; }"
      "QLabel#LabelInfo { color: rgba(255, 255, 255, 215); }"
      "QLabel#LabelError { color: #FF8A80; }"
      "QLabel#LabelBack { color: #8DE0F5; }"
      "QLabel#LabelBack:disabled { color: rgba(255, 255, 255, 110); }"
      // Room for a comfortable touch target over the theme's padding.
      "QLineEdit { min-height: 30px; }"
      "QPushButton#ButtonNext { min-height: 30px; }"));
  auto* column = new QVBoxLayout(data);
  column->setContentsMargins(50, 30, 50, 26);
  column->setSpacing(14);

  LabelTitle = ViewPassword::MakeLabel(data, "LabelTitle");
  TStyleBook::SetStyleLookup(LabelTitle, QStringLiteral("labeltitlealternatestyle"));
  LabelInfo = ViewPassword::MakeLabel(data, "LabelInfo");
  LabelError = ViewPassword::MakeLabel(data, "LabelError");
  TStyleBook::SetStyleLookup(LabelError, QStringLiteral("labelerrorstyle"));
  // The line keeps its room while hidden, so that a message never moves the card's controls.
  QSizePolicy keep = LabelError->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  LabelError->setSizePolicy(keep);
  LabelError->hide();
  ButtonNext = new QPushButton(data);
  ButtonNext->setObjectName(QStringLiteral("ButtonNext"));
  ButtonNext->setDefault(true);
  ButtonNext->setAutoDefault(true);
  ButtonNext->setCursor(Qt::PointingHandCursor);
  connect(ButtonNext, &QPushButton::clicked, this, [ANext] { ANext(); });
  LabelBack = ViewPassword::MakeLabel(data, "LabelBack");
  LabelBack->setCursor(Qt::PointingHandCursor);
  new ViewPassword::TLabelClick(LabelBack, std::move(ABack));

  column->addStretch(1);
  column->addWidget(LabelTitle);
  column->addWidget(LabelInfo);
  column->addSpacing(8);
  for (QLineEdit* edit : AEdits) {
    edit->setParent(data);
    edit->setFixedHeight(42);
    connect(edit, &QLineEdit::returnPressed, this, [ANext] { ANext(); });
    connect(edit, &QLineEdit::textChanged, this, [this] { EditChange(); });
    column->addWidget(edit);
  }
  column->addWidget(LabelError);
  column->addWidget(ButtonNext, 0, Qt::AlignHCenter);
  column->addSpacing(4);
  column->addWidget(LabelBack, 0, Qt::AlignHCenter);
  column->addStretch(1);
}

void TViewPasswordBase::InitializeForm()
{
  for (QLineEdit* edit : FEdits) ApplyEditStyle(edit, false, false);
  ApplyButtonStyle(ButtonNext, QStringLiteral("ДАЛЕЕ"), false);
  ApplyLinkLabelStyle(LabelBack, QStringLiteral("НАЗАД"), false);
}

void TViewPasswordBase::ApplyScreenOptions()
{
  TViewBaseWelcome::ApplyScreenOptions();
  // After the base, which fits buttons to their captions.
  LabelTitle->setFont(TStyleBook::MakeFont(BaseFontName(), 18, true));
  LabelInfo->setFont(TStyleBook::MakeFont(BaseFontName(), BaseFontSize() + 1));
  LabelError->setFont(TStyleBook::MakeFont(BaseFontName(), BaseFontSize()));
  LabelBack->setFont(TStyleBook::MakeFont(BaseFontName(), BaseFontSize(), true));
  ButtonNext->setFont(TStyleBook::MakeFont(BaseFontName(), BaseFontSize(), true));
  ButtonNext->setFixedSize(200, 42);
}

void TViewPasswordBase::BeforeSwitchToView()
{
  TViewBaseWelcome::BeforeSwitchToView();
  ResetErrors();
}

void TViewPasswordBase::DisableClicks()
{
  TViewBaseWelcome::DisableClicks();
  for (QLineEdit* edit : FEdits) DisableEdit(edit);
  DisableButton(ButtonNext);
  DisableLinkLabel(LabelBack);
}

void TViewPasswordBase::EnableClicks()
{
  TViewBaseWelcome::EnableClicks();
  for (QLineEdit* edit : FEdits) EnableEdit(edit);
  EnableButton(ButtonNext);
  EnableLinkLabel(LabelBack);
}

void TViewPasswordBase::EditChange()
{
  if (LabelError && !LabelError->isHidden()) ResetErrors();
}

void TViewPasswordBase::Submit(const QString& AErrorCodes, const std::function<void()>& AStart)
{
  if (!AErrorCodes.isEmpty()) {
    MakeError(AErrorCodes);
  } else {
    try {
      AStart();
      SetWaitState(1);
    } catch (...) {
      LogCurrentException(QStringLiteral("[") + QLatin1String(metaObject()->className()) + QStringLiteral(".ButtonNextClick] exception: "));
      MakeError(QStringLiteral("#connection"));
    }
  }
  ApplyWaitState();
}

void TViewPasswordBase::GoBack()
{
  ResetErrors();
  ResetEditFocuses();
  SetWaitState(3);
}

void TViewPasswordBase::RunScreenTasks(RViewBase& ANewView, const std::function<void()>& AWait, RViewBase ANext, RViewBase APrev)
{
  TViewBaseWelcome::ScreenTasks(ANewView);
  if (!Broker() || GetWaitState() == 0) return;
  if (GetWaitState() == 1) {
    AWait();
    return;
  }
  // Without a screen to go to (the sign-in screen may be absent) the screen stays.
  const RViewBase target = GetWaitState() == 2 ? ANext : GetWaitState() == 3 ? APrev : nullptr;
  if (target) ANewView = target;
  SetWaitState(0);
  ApplyWaitState();
}

void TViewPasswordBase::TakeResult(TBrokerTaskStatusBase* AStatus, const QString& ARefusedCode, bool AIsWithRemoteError,
                                   const std::function<void()>& AOnSuccess)
{
  const QString place = QStringLiteral("[") + QLatin1String(metaObject()->className()) + QStringLiteral(".TakeResult] exception: ");
  bool isSuccess = false;
  try {
    const TDataState state = AStatus->State();
    if (state != TDataState::Success && state != TDataState::Failed) return;
    SetWaitState(0);
    QString codes = QStringLiteral("#connection");
    {
      TDataLock lock(AStatus);
      // A status that cannot be read counts as no answer.
      if (lock) {
        if (AStatus->State() == TDataState::Success)
          isSuccess = true;
        else if (AStatus->RemoteState() == TRemoteDataState::Success)
          codes = AIsWithRemoteError ? ARefusedCode + u'[' + AStatus->RemoteError() + u']' : ARefusedCode;
        AStatus->SetState(TDataState::Idle);
      }
    }
    if (isSuccess)
      SetWaitState(2);
    else
      MakeError(codes);
  } catch (...) {
    LogCurrentException(place);
    SetWaitState(0);
  }
  if (isSuccess && AOnSuccess) {
    try {
      AOnSuccess();
    } catch (...) {
      LogCurrentException(place);
    }
  }
  ApplyWaitState();
}

void TViewPasswordBase::FinishError(const QString& AErrorCodes, QString AMessage, bool AIsEditError)
{
  // Clicks first: a disabled edit never takes the error style.
  HideWait();
  EnableClicks();
  for (QLineEdit* edit : FEdits) ApplyEditStyle(edit, false, AIsEditError);
  if (HasCode(AErrorCodes, "#server") || HasCode(AErrorCodes, "#connection")) AMessage = ConnectionText();
  LabelError->setText(AMessage);
  LabelError->setVisible(!AMessage.isEmpty());
}

// =============================================================================================
// TViewPasswordRestoreCode

TViewPasswordRestoreCode::TViewPasswordRestoreCode(QWidget* AParent, TBroker* ABroker)
    : TViewPasswordBase(AParent, ABroker), FStatusRestoreCode(std::make_shared<TStatusPasswordRestoreCodeRetrieve>())
{
  EditEmail = new QLineEdit(this);
  EditEmail->setObjectName(QStringLiteral("EditEmail"));
  EditEmail->setPlaceholderText(QStringLiteral("E-mail"));
  EditEmail->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
  BuildForm({EditEmail}, [this] { ButtonNextClick(); }, [this] { LabelBackClick(); });
}

TViewPasswordRestoreCode::~TViewPasswordRestoreCode()
{
  try {
    TData::WaitAndFree(FStatusRestoreCode, 10);
  } catch (...) {
    LogCurrentException(QStringLiteral("[TViewPasswordRestoreCode.FreeMembers] exception: "));
  }
}

void TViewPasswordRestoreCode::SetIsRestore(bool AValue)
{
  FIsRestore = AValue;
  LabelTitle->setText(AValue ? QStringLiteral("ВОССТАНОВЛЕНИЕ ПАРОЛЯ") : QStringLiteral("ИЗМЕНЕНИЕ ПАРОЛЯ"));
  LabelInfo->setText(AValue ? QStringLiteral("Укажите адрес вашей электронной почты для отправки кода восстановления пароля")
                            : QStringLiteral("Укажите адрес вашей электронной почты для отправки кода изменения пароля"));
}

QString TViewPasswordRestoreCode::Email() const
{
  return TrimField(EditEmail->text());
}

void TViewPasswordRestoreCode::SetEmail(const QString& AValue)
{
  EditEmail->setText(TrimField(AValue));
}

void TViewPasswordRestoreCode::InitializeView()
{
  TViewPasswordBase::InitializeView();
  SetIsRestore(true);
  InitializeForm();
  ApplyDefaultValues();
}

void TViewPasswordRestoreCode::ApplyDefaultValues()
{
  TViewPasswordBase::ApplyDefaultValues();
  SetEmail(QString());
}

void TViewPasswordRestoreCode::AfterSwitchToView()
{
  TViewPasswordBase::AfterSwitchToView();
  EditEmail->setFocus();
}

void TViewPasswordRestoreCode::ButtonNextClick()
{
  ResetErrors();
  ResetEditFocuses();
  const QString email = Email();
  const QString codes = email.isEmpty() ? QStringLiteral("#ee") : !IsValidEmail(email) ? QStringLiteral("#ew") : QString();
  Submit(codes, [&] { StartPasswordRestoreCodeRetrieve(Broker(), FStatusRestoreCode, email); });
}

void TViewPasswordRestoreCode::LabelBackClick()
{
  GoBack();
}

void TViewPasswordRestoreCode::ScreenTasks(RViewBase& ANewView)
{
  RunScreenTasks(ANewView, [this] { WaitRestoreCodeRetrieve(); }, ::ViewClass<TViewPasswordVerifyCode>(),
                 TViewFactory::GetClass(QStringLiteral("TViewAuth")));
}

void TViewPasswordRestoreCode::WaitRestoreCodeRetrieve()
{
  // The service's status code travels in brackets and is never shown.
  TakeResult(FStatusRestoreCode.get(), QStringLiteral("#rc"), true);
}

void TViewPasswordRestoreCode::MakeError(const QString& AErrorCodes)
{
  TViewPasswordBase::MakeError(AErrorCodes);
  QString message;
  const bool isEmailError = HasCode(AErrorCodes, "#ee") || HasCode(AErrorCodes, "#ew");
  if (isEmailError)
    message = HasCode(AErrorCodes, "#ee") ? QStringLiteral("Пожалуйста укажите e-mail.") : QStringLiteral("Пожалуйста корректный e-mail.");
  if (HasCode(AErrorCodes, "#rc") && message.isEmpty())
    message = QStringLiteral("Ошибка отправки кода ") + (FIsRestore ? QStringLiteral("восстановления") : QStringLiteral("изменения")) + QLatin1Char('.');
  FinishError(AErrorCodes, message, isEmailError);
}
