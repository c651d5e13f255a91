// The search dialogs with options built on the entity template, one table over the members: the
// search each sends for a typed text, the titles of its rows, the choice and its codes, and the
// host's runs (OK with nothing chosen, a choice from other pages, the title overloads). The flow
// every member shares is tested on the template (View.Entity.Find.Test.cpp) and the base.
#include "views/View.CashBoxes.Find.h"
#include "views/View.Cities.Find.h"
#include "views/View.ClientCompanies.Find.h"
#include "views/View.ClientPeoples.Find.h"
#include "views/View.Companies.Find.h"
#include "views/View.Contractors.Find.h"
#include "views/View.Countries.Find.h"
#include "views/View.Products.Find.h"
#include "views/View.Structures.Find.h"
#include "views/View.TypeExpenses.Find.h"
#include "views/View.TypeProjects.Find.h"
#include "views/View.Users.Find.h"

#include "components/Helper.TMS.FMXGrid.h"
#include "controllers/Auth.TestSupport.h"
#include "forms/Form.CashBoxes.Find.h"
#include "forms/Form.Cities.Find.h"
#include "forms/Form.ClientCompanies.Find.h"
#include "forms/Form.ClientPeoples.Find.h"
#include "forms/Form.Companies.Find.h"
#include "forms/Form.Contractors.Find.h"
#include "forms/Form.Countries.Find.h"
#include "forms/Form.Products.Find.h"
#include "forms/Form.Structures.Find.h"
#include "forms/Form.TypeExpenses.Find.h"
#include "forms/Form.TypeProjects.Find.h"
#include "forms/Form.Users.Find.h"
#include "views/View.Entity.Find.TestSupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonArray>
#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>

namespace ViewEntityFindMembersTest {

// ---- the members

// What the suite needs of a member beyond its classes: how a test entry gets its title and the
// caller's tenant goes into its filter.
template <class TView, class TForm>
struct TMemberOf
{
  using View = TView;
  using Form = TForm;
  using Options = typename TView::Options;
  using Item = typename TView::Item;
  using List = typename TView::List;
  using Filter = typename TView::Filter;
  static void SetTitle(Item& AItem, const QString& ATitle) { AItem.SetTitle(ATitle); }
  static void SetTenant(Filter& AFilter, qint64 AId) { AFilter.SetClientSystemId(AId); }
};

struct TCompaniesOf : TMemberOf<TViewCompaniesFind, TFormCompaniesFind> {};
struct TStructuresOf : TMemberOf<TViewStructuresFind, TFormStructuresFind> {};
struct TContractorsOf : TMemberOf<TViewContractorsFind, TFormContractorsFind> {};
struct TCashBoxesOf : TMemberOf<TViewCashBoxesFind, TFormCashBoxesFind> {};
struct TProductsOf : TMemberOf<TViewProductsFind, TFormProductsFind> {};
struct TTypeProjectsOf : TMemberOf<TViewTypeProjectsFind, TFormTypeProjectsFind> {};
struct TTypeExpensesOf : TMemberOf<TViewTypeExpensesFind, TFormTypeExpensesFind> {};
struct TUsersOf : TMemberOf<TViewUsersFind, TFormUsersFind>
{
  // A user is titled by its full name.
  static void SetTitle(TUser& AItem, const QString& ATitle) { AItem.SetLastName(ATitle); }
  static void SetTenant(TFilterUsers& AFilter, qint64 AId) { AFilter.ClientSystemId = AId; }
};
struct TClientCompaniesOf : TMemberOf<TViewClientCompaniesFind, TFormClientCompaniesFind>
{
  static void SetTitle(TClientCompany& AItem, const QString& ATitle) { AItem.SetClientStructure(ATitle); }
};
struct TClientPeoplesOf : TMemberOf<TViewClientPeoplesFind, TFormClientPeoplesFind>
{
  static void SetTitle(TClientPeople& AItem, const QString& ATitle) { AItem.SetLastName(ATitle); }
};
struct TCountriesOf : TMemberOf<TViewCountriesFind, TFormCountriesFind>
{
  static void SetTenant(TFilterCountries&, qint64) {}
};
struct TCitiesOf : TMemberOf<TViewCitiesFind, TFormCitiesFind>
{
  static void SetTenant(TFilterCities&, qint64) {}
};

using TMembers = ::testing::Types<TCompaniesOf, TCountriesOf, TCitiesOf, TStructuresOf, TUsersOf, TClientCompaniesOf, TClientPeoplesOf,
                                  TProductsOf, TTypeProjectsOf, TContractorsOf, TCashBoxesOf, TTypeExpensesOf>;

template <class T>
std::unique_ptr<typename T::Item> MakeItem(qint64 AId, const QString& ATitle)
{
  auto item = std::make_unique<typename T::Item>();
  item->SetId(AId);
  T::SetTitle(*item, ATitle);
  return item;
}

// ---- the search of every member for "  ab "

// One member's search. The callers' filters ask for a descending sort and, where the filter has
// one, the long answer form: the member's search overrides both; the cities filter's own country
// is not the options' country and narrows nothing.
struct TSearchCase
{
  const char* Member;
  std::function<QString(TBroker*)> Search;  // runs one search for "  ab ", answers its path
  const char* Url;
};

// Opens AView's screen with the options AFill leaves, types "  ab " and runs one search.
template <class TView>
std::function<QString(TBroker*)> SearchOf(const char* APath, std::function<void(typename TView::Options&)> AFill)
{
  return [APath, AFill](TBroker* ABroker) {
    TView view(nullptr, ABroker);
    view.InitializeView();
    view.SetLocale(QStringLiteral("ru"));
    typename TView::Options options;
    AFill(options);
    view.SetOptions(&options);
    view.EditFilter->setText(QStringLiteral("  ab "));
    view.StartListRetrieve(-1, -1);
    EXPECT_TRUE(WaitUntil([&] { return view.StatusListRetrieve()->State() != TDataState::Waiting; }, 10000));
    return QString::fromLatin1(APath);
  };
}

class EntityFindMembersSearch : public AuthTest::StandinBroker
{
 protected:
  void SetUp() override
  {
    AuthTest::StandinBroker::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
    TViewBaseFindV2::LazyRegisterView();
  }
  // The path and query of the last GET of APath.
  QString LastUrlOf(const QString& APath) const
  {
    const QJsonArray found = RequestsTo(APath, QStringLiteral("GET"));
    if (found.isEmpty()) return QString();
    const QString query = found.last().toObject().value(QStringLiteral("query")).toString();
    return APath + QLatin1Char('?') + query;
  }
};

TEST_F(EntityFindMembersSearch, EachMemberSearchesTheTrimmedTextInItsOwnFieldSortedAscending)
{
  const TSearchCase cases[] = {
      {"companies of the session's tenant", SearchOf<TViewCompaniesFind>("/companies", [](TCompaniesFindOptions& AOptions) {
         AOptions.Filter()->SetResponse(TFilterResponseCompanies::List);
         AOptions.Filter()->SetIsSortAsc(false);
       }),
       "/companies?filter_client_system_id=&page=1&count=50&filter_visible=true&filter_name=ab&order_by=name&sort_direction=ASC"},
      {"structures", SearchOf<TViewStructuresFind>("/structures", [](TStructuresFindOptions& AOptions) {
         AOptions.Filter()->SetResponse(TFilterResponseStructures::List);
         AOptions.Filter()->SetIsSortAsc(false);
       }),
       "/structures?locale=ru&page=1&count=50&filter_name=ab&filter_visible=true&order_by=name&sort_direction=ASC"},
      {"structures of a tenant", SearchOf<TViewStructuresFind>("/structures", [](TStructuresFindOptions& AOptions) {
         AOptions.Filter()->SetClientSystemId(1);
       }),
       "/structures?locale=ru&filter_client_system=1&page=1&count=50&filter_name=ab&filter_visible=true&order_by=name&sort_direction=ASC"},
      {"users", SearchOf<TViewUsersFind>("/users", [](TUsersFindOptions& AOptions) {
         AOptions.Filter()->ClientSystemId = 1;
         AOptions.Filter()->IsSortAsc = false;
         AOptions.Filter()->Email = QStringLiteral("a@b");
       }),
       "/users?locale=ru&filter_client_system=1&page=1&count=50&filter_fio=ab&filter_email=a@b&order_by=fio&sort_direction=ASC"},
      {"products", SearchOf<TViewProductsFind>("/products", [](TProductsFindOptions& AOptions) {
         AOptions.Filter()->SetIsSortAsc(false);
       }),
       "/products?locale=ru&page=1&count=50&filter_name=ab&filter_visible=true&order_by=name&sort_direction=ASC"},
      {"project types", SearchOf<TViewTypeProjectsFind>("/type_projects", [](TTypeProjectsFindOptions& AOptions) {
         AOptions.Filter()->SetClientSystemId(1);
         AOptions.Filter()->SetIsSortAsc(false);
       }),
       "/type_projects?locale=ru&filter_client_system=1&page=1&count=50&filter_name=ab&filter_visible=true&order_by=name&sort_direction=ASC"},
      {"expense types", SearchOf<TViewTypeExpensesFind>("/type_expenses", [](TTypeExpensesFindOptions& AOptions) {
         AOptions.Filter()->SetClientSystemId(1);
         AOptions.Filter()->SetResponse(TFilterResponseTypeExpenses::List);
         AOptions.Filter()->SetIsSortAsc(false);
         AOptions.Filter()->SetIsProject(true);
       }),
       "/type_expenses?locale=ru&filter_client_system=1&page=1&count=50&filter_name=ab&filter_project=true&filter_visible=true&order_by=name&sort_direction=ASC"},
      {"client companies by the legal entity's name", SearchOf<TViewClientCompaniesFind>("/client_companies", [](TClientCompaniesFindOptions& AOptions) {
         AOptions.Filter()->SetIsSortByClientCompany(true);
         AOptions.Filter()->SetIsFilledClientCompany(true);
       }),
       "/client_companies?locale=ru&page=1&count=50&filter_only_active_companies=true&filter_client_entity_name=ab&order_by=client_entity_name&sort_direction=ASC"},
      {"client companies by the structure's name", SearchOf<TViewClientCompaniesFind>("/client_companies", [](TClientCompaniesFindOptions& AOptions) {
         AOptions.Filter()->SetIsSortByClientStructure(true);
         AOptions.Filter()->SetVisible(true);
       }),
       "/client_companies?locale=ru&page=1&count=50&filter_client_structure_name=ab&filter_visible=true&order_by=client_structure_name&sort_direction=ASC"},
      {"client companies by neither name", SearchOf<TViewClientCompaniesFind>("/client_companies", [](TClientCompaniesFindOptions&) {}),
       "/client_companies?locale=ru&page=1&count=50"},
      {"contact persons", SearchOf<TViewClientPeoplesFind>("/client_people", [](TClientPeoplesFindOptions& AOptions) {
         AOptions.Filter()->SetClientCompanyId(5);
       }),
       "/client_people?locale=ru&filter_client_system=&page=1&count=50&filter_full_fio=ab&filter_client_company=5&order_by=fio&sort_direction=ASC"},
      {"contractors", SearchOf<TViewContractorsFind>("/contractors", [](TContractorsFindOptions& AOptions) {
         AOptions.Filter()->SetResponse(TFilterResponseContractors::List);
         AOptions.Filter()->SetIsSortAsc(false);
       }),
       R"(/contractors?filter_client_system=&page=1&count=50&response_schema={"only":["id","name","status"],"include":{"type_taxation":{"only":["vat"]}}}&filter_name=ab&order_by=name&sort_direction=ASC)"},
      {"cash boxes", SearchOf<TViewCashBoxesFind>("/cash_boxes", [](TCashBoxesFindOptions& AOptions) {
         AOptions.Filter()->SetResponse(TFilterResponseCashBoxes::List);
         AOptions.Filter()->SetIsSortAsc(false);
       }),
       R"(/cash_boxes?locale=ru&filter_client_system=&page=1&count=50&response_schema={"only":["id","name","visible","cash_box_type","amount"],"include":{"currency":{"only":["code"]}}}&filter_name=ab&filter_visible=true&order_by=name&sort_direction=ASC)"},
      {"countries", SearchOf<TViewCountriesFind>("/countries", [](TCountriesFindOptions& AOptions) {
         AOptions.Filter()->SetIsSortAsc(false);
       }),
       "/countries?locale=ru&page=1&count=50&filter_name=ab&order_by=name&sort_direction=ASC"},
      {"cities", SearchOf<TViewCitiesFind>("/cities", [](TCitiesFindOptions& AOptions) {
         AOptions.Filter()->SetIsSortAsc(false);
         AOptions.Filter()->SetCountryId(2);
       }),
       "/cities?locale=ru&page=1&count=50&filter_name=ab&filter_visible=true&order_by=name&sort_direction=ASC"},
  };
  for (const TSearchCase& c : cases) {
    SCOPED_TRACE(c.Member);
    Standin.ClearRequestLog();
    const QString path = c.Search(Broker);
    EXPECT_EQ(LastUrlOf(path).toStdString(), std::string(c.Url));
  }
}

// ---- without the service: the rows and the choice

QStringList Titles(const TViewBaseFindV2& AView)
{
  QStringList titles;
  for (int row = 0; row < AView.GridItems->RowCount(); ++row) titles << AView.GridItems->Cells(1, row);
  return titles;
}

TEST(EntityFindMembersTitles, AClientCompanyIsTitledByItsStructureAndItsLegalEntityWhenItHasOne)
{
  struct TCase
  {
    const char* Structure;
    const char* Company;
    const char* Title;
  };
  const TCase cases[] = {
      {"Ромашка", "ООО «Ромашка»", "Ромашка, ООО «Ромашка»"},
      {"Ромашка", "", "Ромашка"},
      {"", "ООО «Ромашка»", ", ООО «Ромашка»"},
  };
  TViewClientCompaniesFind view(nullptr, nullptr);
  view.InitializeView();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Title);
    TClientCompanies page;
    TClientCompany item;
    item.SetId(4);
    item.SetClientStructure(QString::fromUtf8(c.Structure));
    item.SetClientCompany(QString::fromUtf8(c.Company));
    page.Add(&item);
    view.StatusListRetrieve()->Entity()->Assign(&page);
    view.ApplyListRetrieve();
    EXPECT_EQ(view.RetrieveItemTitle(0), QString::fromUtf8(c.Title));
    // The card of a chosen client reads the same.
    ASSERT_EQ(view.AddItemToSelected(qint64(4)), 0);
    EXPECT_EQ(view.RetrieveSelectedItemTitle(0), QString::fromUtf8(c.Title));
    view.ClearSelectedItems();
  }
}

// A card never reaches out of its box: a long name is elided (whole in the tool tip) and the
// close button stays in view; a name is shown as it is written, never read as markup.
TEST(EntityFindMembersTitles, CardsElideLongNamesAndShowMarkupAsText)
{
  TViewBaseFindV2::LazyRegisterView();
  TViewCompaniesFind view(nullptr, nullptr);
  view.resize(491, 570);
  view.InitializeView();
  TCompaniesFindOptions options;
  options.SetIsMultiSelect(true);
  view.SetOptions(&options);
  view.show();
  QCoreApplication::processEvents();
  const QString longName = QStringLiteral("Общество с ограниченной ответственностью «Северо-Западная торгово-промышленная компания»");
  const QString markup = QStringLiteral("<b>Ромашка</b>");
  TCompanies chosen;
  for (const QString& title : {longName, markup}) {
    TCompany company;
    company.SetId(chosen.Count() + 1);
    company.SetTitle(title);
    chosen.Add(&company);
  }
  view.SetSelectedItems(&chosen);
  // The box of the cards as wide as the dialog lays it out.
  view.VertScrollBoxSelected->resize(471, 64);
  view.FillSelectedItemCards();
  QCoreApplication::processEvents();
  const QList<TSelectedItemCard>& cards = view.SelectedItemCards();
  ASSERT_EQ(cards.size(), 2);
  const int boxWidth = view.LayoutSelected->width();
  for (const TSelectedItemCard& card : cards) {
    EXPECT_LE(card.PanelCard->geometry().right(), boxWidth) << card.Title.toStdString();
    EXPECT_LE(card.LayoutButtonClose->geometry().right(), card.PanelCard->width());
  }
  const QLabel& cut = *cards[0].LabelTitle;
  EXPECT_TRUE(cut.text().endsWith(QChar(0x2026))) << cut.text().toStdString();
  EXPECT_LE(cut.fontMetrics().horizontalAdvance(cut.text()), cut.width());
  EXPECT_EQ(cut.toolTip(), longName);
  const QLabel& plain = *cards[1].LabelTitle;
  EXPECT_EQ(plain.text(), markup);
  EXPECT_EQ(plain.textFormat(), Qt::PlainText);
  EXPECT_TRUE(plain.toolTip().isEmpty());
}

template <class T>
class EntityFindMembersLocal : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    TViewBaseFindV2::LazyRegisterView();
    View = std::make_unique<typename T::View>(nullptr, nullptr);
    View->InitializeView();
    View->SetLocale(QStringLiteral("ru"));
  }
  // The page as a search would have left it.
  void ShowPage(std::initializer_list<qint64> AIds)
  {
    typename T::List page;
    for (qint64 id : AIds) page.Add(MakeItem<T>(id, QStringLiteral("Запись %1").arg(id)).get());
    page.SetCurrentPage(1);
    page.SetTotalPages(1);
    View->StatusListRetrieve()->Entity()->Assign(&page);
    View->ApplyListRetrieve();
    View->FillGrid(true);
  }
  std::unique_ptr<typename T::View> View;
};

TYPED_TEST_SUITE(EntityFindMembersLocal, TMembers);

TYPED_TEST(EntityFindMembersLocal, TheChoiceTakesOnlyEntriesOfThePageOnceAndDropsOnlyChosenOnes)
{
  auto& view = *this->View;
  this->ShowPage({11, 12});
  EXPECT_EQ(Titles(view), (QStringList{QStringLiteral("Запись 11"), QStringLiteral("Запись 12")}));
  EXPECT_EQ(view.AddItemToSelected(qint64(99)), -5);
  EXPECT_EQ(view.RetrieveSelectedItemsCount(), 0);
  EXPECT_EQ(view.AddItemToSelected(qint64(12)), 0);
  EXPECT_EQ(view.AddItemToSelected(qint64(12)), -3);
  EXPECT_EQ(view.RetrieveSelectedItemsCount(), 1);
  EXPECT_EQ(view.RetrieveSelectedItemTitle(0), QStringLiteral("Запись 12"));
  EXPECT_EQ(view.DeleteItemFromSelected(qint64(11)), -5);
  EXPECT_EQ(view.RetrieveSelectedItemsCount(), 1);
  EXPECT_EQ(view.DeleteItemFromSelected(qint64(12)), 0);
  EXPECT_EQ(view.SelectedItem(), nullptr);
}

// ---- the host against the stand-in

// Runs AStep once the modal loop runs, after the first search came, and closes a dialog still
// open with Cancel.
template <class TForm>
void WhenSearched(TForm& AForm, const std::function<void()>& AStep)
{
  QTimer::singleShot(0, &AForm, [&AForm, AStep] {
    WaitUntil([&] {
      AForm.TimerTasksTimer();
      return AForm.EntityView()->StatusListRetrieve()->State() == TDataState::Idle;
    }, 10000);
    AStep();
    AForm.TimerTasksTimer();
    if (AForm.isVisible()) AForm.reject();
  });
}

template <class T>
class EntityFindMembersHost : public AuthTest::StandinBroker
{
 protected:
  void SetUp() override
  {
    AuthTest::StandinBroker::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
    TViewBaseFindV2::LazyRegisterView();
    T::SetTenant(*Options.Filter(), 1);
    Options.SetTitle(QStringLiteral("Выбор"));
  }
  typename T::Options Options;
};

TYPED_TEST_SUITE(EntityFindMembersHost, TMembers);

TYPED_TEST(EntityFindMembersHost, OkWithNothingChosenClosesOnlyWhereAnEmptyAnswerIsAllowed)
{
  for (const bool isUnselect : {true, false}) {
    SCOPED_TRACE(testing::Message() << "unselect " << isUnselect);
    typename TypeParam::Form form(nullptr, this->Broker);
    this->Options.SetIsUnselect(isUnselect);
    WhenSearched(form, [&] { form.EntityView()->ButtonOkClick(); });
    EXPECT_EQ(form.StartModal(&this->Options, static_cast<const typename TypeParam::List*>(nullptr)), isUnselect);
    EXPECT_EQ(form.SelectedItem(), nullptr);
    ASSERT_NE(form.SelectedItems(), nullptr);
    EXPECT_EQ(form.SelectedItems()->Count(), 0);
  }
}

TYPED_TEST(EntityFindMembersHost, AChoiceFromOtherPagesIsShownAsCardsAndReturnedWhole)
{
  typename TypeParam::Form form(nullptr, this->Broker);
  this->Options.SetIsMultiSelect(true);
  typename TypeParam::List chosen;
  for (const qint64 id : {qint64(900001), qint64(900002)}) chosen.Add(MakeItem<TypeParam>(id, QStringLiteral("Далёкая %1").arg(id)).get());
  qsizetype cards = 0;
  bool isOnPage = true;
  WhenSearched(form, [&] {
    auto* view = form.EntityView();
    cards = view->SelectedItemCards().size();
    isOnPage = view->IsItemExists(900001);
    view->ButtonOkClick();
  });
  EXPECT_TRUE(form.StartModal(&this->Options, &chosen));
  EXPECT_FALSE(isOnPage);
  EXPECT_EQ(cards, 2);
  ASSERT_EQ(form.SelectedItems()->Count(), 2);
  EXPECT_EQ(form.SelectedItems()->GetItem(0)->Id(), 900001);
  EXPECT_EQ(form.SelectedItems()->GetItem(1)->Id(), 900002);
  EXPECT_NE(form.SelectedItems()->GetItem(0), chosen.GetItem(0)) << "the dialog keeps its own copies";
}

// The title overloads a member offers: a single choice captioned "Выбор" with the given title
// over the search field, the unselect switch as given (not allowed by the three-argument ones),
// the tenant or a copy of the caller's filter in the options, and a preselected entry only when it
// is stored on the service.
TYPED_TEST(EntityFindMembersHost, TheTitleOverloadsRunASingleChoiceOverTheGivenTenantOrFilter)
{
  using Form = typename TypeParam::Form;
  using Item = typename TypeParam::Item;
  using Filter = typename TypeParam::Filter;
  constexpr bool isByTenant = requires(Form& AForm, const Item* AItem) { AForm.StartModal(QString(), true, qint64(1), AItem); };
  constexpr bool isByFilter = requires(Form& AForm, const Filter* AFilter, const Item* AItem) { AForm.StartModal(QString(), true, AFilter, AItem); };
  constexpr bool isLocked = requires(Form& AForm, const Filter* AFilter, const Item* AItem) { AForm.StartModal(QString(), AFilter, AItem); } ||
                            requires(Form& AForm, const Item* AItem) { AForm.StartModal(QString(), qint64(1), AItem); };
  struct TRun
  {
    bool IsFourArguments;
    bool IsUnselect;
    qint64 Preselected;
  };
  std::vector<TRun> runs;
  if constexpr (isByTenant || isByFilter) runs = {{true, true, -1}, {true, false, 900003}};
  if constexpr (isLocked) runs.push_back({false, false, 900004});
  for (const TRun& run : runs) {
    SCOPED_TRACE(testing::Message() << "four arguments " << run.IsFourArguments << ", preselected " << run.Preselected);
    Form form(nullptr, this->Broker);
    const auto item = MakeItem<TypeParam>(run.Preselected, QStringLiteral("Выбранная"));
    QString caption;
    QString searchTitle;
    bool isMultiSelect = true;
    bool isUnselect = !run.IsUnselect;
    int selected = -1;
    qint64 tenant = -2;
    WhenSearched(form, [&] {
      auto* view = form.EntityView();
      caption = form.windowTitle();
      searchTitle = view->LabelSearchTitle->text();
      isMultiSelect = view->RetrieveIsMultiSelect();
      isUnselect = view->RetrieveIsUnselect();
      selected = view->RetrieveSelectedItemsCount();
      const Filter* filter = view->GetOptions()->Filter();
      if constexpr (requires { filter->ClientSystemId(); })
        tenant = filter->ClientSystemId();
      else if constexpr (requires { filter->ClientSystemId; })
        tenant = filter->ClientSystemId;
    });
    Filter filter;
    TypeParam::SetTenant(filter, 1);
    if constexpr (isByTenant) {
      if (run.IsFourArguments)
        form.StartModal(QStringLiteral("Найти"), run.IsUnselect, qint64(1), item.get());
      else if constexpr (isLocked)
        form.StartModal(QStringLiteral("Найти"), qint64(1), item.get());
    } else if constexpr (isByFilter) {
      if (run.IsFourArguments)
        form.StartModal(QStringLiteral("Найти"), run.IsUnselect, &filter, item.get());
      else if constexpr (isLocked)
        form.StartModal(QStringLiteral("Найти"), &filter, item.get());
    }
    EXPECT_EQ(caption, QStringLiteral("Выбор"));
    EXPECT_EQ(searchTitle, QStringLiteral("Найти"));
    EXPECT_FALSE(isMultiSelect);
    EXPECT_EQ(isUnselect, run.IsUnselect);
    EXPECT_EQ(selected, run.Preselected >= 0 ? 1 : 0);
    EXPECT_EQ(tenant, 1);
  }
}

// Pictures of the companies dialog for a look by eye: single choice and multiple choice with
// cards, long Cyrillic names in the rows and on the cards, in both themes. Taken only when
// ERP_FIND_SHOTS names a folder.
TEST_F(EntityFindMembersSearch, PicturesOfBothThemes)
{
  const QString folder = QString::fromLocal8Bit(qgetenv("ERP_FIND_SHOTS"));
  if (folder.isEmpty()) GTEST_SKIP() << "set ERP_FIND_SHOTS to a folder to take the pictures";
  const QString longName = QStringLiteral("Общество с ограниченной ответственностью «Северо-Западная торгово-промышленная компания» № %1");
  TCompanies page;
  for (int i = 1; i <= 12; ++i) {
    TCompany company;
    company.SetId(800000 + i);
    company.SetTitle(i % 3 == 0 ? longName.arg(i) : QStringLiteral("ООО «Ромашка» № %1").arg(i));
    page.Add(&company);
  }
  page.SetCurrentPage(1);
  page.SetTotalPages(3);
  for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")})
    for (const bool isMulti : {false, true}) {
      TFormCompaniesFind form(nullptr, Broker);
      form.ApplyTheme(QString(), theme, QStringLiteral("Arial"), 12, QStringLiteral("ru"));
      TCompaniesFindOptions options;
      options.SetTitle(QStringLiteral("Выбор"));
      options.SetSearchTitle(QStringLiteral("Юридическое лицо"));
      options.SetIsMultiSelect(isMulti);
      TCompanies chosen;
      for (const int i : {3, 4, 6}) chosen.Add(page.GetItem(i - 1));
      WhenSearched(form, [&] {
        auto* view = form.EntityView();
        // The rows of the page above in place of the service's answer.
        view->StatusListRetrieve()->Entity()->Assign(&page);
        view->StatusListRetrieve()->SetState(TDataState::Success);
        WaitUntil([&] {
          form.TimerTasksTimer();
          return view->StatusListRetrieve()->State() == TDataState::Idle;
        }, 10000);
        if (!isMulti) view->GridItemsCellClick(1, 2);
        QCoreApplication::processEvents();
        form.grab().save(folder + QStringLiteral("/TViewCompaniesFind_") + (isMulti ? QStringLiteral("multi_") : QStringLiteral("single_")) + theme +
                         QStringLiteral(".png"));
      });
      form.StartModal(&options, isMulti ? &chosen : nullptr);
    }
}

}  // namespace ViewEntityFindMembersTest
