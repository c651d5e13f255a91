// The sign-in screen: e-mail login and password, the choice among the accounts of one login, the
// signed-in user's role, then the home screen. It remembers the login in its settings and the
// password in the system keyring only; a password the service refuses is forgotten.
#pragma once

#include "controllers/Controller.Broker.Http.h"
#include "views/welcome/View.Base.Welcome.h"

#include <QtCore/QList>
#include <QtCore/QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class TRole;

class TViewAuth : public TViewBaseWelcome
{
  Q_OBJECT

 public:
  TViewAuth(QWidget* AParent, TBroker* ABroker);
  ~TViewAuth() override;

  // ---- overrides of the base
  QString GetConfig() override;
  void SetConfig(const QString& AValue) override;
  void AfterSwitchToView() override;
  void ApplyDefaultValues() override;
  void BeforeSwitchToView() override;
  void DisableClicks() override;
  void EnableClicks() override;
  void InitializeView() override;
  using TViewBaseWelcome::MakeError;
  void MakeError(const QString& AErrorCodes) override;
  void ResizeView() override;
  void ScreenTasks(RViewBase& ANewView) override;
  void ViewKeyDown(int& AKey, QChar& AKeyChar, Qt::KeyboardModifiers AShift) override;

  // The login with blanks and control characters trimmed at both ends; the password as typed.
  QString Login() const;
  void SetLogin(const QString& AValue);
  QString Password() const;
  void SetPassword(const QString& AValue);

  // ---- handlers
  void EditChange();
  void EditPasswordTyping();
  // ASender is the button (a click or Enter) or nullptr (the repeat after an account choice).
  void ButtonAuthClick(QObject* ASender);
  void ButtonPasswordMouseDown();
  void ButtonCancelClick();
  void ButtonSelectClick(QObject* ASender);
  void LabelPasswordRestoreCodeClick();
  void LabelCreateERPClick();

  // ---- account cards and results
  void MakeSelect();
  void ClearSelect();
  void ResizeSelect();
  void WaitAuth();
  void WaitAuthSelect();
  void WaitUserRoleRetrieve(RViewBase& ANewView);
  // The account cards now shown, in creation order.
  const QList<QToolButton*>& SelectButtons() const { return FSelectButtons; }

  // The controls, named as their objectName.
  QLabel* LabelTitle = nullptr;
  QWidget* LayoutLogin = nullptr;
  QLineEdit* EditLogin = nullptr;
  QWidget* LayoutPassword = nullptr;
  QLineEdit* EditPassword = nullptr;
  QToolButton* ButtonPassword = nullptr;
  QWidget* LayoutButtonAuth = nullptr;
  QPushButton* ButtonAuth = nullptr;
  QLabel* LabelPasswordRestoreCode = nullptr;
  QLabel* LabelCreateERP = nullptr;
  QLabel* LabelError = nullptr;
  QWidget* LayoutSelect = nullptr;
  QScrollArea* VertScrollBoxSelect = nullptr;
  QWidget* LayoutButtonCancel = nullptr;
  QPushButton* ButtonCancel = nullptr;

 protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  QString LogPrefix(const char* AMethod) const;
  void PlaceSelect();
  void UpdateLinks();
  void LoadCardPhotos();
  // The keyring steps: fill a remembered password, remember a good one, forget a refused one.
  void StartPasswordRead(const QString& ALogin);
  void ApplyRememberedPassword(const QString& ALogin, quint64 AGeneration, const QString& APassword);
  void RememberPassword(const QString& ALogin, const QString& APassword);
  void ForgetPassword(const QString& ALogin);
  void SetPasswordQuietly(const QString& AValue);

  TBrokerTaskStatusPtr<TRemoteData> FStatusAuthSelect;
  std::shared_ptr<TBrokerTaskStatus<TRole>> FStatusUserRoleRetrieve;
  QList<QToolButton*> FSelectButtons;
  QWidget* FSelectContent = nullptr;
  // The login being signed in with (what a refusal forgets).
  QString FAttemptLogin;
  // The login whose password the keyring filled in; empty when the field holds a typed one.
  QString FFilledLogin;
  // The login of the settings, whose password the keyring holds.
  QString FRememberedLogin;
  // Grows with every edit, so a late keyring answer never overwrites what the user typed.
  quint64 FEditGeneration = 0;
  bool FIsPasswordTypingAttached = true;
};
