// The reference list search dialogs: the first page every member asks for and how it titles a
// row, the members' own ways of turning the typed text into a query (grades, currencies), the
// department jobs' rows, the choice kept across pages, the dialog's own answer apart from the
// broker's list of the same dictionary, and a refused start.
#include "views/View.Dictionary.Find.h"

#include "components/Component.Shapes.h"
#include "controllers/Auth.TestSupport.h"
#include "core/Core.Clock.h"
#include "core/Core.LocaleManager.h"
#include "forms/Form.Bets.Find.h"
#include "forms/Form.Currencies.Find.h"
#include "forms/Form.DepartmentJobs.Find.h"
#include "forms/Form.Grades.Find.h"
#include "forms/Form.Industries.Find.h"
#include "forms/Form.Jobs.Find.h"
#include "forms/Form.Leadsources.Find.h"
#include "forms/Form.Leadways.Find.h"
#include "forms/Form.Roles.Find.h"
#include "forms/Form.TypeContracts.Find.h"
#include "forms/Form.TypeDocuments.Find.h"
#include "forms/Form.TypeMotivations.Find.h"
#include "forms/Form.TypeProperties.Find.h"
#include "forms/Form.TypeTaxations.Find.h"
#include "support/Test.Guards.h"
#include "views/View.Bets.Find.h"
#include "views/View.Currencies.Find.h"
#include "views/View.DepartmentJobs.Find.h"
#include "views/View.Grades.Find.h"
#include "views/View.Industries.Find.h"
#include "views/View.Jobs.Find.h"
#include "views/View.Leadsources.Find.h"
#include "views/View.Leadways.Find.h"
#include "views/View.Roles.Find.h"
#include "views/View.TypeContracts.Find.h"
#include "views/View.TypeDocuments.Find.h"
#include "views/View.TypeMotivations.Find.h"
#include "views/View.TypeProperties.Find.h"
#include "views/View.TypeTaxations.Find.h"

#include <QtCore/QJsonArray>
#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace ViewDictionaryFindTest {

QStringList Rows(const TViewBaseFind& AView)
{
  QStringList rows;
  for (const TViewBaseFind::TGridRow& row : AView.GridRows()) rows << row.LabelTitle->text();
  return rows;
}

// ---- without the service -----------------------------------------------------------------------

TEST(DictionaryFind, DepartmentJobsShowOneRowPerRunOfEqualDepartmentsOrJobs)
{
  struct TPair
  {
    const char* Department;
    const char* Job;
  };
  const struct
  {
    const char* Name;
    const char* Department;  // passed to the dialog; empty: departments are listed
    QList<TPair> Page;
    QStringList Rows;
    QList<qint64> Ids;
  } cases[] = {
      {"departments", "", {{"D1", "J1"}, {"D1", "J2"}, {"D1", "J3"}, {"D2", "J4"}, {"D2", "J5"}}, {"D1", "D2"}, {1, 4}},
      {"jobs of a department", "D1", {{"D1", "A"}, {"D1", "A"}, {"D1", "B"}, {"D1", "A"}}, {"A", "B", "A"}, {1, 3, 4}},
      {"keys compared with their letter case", "", {{"d1", "J"}, {"D1", "J"}, {"D1 ", "J"}}, {"d1", "D1", "D1 "}, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TViewDepartmentJobsFind view(nullptr, nullptr);
    view.InitializeView();
    view.SetSelectedDepartment(QString::fromUtf8(c.Department));
    qint64 id = 0;
    for (const TPair& pair : c.Page)
      view.Status()->Entity()->Add(++id, 1, QString::fromUtf8(pair.Department), QString::fromUtf8(pair.Job), true);
    view.ApplyListRetrieve();
    QStringList rows;
    QList<qint64> ids;
    for (int i = 0; i < view.RetrieveItemsCount(); ++i) {
      rows << view.RetrieveItemTitle(i);
      ids << view.RetrieveItemId(i);
    }
    EXPECT_EQ(rows, c.Rows);
    EXPECT_EQ(ids, c.Ids);
    EXPECT_TRUE(view.RetrieveIsPagesHidden());
  }
}

TEST(DictionaryFind, AStatusMemberWithoutABrokerLogsTheRefusedStartAndAsksForNothing)
{
  const TestGuards::TLoggerGuard logger;
  TLogger::SetIsToList(true);
  const qint64 before = TLogger::Count();
  TViewCurrenciesFind view(nullptr, nullptr);
  view.InitializeView();
  view.StartListRetrieve(1, -1);
  QStringList logged;
  for (const TLogMessage& message : TLogger::Logs())
    if (message.Id > before) logged << message.Message;
  ASSERT_EQ(logged.size(), 1) << logged.join('\n').toStdString();
  EXPECT_TRUE(logged.first().startsWith(QStringLiteral("[TViewCurrenciesFind.StartListRetrieve] exception: ")))
      << logged.first().toStdString();
  EXPECT_TRUE(logged.first().contains(QStringLiteral("Empty broker"))) << logged.first().toStdString();
  EXPECT_NE(view.Status()->State(), TDataState::Waiting);
}

// ---- against the stand-in ----------------------------------------------------------------------

class DictionaryFindService : public AuthTest::StandinBroker
{
 protected:
  void SetUp() override
  {
    AuthTest::StandinBroker::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
    Standin.ClearRequestLog();
  }

  // Runs the dialog, with AStep inside its loop once the first page is in; a dialog still open
  // after the step is cancelled.
  static bool Run(TFormBaseFind& AForm, const std::function<bool()>& AStart, const std::function<void(TViewBaseFind&)>& AStep)
  {
    QTimer::singleShot(0, &AForm, [&AForm, AStep] {
      EXPECT_TRUE(WaitPage(AForm));
      AStep(*AForm.GetView());
      AForm.TimerTasksTimer();
      if (AForm.isVisible()) AForm.reject();
    });
    return AStart();
  }
  // Ticks the dialog until its page is shown.
  static bool WaitPage(TFormBaseFind& AForm)
  {
    return WaitUntil([&] {
      AForm.TimerTasksTimer();
      const TRemoteData* list = AForm.GetView()->GetStatusListRetrieve();
      return list && list->State() == TDataState::Idle;
    }, 10000);
  }
  // Types AText into the search edit and lets the typing pause pass: page 1 is asked for again.
  static void Search(TFormBaseFind& AForm, const QString& AText)
  {
    AForm.GetView()->EditGridHeaderFilter->setText(AText);
    TClock::Advance(TViewBaseFind::FilterPauseMs + 1);
    AForm.TimerTasksTimer();
    EXPECT_TRUE(WaitPage(AForm));
  }
  // The query of the last GET of APath as it went over the wire.
  QString LastQuery(const QString& APath) const
  {
    const QJsonArray found = RequestsTo(APath, QStringLiteral("GET"));
    return found.isEmpty() ? QString() : found.last().toObject().value(QStringLiteral("query")).toString();
  }

  const TestGuards::TClockGuard Clock{QDateTime(QDate(2024, 3, 1), QTime(10, 0))};
};

// How each member is opened for the first client system; the forms differ in their arguments.
struct TMember
{
  const char* Name;
  const char* Path;
  const char* Query;  // of the first page
  const char* Row;    // one of the rows of the demo data; empty: no rows expected
  std::function<std::unique_ptr<TFormBaseFind>(TBroker*)> Make;
  std::function<bool(TFormBaseFind&)> Start;
};

template <class TForm>
std::function<std::unique_ptr<TFormBaseFind>(TBroker*)> MakeForm()
{
  return [](TBroker* ABroker) { return std::make_unique<TForm>(nullptr, ABroker); };
}

template <class TForm, class... A>
std::function<bool(TFormBaseFind&)> StartForm(const char* ATitle, A... AArgs)
{
  return [=](TFormBaseFind& AForm) {
    return static_cast<TForm&>(AForm).StartModal(QString::fromUtf8(ATitle), true, AArgs...);
  };
}

template <class TFilter>
std::shared_ptr<TFilter> TenantFilter()
{
  auto filter = std::make_shared<TFilter>();
  filter->SetClientSystemId(1);
  return filter;
}

QList<TMember> Members()
{
  const auto motivations = TenantFilter<TFilterTypeMotivations>();
  const auto documents = TenantFilter<TFilterTypeDocuments>();
  return {
      {"industries", "/industries", "filter_client_system=1&page=1&count=50&filter_visible=true&order_by=name&sort_direction=ASC", "Строительство", MakeForm<TFormIndustriesFind>(),
       StartForm<TFormIndustriesFind>("Выберите отрасль:", qint64(1), static_cast<const TIndustry*>(nullptr), qint64(-1))},
      {"property types", "/type_properties", "filter_client_system=1&page=1&count=50&filter_visible=true&order_by=name&sort_direction=ASC", "ООО", MakeForm<TFormTypePropertiesFind>(),
       StartForm<TFormTypePropertiesFind>("Выберите тип собственности:", qint64(1), static_cast<const TTypeProperty*>(nullptr),
                                          qint64(-1))},
      {"department jobs", "/clientsdeparts",
       "filter_client_system=1&page=1&count=50&filter_visible=true&order_by=department_name&sort_direction=ASC", "Бухгалтерия", MakeForm<TFormDepartmentJobsFind>(),
       StartForm<TFormDepartmentJobsFind>("Выберите отдел:", qint64(1), QString(), static_cast<const TDepartmentJob*>(nullptr),
                                          false)},
      {"bets", "/bets", "filter_client_system=1&page=1&count=50&filter_visible=true&order_by=name&sort_direction=ASC", "Программист, Москва", MakeForm<TFormBetsFind>(),
       StartForm<TFormBetsFind>("Выберите ставку:", qint64(1), static_cast<const TBet*>(nullptr))},
      {"lead sources", "/leadsources", "filter_client_system=1&page=1&count=50&filter_visible=true&order_by=name&sort_direction=ASC", "Яндекс.Директ", MakeForm<TFormLeadsourcesFind>(),
       StartForm<TFormLeadsourcesFind>("Выберите источник заявки:", qint64(1), static_cast<const TLeadsource*>(nullptr))},
      {"lead ways", "/leadways", "filter_client_system=1&page=1&count=50&filter_visible=true&order_by=name&sort_direction=ASC", "Мессенджер", MakeForm<TFormLeadwaysFind>(),
       StartForm<TFormLeadwaysFind>("Выберите способ обращения:", qint64(1), static_cast<const TLeadway*>(nullptr))},
      {"grades", "/grades", "filter_client_system=1&page=1&count=50&filter_visible=true&order_by=lvl&sort_direction=ASC", "2 - Специалист", MakeForm<TFormGradesFind>(),
       StartForm<TFormGradesFind>("Выберите грейд:", qint64(1), static_cast<const TGrade*>(nullptr))},
      {"jobs", "/jobs", "filter_client_system=1&page=1&count=50&filter_visible=true&order_by=name&sort_direction=ASC", "Инженер", MakeForm<TFormJobsFind>(),
       StartForm<TFormJobsFind>("Выберите должность:", qint64(1), static_cast<const TJob*>(nullptr))},
      {"roles", "/roles", "filter_client_system=1&page=1&count=50&filter_visible=true&order_by=name&sort_direction=ASC", "Сотрудник", MakeForm<TFormRolesFind>(),
       StartForm<TFormRolesFind>("Выберите роль:", qint64(1), static_cast<const TRole*>(nullptr))},
      {"contract types", "/type_contracts", "filter_client_system=1&page=1&count=50&filter_visible=true&order_by=name&sort_direction=ASC", "Агентский договор", MakeForm<TFormTypeContractsFind>(),
       StartForm<TFormTypeContractsFind>("Выберите тип договорных отношений:", qint64(1),
                                         static_cast<const TTypeContract*>(nullptr))},
      {"taxation types", "/type_taxations", "filter_client_system=1&page=1&count=50&filter_visible=true&order_by=name&sort_direction=ASC", "ОСНО", MakeForm<TFormTypeTaxationsFind>(),
       StartForm<TFormTypeTaxationsFind>("Выберите тип налогообложения:", qint64(1), static_cast<const TTypeTaxation*>(nullptr))},
      {"currencies", "/sign_up/currencies", "page=1&count=50&order_by=code&sort_direction=ASC", "", MakeForm<TFormCurrenciesFind>(),
       StartForm<TFormCurrenciesFind>("Выберите валюту:", static_cast<const TFilterCurrencies*>(nullptr),
                                      static_cast<const TCurrency*>(nullptr))},
      {"motivation types", "/type_motivations", "locale=ru&filter_client_system=1&page=1&count=50&order_by=name&sort_direction=ASC", "Продажи", MakeForm<TFormTypeMotivationsFind>(),
       [motivations](TFormBaseFind& AForm) {
         return static_cast<TFormTypeMotivationsFind&>(AForm).StartModal(QStringLiteral("Выберите тип мотивации:"), true,
                                                                           motivations.get(), nullptr);
       }},
      {"document types", "/type_documents", "locale=ru&filter_client_system=1&page=1&count=50&order_by=name&sort_direction=ASC", "Счёт-фактура", MakeForm<TFormTypeDocumentsFind>(),
       [documents](TFormBaseFind& AForm) {
         return static_cast<TFormTypeDocumentsFind&>(AForm).StartModal(QStringLiteral("Выберите тип документа:"), true,
                                                                         documents.get(), nullptr);
       }},
  };
}

TEST_F(DictionaryFindService, EachMemberAsksForItsFirstPageAndTitlesItsRows)
{
  const TestGuards::TLocaleGuard locale;
  TLocaleManager::SetLocale(QStringLiteral("ru"));
  for (const TMember& member : Members()) {
    SCOPED_TRACE(member.Name);
    Standin.ClearRequestLog();
    const std::unique_ptr<TFormBaseFind> form = member.Make(Broker);
    QStringList rows;
    Run(*form, [&] { return member.Start(*form); }, [&](TViewBaseFind& AView) { rows = Rows(AView); });
    EXPECT_EQ(LastQuery(QString::fromLatin1(member.Path)).toStdString(), std::string(member.Query));
    if (*member.Row) {
      EXPECT_TRUE(rows.contains(QString::fromUtf8(member.Row))) << rows.join(QStringLiteral(" | ")).toStdString();
    }
  }
}

TEST_F(DictionaryFindService, GradesSearchALevelForAWholeNumberAndNamesOtherwise)
{
  const struct
  {
    const char* Text;
    const char* Sent;
    const char* NotSent;
  } cases[] = {{"2", "&filter_lvl=2", "filter_name="}, {" 2a ", "&filter_name=2a", "filter_lvl="}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    TFormGradesFind form(nullptr, Broker);
    QStringList rows;
    Run(form, [&] { return form.StartModal(QStringLiteral("Выберите грейд:"), true, 1, nullptr); },
        [&](TViewBaseFind& AView) {
          Search(form, QString::fromUtf8(c.Text));
          rows = Rows(AView);
        });
    const QString query = LastQuery(QStringLiteral("/grades"));
    EXPECT_TRUE(query.contains(QLatin1String(c.Sent))) << query.toStdString();
    EXPECT_FALSE(query.contains(QLatin1String(c.NotSent))) << query.toStdString();
    if (QByteArray(c.Text) == "2") {
      EXPECT_EQ(rows, QStringList{QStringLiteral("2 - Специалист")});
    }
  }
}

TEST_F(DictionaryFindService, CurrenciesSearchTheTranslatedNamesAndAskForTheCodesFound)
{
  const TestGuards::TLocaleGuard locale;
  TLocaleManager::SetLocale(QStringLiteral("ru"));
  const struct
  {
    const char* Text;
    const char* Sent;
  } cases[] = {{"руб", "&filter_code=rub"},
               // As the service reads it; on the wire "filter_codes%5b%5d=eur&filter_codes%5b%5d=usd".
               {"О", "&filter_codes[]=eur&filter_codes[]=usd"},
               {"фунт", "&filter_code=-1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    TFormCurrenciesFind form(nullptr, Broker);
    Run(form, [&] { return form.StartModal(QStringLiteral("Выберите валюту:"), true, nullptr, nullptr); },
        [&](TViewBaseFind&) { Search(form, QString::fromUtf8(c.Text)); });
    const QString query = LastQuery(QStringLiteral("/sign_up/currencies"));
    EXPECT_TRUE(query.contains(QLatin1String(c.Sent))) << query.toStdString();
  }
}

TEST_F(DictionaryFindService, OkAfterPagingAwayHandsBackTheEntryChosenOnAnEarlierPage)
{
  TFormBetsFind form(nullptr, Broker);
  qint64 chosen = -1;
  QString chosenTitle;
  const bool isOk = Run(form, [&] { return form.StartModal(QStringLiteral("Выберите ставку:"), 1, nullptr); },
                        [&](TViewBaseFind& AView) {
                          AView.MenuItemItemsPerPage10Click();
                          ASSERT_TRUE(WaitPage(form));
                          ASSERT_EQ(AView.GridRows().size(), 10);
                          AView.ItemClick(AView.GridRows().at(2).RectangleTitle);
                          chosen = AView.SelectedItemId();
                          chosenTitle = AView.GridRows().at(2).LabelTitle->text();
                          AView.ButtonNextPageClick();
                          ASSERT_TRUE(WaitPage(form));
                          EXPECT_EQ(AView.RetrieveCurrentPage(), 2);
                          EXPECT_FALSE(Rows(AView).contains(chosenTitle));
                          AView.ButtonOkClick();
                        });
  EXPECT_TRUE(isOk);
  ASSERT_NE(form.SelectedBet(), nullptr);
  EXPECT_EQ(form.SelectedBet()->Id(), chosen);
  EXPECT_EQ(form.SelectedBet()->Title() + QStringLiteral(", ") + form.SelectedBet()->City(), chosenTitle);
}

}  // namespace ViewDictionaryFindTest
