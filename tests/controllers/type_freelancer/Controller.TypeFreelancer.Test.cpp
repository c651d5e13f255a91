// Freelancer types against the stand-in: every operation's request as the service sees it (no
// locale on the single-item URLs, the tenant item per operation, the response schema of the
// list), and, for the three type dictionaries alike, how a page is stored: merged by id into the
// status (freelancer types) or replacing it (invoice types, departments).
#include "controllers/department/Controller.Department.h"
#include "controllers/type_freelancer/Controller.TypeFreelancer.h"
#include "controllers/type_invoice/Controller.TypeInvoice.h"
#include "core/Core.Common.h"
#include "models/Model.User.h"  // before the fixture, which reads the signed-in user
#include "controllers/Dictionary.TestSupport.h"

#include <functional>
#include <gtest/gtest.h>

namespace ControllerTypeFreelancerTest {

class TypeFreelancerTasks : public DictionaryTest::TDictionaryFixture
{
 protected:
  QString LocaleCode() const { return Broker->Locale().isEmpty() ? QStringLiteral("ru") : Broker->Locale(); }
  static QJsonObject Wrapped(const QJsonObject& AItem) { return {{QStringLiteral("type_freelancer"), AItem}}; }
};

// A list as "<ids> | <total pages> <current page>", then " v" + the first entry's visibility.
template <class TList>
QString Summary(const TList& AList)
{
  QStringList ids;
  for (int i = 0; i < AList.Count(); ++i) ids << QString::number(AList.GetItem(i)->Id());
  QString text = ids.join(u' ') + QStringLiteral(" | %1 %2").arg(AList.TotalPages()).arg(AList.CurrentPage());
  if (AList.Count() > 0) text += QStringLiteral(" v") + QString::number(AList.GetItem(0)->Visible());
  return text;
}

}  // namespace ControllerTypeFreelancerTest

using namespace ControllerTypeFreelancerTest;

TEST_F(TypeFreelancerTasks, EveryOperationSendsItsOwnUrlAndTheNamesPerLanguage)
{
  ASSERT_TRUE(SignIn());
  const QString tenant = QString::number(TenantId());

  TTypeFreelancer item;
  item.SetFields({.Id = -1, .ClientSystemId = -1, .IsTemplate = false, .Visible = true});
  item.Title()->SetValue(QStringLiteral("ru"), QStringLiteral("Курьер & #3 "));
  item.Title()->SetValue(QStringLiteral("en"), QStringLiteral("  "));
  const auto status = std::make_shared<TTypeFreelancerStatus>();
  ASSERT_EQ(StartTypeFreelancerAdd(Broker, status, &item), 0);
  ASSERT_TRUE(Finished(status.get())) << status->RemoteError().toStdString();
  const qint64 id = status->Entity()->Id();
  ASSERT_GE(id, 0);
  EXPECT_EQ(status->Entity()->ClientSystemId(), TenantId());
  EXPECT_EQ(status->Entity()->Title()->GetValue(QStringLiteral("ru")), QStringLiteral("Курьер & #3"));

  TTypeFreelancer stored;
  ASSERT_EQ(stored.Assign(status->Entity()), 0);
  ASSERT_EQ(StartTypeFreelancerRetrieve(Broker, status, &stored), 0);
  ASSERT_TRUE(Finished(status.get()));
  EXPECT_EQ(status->Entity()->Id(), id);
  stored.Title()->SetValue(QStringLiteral("en"), QStringLiteral("Courier"));
  stored.SetIsTemplate(true);
  ASSERT_EQ(StartTypeFreelancerUpdate(Broker, status, &stored), 0);
  ASSERT_TRUE(Finished(status.get()));
  EXPECT_TRUE(status->Entity()->IsTemplate());
  EXPECT_EQ(status->Entity()->Title()->GetValue(QStringLiteral("en")), QStringLiteral("Courier"));

  TFilterTypeFreeLancers filter;
  filter.SetClientSystemId(TenantId());
  filter.SetTitle(QStringLiteral(" Courier"));
  const auto list = std::make_shared<TTypeFreelancersStatus>();
  ASSERT_EQ(StartTypeFreelancersRetrieve(Broker, list, &filter), 0);
  ASSERT_TRUE(Finished(list.get()));
  ASSERT_EQ(list->Entity()->Count(), 1);
  EXPECT_EQ(list->Entity()->GetItem(0)->Id(), id);
  EXPECT_EQ(list->Entity()->GetItem(0)->Title()->LocaleCodesToArray(), QStringList{LocaleCode()})
      << "the schema asks for the name in the request's language only";
  filter.SetResponse(true);
  filter.SetClientSystemId(-1);
  filter.SetIsPages(false);
  ASSERT_EQ(StartTypeFreelancersRetrieve(Broker, list, &filter), 0);
  ASSERT_TRUE(Finished(list.get()));
  ASSERT_EQ(list->Entity()->Count(), 1);
  EXPECT_EQ(list->Entity()->GetItem(0)->Title()->GetValue(QStringLiteral("en")), QStringLiteral("Courier"));

  ASSERT_EQ(StartTypeFreelancerDelete(Broker, status, &stored), 0);
  ASSERT_TRUE(Finished(status.get()));

  const QString ids = QString::number(id);
  const QString schema = TypeFreelancersResponseSchema(LocaleCode());
  EXPECT_EQ(Lines(QStringLiteral("/type_freelancers")),
            (QStringList{QStringLiteral("POST /type_freelancers"),
                         QStringLiteral("GET /type_freelancers/") + ids + QStringLiteral("?client_system_id=") + tenant,
                         QStringLiteral("PUT /type_freelancers/") + ids + QStringLiteral("?filter_client_system=") + tenant,
                         QStringLiteral("GET /type_freelancers?locale=") + LocaleCode() + QStringLiteral("&filter_client_system=") +
                             tenant + QStringLiteral("&page=1&count=50&response_schema=") + schema +
                             QStringLiteral("&filter_name=Courier&order_by=name&sort_direction=ASC"),
                         QStringLiteral("GET /type_freelancers?locale=") + LocaleCode() +
                             QStringLiteral("&filter_client_system=&page=1&count=50&filter_name=Courier&order_by=name&sort_direction=ASC"),
                         QStringLiteral("DELETE /type_freelancers/") + ids + QStringLiteral("?client_system_id=") + tenant}));
  const QList<QJsonObject> bodies = Bodies(QStringLiteral("/type_freelancers"));
  ASSERT_EQ(bodies.size(), 6);
  EXPECT_EQ(bodies[0], Wrapped({{QStringLiteral("client_system_id"), QJsonValue()},
                                {QStringLiteral("is_template"), false},
                                {QStringLiteral("visible"), true},
                                {QStringLiteral("name_ru"), QStringLiteral("Курьер & #3")},
                                {QStringLiteral("name_en"), QJsonValue()}}));
  EXPECT_EQ(bodies[2].value(QStringLiteral("type_freelancer")).toObject().value(QStringLiteral("id")).toInteger(), id);
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(TypeFreelancerTasks, APageMergesByIdIntoFreelancerTypesAndReplacesTheOtherLists)
{
  ASSERT_TRUE(SignIn());
  const auto freelancers = std::make_shared<TTypeFreelancersStatus>();
  const auto invoices = std::make_shared<TTypeInvoicesStatus>();
  const auto departments = std::make_shared<TDepartmentsStatus>();
  const struct
  {
    const char* Path;
    std::function<void()> Start;
    const TRemoteData* Status;
    std::function<QString()> Read;
    bool IsMerge;
  } lists[] = {
      {"/type_freelancers", [&] { TFilterTypeFreeLancers f; StartTypeFreelancersRetrieve(Broker, freelancers, &f); },
       freelancers.get(), [&] { return Summary(*freelancers->Entity()); }, true},
      {"/type_invoices", [&] { TFilterTypeInvoices f; StartTypeInvoicesRetrieve(Broker, invoices, &f); }, invoices.get(),
       [&] { return Summary(*invoices->Entity()); }, false},
      {"/departments", [&] { TFilterDepartments f; StartDepartmentsRetrieve(Broker, departments, &f); }, departments.get(),
       [&] { return Summary(*departments->Entity()); }, false},
  };
  const struct
  {
    const char* Data;
    const char* Merged;
    const char* Replaced;
  } cases[] = {
      {R"([{"id":5,"visible":false},{"id":-1},{"name_ru":"no id"},{"id":5,"visible":true},{"id":6},{"id":3000000000}])",
       "5 6 3000000000 | 7 3 v1", "5 -1 -1 5 6 3000000000 | 7 3 v0"},
      {R"([])", " | 0 0", " | 0 0"},
      {R"(null)", " | 0 0", " | 0 0"},
  };
  for (const auto& list : lists)
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(list.Path) + " " + c.Data);
      Standin.ClearFaults();
      ASSERT_TRUE(Standin.AddFault(
          {{QStringLiteral("path"), QString::fromLatin1(list.Path)},
           {QStringLiteral("kind"), QStringLiteral("answer")},
           {QStringLiteral("headers"), QJsonObject{{QStringLiteral("Total-Pages"), QStringLiteral("7")},
                                                   {QStringLiteral("Current-Page"), QStringLiteral("3")}}},
           {QStringLiteral("body"), QJsonObject{{QStringLiteral("success"), true},
                                                {QStringLiteral("data"), QJsonDocument::fromJson(QByteArray("{\"d\":") + c.Data + "}")
                                                                             .object()
                                                                             .value(QStringLiteral("d"))}}}}));
      list.Start();
      ASSERT_TRUE(Finished(list.Status)) << list.Status->RemoteError().toStdString();
      EXPECT_EQ(list.Read(), QString::fromLatin1(list.IsMerge ? c.Merged : c.Replaced));
    }
  Standin.ClearFaults();
}
