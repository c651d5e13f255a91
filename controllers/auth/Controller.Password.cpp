#include "controllers/auth/Controller.Password.h"

#include "controllers/Controller.Broker.h"
#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "models/Model.User.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QUrl>

namespace ControllerPassword {

// Steers one run; never logged and never shown.
ERP_EXCEPTION(EPasswordStep, Exception)

// Every character but A-Z, a-z, 0-9 and "-", ".", "_", "~" as "%" and two hex digits per UTF-8 byte.
QString PasswordEncodeValue(const QString& AValue)
{
  return QString::fromLatin1(QUrl::toPercentEncoding(AValue));
}

}  // namespace ControllerPassword

using namespace ControllerPassword;

// =============================================================================================
// TBrokerTaskPasswordBase

TBrokerTaskPasswordBase::TBrokerTaskPasswordBase(TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
                                                 TBrokerTaskStatusPtr<TRemoteData> AStatus, const QString& AEmail,
                                                 const QString& ACode, const QString& APassword)
    : TBrokerHttpTask<TRemoteData>(AOwner, ALocale, AUrlBase, std::move(AStatus)),
      FEmail(AEmail),
      FCode(ACode),
      FPassword(APassword)
{
  CheckOwner(AOwner);
}

TBrokerTaskPasswordBase::TBrokerTaskPasswordBase(const TBrokerTaskPasswordBase& ASource)
    : TBrokerHttpTask<TRemoteData>(ASource), FEmail(ASource.FEmail), FCode(ASource.FCode), FPassword(ASource.FPassword)
{
}

TBrokerTaskPasswordBase::~TBrokerTaskPasswordBase()
{
  WipeSecretText(FCode);
  WipeSecretText(FPassword);
}

QString TBrokerTaskPasswordBase::BuildUrl() const
{
  QString url = BaseUrlOrBroker() + PathTemplate();
  url.replace(QStringLiteral("#locale"), PasswordEncodeValue(Locale()));
  url.replace(QStringLiteral("#email"), PasswordEncodeValue(FEmail));
  url.replace(QStringLiteral("#code"), PasswordEncodeValue(FCode));
  url.replace(QStringLiteral("#password"), PasswordEncodeValue(FPassword));
  return url;
}

void TBrokerTaskPasswordBase::TaskExecute()
{
  TRemoteDataState remote = TRemoteDataState::Waiting;
  QString error;
  const QString place = QStringLiteral("[") + QString::fromLatin1(ClassName());
  SetTaskState(TBrokerTaskState::Executing);
  if (IsSuperseded()) {
    SetTaskState(TBrokerTaskState::Failed);
    return;
  }
  UpdateStates(TDataState::Waiting, TRemoteDataState::Waiting, QString());
  TBrokerHttpThread* owner = nullptr;
  try {
    owner = FindOwner();
    if (!owner) throw EPasswordStep(QStringLiteral("Owner thread not exists."));
    do {
      try {
        QString url = BuildUrl();
        int status = 0;
        const QString answer = owner->Post(url, QByteArray(), true, true, QString(), status).trimmed();
        WipeSecretText(url);
        const QJsonDocument document = QJsonDocument::fromJson(answer.toUtf8());
        if (document.isObject() && !document.object().isEmpty()) {
          const QString success = SafeJsonString(document.object().value(QStringLiteral("success")));
          if (success.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
            remote = TRemoteDataState::Success;
            error.clear();
            SetTaskState(TBrokerTaskState::Success);
          } else {
            error = QString::number(status);
            if (status > 0) remote = TRemoteDataState::Success;
            SetRetryCount(-1);
          }
        }
        if (TaskState() != TBrokerTaskState::Success) throw EPasswordStep(QStringLiteral("POST failed."));
      } catch (...) {
        SetRetryCount(RetryCount() - 1);
      }
    } while (RetryCount() >= 0 && TaskState() != TBrokerTaskState::Success);
    if (TaskState() != TBrokerTaskState::Success) throw EPasswordStep(FailText());
  } catch (const EPasswordStep&) {
    SetTaskState(TBrokerTaskState::Failed);
  } catch (...) {
    SetTaskState(TBrokerTaskState::Failed);
    LogCurrentException(place + QStringLiteral(".TaskExecute.1] exception: "));
  }
  if (TaskState() != TBrokerTaskState::Success && remote == TRemoteDataState::Waiting)
    remote = TRemoteDataState::ConnectFailed;
  try {
    if (TaskState() == TBrokerTaskState::Success)
      UpdateStates(TDataState::Success, remote, QString());
    else
      UpdateStates(TDataState::Failed, remote, error);
  } catch (...) {
    LogCurrentException(place + QStringLiteral(".TaskExecute.2] exception: "));
  }
}

// =============================================================================================
// The three tasks

TBrokerTaskPasswordRestoreCodeRetrieve::TBrokerTaskPasswordRestoreCodeRetrieve(TObject* AOwner, const QString& ALocale,
                                                                               const QString& AUrlBase,
                                                                               TBrokerTaskStatusPtr<TRemoteData> AStatus,
                                                                               const QString& AEmail)
    : TBrokerTaskPasswordBase(AOwner, ALocale, AUrlBase, std::move(AStatus), AEmail, QString(), QString())
{
}

std::unique_ptr<TBrokerTask> TBrokerTaskPasswordRestoreCodeRetrieve::TaskClone() const
{
  return std::make_unique<TBrokerTaskPasswordRestoreCodeRetrieve>(*this);
}

QString TBrokerTaskPasswordRestoreCodeRetrieve::PathTemplate() const
{
  return QStringLiteral("/passwords/forgot?locale=#locale&email=#email");
}

QString TBrokerTaskPasswordRestoreCodeRetrieve::FailText() const
{
  return QStringLiteral("Retrieve a code restore failed.");
}

TBrokerTaskPasswordRestoreCodeVerify::TBrokerTaskPasswordRestoreCodeVerify(TObject* AOwner, const QString& ALocale,
                                                                           const QString& AUrlBase,
                                                                           TBrokerTaskStatusPtr<TRemoteData> AStatus,
                                                                           const QString& AEmail, const QString& ACode)
    : TBrokerTaskPasswordBase(AOwner, ALocale, AUrlBase, std::move(AStatus), AEmail, ACode, QString())
{
}

std::unique_ptr<TBrokerTask> TBrokerTaskPasswordRestoreCodeVerify::TaskClone() const
{
  return std::make_unique<TBrokerTaskPasswordRestoreCodeVerify>(*this);
}

QString TBrokerTaskPasswordRestoreCodeVerify::PathTemplate() const
{
  return QStringLiteral("/passwords/check?locale=#locale&email=#email&token=#code");
}

QString TBrokerTaskPasswordRestoreCodeVerify::FailText() const
{
  return QStringLiteral("Verify a restore code failed.");
}

TBrokerTaskPasswordChange::TBrokerTaskPasswordChange(TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
                                                     TBrokerTaskStatusPtr<TRemoteData> AStatus, const QString& AEmail,
                                                     const QString& ACode, const QString& APassword)
    : TBrokerTaskPasswordBase(AOwner, ALocale, AUrlBase, std::move(AStatus), AEmail, ACode, APassword)
{
}

std::unique_ptr<TBrokerTask> TBrokerTaskPasswordChange::TaskClone() const
{
  return std::make_unique<TBrokerTaskPasswordChange>(*this);
}

QString TBrokerTaskPasswordChange::PathTemplate() const
{
  return QStringLiteral("/passwords/reset?locale=#locale&email=#email&token=#code&password=#password");
}

QString TBrokerTaskPasswordChange::FailText() const
{
  return QStringLiteral("Reset a password failed.");
}

// =============================================================================================
// Start routines

void StartPasswordRestoreCodeRetrieve(TBroker* ABroker, const std::shared_ptr<TStatusPasswordRestoreCodeRetrieve>& AStatus,
                                      const QString& AEmail)
{
  BrokerCheckStart(ABroker, AStatus.get());
  BrokerStartHttpTask<TBrokerTaskPasswordRestoreCodeRetrieve>(ABroker, AStatus, {}, AEmail);
}

void StartPasswordRestoreCodeVerify(TBroker* ABroker, const std::shared_ptr<TStatusPasswordRestoreCodeVerify>& AStatus,
                                    const QString& AEmail, const QString& ACode)
{
  BrokerCheckStart(ABroker, AStatus.get());
  BrokerStartHttpTask<TBrokerTaskPasswordRestoreCodeVerify>(ABroker, AStatus, {}, AEmail, ACode);
}

void StartPasswordChange(TBroker* ABroker, const std::shared_ptr<TStatusPasswordChange>& AStatus, const QString& AEmail,
                         const QString& ACode, const QString& APassword)
{
  BrokerCheckStart(ABroker, AStatus.get());
  BrokerStartHttpTask<TBrokerTaskPasswordChange>(ABroker, AStatus, {}, AEmail, ACode, APassword);
}
