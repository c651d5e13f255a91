// Password restore and change against the stand-in, and the log of a whole sign-in session
// holding no secret.
#include "Auth.TestSupport.h"
#include "controllers/auth/Controller.Password.h"
#include "controllers/user/Controller.User.h"
#include "core/Core.Logging.h"
#include "support/Test.Guards.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>

using namespace AuthTest;

namespace PasswordTest {

class TPasswordTasks : public StandinBroker
{
 protected:
  bool PlantCode(const QString& AEmail, const QString& ACode)
  {
    const QJsonObject request{{"email", AEmail}, {"code", ACode}};
    return Standin.Request("POST", QStringLiteral("/__standin/restore_code"), QJsonDocument(request).toJson()).Status == 200;
  }
  QJsonArray Mails() const
  {
    return Standin.Request("GET", QStringLiteral("/__standin/mails")).Json().value(QStringLiteral("data")).toArray();
  }
};

// The value of one item of a logged query ("a=1&b=2"); the stand-in logs values decoded.
QString QueryValue(const QJsonValue& AEntry, const QString& AName)
{
  const QString query = AEntry.toObject().value(QStringLiteral("query")).toString();
  for (const QString& item : query.split(QLatin1Char('&'))) {
    const qsizetype equal = item.indexOf(QLatin1Char('='));
    if (equal > 0 && item.left(equal) == AName) return item.mid(equal + 1);
  }
  return QString();
}

}  // namespace PasswordTest

using namespace PasswordTest;

TEST_F(TPasswordTasks, ValuesThatNeedEncodingReachTheServiceExactly)
{
  const QString newPassword = QStringLiteral("p&#=w 9");
  const QString code = QStringLiteral(" 12 ");

  auto forgot = std::make_shared<TStatusPasswordRestoreCodeRetrieve>();
  StartPasswordRestoreCodeRetrieve(Broker, forgot, PlusEmail);
  ASSERT_TRUE(WaitDone(forgot));
  EXPECT_EQ(forgot->State(), TDataState::Success);
  EXPECT_EQ(forgot->RemoteState(), TRemoteDataState::Success);
  const QJsonArray asked = RequestsTo(QStringLiteral("/passwords/forgot"), QStringLiteral("POST"));
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(QueryValue(asked[0], QStringLiteral("email")), PlusEmail);
  EXPECT_EQ(QueryValue(asked[0], QStringLiteral("locale")), QStringLiteral("ru"));
  const QJsonArray mails = Mails();
  ASSERT_EQ(mails.size(), 1);
  EXPECT_EQ(mails[0].toObject().value(QStringLiteral("to")).toString(), PlusEmail);

  // A wrong code is refused with 422.
  auto check = std::make_shared<TStatusPasswordRestoreCodeVerify>();
  StartPasswordRestoreCodeVerify(Broker, check, PlusEmail, code);
  ASSERT_TRUE(WaitDone(check));
  EXPECT_EQ(check->State(), TDataState::Failed);
  EXPECT_EQ(check->RemoteState(), TRemoteDataState::Success);
  EXPECT_EQ(check->RemoteError(), QStringLiteral("422"));

  // The code with its blanks, and the password with "&", "#", "=" and a blank, arrive as given.
  ASSERT_TRUE(PlantCode(PlusEmail, code));
  StartPasswordRestoreCodeVerify(Broker, check, PlusEmail, code);
  ASSERT_TRUE(WaitDone(check));
  EXPECT_EQ(check->State(), TDataState::Success);
  auto change = std::make_shared<TStatusPasswordChange>();
  StartPasswordChange(Broker, change, PlusEmail, code, newPassword);
  ASSERT_TRUE(WaitDone(change));
  EXPECT_EQ(change->State(), TDataState::Success);
  EXPECT_EQ(SignIn(PlusEmail, newPassword), TDataState::Success);
  EXPECT_EQ(Broker->Auth()->User()->Id(), 7);
  EXPECT_EQ(SignIn(PlusEmail, PlusPassword), TDataState::Failed);
}

TEST_F(TPasswordTasks, FailuresStartNoSignInAndEachStartQueuesItsTask)
{
  ASSERT_EQ(SignIn(AdminEmail, AdminPassword), TDataState::Success);
  Standin.ClearRequestLog();
  ASSERT_TRUE(Standin.AddFault(QJsonObject{{"path", "/passwords/check"}, {"kind", "html"}, {"status", 500}}));
  auto check = std::make_shared<TStatusPasswordRestoreCodeVerify>();
  StartPasswordRestoreCodeVerify(Broker, check, AdminEmail, QStringLiteral("000000"));
  ASSERT_TRUE(WaitDone(check));
  EXPECT_EQ(check->State(), TDataState::Failed);
  EXPECT_EQ(check->RemoteState(), TRemoteDataState::ConnectFailed);  // no usable answer
  EXPECT_TRUE(check->RemoteError().isEmpty());
  StartPasswordRestoreCodeVerify(Broker, check, AdminEmail, QStringLiteral("000000"));
  ASSERT_TRUE(WaitDone(check));
  EXPECT_EQ(check->RemoteError(), QStringLiteral("422"));
  EXPECT_EQ(SignInsAfter(500), 0);

  auto first = std::make_shared<TStatusPasswordRestoreCodeRetrieve>();
  auto second = std::make_shared<TStatusPasswordRestoreCodeRetrieve>();
  StartPasswordRestoreCodeRetrieve(Broker, first, AdminEmail);
  StartPasswordRestoreCodeRetrieve(Broker, second, UserEmail);
  ASSERT_TRUE(WaitDone(first));
  ASSERT_TRUE(WaitDone(second));
  EXPECT_EQ(first->State(), TDataState::Success);
  EXPECT_EQ(second->State(), TDataState::Success);
  EXPECT_EQ(RequestsTo(QStringLiteral("/passwords/forgot")).size(), 2);
  EXPECT_THROW(StartPasswordRestoreCodeRetrieve(nullptr, first, AdminEmail), Exception);
  EXPECT_THROW(StartPasswordRestoreCodeRetrieve(Broker, nullptr, AdminEmail), Exception);
}

// Runs a whole session with every log level written to the list and to the file, then looks
// for the passwords, tokens and codes of that session in both.
TEST_F(TPasswordTasks, TheLogHoldsNoPasswordTokenOrCode)
{
  const TestGuards::TLoggerGuard log;
  TLogger::SetLogLevel(TLogLevel::Info);
  TLogger::SetIsToList(true);
  TLogger::SetIsToFile(true);
  const qint64 before = TLogger::Count();

  QStringList secrets{AdminPassword, UserPassword, PlusPassword};
  const QString code = QStringLiteral("913377");
  const QString newPassword = QStringLiteral("Zq7#new&pass");
  secrets << code << newPassword;
  const auto keepToken = [&] {
    for (const QString& value : {Broker->SessionAccessToken(), Broker->SessionClient()})
      if (!value.isEmpty() && !secrets.contains(value)) secrets << value;
  };

  ASSERT_EQ(SignIn(UserEmail, UserPassword), TDataState::Success);
  keepToken();
  ASSERT_EQ(SignIn(AdminEmail, QStringLiteral("wrong-Pw-1")), TDataState::Failed);
  secrets << QStringLiteral("wrong-Pw-1");
  ASSERT_EQ(SignIn(AdminEmail, AdminPassword), TDataState::Success);
  keepToken();
  // Failing tasks of several kinds, with their re-sign-ins.
  ASSERT_TRUE(Standin.AddFault(QJsonObject{{"path", "/users/3"}, {"kind", "malformed"}}));
  auto user = std::make_shared<TBrokerTaskStatus<TUser>>();
  StartUserRetrieveById(Broker, user, 1, 3);
  ASSERT_TRUE(WaitDone(user));
  StartUserRetrieveById(Broker, user, 1, 987654);
  ASSERT_TRUE(WaitDone(user));
  WaitUntil([&] { return Broker->Auth()->State() != TDataState::Waiting; }, 5000);
  keepToken();
  TUser changed;
  changed.SetId(3);
  changed.SetPassword(newPassword);
  changed.SetCVFileName(QStringLiteral("/nonexistent/cv.pdf"));
  ASSERT_EQ(BrokerStartUserUpdate(Broker, &changed), 0);  // the missing file fails the body
  ASSERT_TRUE(WaitDone(BrokerStatusUserUpdate(Broker)));
  // Password tasks, one refused and one that goes through.
  ASSERT_TRUE(Standin.AddFault(QJsonObject{{"path", "/passwords/reset"}, {"kind", "drop"}}));
  auto change = std::make_shared<TStatusPasswordChange>();
  StartPasswordChange(Broker, change, PlusEmail, code, newPassword);
  ASSERT_TRUE(WaitDone(change));
  ASSERT_TRUE(PlantCode(PlusEmail, code));
  StartPasswordChange(Broker, change, PlusEmail, code, newPassword);
  ASSERT_TRUE(WaitDone(change));
  EXPECT_EQ(change->State(), TDataState::Success);
  Broker->SignOut();

  QString text;
  for (const TLogMessage& message : TLogger::Logs())
    if (message.Id > before) text += message.Message + QLatin1Char('\t') + message.Value + QLatin1Char('\n');
  QDirIterator files(TLogger::LogPath(), QDir::Files);
  while (files.hasNext()) {
    QFile file(files.next());
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QByteArray bytes = file.readAll();
    text += QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
  }

  EXPECT_FALSE(text.isEmpty());  // the failures above were logged
  for (const QString& secret : secrets) EXPECT_FALSE(text.contains(secret)) << secret.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("/passwords/")));
  EXPECT_FALSE(text.contains(QStringLiteral("password=")));
}
