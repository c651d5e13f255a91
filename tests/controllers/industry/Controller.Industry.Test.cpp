// The industries dictionary against the stand-in: the reference of the older generation, so the
// outcome table of the shared frame is proven here once for every dictionary declared like it.
#include "controllers/industry/Controller.Industry.h"
#include "controllers/Dictionary.TestSupport.h"

#include <QtCore/QRegularExpression>

namespace ControllerIndustryTest {

class ControllerIndustry : public DictionaryTest::TDictionaryFixture
{
 protected:
  TStatusIndustryAdd* AddStatus() const
  {
    return dynamic_cast<TStatusIndustryAdd*>(Broker->LegacyMember(TBrokerLegacyMember::StatusIndustryAdd));
  }
  TRemoteData* Member(TBrokerLegacyMember AMember) const { return Broker->LegacyMember(AMember); }
  qint64 Add(const QString& ATitle, bool AVisible = true)
  {
    TIndustry industry;
    industry.SetFields({.Id = -1, .ClientSystemId = TenantId(), .Title = ATitle, .Visible = AVisible});
    StartIndustryAdd(Broker, &industry);
    return Finished(AddStatus()) ? AddStatus()->Id() : -1;
  }
};

}  // namespace ControllerIndustryTest

using namespace ControllerIndustryTest;

TEST_F(ControllerIndustry, AddUpdateCheckDeleteSendTheirRequestsAndReadTheirAnswers)
{
  ASSERT_TRUE(SignIn());
  const qint64 tenant = TenantId();
  const QString title = QStringLiteral("A&B C #1 Ритейл");
  const qint64 id = Add(title);
  ASSERT_GE(id, 0);

  TIndustry changed;
  changed.SetFields({.Id = id, .ClientSystemId = tenant, .Title = QStringLiteral("Опт"), .Visible = false});
  StartIndustryUpdate(Broker, &changed);
  EXPECT_TRUE(Finished(Member(TBrokerLegacyMember::StatusIndustryUpdate)));

  auto* check = dynamic_cast<TStatusIndustryCheck*>(Member(TBrokerLegacyMember::StatusIndustryCheck));
  StartIndustryCheck(Broker, id);
  ASSERT_TRUE(Finished(check));
  EXPECT_FALSE(check->IsUsed());

  StartIndustryDelete(Broker, id);
  EXPECT_TRUE(Finished(Member(TBrokerLegacyMember::StatusIndustryDelete)));

  const QString t = QString::number(tenant);
  const QString i = QString::number(id);
  EXPECT_EQ(Lines(QStringLiteral("/industries")),
            QStringList({QStringLiteral("POST /industries?industry[client_system_id]=") + t + QStringLiteral("&industry[name]=") +
                             title + QStringLiteral("&industry[visible]=true"),
                         QStringLiteral("PUT /industries/") + i + QStringLiteral("?industry[client_system_id]=") + t +
                             QStringLiteral("&industry[name]=Опт&industry[visible]=false"),
                         QStringLiteral("GET /industries/entity_link_check?id=") + i,
                         QStringLiteral("DELETE /industries/") + i + QStringLiteral("?id=") + i}));
  for (const QJsonObject& body : Bodies(QStringLiteral("/industries"))) EXPECT_TRUE(body.isEmpty());
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(ControllerIndustry, PagesMergeIntoTheBrokersListAndTheEmptyTenantStaysTheSessionsOwn)
{
  ASSERT_TRUE(SignIn());
  for (int n = 0; n < 3; ++n) ASSERT_GE(Add(QStringLiteral("Отрасль %1").arg(n)), 0);
  TIndustries* list = BrokerIndustries(Broker);
  ASSERT_NE(list, nullptr);
  list->Clear();
  StartIndustriesRetrieve(Broker, TenantId(), 1, 2, QString(), false, true, false, true, -1);
  ASSERT_TRUE(Finished(list));
  ASSERT_EQ(list->Count(), 2);
  const qint64 firstId = list->GetItem(0)->Id();
  TIndustry* first = list->GetItem(0);
  StartIndustriesRetrieve(Broker, TenantId(), 1, 2, QString(), false, true, false, true, -1);
  ASSERT_TRUE(Finished(list));
  EXPECT_EQ(list->Count(), 2) << "a page read again is merged, not duplicated";
  EXPECT_EQ(list->GetItem(0), first);
  StartIndustriesRetrieve(Broker, TenantId(), 2, 2, QString(), false, true, false, true, -1);
  ASSERT_TRUE(Finished(list));
  EXPECT_GT(list->Count(), 2);
  EXPECT_EQ(list->GetItem(0)->Id(), firstId);
  EXPECT_EQ(list->CurrentPage(), 2);

  // An empty tenant item is answered with the session's tenant only.
  list->Clear();
  StartIndustriesRetrieve(Broker, -1, 1, 500, QString(), false, false, false, true, -1);
  ASSERT_TRUE(Finished(list));
  ASSERT_GT(list->Count(), 0);
  for (int n = 0; n < list->Count(); ++n) EXPECT_EQ(list->GetItem(n)->ClientSystemId(), TenantId());
  EXPECT_TRUE(Lines(QStringLiteral("/industries")).last().startsWith(QStringLiteral("GET /industries?filter_client_system=&page=1")));
}

TEST_F(ControllerIndustry, ANewerRetrievalSupersedesAWaitingOneAndALaterOneStillMerges)
{
  ASSERT_TRUE(SignIn());
  QList<qint64> ids;
  for (int n = 0; n < 4; ++n) ids.append(Add(QStringLiteral("Ступень %1").arg(n)));
  ASSERT_GE(ids.first(), 0);
  TIndustries* list = BrokerIndustries(Broker);
  ASSERT_NE(list, nullptr);
  list->Clear();
  const auto retrievals = [&] { return Lines(QStringLiteral("/industries")).filter(QRegularExpression(QStringLiteral("^GET /industries\\?"))); };
  const qsizetype sent = retrievals().size();

  // A slow check keeps the worker busy while both retrievals wait in its queue.
  ASSERT_TRUE(Standin.AddFault(QJsonObject{{"path", "/industries/entity_link_check"}, {"kind", "delay"}, {"delay_ms", 300}}));
  StartIndustryCheck(Broker, ids.first());
  StartIndustriesRetrieve(Broker, TenantId(), 1, 2, QString(), false, true, false, false, -1);
  StartIndustriesRetrieve(Broker, TenantId(), 2, 2, QString(), false, true, false, false, -1);
  ASSERT_TRUE(Finished(list));
  ASSERT_EQ(list->State(), TDataState::Success);
  const QStringList gets = retrievals().mid(sent);
  ASSERT_EQ(gets.size(), 1) << "the superseded retrieval sends nothing";
  EXPECT_TRUE(gets.first().contains(QStringLiteral("&page=2&")));
  EXPECT_EQ(list->Count(), 2);
  EXPECT_EQ(list->CurrentPage(), 2);
  EXPECT_EQ(list->IndexOfById(ids.last(), false), -5) << "the older page never mixes in";

  // One that starts after the newer one ended merges as designed.
  StartIndustriesRetrieve(Broker, TenantId(), 1, 2, QString(), false, true, false, false, -1);
  ASSERT_TRUE(Finished(list));
  EXPECT_EQ(list->Count(), 4);
  EXPECT_GE(list->IndexOfById(ids.last(), false), 0);
}

TEST_F(ControllerIndustry, TheOutcomeTableAndItsSignIns)
{
  ASSERT_TRUE(SignIn());
  TIndustries* list = BrokerIndustries(Broker);
  struct TCase
  {
    const char* Name;
    QJsonObject Fault;  // on GET /industries, for every attempt the worker and its client make
    TRemoteDataState Remote;
    const char* Error;
    int SignIns;
  } cases[] = {
      {"refused 422", {{"kind", "answer"}, {"status", 422}, {"body", QJsonObject{{"success", false}}}},
       TRemoteDataState::Success, "422", 1},
      {"empty object", {{"kind", "answer"}, {"body", QJsonObject{}}}, TRemoteDataState::ParseFailed, "", 1},
      {"not json", {{"kind", "html"}}, TRemoteDataState::ParseFailed, "", 1},
      {"empty answer", {{"kind", "empty"}}, TRemoteDataState::ParseFailed, "", 1},
      {"no answer", {{"kind", "drop"}}, TRemoteDataState::ConnectFailed, "", 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SettleSignIn();
    Standin.ClearFaults();
    Standin.ClearRequestLog();
    QJsonObject fault = c.Fault;
    fault.insert(QStringLiteral("path"), QStringLiteral("/industries"));
    fault.insert(QStringLiteral("method"), QStringLiteral("GET"));
    fault.insert(QStringLiteral("times"), 10);
    ASSERT_TRUE(Standin.AddFault(fault));
    StartIndustriesRetrieve(Broker, TenantId(), 1, 10, QString(), false, false, false, true, -1);
    EXPECT_FALSE(Finished(list));
    EXPECT_EQ(list->RemoteState(), c.Remote);
    EXPECT_EQ(list->RemoteError(), QString::fromLatin1(c.Error));
    EXPECT_EQ(SettledSignInCount(c.SignIns), c.SignIns);
  }

  // The sign-up list is read before anyone is signed in: no new sign-in after its failure.
  SettleSignIn();
  Standin.ClearFaults();
  Standin.ClearRequestLog();
  ASSERT_TRUE(Standin.AddFault({{"path", "/sign_up/industries"},
                                  {"kind", "answer"},
                                  {"status", 500},
                                  {"body", QJsonObject{{"success", false}}},
                                  {"times", 1}}));
  StartIndustriesRetrieve(Broker, -1, 1, 50, QString(), false, false, false, true, 3);
  EXPECT_FALSE(Finished(list));
  EXPECT_EQ(Lines(QStringLiteral("/sign_up/industries")), QStringList({QStringLiteral("GET /sign_up/industries?page=1&count=50&country_id=3")}));
  EXPECT_EQ(SignInCount(), 0);

  // A negative id is refused here: nothing is sent, no sign-in follows.
  Standin.ClearRequestLog();
  StartIndustryDelete(Broker, -1);
  EXPECT_FALSE(Finished(Member(TBrokerLegacyMember::StatusIndustryDelete)));
  EXPECT_EQ(Member(TBrokerLegacyMember::StatusIndustryDelete)->RemoteState(), TRemoteDataState::ConnectFailed);
  EXPECT_TRUE(Lines(QStringLiteral("/industries")).isEmpty());
  EXPECT_EQ(SignInCount(), 0);

  // No service at all: the connection fails before any answer.
  Standin.Stop();
  StartIndustriesRetrieve(Broker, TenantId(), 1, 10, QString(), false, false, false, true, -1);
  EXPECT_FALSE(Finished(list));
  EXPECT_EQ(list->RemoteState(), TRemoteDataState::ConnectFailed);
  EXPECT_TRUE(list->RemoteError().isEmpty());
}

TEST_F(ControllerIndustry, TheCheckReadsTrueAndFalseInAnyFormAndNothingElse)
{
  ASSERT_TRUE(SignIn());
  auto* check = dynamic_cast<TStatusIndustryCheck*>(Member(TBrokerLegacyMember::StatusIndustryCheck));
  struct TCase
  {
    const char* Name;
    QJsonValue Success;
    int Status;
    TDataState State;
    TRemoteDataState Remote;
    bool IsUsed;
    int SignIns;
  } cases[] = {
      {"text false", QStringLiteral("FALSE"), 200, TDataState::Success, TRemoteDataState::Success, true, 0},
      {"boolean false", false, 200, TDataState::Success, TRemoteDataState::Success, true, 0},
      {"text true", QStringLiteral("True"), 200, TDataState::Success, TRemoteDataState::Success, false, 0},
      {"other text", QStringLiteral("maybe"), 200, TDataState::Failed, TRemoteDataState::ParseFailed, false, 0},
      {"false refused", false, 403, TDataState::Failed, TRemoteDataState::Success, false, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SettleSignIn();
    Standin.ClearFaults();
    Standin.ClearRequestLog();
    ASSERT_TRUE(Standin.AddFault({{"path", "/industries/entity_link_check"},
                                  {"kind", "answer"},
                                  {"status", c.Status},
                                  {"body", QJsonObject{{"success", c.Success}}},
                                  {"times", 1}}));
    check->SetIsUsed(!c.IsUsed);
    StartIndustryCheck(Broker, 901);
    WaitUntil([&] { return check->State() != TDataState::Waiting; }, 15000);
    EXPECT_EQ(check->State(), c.State);
    EXPECT_EQ(check->RemoteState(), c.Remote);
    EXPECT_EQ(check->IsUsed(), c.IsUsed) << "a start clears the previous answer";
    EXPECT_EQ(SettledSignInCount(c.SignIns), c.SignIns);
  }
}

TEST_F(ControllerIndustry, AnAnswerWithoutSessionValuesKeepsTheSession)
{
  ASSERT_TRUE(SignIn());
  TIndustries* list = BrokerIndustries(Broker);
  // A reply without the session headers (as a gateway's page or a scripted answer comes).
  ASSERT_TRUE(Standin.AddFault({{"path", "/industries"},
                                {"method", "GET"},
                                {"kind", "answer"},
                                {"body", QJsonObject{{"success", true}, {"data", QJsonArray()}}},
                                {"times", 1}}));
  StartIndustriesRetrieve(Broker, TenantId(), 1, 10, QString(), false, false, false, true, -1);
  ASSERT_TRUE(Finished(list));
  StartIndustriesRetrieve(Broker, TenantId(), 1, 10, QString(), false, false, false, true, -1);
  EXPECT_TRUE(Finished(list)) << "the next request still carries the session";
  EXPECT_GT(list->Count(), 0);
  SettleSignIn();
  EXPECT_EQ(SignInCount(), 0);
}
