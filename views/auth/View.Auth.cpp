#include "views/auth/View.Auth.h"

#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "controllers/Controller.Broker.Legacy.h"
#include "controllers/Controller.Broker.h"
#include "controllers/auth/Controller.Auth.h"
#include "controllers/role/Controller.Role.h"
#include "core/Core.Common.h"
#include "core/Core.Keyring.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Logging.h"
#include "models/Model.Auth.h"
#include "models/Model.Role.h"
#include "models/Model.User.h"
#include "views/View.MainWindow.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ViewAuth {
// Where a successful sign-in leads.
constexpr const char* HomeViewName = "TViewMainV2";

const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewAuth>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.Auth.DoInitialize] exception: "));
  }
  return true;
}();

constexpr int CardWidth = 160;
constexpr int CardHeight = 200;
constexpr int CardStep = 170;
constexpr int RowStep = 210;
constexpr int PanelWidth = 500;
constexpr int ScrollPanelWidth = 540;
constexpr int SelectBottomMargin = 30;
constexpr int CancelHeight = 40;
constexpr int PhotoSize = 72;

// One keyring entry per login; e-mail logins do not depend on letter case.
QString KeyringKey(const QString& ALogin)
{
  return ALogin.toLower();
}

QString CardCaption(const TUser* AUser)
{
  const QString crlf = QStringLiteral("\r\n");
  QString caption = AUser->LastName() + crlf + AUser->FirstName() + crlf;
  if (!AUser->MiddleName().isEmpty()) caption += AUser->MiddleName() + crlf;
  caption += crlf;
  if (!AUser->Job().isEmpty()) caption += AUser->Job() + crlf + crlf;
  if (!AUser->Company().isEmpty()) caption += AUser->Company();
  return caption;
}

// A field in a layout of its own that fills the row.
QLineEdit* MakeFieldRow(QWidget* AParent, QWidget*& ALayout, const char* ALayoutName, const char* AEditName)
{
  ALayout = new QWidget(AParent);
  ALayout->setObjectName(QLatin1String(ALayoutName));
  auto* row = new QHBoxLayout(ALayout);
  row->setContentsMargins(0, 0, 0, 0);
  auto* edit = new QLineEdit(ALayout);
  edit->setObjectName(QLatin1String(AEditName));
  edit->setFixedHeight(42);
  row->addWidget(edit);
  return edit;
}
} // namespace ViewAuth

TViewAuth::TViewAuth(QWidget* AParent, TBroker* ABroker)
    : TViewBaseWelcome(AParent, ABroker),
      FStatusAuthSelect(std::make_shared<TBrokerTaskStatus<TRemoteData>>()),
      FStatusUserRoleRetrieve(std::make_shared<TBrokerTaskStatus<TRole>>())
{
  using namespace ViewAuth;
  QWidget* data = LayoutData();
  data->resize(500, 390);
  data->setAttribute(Qt::WA_StyledBackground, true);
  data->setStyleSheet(QStringLiteral(
      "QWidget#LayoutData { background: rgba(255, 255, 255, 18); border: 1px solid rgba(255, 255, 255, 40); border-radius: 16px; }"
      "QLabel#LabelTitle { color: #FFFFFF; background: transparent; }"
      "QLabel[styleLookup=\"labellinkalternatestyle\"] { color: #8DE0F5; background: transparent; }"));
  auto* column = new QVBoxLayout(data);
  column->setContentsMargins(50, 30, 50, 30);
  column->setSpacing(14);

  LabelTitle = new QLabel(data);
  LabelTitle->setObjectName(QStringLiteral("LabelTitle"));
  LabelTitle->setAlignment(Qt::AlignCenter);
  LabelTitle->setWordWrap(true);
  TStyleBook::SetStyleLookup(LabelTitle, QStringLiteral("labeltitlealternatestyle"));

  EditLogin = ViewAuth::MakeFieldRow(data, LayoutLogin, "LayoutLogin", "EditLogin");
  EditLogin->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
  EditPassword = ViewAuth::MakeFieldRow(data, LayoutPassword, "LayoutPassword", "EditPassword");
  EditPassword->setEchoMode(QLineEdit::Password);
  EditPassword->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
  // The show-password button sits inside the field, at its right end.
  ButtonPassword = new QToolButton(EditPassword);
  ButtonPassword->setObjectName(QStringLiteral("ButtonPassword"));
  ButtonPassword->setFixedSize(30, 30);
  ButtonPassword->setFocusPolicy(Qt::NoFocus);
  ButtonPassword->setToolTip(QStringLiteral("Показать пароль"));
  auto* passwordInner = new QHBoxLayout(EditPassword);
  passwordInner->setContentsMargins(0, 0, 6, 0);
  passwordInner->addStretch(1);
  passwordInner->addWidget(ButtonPassword);
  EditPassword->setTextMargins(0, 0, 34, 0);

  LayoutButtonAuth = new QWidget(data);
  LayoutButtonAuth->setObjectName(QStringLiteral("LayoutButtonAuth"));
  auto* authRow = new QHBoxLayout(LayoutButtonAuth);
  authRow->setContentsMargins(0, 4, 0, 0);
  ButtonAuth = new QPushButton(LayoutButtonAuth);
  ButtonAuth->setObjectName(QStringLiteral("ButtonAuth"));
  ButtonAuth->setDefault(true);
  ButtonAuth->setAutoDefault(true);
  authRow->addStretch(1);
  authRow->addWidget(ButtonAuth);
  authRow->addStretch(1);

  LabelPasswordRestoreCode = new QLabel(data);
  LabelPasswordRestoreCode->setObjectName(QStringLiteral("LabelPasswordRestoreCode"));
  LabelPasswordRestoreCode->setAlignment(Qt::AlignCenter);
  LabelCreateERP = new QLabel(data);
  LabelCreateERP->setObjectName(QStringLiteral("LabelCreateERP"));
  LabelCreateERP->setAlignment(Qt::AlignCenter);
  LabelError = new QLabel(data);
  LabelError->setObjectName(QStringLiteral("LabelError"));
  LabelError->hide();

  column->addStretch(1);
  column->addWidget(LabelTitle);
  column->addSpacing(12);
  column->addWidget(LayoutLogin);
  column->addWidget(LayoutPassword);
  column->addSpacing(6);
  column->addWidget(LayoutButtonAuth);
  column->addSpacing(8);
  column->addWidget(LabelPasswordRestoreCode, 0, Qt::AlignHCenter);
  column->addWidget(LabelCreateERP, 0, Qt::AlignHCenter);
  column->addWidget(LabelError);
  column->addStretch(1);

  // The account choice: cards in a scroll box and the cancel button below them.
  LayoutSelect = new QWidget(RectangleContainerShadow());
  LayoutSelect->setObjectName(QStringLiteral("LayoutSelect"));
  LayoutSelect->setStyleSheet(QStringLiteral(
      "QScrollArea, QWidget#SelectContent { background: transparent; border: none; }"
      "QToolButton[styleLookup=\"buttonstyle\"] { background: rgba(255, 255, 255, 235); border: 2px solid transparent; border-radius: 14px; color: transparent; }"
      "QToolButton[styleLookup=\"buttonstyle\"]:hover { border-color: #279CD9; background: #FFFFFF; }"
      "QToolButton[styleLookup=\"buttonstyle\"]:pressed { background: #E3F1FA; }"
      "QLabel#LabelCardCaption { color: #334D6E; background: transparent; }"
      "QLabel#LabelCardInitials { color: #FFFFFF; background: #279CD9; border-radius: 36px; }"));
  VertScrollBoxSelect = new QScrollArea(LayoutSelect);
  VertScrollBoxSelect->setObjectName(QStringLiteral("VertScrollBoxSelect"));
  VertScrollBoxSelect->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  VertScrollBoxSelect->setFrameShape(QFrame::NoFrame);
  VertScrollBoxSelect->setWidgetResizable(false);
  FSelectContent = new QWidget();
  FSelectContent->setObjectName(QStringLiteral("SelectContent"));
  VertScrollBoxSelect->setWidget(FSelectContent);
  LayoutButtonCancel = new QWidget(LayoutSelect);
  LayoutButtonCancel->setObjectName(QStringLiteral("LayoutButtonCancel"));
  LayoutButtonCancel->setFixedHeight(CancelHeight);
  auto* cancelRow = new QHBoxLayout(LayoutButtonCancel);
  cancelRow->setContentsMargins(0, 0, 0, 0);
  ButtonCancel = new QPushButton(LayoutButtonCancel);
  ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
  cancelRow->addStretch(1);
  cancelRow->addWidget(ButtonCancel);
  cancelRow->addStretch(1);
  LayoutSelect->hide();

  for (QWidget* control : {static_cast<QWidget*>(ButtonAuth), static_cast<QWidget*>(ButtonCancel), static_cast<QWidget*>(ButtonPassword)})
    control->setCursor(Qt::PointingHandCursor);
  connect(EditLogin, &QLineEdit::textEdited, this, [this] { EditChange(); });
  connect(EditPassword, &QLineEdit::textEdited, this, [this] {
    if (FIsPasswordTypingAttached) EditPasswordTyping();
  });
  connect(ButtonAuth, &QPushButton::clicked, this, [this] { ButtonAuthClick(ButtonAuth); });
  connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
  // Shown only while held down.
  connect(ButtonPassword, &QToolButton::pressed, this, [this] {
    ButtonPasswordMouseDown();
    EditPassword->setEchoMode(QLineEdit::Normal);
  });
  connect(ButtonPassword, &QToolButton::released, this, [this] { EditPassword->setEchoMode(QLineEdit::Password); });
  LabelPasswordRestoreCode->installEventFilter(this);
  LabelCreateERP->installEventFilter(this);
}

TViewAuth::~TViewAuth()
{
  try {
    ClearSelect();
  } catch (...) {
  }
  // A task still running keeps its own reference; the wait gives it the chance to finish first.
  try {
    TData::WaitAndFree(FStatusAuthSelect, 10);
    TData::WaitAndFree(FStatusUserRoleRetrieve, 10);
  } catch (...) {
    LogCurrentException(LogPrefix("FreeMembers"));
  }
}

QString TViewAuth::LogPrefix(const char* AMethod) const
{
  return QStringLiteral("[TViewAuth.") + QLatin1String(AMethod) + QStringLiteral("] exception: ");
}

// ---------------------------------------------------------------------------------------------
// Properties

QString TViewAuth::Login() const
{
  return TrimText(EditLogin->text());
}

void TViewAuth::SetLogin(const QString& AValue)
{
  EditLogin->setText(TrimText(AValue));
}

QString TViewAuth::Password() const
{
  return EditPassword->text();
}

void TViewAuth::SetPassword(const QString& AValue)
{
  EditPassword->setText(AValue);
}

// ---------------------------------------------------------------------------------------------
// Life cycle

void TViewAuth::InitializeView()
{
  TViewBaseWelcome::InitializeView();
  try {
    LabelTitle->setText(TLocaleManager::GetLocaleValue(QStringLiteral("0"), QStringLiteral("СИСТЕМА УПРАВЛЕНИЯ РЕСУРСАМИ")));
    EditLogin->setPlaceholderText(TLocaleManager::GetLocaleValue(QStringLiteral("1000"), QStringLiteral("Электронный адрес")));
    EditPassword->setPlaceholderText(TLocaleManager::GetLocaleValue(QStringLiteral("1001"), QStringLiteral("Пароль")));
    ApplyEditStyle(EditLogin, false, false);
    ApplyEditPasswordStyle(EditPassword, ButtonPassword, false, false);
    ApplyButtonStyle(ButtonAuth, TLocaleManager::GetLocaleValue(QStringLiteral("1002"), QStringLiteral("ВОЙТИ")), false);
    ApplyLinkLabelStyle(LabelPasswordRestoreCode, TLocaleManager::GetLocaleValue(QStringLiteral("1003"), QStringLiteral("ЗАБЫЛИ ПАРОЛЬ?")), false);
    ApplyLinkLabelStyle(LabelCreateERP, TLocaleManager::GetLocaleValue(QStringLiteral("1004"), QStringLiteral("СОЗДАТЬ СВОЮ ERP")), false);
    ApplyButtonStyle(ButtonCancel, QStringLiteral("ОТМЕНА"), false);
    LabelError->clear();
    ApplyDefaultValues();
  } catch (...) {
    LogCurrentException(LogPrefix("InitializeView"));
  }
}

void TViewAuth::ApplyDefaultValues()
{
  TViewBaseWelcome::ApplyDefaultValues();
  SetLogin(QString());
  SetPasswordQuietly(QString());
  ButtonPassword->show();
  FFilledLogin.clear();
  ++FEditGeneration;
  ClearSelect();
  LayoutSelect->hide();
  LayoutData()->show();
  // Fonts after the screen options, which set the base font on every control.
  LabelTitle->setFont(TStyleBook::MakeFont(BaseFontName(), 18, true));
  ButtonAuth->setFont(TStyleBook::MakeFont(BaseFontName(), BaseFontSize(), true));
  ButtonAuth->setFixedSize(200, 42);
  ButtonCancel->setFont(TStyleBook::MakeFont(BaseFontName(), BaseFontSize(), true));
  ButtonCancel->setFixedSize(200, 40);
  for (QLabel* link : {LabelPasswordRestoreCode, LabelCreateERP}) link->setFont(TStyleBook::MakeFont(BaseFontName(), BaseFontSize()));
  UpdateLinks();
}

void TViewAuth::BeforeSwitchToView()
{
  TViewBaseWelcome::BeforeSwitchToView();
  ResetErrors();
  SetWaitState(0);
  ApplyWaitState();
  UpdateLinks();
}

void TViewAuth::AfterSwitchToView()
{
  TViewBaseWelcome::AfterSwitchToView();
  if (!Login().isEmpty()) {
    EditPassword->setFocus();
    if (!Password().isEmpty()) EditPassword->selectAll();
  } else {
    EditLogin->setFocus();
  }
}

void TViewAuth::DisableClicks()
{
  TViewBaseWelcome::DisableClicks();
  DisableEdit(EditLogin);
  DisablePasswordEditButton(ButtonPassword);
  DisableButton(ButtonAuth);
  DisableLinkLabel(LabelPasswordRestoreCode);
  DisableLinkLabel(LabelCreateERP);
}

void TViewAuth::EnableClicks()
{
  TViewBaseWelcome::EnableClicks();
  EnableEdit(EditLogin);
  EnablePasswordEditButton(ButtonPassword);
  EnableButton(ButtonAuth);
  EnableLinkLabel(LabelPasswordRestoreCode);
  EnableLinkLabel(LabelCreateERP);
}

void TViewAuth::ResizeView()
{
  TViewBaseWelcome::ResizeView();
  ResizeSelect();
}

void TViewAuth::resizeEvent(QResizeEvent* AEvent)
{
  TViewBaseWelcome::resizeEvent(AEvent);
  PlaceSelect();
}

void TViewAuth::UpdateLinks()
{
  // A link leads somewhere only when its screen is in the program.
  LabelPasswordRestoreCode->setVisible(TViewFactory::GetClass(QStringLiteral("TViewPasswordRestoreCode")) != nullptr);
  LabelCreateERP->setVisible(TViewFactory::GetClass(QStringLiteral("TViewERPStep1")) != nullptr);
}

// ---------------------------------------------------------------------------------------------
// Settings and the keyring

QString TViewAuth::GetConfig()
{
  try {
    QJsonObject config;
    config.insert(QStringLiteral("Login"), Login());
    QJsonObject root;
    root.insert(QStringLiteral("Config"), config);
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
  } catch (...) {
    const TExceptionInfo info = CurrentExceptionInfo();
    TLogger::Send(QStringLiteral("[TViewAuth.GetConfig] exception: ") + info.ClassName + QStringLiteral(", detail: ") + info.Message, TLogLevel::Info);
  }
  return QString();
}

void TViewAuth::SetConfig(const QString& AValue)
{
  try {
    const QJsonObject root = QJsonDocument::fromJson(AValue.toUtf8()).object();
    const QString login = SafeJsonString(root.value(QStringLiteral("Config")).toObject().value(QStringLiteral("Login")));
    SetLogin(login);
    SetPasswordQuietly(QString());
    FFilledLogin.clear();
    ButtonPassword->show();
    ++FEditGeneration;
    FRememberedLogin = Login();
    StartPasswordRead(Login());
  } catch (...) {
    const TExceptionInfo info = CurrentExceptionInfo();
    TLogger::Send(QStringLiteral("[TViewAuth.SetConfig] exception: ") + info.ClassName + QStringLiteral(", detail: ") + info.Message, TLogLevel::Info);
  }
}

void TViewAuth::SetPasswordQuietly(const QString& AValue)
{
  // The typing handler stays detached while the program itself fills the field.
  FIsPasswordTypingAttached = false;
  SetPassword(AValue);
  FIsPasswordTypingAttached = true;
}

void TViewAuth::StartPasswordRead(const QString& ALogin)
{
  if (ALogin.isEmpty()) return;
  const quint64 generation = FEditGeneration;
  QPointer<TViewAuth> self(this);
  TKeyring::Instance()->Read(ViewAuth::KeyringKey(ALogin), [self, ALogin, generation](const TKeyringResult& AResult) {
    if (self && AResult.IsSuccess()) self->ApplyRememberedPassword(ALogin, generation, AResult.Secret);
  });
}

void TViewAuth::ApplyRememberedPassword(const QString& ALogin, quint64 AGeneration, const QString& APassword)
{
  // An answer that comes after the user changed either field is dropped.
  if (AGeneration != FEditGeneration || Login() != ALogin || !Password().isEmpty() || APassword.isEmpty()) return;
  FIsPasswordTypingAttached = false;
  ButtonPassword->hide();
  SetPassword(APassword);
  FIsPasswordTypingAttached = true;
  FFilledLogin = ALogin;
  if (EditPassword->hasFocus()) EditPassword->selectAll();
}

void TViewAuth::RememberPassword(const QString& ALogin, const QString& APassword)
{
  if (ALogin.isEmpty()) return;
  TKeyring* keyring = TKeyring::Instance();
  // One remembered password: the settings keep one login, so another login's entry goes.
  if (!FRememberedLogin.isEmpty() && ViewAuth::KeyringKey(FRememberedLogin) != ViewAuth::KeyringKey(ALogin))
    keyring->Remove(ViewAuth::KeyringKey(FRememberedLogin));
  FRememberedLogin = ALogin;
  if (!APassword.isEmpty()) keyring->Write(ViewAuth::KeyringKey(ALogin), APassword);
}

void TViewAuth::ForgetPassword(const QString& ALogin)
{
  if (ALogin.isEmpty()) return;
  TKeyring::Instance()->Remove(ViewAuth::KeyringKey(ALogin));
  if (FFilledLogin.compare(ALogin, Qt::CaseInsensitive) == 0) FFilledLogin.clear();
}

// ---------------------------------------------------------------------------------------------
// Errors and handlers

void TViewAuth::MakeError(const QString& AErrorCodes)
{
  TViewBaseWelcome::MakeError(AErrorCodes);
  // The fields are usable again before they are marked (a disabled field shows no mark).
  HideWait();
  EnableClicks();
  const auto has = [&AErrorCodes](const char* ACode) { return ContainsText(AErrorCodes, QLatin1String(ACode)); };
  QString message;
  if (has("#app_expired")) message = MakeErrorMessage(QStringLiteral("Для продолжения работы необходимо обновить приложение"), QString());
  const bool isAuth = has("#auth");
  if (has("#login_empty") || has("#login_wrong") || isAuth) {
    if (message.isEmpty()) {
      if (isAuth)
        message = QStringLiteral("Неверные учетные данные.");
      else if (has("#login_empty"))
        message = QStringLiteral("Пожалуйста укажите логин.");
      else
        message = QStringLiteral("Пожалуйста укажите правильный e-mail в качестве логина.");
    }
    ApplyEditStyle(EditLogin, false, true);
  } else {
    ApplyEditStyle(EditLogin, false, false);
  }
  if (isAuth || has("#password")) {
    if (message.isEmpty()) message = isAuth ? QStringLiteral("Неверные учетные данные.") : QStringLiteral("Пожалуйста укажите пароль.");
    ApplyEditPasswordStyle(EditPassword, ButtonPassword, false, true);
  } else {
    ApplyEditPasswordStyle(EditPassword, ButtonPassword, false, false);
  }
  if (has("#server") || has("#connection"))
    message = TLocaleManager::GetLocaleValue(QStringLiteral("1"), QStringLiteral("Отсутствует соединение с Интернет."));
  if (!message.isEmpty()) StartPopupMessage(message, QStringLiteral("TViewAuth"), TPopupMessageType::Error);
}

void TViewAuth::EditChange()
{
  ResetErrors();
  ++FEditGeneration;
  // A password the keyring filled in belongs to its login only: it never goes out with another.
  if (!FFilledLogin.isEmpty() && Login().compare(FFilledLogin, Qt::CaseInsensitive) != 0) {
    FFilledLogin.clear();
    SetPasswordQuietly(QString());
    ButtonPassword->show();
  }
}

void TViewAuth::EditPasswordTyping()
{
  ResetErrors();
  ++FEditGeneration;
  FFilledLogin.clear();
  if (Password().isEmpty()) ButtonPassword->show();
}

void TViewAuth::ButtonPasswordMouseDown()
{
  ResetErrors();
}

void TViewAuth::ViewKeyDown(int& AKey, QChar& AKeyChar, Qt::KeyboardModifiers AShift)
{
  TViewBaseWelcome::ViewKeyDown(AKey, AKeyChar, AShift);
  // Enter presses the sign-in button, the screen's default button.
  if ((AKey == Qt::Key_Return || AKey == Qt::Key_Enter) && !LayoutData()->isHidden() && ButtonAuth->isEnabled() && GetWaitState() == 0) {
    AKey = 0;
    ButtonAuthClick(ButtonAuth);
  }
}

void TViewAuth::ButtonAuthClick(QObject* ASender)
{
  try {
    TBroker* broker = Broker();
    if (!broker) return;
    QStringList codes;
    if (broker->IsAppExpired()) {
      codes << QStringLiteral("#app_expired");
    } else {
      const QString login = Login();
      if (login.isEmpty())
        codes << QStringLiteral("#login_empty");
      else if (!IsValidEmail(login))
        codes << QStringLiteral("#login_wrong");
      if (Password().isEmpty()) codes << QStringLiteral("#password");
    }
    if (!codes.isEmpty()) {
      MakeError(codes.join(QLatin1Char(',')));
      return;
    }
    FAttemptLogin = Login();
    broker->StartAuth(FAttemptLogin, Password());
    SetWaitState(ASender ? 1 : 2);
    ApplyWaitState();
    // The home screen is made while the service checks the password, so opening it is short.
    if (IFormMain* main = FindFormMain(this)) main->PrepareView(QLatin1String(ViewAuth::HomeViewName));
  } catch (...) {
    LogCurrentException(LogPrefix("ButtonAuthClick"));
  }
}

void TViewAuth::ButtonCancelClick()
{
  ResetErrors();
  LayoutSelect->hide();
  LayoutData()->show();
}

void TViewAuth::ButtonSelectClick(QObject* ASender)
{
  ResetErrors();
  try {
    auto* card = qobject_cast<QToolButton*>(ASender);
    if (card && FSelectButtons.contains(card)) {
      const qint64 id = TextToInt64(TStyleBook::TagString(card));
      if (id >= 0) {
        StartAuthSelect(Broker(), FStatusAuthSelect, id);
        SetWaitState(3);
      }
    }
  } catch (...) {
    const TExceptionInfo info = CurrentExceptionInfo();
    TLogger::Send(QStringLiteral("[TViewAuth.ButtonSelectClick] exception: ") + info.ClassName + QStringLiteral(", detail: ") + info.Message,
                  TLogLevel::Info);
  }
  ApplyWaitState();
}

void TViewAuth::LabelPasswordRestoreCodeClick()
{
  if (Broker() && Broker()->IsAppExpired()) {
    MakeError(QStringLiteral("#app_expired"));
    return;
  }
  SetWaitState(5);
}

void TViewAuth::LabelCreateERPClick()
{
  if (Broker() && Broker()->IsAppExpired()) {
    MakeError(QStringLiteral("#app_expired"));
    return;
  }
  SetWaitState(6);
}

bool TViewAuth::eventFilter(QObject* AWatched, QEvent* AEvent)
{
  if ((AWatched == LabelPasswordRestoreCode || AWatched == LabelCreateERP) && AEvent->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(AEvent)->button() == Qt::LeftButton && static_cast<QWidget*>(AWatched)->isEnabled()) {
    if (AWatched == LabelPasswordRestoreCode)
      LabelPasswordRestoreCodeClick();
    else
      LabelCreateERPClick();
    return true;
  }
  return TViewBaseWelcome::eventFilter(AWatched, AEvent);
}

// ---------------------------------------------------------------------------------------------
// Results

void TViewAuth::ScreenTasks(RViewBase& ANewView)
{
  TViewBaseWelcome::ScreenTasks(ANewView);
  if (!Broker()) return;
  try {
    switch (GetWaitState()) {
      case 0:
        if (LayoutSelect->isVisible()) LoadCardPhotos();
        break;
      case 1:
      case 2:
        WaitAuth();
        break;
      case 3:
        WaitAuthSelect();
        break;
      case 4:
        WaitUserRoleRetrieve(ANewView);
        break;
      case 5:
      case 6: {
        const QString name = GetWaitState() == 5 ? QStringLiteral("TViewPasswordRestoreCode") : QStringLiteral("TViewERPStep1");
        if (RViewBase next = TViewFactory::GetClass(name)) ANewView = next;
        SetWaitState(0);
        break;
      }
      default:
        break;
    }
  } catch (...) {
    LogCurrentException(LogPrefix("ScreenTasks"));
  }
}

void TViewAuth::WaitAuth()
{
  TAuth* auth = Broker()->Auth();
  const TDataState state = auth->State();
  if (state != TDataState::Success && state != TDataState::Failed) return;
  const bool isRepeat = GetWaitState() == 2;
  SetWaitState(0);
  QString error;
  bool isSelect = false;
  bool isRole = false;
  bool isRefused = false;
  QString signedLogin;
  QString signedPassword;
  TRole role;
  {
    TDataLock lock(auth);
    if (!lock) {
      error = QStringLiteral("#connection");
    } else {
      if (state == TDataState::Failed) {
        isRefused = auth->RemoteState() == TRemoteDataState::Success;
        error = isRefused ? QStringLiteral("#auth") : QStringLiteral("#connection");
      } else {
        signedLogin = auth->Login();
        signedPassword = auth->Password();
        if (!isRepeat && auth->Registrations() && auth->Registrations()->Count() >= 2) {
          isSelect = true;
        } else if (!auth->User() || auth->User()->RoleId() < 0) {
          error = QStringLiteral("#auth");
        } else {
          role.SetId(auth->User()->RoleId());
          role.SetClientSystemId(auth->User()->BaseClientSystemId());
          isRole = true;
        }
      }
      auth->SetState(TDataState::Idle);
    }
  }
  // The keyring follows the service's verdict on the credentials.
  if (!signedLogin.isEmpty()) RememberPassword(signedLogin, signedPassword);
  if (isRefused) ForgetPassword(FAttemptLogin);
  if (!error.isEmpty()) MakeError(error);
  if (isSelect) {
    ClearSelect();
    MakeSelect();
    LayoutData()->hide();
    LayoutSelect->show();
    LayoutSelect->raise();
  }
  if (isRole) {
    if (StartRoleRetrieve(Broker(), FStatusUserRoleRetrieve, &role) == 0)
      SetWaitState(4);
    else
      MakeError(QStringLiteral("#connection"));
  }
  ApplyWaitState();
}

void TViewAuth::WaitAuthSelect()
{
  TBrokerTaskStatus<TRemoteData>* status = FStatusAuthSelect.get();
  const TDataState state = status->State();
  if (state != TDataState::Success && state != TDataState::Failed) return;
  SetWaitState(0);
  QString error;
  {
    TDataLock lock(status);
    if (!lock)
      error = QStringLiteral("#connection");
    else {
      if (state == TDataState::Failed)
        error = status->RemoteState() == TRemoteDataState::Success ? QStringLiteral("#auth[") + status->RemoteError() + QLatin1Char(']')
                                                                   : QStringLiteral("#connection");
      status->SetState(TDataState::Idle);
    }
  }
  if (!error.isEmpty()) {
    MakeError(error);
    ButtonCancelClick();
  } else {
    ButtonAuthClick(nullptr);
  }
  ApplyWaitState();
}

void TViewAuth::WaitUserRoleRetrieve(RViewBase& ANewView)
{
  TBrokerTaskStatus<TRole>* status = FStatusUserRoleRetrieve.get();
  const TDataState state = status->State();
  if (state != TDataState::Success && state != TDataState::Failed) return;
  SetWaitState(0);
  bool isSuccess = false;
  TRole role;
  {
    TDataLock lock(status);
    if (lock) {
      isSuccess = state == TDataState::Success;
      if (isSuccess) role.Assign(status->Entity());
      status->SetState(TDataState::Idle);
    }
  }
  if (!isSuccess) {
    MakeError(QStringLiteral("#connection"));
  } else {
    Broker()->SetLegacyMember(TBrokerLegacyMember::Role, &role);
    if (TRemoteData* member = Broker()->LegacyMember(TBrokerLegacyMember::Role)) {
      TDataLock lock(member);
      if (lock) member->SetState(TDataState::Idle);
    }
    RoleChanged(&role);
    if (RViewBase home = TViewFactory::GetClass(QLatin1String(ViewAuth::HomeViewName)))
      ANewView = home;
    else
      TLogger::Send(QStringLiteral("[TViewAuth.WaitUserRoleRetrieve] no home screen in the program"), TLogLevel::Info);
  }
  ApplyWaitState();
}

// ---------------------------------------------------------------------------------------------
// Account cards

void TViewAuth::MakeSelect()
{
  using namespace ViewAuth;
  TBroker* broker = Broker();
  if (!broker) return;
  TUsers registrations;
  {
    TAuth* auth = broker->Auth();
    TDataLock lock(auth);
    if (lock && auth->Registrations()) registrations.Assign(auth->Registrations());
  }
  FSelectContent->setUpdatesEnabled(false);
  for (int i = 0; i < registrations.Count(); ++i) {
    QToolButton* card = nullptr;
    try {
      const TUser* user = registrations.GetItem(i);
      card = new QToolButton(FSelectContent);
      card->setObjectName(QStringLiteral("ButtonSelect") + QString::number(i));
      // The caption is the button's text; the card draws it with the photo in its own parts.
      card->setToolButtonStyle(Qt::ToolButtonIconOnly);
      ApplySpeedButtonStyle(card, CardCaption(user), false);
      card->setFixedSize(CardWidth, CardHeight);
      card->move(CardStep * i, 0);
      card->setCursor(Qt::PointingHandCursor);
      TStyleBook::SetTagString(card, IdToText(user->Id()));
      const QString url = !user->PreviewPhotoUrl().isEmpty() ? user->PreviewPhotoUrl() : user->PhotoUrl();
      card->setProperty("erpPhotoUrl", url);
      auto* initials = new QLabel(PersonInitials(user->LastName(), user->FirstName()), card);
      initials->setObjectName(QStringLiteral("LabelCardInitials"));
      initials->setAlignment(Qt::AlignCenter);
      initials->setGeometry((CardWidth - PhotoSize) / 2, 14, PhotoSize, PhotoSize);
      initials->setFont(TStyleBook::MakeFont(BaseFontName(), 22, true));
      initials->setAttribute(Qt::WA_TransparentForMouseEvents);
      auto* photo = new TRectangle(card);
      photo->setObjectName(QStringLiteral("CirclePhoto"));
      photo->SetIsCircle(true);
      photo->SetIsStroke(false);
      photo->SetHitTest(false);
      photo->setGeometry(initials->geometry());
      photo->setAttribute(Qt::WA_TransparentForMouseEvents);
      if (!url.isEmpty()) broker->StartDownloadFile(url);
      LoadCircleFromUrl(url, photo, initials, true);
      auto* caption = new QLabel(QString(CardCaption(user)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed(), card);
      caption->setObjectName(QStringLiteral("LabelCardCaption"));
      caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      caption->setWordWrap(true);
      caption->setGeometry(8, 14 + PhotoSize + 10, CardWidth - 16, CardHeight - PhotoSize - 34);
      caption->setFont(TStyleBook::MakeFont(BaseFontName(), BaseFontSize() - 1));
      caption->setAttribute(Qt::WA_TransparentForMouseEvents);
      connect(card, &QToolButton::clicked, this, [this, card] { ButtonSelectClick(card); });
      card->show();
      FSelectButtons.append(card);
    } catch (...) {
      delete card;
      const TExceptionInfo info = CurrentExceptionInfo();
      TLogger::Send(QStringLiteral("[TViewAuth.MakeSelect] exception: ") + info.ClassName + QStringLiteral(", detail: ") + info.Message,
                    TLogLevel::Info);
    }
  }
  FSelectContent->setUpdatesEnabled(true);
  ResizeSelect();
  VertScrollBoxSelect->verticalScrollBar()->setValue(0);
  VertScrollBoxSelect->horizontalScrollBar()->setValue(0);
}

void TViewAuth::LoadCardPhotos()
{
  // Photos still downloading appear once the cache holds them.
  for (QToolButton* card : FSelectButtons) {
    auto* photo = card->findChild<TRectangle*>(QStringLiteral("CirclePhoto"));
    auto* initials = card->findChild<QLabel*>(QStringLiteral("LabelCardInitials"));
    const QString url = card->property("erpPhotoUrl").toString();
    if (!photo || !initials || url.isEmpty() || photo->isVisibleTo(card)) continue;
    LoadCircleFromUrl(url, photo, initials, true);
  }
}

void TViewAuth::ClearSelect()
{
  if (!FSelectContent) return;
  FSelectContent->setUpdatesEnabled(false);
  while (!FSelectButtons.isEmpty()) {
    try {
      QToolButton* card = FSelectButtons.takeLast();
      delete card;
    } catch (...) {
      const TExceptionInfo info = CurrentExceptionInfo();
      TLogger::Send(QStringLiteral("[TViewAuth.ClearSelect] exception: ") + info.ClassName + QStringLiteral(", detail: ") + info.Message,
                    TLogLevel::Info);
    }
  }
  FSelectContent->setUpdatesEnabled(true);
}

void TViewAuth::ResizeSelect()
{
  using namespace ViewAuth;
  const int n = int(FSelectButtons.size());
  int width = PanelWidth;
  int height = 0;
  try {
    const int perRow = (width + 10) / CardStep;
    int rows = (CardStep * n) / width;
    if (perRow > 0 && n > perRow) {
      if (n % perRow != 0) ++rows;
    } else if (n > 0 && n < perRow) {
      ++rows;
    }
    const int room = int(std::lround(double(Container()->height()) - SelectBottomMargin - LayoutButtonCancel->height()));
    const auto rowsHeight = [](int ARows) { return CardHeight * ARows + (ARows > 1 ? 10 * (ARows - 1) : 0); };
    height = rowsHeight(rows);
    if (room < height) {
      width = ScrollPanelWidth;
      rows = std::max(1, room / RowStep);
      height = rowsHeight(rows);
    }
    const int rowWidth = CardWidth * n + (n > 1 ? 10 * (n - 1) : 0);
    // A single row of more than three cards (a very low window) starts at the left edge.
    int x = (rows == 1 && n <= 3) ? (width - rowWidth) / 2 : 0;
    int y = 0;
    int bottom = 0;
    for (QToolButton* card : FSelectButtons) {
      card->move(x, y);
      bottom = std::max(bottom, y + CardHeight);
      if (x + CardStep < PanelWidth) {
        x += CardStep;
      } else {
        x = 0;
        y += RowStep;
      }
    }
    FSelectContent->resize(width - (width > PanelWidth ? VertScrollBoxSelect->verticalScrollBar()->sizeHint().width() : 0), bottom);
  } catch (...) {
    const TExceptionInfo info = CurrentExceptionInfo();
    TLogger::Send(QStringLiteral("[TViewAuth.ResizeSelect] exception: ") + info.ClassName + QStringLiteral(", detail: ") + info.Message,
                  TLogLevel::Info);
  }
  LayoutSelect->resize(width, height + SelectBottomMargin + LayoutButtonCancel->height());
  VertScrollBoxSelect->setGeometry(0, 0, width, height);
  LayoutButtonCancel->setGeometry(0, height + SelectBottomMargin, width, LayoutButtonCancel->height());
  PlaceSelect();
}

void TViewAuth::PlaceSelect()
{
  if (!LayoutSelect) return;
  const QWidget* area = LayoutSelect->parentWidget();
  LayoutSelect->move((area->width() - LayoutSelect->width()) / 2, (area->height() - LayoutSelect->height()) / 2);
}
