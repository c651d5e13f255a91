#include "controllers/auth/Controller.Auth.h"

#include "controllers/Controller.Broker.h"
#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "controllers/user/Controller.User.h"
#include "models/Model.Auth.h"
#include "models/Model.Country.h"
#include "models/Model.User.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <functional>

namespace ControllerAuth {

bool ParseObject(const QString& AText, QJsonObject& AObject)
{
  const QJsonDocument document = QJsonDocument::fromJson(AText.toUtf8());
  if (!document.isObject()) return false;
  AObject = document.object();
  return !AObject.isEmpty();
}

// ApplyAuthToBroker, done only while AIsCurrent answers true (always when it is empty).
void ApplyAuth(TObject* AThread, const TAuth* AAuth, const std::function<bool()>& AIsCurrent);

}  // namespace ControllerAuth

using namespace ControllerAuth;

// =============================================================================================
// TBrokerTaskAuth

TBrokerTaskAuth::TBrokerTaskAuth(TObject* AOwner, const QString& ALocale, const QString& ALogin, const QString& APassword)
    : TBrokerHttpTask<>(AOwner, ALocale, QString()), FLogin(ALogin), FPassword(APassword)
{
  CheckOwner(AOwner);
  if (const auto* worker = dynamic_cast<const TBrokerHttpThread*>(AOwner)) FGeneration = worker->AuthGeneration();
}

TBrokerTaskAuth::TBrokerTaskAuth(const TBrokerTaskAuth& ASource)
    : TBrokerTaskAuth(ASource.Owner(), ASource.Locale(), ASource.FLogin, ASource.FPassword)
{
  FGeneration = ASource.FGeneration;
}

bool TBrokerTaskAuth::IsSuperseded() const
{
  const auto* worker = dynamic_cast<const TBrokerHttpThread*>(Owner());
  return worker && worker->AuthGeneration() != FGeneration;
}

TBrokerTaskAuth::~TBrokerTaskAuth()
{
  WipeSecretText(FPassword);
}

std::unique_ptr<TBrokerTask> TBrokerTaskAuth::TaskClone() const
{
  return std::make_unique<TBrokerTaskAuth>(*this);
}

const void* TBrokerTaskAuth::StatusKey() const noexcept
{
  // Every sign-in reports into the broker's one Auth.
  return &typeid(TBrokerTaskAuth);
}

void TBrokerTaskAuth::TaskDropped() noexcept
{
  UpdateStates(TDataState::Failed, TRemoteDataState::ConnectFailed, QString());
}

QString TBrokerTaskAuth::BuildUrl() const
{
  return BaseUrlOrBroker() + (IsValidEmail(FLogin) ? QStringLiteral("/login/sign_in") : QStringLiteral("/auth/sign_in"));
}

void TBrokerTaskAuth::UpdateStates(TDataState AState, TRemoteDataState ARemoteState, const QString& ARemoteError) noexcept
{
  try {
    TBroker* broker = FindOwner() ? FindBroker() : nullptr;
    TAuth* auth = broker ? broker->Auth() : nullptr;
    if (!auth) return;
    TDataLock lock(auth);
    if (!lock || IsSuperseded()) return;
    auth->SetState(AState);
    auth->SetRemoteState(ARemoteState);
    auth->SetRemoteError(ARemoteError);
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBrokerTaskAuth.TaskExecute.UpdateStates] exception: "));
  }
}

void TBrokerTaskAuth::TaskExecute()
{
  TRemoteDataState remote = TRemoteDataState::Waiting;
  QString error;
  SetTaskState(TBrokerTaskState::Executing);
  UpdateStates(TDataState::Waiting, TRemoteDataState::Waiting, QString());
  TBrokerHttpThread* owner = nullptr;
  try {
    owner = FindOwner();
    if (!owner) throw ETaskAuthError(QStringLiteral("Owner thread not exists."));
    TAuth auth;
    auth.SetLogin(FLogin);
    auth.SetPassword(FPassword);
    const bool isEmail = IsValidEmail(FLogin);

    // Credentials.
    do {
      try {
        TBrokerFormFields fields;
        fields.append(qMakePair(isEmail ? QStringLiteral("email") : QStringLiteral("phone"), FLogin));
        fields.append(qMakePair(QStringLiteral("password"), FPassword));
        int status = 0;
        const QString answer = TrimText(owner->Post(BuildUrl(), fields, true, true, QString(), status));
        remote = TRemoteDataState::Answered;
        QJsonObject object;
        if (ParseObject(answer, object)) {
          const QJsonValue success = object.value(QStringLiteral("success"));
          if (!SafeJsonString(success).isEmpty()) {
            remote = TRemoteDataState::Success;
            error.clear();
            if (IsJsonTrue(success) && object.contains(QStringLiteral("data"))) {
              const QJsonValue data = object.value(QStringLiteral("data"));
              TUser user;
              if (isEmail) {
                ParseUser(data.toObject().value(QStringLiteral("selected_user")), &user);
                TUsers users;
                ParseUsers(data.toObject().value(QStringLiteral("users")), &users);
                auth.SetRegistrations(&users);
              } else {
                ParseUser(data, &user);
              }
              auth.SetUser(&user);
              if (user.Id() >= 0) SetTaskState(TBrokerTaskState::Success);
            }
          } else {
            error = QString::number(status);
            if (status > 0) remote = TRemoteDataState::Success;
            SetRetryCount(-1);
          }
        }
        if (TaskState() != TBrokerTaskState::Success) throw ETaskAuthError(QStringLiteral("POST failed."));
      } catch (...) {
        SetRetryCount(RetryCount() - 1);
      }
    } while (RetryCount() >= 0 && TaskState() != TBrokerTaskState::Success);
    if (TaskState() != TBrokerTaskState::Success) throw ETaskAuthError(QStringLiteral("Authorization failed."));

    // The current user's client system.
    SetTaskState(TBrokerTaskState::Executing);
    try {
      int status = 0;
      const QString answer = TrimText(owner->Get(BaseUrlOrBroker() + QStringLiteral("/current_user"), true, true,
                                                   QString(), status));
      remote = TRemoteDataState::Answered;
      QJsonObject object;
      if (ParseObject(answer, object)) {
        if (IsJsonTrue(object.value(QStringLiteral("success")))) {
          // Without the current user the session could belong to another login than the one
          // stored: such an answer is no usable answer (remote state stays Answered).
          const QJsonValue data = object.value(QStringLiteral("data"));
          if (data.isObject()) {
            remote = TRemoteDataState::Success;
            error.clear();
            const QJsonValue clientSystem = data.toObject().value(QStringLiteral("client_system"));
            if (clientSystem.isObject()) {
              const QJsonValue country = clientSystem.toObject().value(QStringLiteral("country"));
              TCountry found;
              found.SetId(RetrieveEntityId(country, QStringLiteral("id")));
              found.SetCode(RetrieveEntityTitle(country, QStringLiteral("code")));
              found.SetTitle(RetrieveEntityTitle(country, QStringLiteral("name_ru")));
              auth.SetCountry(&found);
              auth.User()->SetTimePlanId(SafeJsonInteger(clientSystem.toObject().value(QStringLiteral("time_plan_id")), qint64(-1)));
            }
            ControllerAuth::ApplyAuth(owner, &auth, [this] { return !IsSuperseded(); });
            SetTaskState(TBrokerTaskState::Success);
          }
        } else {
          error = QString::number(status);
          if (status > 0) remote = TRemoteDataState::Success;
          SetRetryCount(-1);
        }
      }
      if (TaskState() != TBrokerTaskState::Success) throw ETaskAuthError(QStringLiteral("GET failed."));
    } catch (const ETaskAuthError&) {
    } catch (...) {
      LogCurrentException(QStringLiteral("[TBrokerTaskAuth.TaskExecute.1] exception: "));
    }
    if (TaskState() != TBrokerTaskState::Success) throw ETaskAuthError(QStringLiteral("Retrieve the entity failed."));
  } catch (const ETaskAuthError&) {
    SetTaskState(TBrokerTaskState::Failed);
  } catch (...) {
    SetTaskState(TBrokerTaskState::Failed);
    LogCurrentException(QStringLiteral("[TBrokerTaskAuth.TaskExecute.2] exception: "));
  }
  if (TaskState() != TBrokerTaskState::Success) {
    if (remote == TRemoteDataState::Waiting)
      remote = TRemoteDataState::ConnectFailed;
    else if (remote == TRemoteDataState::Answered)
      remote = TRemoteDataState::ParseFailed;
  }
  try {
    if (!owner) owner = FindOwner();
    if (!owner) return;
    if (TaskState() == TBrokerTaskState::Success) {
      UpdateStates(TDataState::Success, remote, QString());
    } else {
      if (TBroker* broker = FindBroker()) broker->ChangeSessionAuth(QString(), QString(), QString());
      UpdateStates(TDataState::Failed, remote, error);
    }
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBrokerTaskAuth.TaskExecute.3] exception: "));
  }
}

void ApplyAuthToBroker(TObject* AThread, const TAuth* AAuth)
{
  ControllerAuth::ApplyAuth(AThread, AAuth, nullptr);
}

void ControllerAuth::ApplyAuth(TObject* AThread, const TAuth* AAuth, const std::function<bool()>& AIsCurrent)
{
  auto* worker = dynamic_cast<TBrokerHttpThread*>(AThread);
  if (!worker || !AAuth) return;
  TBroker* broker = worker->Broker();
  TAuth* auth = broker ? broker->Auth() : nullptr;
  if (!auth) return;
  if (AIsCurrent && !AIsCurrent()) return;
  const TUser* user = AAuth->User();
  // The session's language is the new user's before the sign-in reads as done: whoever waits for
  // that state and then asks for something must not be answered in the previous user's language.
  broker->SetLocale(user->LocaleId());
  {
    TDataLock lock(auth);
    // Checked again under the lock, which a newer start's Waiting also takes.
    if (!lock || (AIsCurrent && !AIsCurrent())) return;
    auth->Assign(AAuth);
    auth->SetState(TDataState::Success);
    auth->SetRemoteState(TRemoteDataState::Success);
    auth->SetRemoteError(QString());
  }
  const QString photo = user->PhotoUrl();
  if (!photo.isEmpty()) broker->StartDownloadFile(photo);
  const QString preview = user->PreviewPhotoUrl();
  if (!preview.isEmpty()) broker->StartDownloadFile(preview);
}

// =============================================================================================
// Account selection

std::unique_ptr<TBrokerTask> TBrokerTaskAuthSelect::TaskClone() const
{
  return std::make_unique<TBrokerTaskAuthSelect>(*this);
}

QString TBrokerTaskAuthSelect::BuildUrl() const
{
  QString path = QStringLiteral("/login/select_user_account?#locale#&#id#");
  path.replace(QStringLiteral("#id#"), QStringLiteral("selected_user_id=") + QString::number(Id()));
  return BaseUrlOrBroker() + ExpandPath(path);
}

QString TBrokerTaskAuthSelect::FailText() const
{
  return QStringLiteral("Select auth failed.");
}

void StartAuthSelect(TBroker* ABroker, const TBrokerTaskStatusPtr<TRemoteData>& AStatus, qint64 AId)
{
  BrokerCheckStart(ABroker, AStatus.get());
  if (AId < 0) throw Exception(QStringLiteral("Empty user id"));
  BrokerStartHttpTask<TBrokerTaskAuthSelect>(ABroker, AStatus, {}, AId);
}
