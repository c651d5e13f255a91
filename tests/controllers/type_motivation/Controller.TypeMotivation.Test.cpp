// Motivation types against the stand-in: the operations send their exact requests, the settings
// written come back nested in the type, the two-part update succeeds only when every part asked
// for was accepted, and starts without an id are refused before anything is sent.
#include "controllers/type_motivation/Controller.TypeMotivation.h"
#include "models/Model.User.h"  // before the fixture, which reads the signed-in user
#include "controllers/Dictionary.TestSupport.h"

#include <functional>
#include <gtest/gtest.h>

namespace ControllerTypeMotivationTest {

class TypeMotivationTasks : public DictionaryTest::TDictionaryFixture
{
 protected:
  QString Loc() const
  {
    return QStringLiteral("locale=") + (Broker->Locale().isEmpty() ? QStringLiteral("ru") : Broker->Locale());
  }
  QString Tenant() const { return QString::number(TenantId()); }
  // Every request to either resource, oldest first.
  QStringList Requests() const { return Lines(QStringLiteral("/type_motivations")) + Lines(QStringLiteral("/setup_motivations")); }
  // A new motivation type of the signed-in tenant, stored through the add task.
  qint64 AddType(const QString& ATitle)
  {
    TTypeMotivation item;
    item.SetFields({.Id = -1, .ClientSystemId = TenantId(), .Title = ATitle, .Visible = true});
    const auto status = std::make_shared<TTypeMotivationStatus>();
    EXPECT_EQ(StartTypeMotivationAdd(Broker, status, &item), 0);
    EXPECT_TRUE(Finished(status.get())) << status->RemoteError().toStdString();
    return status->Entity()->Id();
  }
  bool Refuse(const char* APath, const char* AMethod)
  {
    return Standin.AddFault({{QStringLiteral("path"), QLatin1String(APath)},
                             {QStringLiteral("method"), QLatin1String(AMethod)},
                             {QStringLiteral("kind"), QStringLiteral("answer")},
                             {QStringLiteral("status"), 422},
                             {QStringLiteral("body"), QJsonObject{{QStringLiteral("success"), false}}}});
  }
};

}  // namespace ControllerTypeMotivationTest

using namespace ControllerTypeMotivationTest;

TEST_F(TypeMotivationTasks, EveryOperationSendsItsRequestAndTheSettingsComeBackNested)
{
  ASSERT_TRUE(SignIn());
  const QString title = QStringLiteral("Премия & #1 Проекты");
  const qint64 id = AddType(title);
  ASSERT_GE(id, 0);
  const QString ids = QString::number(id);

  // The settings part alone: no settings record yet, so it is created.
  TTypeMotivation item;
  item.SetFields({.Id = id, .ClientSystemId = TenantId(), .Title = title, .Visible = true});
  item.SetTM1IsFixedPercent(true);
  item.SetTM1Percent(12.5);
  item.SetTM8_30Percents(70);
  item.SetIsAnnualKPI(true);
  item.Structures()->Add(4, QStringLiteral("Отдел продаж"));
  const auto status = std::make_shared<TTypeMotivationStatus>();
  ASSERT_EQ(StartTypeMotivationUpdate(Broker, status, &item, false, true), 0);
  ASSERT_TRUE(Finished(status.get())) << status->RemoteError().toStdString();
  const qint64 extendedId = status->Entity()->ExtendedId();
  ASSERT_GE(extendedId, 0) << "the answer is the type with its new settings nested";

  // Read back: every setting as written.
  TTypeMotivation key;
  key.SetFields({.Id = id, .ClientSystemId = TenantId()});
  ASSERT_EQ(StartTypeMotivationRetrieve(Broker, status, &key), 0);
  ASSERT_TRUE(Finished(status.get()));
  TTypeMotivationFields expected = item.Snapshot();
  expected.ExtendedId = extendedId;
  EXPECT_TRUE(status->Entity()->Snapshot() == expected);
  ASSERT_EQ(status->Entity()->Structures()->Count(), 1);
  EXPECT_EQ(status->Entity()->Structures()->GetItem(0)->Title(), QStringLiteral("Отдел продаж"));

  // Both parts: the primary record, then the settings record by its id.
  TTypeMotivation changed;
  ASSERT_EQ(changed.Assign(status->Entity()), 0);
  changed.SetTitle(title + QStringLiteral(" 2"));
  changed.SetTM1Percent(7);
  ASSERT_EQ(StartTypeMotivationUpdate(Broker, status, &changed, true, true), 0);
  ASSERT_TRUE(Finished(status.get()));
  EXPECT_EQ(status->Entity()->Title(), title + QStringLiteral(" 2"));
  EXPECT_EQ(status->Entity()->TM1Percent(), 7);
  EXPECT_EQ(status->Entity()->ExtendedId(), extendedId);

  TFilterTypeMotivations filter;
  filter.SetClientSystemId(TenantId());
  filter.SetTitle(QStringLiteral(" ") + title + QStringLiteral(" "));
  filter.SetIsSortByTitle(true);
  const auto list = std::make_shared<TTypeMotivationsStatus>();
  ASSERT_EQ(StartTypeMotivationsRetrieve(Broker, list, &filter), 0);
  ASSERT_TRUE(Finished(list.get()));
  ASSERT_EQ(list->Entity()->Count(), 1);
  EXPECT_EQ(list->Entity()->GetItem(0)->TM1Percent(), 7);
  EXPECT_EQ(list->Entity()->TotalPages(), 1);

  ASSERT_EQ(StartTypeMotivationDelete(Broker, status, &changed), 0);
  ASSERT_TRUE(Finished(status.get()));

  const QString ext = QString::number(extendedId);
  const QString tenant = Tenant();
  EXPECT_EQ(Lines(QStringLiteral("/type_motivations")),
            (QStringList{QStringLiteral("POST /type_motivations?") + Loc(),
                         QStringLiteral("GET /type_motivations/") + ids + u'?' + Loc() + QStringLiteral("&client_system_id=") + tenant,
                         QStringLiteral("PUT /type_motivations/") + ids + u'?' + Loc() + QStringLiteral("&filter_client_system=") + tenant,
                         QStringLiteral("GET /type_motivations?") + Loc() + QStringLiteral("&filter_client_system=") + tenant +
                             QStringLiteral("&page=1&count=50&filter_name=") + title + QStringLiteral("&order_by=name&sort_direction=DESC"),
                         QStringLiteral("DELETE /type_motivations/") + ids + u'?' + Loc() + QStringLiteral("&client_system_id=") + tenant}))
      << Lines(QStringLiteral("/type_motivations")).join(u'\n').toStdString();
  EXPECT_EQ(Lines(QStringLiteral("/setup_motivations")),
            (QStringList{QStringLiteral("POST /setup_motivations?") + Loc() + QStringLiteral("&filter_client_system=") + tenant,
                         QStringLiteral("PUT /setup_motivations/") + ext + u'?' + Loc() + QStringLiteral("&filter_client_system=") + tenant}));
  const QList<QJsonObject> bodies = Bodies(QStringLiteral("/type_motivations"));
  ASSERT_EQ(bodies.size(), 5);
  EXPECT_EQ(bodies[0], (QJsonObject{{QStringLiteral("type_motivation"),
                                      QJsonObject{{QStringLiteral("client_system_id"), TenantId()},
                                                  {QStringLiteral("name"), title},
                                                  {QStringLiteral("visible"), true}}}}));
  EXPECT_EQ(bodies[2], QJsonDocument::fromJson(MakeTypeMotivationBody(changed)).object());
  const QList<QJsonObject> setups = Bodies(QStringLiteral("/setup_motivations"));
  ASSERT_EQ(setups.size(), 2);
  EXPECT_EQ(setups[0], QJsonDocument::fromJson(MakeTypeMotivationExtendedBody(item)).object());
  EXPECT_EQ(setups[1], QJsonDocument::fromJson(MakeTypeMotivationExtendedBody(changed)).object());
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(TypeMotivationTasks, TheDemoTypeComesWithTheSettingsItWasSeededWith)
{
  ASSERT_TRUE(SignIn());
  TTypeMotivation key;
  key.SetFields({.Id = 1, .ClientSystemId = TenantId()});
  const auto status = std::make_shared<TTypeMotivationStatus>();
  ASSERT_EQ(StartTypeMotivationRetrieve(Broker, status, &key), 0);
  ASSERT_TRUE(Finished(status.get())) << status->RemoteError().toStdString();
  const TTypeMotivation& seeded = *status->Entity();
  EXPECT_EQ(seeded.Title(), QStringLiteral("Менеджеры проектов"));
  EXPECT_EQ(seeded.ExtendedId(), 1);
  EXPECT_EQ(seeded.Structures()->Count(), 1);
  EXPECT_TRUE(seeded.IsMonthlyKPI());
  EXPECT_TRUE(seeded.IsDeadline());
  EXPECT_TRUE(seeded.TM1IsFixedPercent());
  EXPECT_EQ(seeded.TM1Percent(), 5);
  EXPECT_TRUE(seeded.TM1IsSatisfaction());
  EXPECT_EQ(seeded.TM13Percent(), 2.5);
  EXPECT_EQ(seeded.TM8_10Percents(), 10);
  EXPECT_EQ(seeded.TM9_1Month(), 90);
}

TEST_F(TypeMotivationTasks, AnUpdateSucceedsOnlyWhenEveryPartAskedForIsAccepted)
{
  ASSERT_TRUE(SignIn());
  const qint64 id = AddType(QStringLiteral("Две части"));
  ASSERT_GE(id, 0);
  const QString put = QStringLiteral("PUT /type_motivations/") + QString::number(id) + u'?' + Loc() +
                      QStringLiteral("&filter_client_system=") + Tenant();
  const QString post = QStringLiteral("POST /setup_motivations?") + Loc() + QStringLiteral("&filter_client_system=") + Tenant();
  const QString putSetup = QStringLiteral("PUT /setup_motivations/999?") + Loc() + QStringLiteral("&filter_client_system=") + Tenant();
  const struct
  {
    const char* Name;
    bool IsPrimary;
    bool IsSetup;
    qint64 ExtendedId;
    const char* RefusedPath;  // nullptr: nothing refused
    const char* RefusedMethod;
    QStringList Requests;
    TDataState State;
    const char* Error;
  } cases[] = {
      {"primary only", true, false, -1, nullptr, "", {put}, TDataState::Success, ""},
      {"primary only, refused", true, false, -1, "/type_motivations/*", "PUT", {put}, TDataState::Failed, "422"},
      {"settings only, new record", false, true, -1, "/setup_motivations", "POST", {post}, TDataState::Failed, "422"},
      {"settings only, by its id", false, true, 999, "/setup_motivations/*", "PUT", {putSetup}, TDataState::Failed, "422"},
      {"both, primary refused", true, true, -1, "/type_motivations/*", "PUT", {put}, TDataState::Failed, "422"},
      {"both, settings refused", true, true, -1, "/setup_motivations", "POST", {put, post}, TDataState::Failed, "422"},
      {"both", true, true, -1, nullptr, "", {put, post}, TDataState::Success, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    SettleSignIn();
    Standin.ClearFaults();
    if (c.RefusedPath) {
      ASSERT_TRUE(Refuse(c.RefusedPath, c.RefusedMethod));
    }
    Standin.ClearRequestLog();
    TTypeMotivation item;
    item.SetFields({.Id = id, .ClientSystemId = TenantId(), .Title = QStringLiteral("Две части"), .Visible = true,
                    .ExtendedId = c.ExtendedId});
    const auto status = std::make_shared<TTypeMotivationStatus>();
    ASSERT_EQ(StartTypeMotivationUpdate(Broker, status, &item, c.IsPrimary, c.IsSetup), 0);
    WaitUntil([&] { return status->State() != TDataState::Waiting; }, 15000);
    EXPECT_EQ(status->State(), c.State);
    EXPECT_EQ(status->RemoteState(), TRemoteDataState::Success);
    EXPECT_EQ(status->RemoteError(), QString::fromLatin1(c.Error));
    EXPECT_EQ(Requests(), c.Requests);
    if (c.State == TDataState::Success) {
      EXPECT_EQ(status->Entity()->Id(), id);
      EXPECT_EQ(status->Entity()->ExtendedId() >= 0, c.IsSetup);
    } else {
      EXPECT_EQ(status->Entity()->Id(), -1) << "a failed update leaves no half result";
    }
    const int signIns = c.State == TDataState::Failed ? 1 : 0;
    EXPECT_EQ(SettledSignInCount(signIns), signIns) << "one new sign-in after a refusal";
  }
}

TEST_F(TypeMotivationTasks, StartsWithoutAnIdOrAPartAreRefusedBeforeAnythingIsSent)
{
  ASSERT_TRUE(SignIn());
  TTypeMotivation unstored;
  unstored.SetClientSystemId(TenantId());
  TTypeMotivation stored;
  stored.SetFields({.Id = 1, .ClientSystemId = TenantId()});
  const auto status = std::make_shared<TTypeMotivationStatus>();
  const std::function<int()> starts[] = {
      [&] { return StartTypeMotivationDelete(Broker, status, &unstored); },
      [&] { return StartTypeMotivationRetrieve(Broker, status, &unstored); },
      [&] { return StartTypeMotivationUpdate(Broker, status, &unstored, true, false); },
      [&] { return StartTypeMotivationUpdate(Broker, status, &unstored, false, true); },
      [&] { return StartTypeMotivationUpdate(Broker, status, &stored, false, false); },
  };
  for (const auto& start : starts) {
    status->SetState(TDataState::Success);
    ASSERT_EQ(start(), -5);
    EXPECT_EQ(status->State(), TDataState::Failed);
    EXPECT_EQ(status->RemoteState(), TRemoteDataState::ConnectFailed);
  }
  EXPECT_THROW(StartTypeMotivationUpdate(Broker, status, nullptr, true, true), Exception);
  EXPECT_THROW(StartTypeMotivationsRetrieve(Broker, std::make_shared<TTypeMotivationsStatus>(), nullptr), Exception);
  EXPECT_TRUE(Requests().isEmpty());
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(TypeMotivationTasks, AListPageMergesByIdAndFailuresEndInTheirStates)
{
  ASSERT_TRUE(SignIn());
  const struct
  {
    const char* Kind;
    const char* Body;
    TDataState State;
    TRemoteDataState Remote;
    QList<qint64> Ids;
    int SignIns;
  } cases[] = {
      {"answer", R"({"success":true,"data":[{"id":5,"name":"A"},{"name":"без id"},{"id":6},{"id":5,"name":"B"}]})",
       TDataState::Success, TRemoteDataState::Success, {5, 6}, 0},
      {"answer", R"({"success":true,"data":[]})", TDataState::Success, TRemoteDataState::Success, {}, 0},
      {"answer", R"({"success":true})", TDataState::Success, TRemoteDataState::Success, {}, 0},
      {"answer", R"({})", TDataState::Failed, TRemoteDataState::ParseFailed, {}, 1},
      {"malformed", nullptr, TDataState::Failed, TRemoteDataState::ParseFailed, {}, 1},
      {"drop", nullptr, TDataState::Failed, TRemoteDataState::ConnectFailed, {}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Body ? c.Body : c.Kind);
    SettleSignIn();
    Standin.ClearFaults();
    QJsonObject fault{{QStringLiteral("path"), QStringLiteral("/type_motivations")},
                      {QStringLiteral("kind"), QLatin1String(c.Kind)},
                      {QStringLiteral("times"), 8}};
    if (c.Body) fault.insert(QStringLiteral("body"), QJsonDocument::fromJson(c.Body).object());
    ASSERT_TRUE(Standin.AddFault(fault));
    Standin.ClearRequestLog();
    const auto list = std::make_shared<TTypeMotivationsStatus>();
    TFilterTypeMotivations filter;
    ASSERT_EQ(StartTypeMotivationsRetrieve(Broker, list, &filter), 0);
    WaitUntil([&] { return list->State() != TDataState::Waiting; }, 15000);
    EXPECT_EQ(list->State(), c.State);
    EXPECT_EQ(list->RemoteState(), c.Remote);
    QList<qint64> ids;
    for (int i = 0; i < list->Entity()->Count(); ++i) ids << list->Entity()->GetItem(i)->Id();
    EXPECT_EQ(ids, c.Ids);
    if (!ids.isEmpty()) {
      EXPECT_EQ(list->Entity()->GetItem(0)->Title(), QStringLiteral("B")) << "first place, last values";
    } else {
      EXPECT_EQ(list->Entity()->TotalPages(), 0);
    }
    EXPECT_EQ(SettledSignInCount(c.SignIns), c.SignIns);
  }
}
