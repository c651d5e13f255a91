// Departments against the stand-in: every operation's request as the service sees it, the list
// query's items, and, for the three type dictionaries of the cards (departments, invoice and
// freelancer types) alike, how an answer ends: a refusal, an unreadable answer, a dropped
// connection, and a text "true" where departments want the JSON value.
#include "controllers/department/Controller.Department.h"
#include "controllers/type_freelancer/Controller.TypeFreelancer.h"
#include "controllers/type_invoice/Controller.TypeInvoice.h"
#include "models/Model.User.h"  // before the fixture, which reads the signed-in user
#include "controllers/Dictionary.TestSupport.h"

#include <functional>
#include <gtest/gtest.h>

namespace ControllerDepartmentTest {

class DepartmentTasks : public DictionaryTest::TDictionaryFixture
{
 protected:
  QString Loc() const { return QStringLiteral("locale=") + (Broker->Locale().isEmpty() ? QStringLiteral("ru") : Broker->Locale()); }
  static QJsonObject Wrapped(const QJsonObject& AItem) { return {{QStringLiteral("department"), AItem}}; }
  QString Outcome(const TRemoteData* AObject)
  {
    WaitUntil([&] { return AObject->State() != TDataState::Waiting; }, 15000);
    return QStringLiteral("%1/%2/%3").arg(int(AObject->State())).arg(int(AObject->RemoteState())).arg(AObject->RemoteError());
  }
  static QString Expected(TDataState AState, TRemoteDataState ARemote, const char* AError)
  {
    return QStringLiteral("%1/%2/%3").arg(int(AState)).arg(int(ARemote)).arg(QString::fromLatin1(AError));
  }
};

}  // namespace ControllerDepartmentTest

using namespace ControllerDepartmentTest;

TEST_F(DepartmentTasks, AddUpdateRetrieveDeleteSendTheirRequestsAndFillTheStatus)
{
  ASSERT_TRUE(SignIn());
  const QString title = QStringLiteral("R&D #1 Склад");
  const QString tenant = QString::number(TenantId());

  TDepartment item;
  item.SetFields({.Id = -1, .ClientSystemId = TenantId(), .Title = title, .Visible = true});
  const auto status = std::make_shared<TDepartmentStatus>();
  ASSERT_EQ(StartDepartmentAdd(Broker, status, &item, QStringLiteral("#ClientSystemId#|#Title#|#Visible#")), 0);
  ASSERT_TRUE(Finished(status.get())) << status->RemoteError().toStdString();
  const qint64 id = status->Entity()->Id();
  ASSERT_GE(id, 0);
  EXPECT_EQ(status->Entity()->Title(), title);
  EXPECT_TRUE(status->Entity()->Visible());

  TDepartment hidden;
  ASSERT_EQ(hidden.Assign(status->Entity()), 0);
  hidden.SetVisible(false);
  hidden.SetTitle(QStringLiteral("not sent"));
  ASSERT_EQ(StartDepartmentUpdate(Broker, status, &hidden, QStringLiteral("#Visible#")), 0);
  EXPECT_EQ(status->Entity()->Id(), -1) << "a start clears the previous result";
  ASSERT_TRUE(Finished(status.get()));
  EXPECT_FALSE(status->Entity()->Visible());
  EXPECT_EQ(status->Entity()->Title(), title);

  TFilterDepartments filter;
  filter.SetClientSystemId(TenantId());
  filter.SetTitle(QStringLiteral(" \t") + title + QStringLiteral(" "));
  const auto list = std::make_shared<TDepartmentsStatus>();
  ASSERT_EQ(StartDepartmentsRetrieve(Broker, list, &filter), 0);
  ASSERT_TRUE(Finished(list.get()));
  ASSERT_EQ(list->Entity()->Count(), 1);
  EXPECT_EQ(list->Entity()->GetItem(0)->Id(), id);
  EXPECT_EQ(list->Entity()->TotalPages(), 1);

  ASSERT_EQ(StartDepartmentDelete(Broker, status, &hidden), 0);
  ASSERT_TRUE(Finished(status.get()));
  ASSERT_EQ(StartDepartmentsRetrieve(Broker, list, &filter), 0);
  ASSERT_TRUE(Finished(list.get()));
  EXPECT_EQ(list->Entity()->Count(), 0);
  EXPECT_EQ(list->Entity()->TotalPages(), 0) << "an empty page has no paging";

  const QString ids = QString::number(id);
  const QString retrieve = QStringLiteral("GET /departments?") + Loc() + QStringLiteral("&filter_client_system=") + tenant +
                           QStringLiteral("&page=1&count=50&filter_name=") + title + QStringLiteral("&order_by=name&sort_direction=ASC");
  EXPECT_EQ(Lines(QStringLiteral("/departments")),
            (QStringList{QStringLiteral("POST /departments?") + Loc(),
                         QStringLiteral("PUT /departments/") + ids + u'?' + Loc(), retrieve,
                         QStringLiteral("DELETE /departments/") + ids + u'?' + Loc() + QStringLiteral("&id=") + ids +
                             QStringLiteral("&client_system_id=") + tenant,
                         retrieve}));
  const QList<QJsonObject> bodies = Bodies(QStringLiteral("/departments"));
  ASSERT_EQ(bodies.size(), 5);
  EXPECT_EQ(bodies[0], Wrapped({{QStringLiteral("client_system_id"), TenantId()}, {QStringLiteral("name"), title},
                                {QStringLiteral("visible"), true}}));
  EXPECT_EQ(bodies[1], Wrapped({{QStringLiteral("visible"), false}}));
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(DepartmentTasks, TheListQueryFollowsTheFilterAndADeleteWithoutTenantNamesNone)
{
  ASSERT_TRUE(SignIn());
  const struct
  {
    const char* Name;
    std::function<void(TFilterDepartments&)> Change;
    const char* Query;
  } cases[] = {
      {"no tenant", [](TFilterDepartments&) {}, "&page=1&count=50&order_by=name&sort_direction=ASC"},
      {"all pages", [](TFilterDepartments& F) { F.SetIsPages(false); }, "&skip_pagination=true&order_by=name&sort_direction=ASC"},
      {"unsorted", [](TFilterDepartments& F) { F.SetIsSortByTitle(false); }, "&page=1&count=50"},
      {"visible, descending",
       [](TFilterDepartments& F) {
         F.SetVisible(true);
         F.SetIsSortAsc(false);
         F.SetResponse(TFilterResponseDepartments::List);
       },
       "&page=1&count=50&filter_visible=true&order_by=name&sort_direction=DESC"},
      {"blank title", [](TFilterDepartments& F) { F.SetTitle(QStringLiteral(" \t ")); }, "&page=1&count=50&order_by=name&sort_direction=ASC"},
  };
  const auto list = std::make_shared<TDepartmentsStatus>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Standin.ClearRequestLog();
    TFilterDepartments filter;
    c.Change(filter);
    ASSERT_EQ(StartDepartmentsRetrieve(Broker, list, &filter), 0);
    ASSERT_TRUE(Finished(list.get()));
    EXPECT_EQ(Lines(QStringLiteral("/departments")),
              QStringList{QStringLiteral("GET /departments?") + Loc() + QString::fromLatin1(c.Query)});
  }
  ASSERT_GT(list->Entity()->Count(), 0) << "the seed has departments";

  // A seeded department, deleted without its tenant: the item is left out.
  TDepartment seeded;
  ASSERT_EQ(seeded.Assign(list->Entity()->GetItem(0)), 0);
  seeded.SetClientSystemId(-1);
  Standin.ClearRequestLog();
  const auto status = std::make_shared<TDepartmentStatus>();
  ASSERT_EQ(StartDepartmentDelete(Broker, status, &seeded), 0);
  Finished(status.get());
  const QString ids = QString::number(seeded.Id());
  EXPECT_EQ(Lines(QStringLiteral("/departments")),
            QStringList{QStringLiteral("DELETE /departments/") + ids + u'?' + Loc() + QStringLiteral("&id=") + ids});
}

TEST_F(DepartmentTasks, UnstoredItemsAreRefusedBeforeAnythingIsSent)
{
  ASSERT_TRUE(SignIn());
  const auto department = std::make_shared<TDepartmentStatus>();
  const auto invoice = std::make_shared<TTypeInvoiceStatus>();
  const auto freelancer = std::make_shared<TTypeFreelancerStatus>();
  const TDepartment d;
  const TTypeInvoice i;
  const TTypeFreelancer f;
  const struct
  {
    const char* Name;
    std::function<int()> Start;
    const TRemoteData* Status;
  } cases[] = {
      {"department update", [&] { return StartDepartmentUpdate(Broker, department, &d, QString()); }, department.get()},
      {"department delete", [&] { return StartDepartmentDelete(Broker, department, &d); }, department.get()},
      {"invoice type update", [&] { return StartTypeInvoiceUpdate(Broker, invoice, &i, QString()); }, invoice.get()},
      {"invoice type delete", [&] { return StartTypeInvoiceDelete(Broker, invoice, &i); }, invoice.get()},
      {"freelancer type update", [&] { return StartTypeFreelancerUpdate(Broker, freelancer, &f); }, freelancer.get()},
      {"freelancer type delete", [&] { return StartTypeFreelancerDelete(Broker, freelancer, &f); }, freelancer.get()},
      {"freelancer type retrieve", [&] { return StartTypeFreelancerRetrieve(Broker, freelancer, &f); }, freelancer.get()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.Start(), -5);
    EXPECT_EQ(Outcome(c.Status), Expected(TDataState::Failed, TRemoteDataState::ConnectFailed, ""));
  }
  EXPECT_TRUE(Lines(QStringLiteral("/departments")).isEmpty());
  EXPECT_TRUE(Lines(QStringLiteral("/type_invoices")).isEmpty());
  EXPECT_TRUE(Lines(QStringLiteral("/type_freelancers")).isEmpty());
  EXPECT_EQ(SignInCount(), 0);
  EXPECT_THROW(StartDepartmentAdd(Broker, nullptr, &d, QString()), Exception);
  EXPECT_THROW(StartTypeFreelancersRetrieve(Broker, std::make_shared<TTypeFreelancersStatus>(), nullptr), Exception);
}

TEST_F(DepartmentTasks, AnswersEndInTheirStatesWithOneNewSignInAfterARefusal)
{
  ASSERT_TRUE(SignIn());
  const auto departments = std::make_shared<TDepartmentsStatus>();
  const auto invoices = std::make_shared<TTypeInvoicesStatus>();
  const auto freelancers = std::make_shared<TTypeFreelancersStatus>();
  const struct
  {
    const char* Path;
    std::function<void()> Start;
    const TRemoteData* Status;
  } lists[] = {
      {"/departments", [&] { TFilterDepartments f; StartDepartmentsRetrieve(Broker, departments, &f); }, departments.get()},
      {"/type_invoices", [&] { TFilterTypeInvoices f; StartTypeInvoicesRetrieve(Broker, invoices, &f); }, invoices.get()},
      {"/type_freelancers", [&] { TFilterTypeFreeLancers f; StartTypeFreelancersRetrieve(Broker, freelancers, &f); },
       freelancers.get()},
  };
  const struct
  {
    const char* Kind;
    const char* Body;
    int Status;
    TDataState State;
    TRemoteDataState Remote;
    const char* Error;
    int SignIns;
    bool IsDepartmentOnly;
  } cases[] = {
      {"answer", R"({"success":false})", 422, TDataState::Failed, TRemoteDataState::Success, "422", 1, false},
      {"answer", R"({})", 200, TDataState::Failed, TRemoteDataState::ParseFailed, "", 1, false},
      {"empty", nullptr, 200, TDataState::Failed, TRemoteDataState::ParseFailed, "", 1, false},
      {"html", nullptr, 500, TDataState::Failed, TRemoteDataState::ParseFailed, "", 1, false},
      {"malformed", nullptr, 200, TDataState::Failed, TRemoteDataState::ParseFailed, "", 1, false},
      {"drop", nullptr, 0, TDataState::Failed, TRemoteDataState::ConnectFailed, "", 1, false},
      // Departments count only the JSON value true; the others take the text too.
      {"answer", R"({"success":"true","data":[]})", 200, TDataState::Failed, TRemoteDataState::Success, "200", 1, true},
  };
  for (const auto& list : lists)
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(list.Path) + " " + c.Kind + " " + (c.Body ? c.Body : ""));
      const bool isAccepted = c.IsDepartmentOnly && QString::fromLatin1(list.Path) != QStringLiteral("/departments");
      QJsonObject fault{{QStringLiteral("path"), QString::fromLatin1(list.Path)},
                        {QStringLiteral("kind"), QString::fromLatin1(c.Kind)},
                        {QStringLiteral("times"), 10}};
      if (c.Status > 0) fault.insert(QStringLiteral("status"), c.Status);
      if (c.Body) fault.insert(QStringLiteral("body"), QJsonDocument::fromJson(c.Body).object());
      SettleSignIn();
      Standin.ClearFaults();
      ASSERT_TRUE(Standin.AddFault(fault));
      Standin.ClearRequestLog();
      list.Start();
      EXPECT_EQ(Outcome(list.Status), isAccepted ? Expected(TDataState::Success, TRemoteDataState::Success, "")
                                                 : Expected(c.State, c.Remote, c.Error));
      const int signIns = isAccepted ? 0 : c.SignIns;
      EXPECT_EQ(SettledSignInCount(signIns), signIns);
    }
  Standin.ClearFaults();
}
