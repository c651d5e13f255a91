// The search dialogs of freelancer types, invoice types and departments, one typed suite: the
// search they send, the choice they keep, their options and their modal hosts. The base's own
// flow (paging bar, keystroke pause, failure popups) is tested with its probe dialog.
#include "views/View.Departments.Find.h"
#include "views/View.TypeFreelancers.Find.h"
#include "views/View.TypeInvoices.Find.h"

#include "components/Helper.TMS.FMXGrid.h"
#include "controllers/Auth.TestSupport.h"
#include "core/Core.Clock.h"
#include "forms/Form.Departments.Find.h"
#include "forms/Form.TypeFreelancers.Find.h"
#include "forms/Form.TypeInvoices.Find.h"
#include "support/Test.Guards.h"
#include "views/View.Entity.Find.TestSupport.h"

#include <QtCore/QJsonArray>
#include <QtCore/QTimer>
#include <QtCore/QUrlQuery>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace ViewEntityFindTest {

// What the suite needs to know of each dialog: its classes, its path on the service, how an entry
// is titled, and the visible entries of the demo tenant in the order of their names.
struct TFreelancerTypes
{
  using View = TViewTypeFreelancersFind;
  using Form = TFormTypeFreelancersFind;
  using Options = TTypeFreelancersFindOptions;
  using Item = TTypeFreelancer;
  using List = TTypeFreelancers;
  static constexpr bool IsTitlePerLanguage = true;
  static QString Path() { return QStringLiteral("/type_freelancers"); }
  // The service sorts by the stored name, which joins the names of every language, English first.
  static QStringList VisibleTitles() { return {"Дизайнер", "Программист", "Консультант"}; }
  static void SetTitle(Item& AItem, const QString& ATitle)
  {
    AItem.Title()->SetValue(QStringLiteral("ru"), ATitle);
    AItem.Title()->SetValue(QStringLiteral("en"), QStringLiteral("en ") + ATitle);
  }
};

struct TInvoiceTypes
{
  using View = TViewTypeInvoicesFind;
  using Form = TFormTypeInvoicesFind;
  using Options = TTypeInvoicesFindOptions;
  using Item = TTypeInvoice;
  using List = TTypeInvoices;
  static constexpr bool IsTitlePerLanguage = false;
  static QString Path() { return QStringLiteral("/type_invoices"); }
  static QStringList VisibleTitles() { return {"Счёт на оплату", "Счёт-фактура"}; }
  static void SetTitle(Item& AItem, const QString& ATitle) { AItem.SetTitle(ATitle); }
};

struct TDepartmentsOf
{
  using View = TViewDepartmentsFind;
  using Form = TFormDepartmentsFind;
  using Options = TDepartmentsFindOptions;
  using Item = TDepartment;
  using List = TDepartments;
  static constexpr bool IsTitlePerLanguage = false;
  static QString Path() { return QStringLiteral("/departments"); }
  static QStringList VisibleTitles() { return {"Бухгалтерия", "Отдел внедрения", "Отдел продаж"}; }
  static void SetTitle(Item& AItem, const QString& ATitle) { AItem.SetTitle(ATitle); }
};

using TDialogs = ::testing::Types<TFreelancerTypes, TInvoiceTypes, TDepartmentsOf>;

template <class T>
std::unique_ptr<typename T::Item> MakeItem(qint64 AId, const QString& ATitle)
{
  auto item = std::make_unique<typename T::Item>();
  item->SetId(AId);
  T::SetTitle(*item, ATitle);
  return item;
}

// The titles of the grid's rows.
QStringList Titles(const TViewBaseFindV2& AView)
{
  QStringList titles;
  for (int row = 0; row < AView.GridItems->RowCount(); ++row) titles << AView.GridItems->Cells(1, row);
  return titles;
}

// ---- without the service: the choice, the titles and the options

template <class T>
class EntityFindLocal : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    TViewBaseFindV2::LazyRegisterView();
    View = std::make_unique<typename T::View>(nullptr, nullptr);
    View->InitializeView();
    View->SetLocale(QStringLiteral("ru"));
  }
  // The page list as a search would have left it.
  void ShowPage(std::initializer_list<qint64> AIds)
  {
    typename T::List page;
    for (qint64 id : AIds) {
      const auto item = MakeItem<T>(id, QStringLiteral("Запись %1").arg(id));
      page.Add(item.get());
    }
    page.SetCurrentPage(1);
    page.SetTotalPages(1);
    View->StatusListRetrieve()->Entity()->Assign(&page);
    View->ApplyListRetrieve();
    View->FillGrid(true);
  }
  std::unique_ptr<typename T::View> View;
};

TYPED_TEST_SUITE(EntityFindLocal, TDialogs);

TYPED_TEST(EntityFindLocal, TheChoiceKeepsCopiesOfPageEntriesOnceEachInTheOrderPicked)
{
  auto& view = *this->View;
  this->ShowPage({11, 12, 13});
  // Taking the answer empties the status object, so that the next page starts from nothing.
  EXPECT_EQ(view.StatusListRetrieve()->Entity()->Count(), 0);
  EXPECT_EQ(view.RetrieveItemsCount(), 3);
  EXPECT_EQ(view.RetrieveItemId(3), -1);
  EXPECT_EQ(view.RetrieveItemTitle(-1), QString());

  EXPECT_EQ(view.AddItemToSelected(qint64(13)), 0);
  EXPECT_EQ(view.AddItemToSelected(qint64(11)), 0);
  EXPECT_EQ(view.AddItemToSelected(qint64(13)), -3);
  EXPECT_EQ(view.AddItemToSelected(qint64(99)), -5);
  ASSERT_EQ(view.RetrieveSelectedItemsCount(), 2);
  EXPECT_EQ(view.RetrieveSelectedItemId(0), 13);
  EXPECT_EQ(view.RetrieveSelectedItemTitle(1), QStringLiteral("Запись 11"));
  EXPECT_EQ(view.SelectedItem()->Id(), 13);
  EXPECT_TRUE(view.IsItemSelected(11));
  EXPECT_TRUE(view.IsItemExists(12));
  EXPECT_FALSE(view.IsItemExists(99));

  // The choice is a copy: a new page leaves it whole.
  this->ShowPage({21});
  EXPECT_EQ(view.RetrieveSelectedItemTitle(0), QStringLiteral("Запись 13"));
  EXPECT_EQ(view.DeleteItemFromSelected(qint64(12)), -5);
  EXPECT_EQ(view.DeleteItemFromSelected(qint64(13)), 0);
  EXPECT_EQ(view.SelectedItem()->Id(), 11);

  view.SetSelectedItem(nullptr);
  EXPECT_EQ(view.SelectedItem(), nullptr);
  const auto chosen = MakeItem<TypeParam>(5, QStringLiteral("Пятая"));
  view.SetSelectedItem(chosen.get());
  EXPECT_EQ(view.SelectedItems()->Count(), 1);
  EXPECT_NE(view.SelectedItem(), chosen.get());
  view.ClearList();
  EXPECT_EQ(view.RetrieveItemsCount(), 0);
}

TYPED_TEST(EntityFindLocal, TitlesFollowTheScreensLanguageOnlyWhereAnEntryHasOnePerLanguage)
{
  auto& view = *this->View;
  this->ShowPage({7});
  const QString ru = QStringLiteral("Запись 7");
  EXPECT_EQ(view.RetrieveItemTitle(0), ru);
  view.SetLocale(QStringLiteral("en"));
  EXPECT_EQ(view.RetrieveItemTitle(0), TypeParam::IsTitlePerLanguage ? QStringLiteral("en ") + ru : ru);
  // No language handed to the dialog: a title per language has nothing to show.
  view.SetLocale(QString());
  EXPECT_EQ(view.RetrieveItemTitle(0), TypeParam::IsTitlePerLanguage ? QString() : ru);
}

TYPED_TEST(EntityFindLocal, OptionsCopyWholeAndResetToTheirDefaults)
{
  using Options = typename TypeParam::Options;
  Options source;
  EXPECT_FALSE(source.IsMultiSelect());
  EXPECT_TRUE(source.IsUnselect());
  source.SetIsMultiSelect(true);
  source.SetIsUnselect(false);
  source.SetSearchTitle(QStringLiteral("Найти"));
  source.SetTitle(QStringLiteral("Выбор типа"));
  source.Filter()->SetClientSystemId(1);
  source.Filter()->SetVisible(true);
  source.Filter()->SetCount(10);

  Options copy;
  ASSERT_EQ(copy.Assign(&source), 0);
  EXPECT_TRUE(copy.IsMultiSelect());
  EXPECT_FALSE(copy.IsUnselect());
  EXPECT_EQ(copy.SearchTitle(), QStringLiteral("Найти"));
  EXPECT_EQ(copy.Title(), QStringLiteral("Выбор типа"));
  EXPECT_EQ(copy.Filter()->ClientSystemId(), 1);
  EXPECT_TRUE(copy.Filter()->Visible());
  EXPECT_EQ(copy.Filter()->Count(), 10);
  EXPECT_NE(copy.Filter(), source.Filter());

  // The screen holds a copy; nothing given gives the defaults, the filter's included.
  this->View->SetOptions(&source);
  source.SetTitle(QStringLiteral("Другое"));
  EXPECT_EQ(this->View->GetOptions()->Title(), QStringLiteral("Выбор типа"));
  EXPECT_TRUE(this->View->RetrieveIsMultiSelect());
  EXPECT_FALSE(this->View->RetrieveIsUnselect());
  EXPECT_EQ(this->View->RetrieveSearchTitle(), QStringLiteral("Найти"));
  for (Options* reset : {&copy, this->View->GetOptions()}) {
    if (reset == &copy)
      copy.Assign(nullptr);
    else
      this->View->SetOptions(nullptr);
    EXPECT_FALSE(reset->IsMultiSelect());
    EXPECT_TRUE(reset->IsUnselect());
    EXPECT_TRUE(reset->Title().isEmpty());
    EXPECT_EQ(reset->Filter()->ClientSystemId(), -1);
    EXPECT_FALSE(reset->Filter()->Visible());
    EXPECT_TRUE(reset->Filter()->IsPages());
    EXPECT_EQ(reset->Filter()->Page(), 1);
    EXPECT_EQ(reset->Filter()->Count(), 50);
  }
}

// ---- against the stand-in: the search and the modal host

template <class T>
class EntityFindService : public EntityFindTest::TEntityFindStandin<typename T::View>
{
 protected:
  void SetUp() override
  {
    EntityFindTest::TEntityFindStandin<typename T::View>::SetUp();
    this->Options.SetSearchTitle(QStringLiteral("Название"));
    this->Options.SetTitle(QStringLiteral("Выбор"));
    this->Options.Filter()->SetClientSystemId(1);
    this->Options.Filter()->SetVisible(true);
  }
  // Types AText into the search field and lets more than the typing pause pass.
  bool Search(const QString& AText)
  {
    this->View->EditFilter->setText(AText);
    TClock::Advance(TViewBaseFindV2::SearchDelayMs + 1);
    this->Tick();
    return this->WaitPage();
  }
  QUrlQuery LastSearch() const { return this->LastSearchOf(T::Path()); }
};

TYPED_TEST_SUITE(EntityFindService, TDialogs);

TYPED_TEST(EntityFindService, SearchesTheCallersFilterByTheTrimmedNameSortedByName)
{
  this->Open();
  EXPECT_EQ(this->View->LabelSearchTitle->text(), QStringLiteral("Название"));
  EXPECT_EQ(Titles(*this->View), TypeParam::VisibleTitles());
  QUrlQuery query = this->LastSearch();
  EXPECT_EQ(query.queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("count")), QStringLiteral("50"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("filter_visible")), QStringLiteral("true"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("order_by")), QStringLiteral("name"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("sort_direction")), QStringLiteral("ASC"));
  EXPECT_FALSE(query.hasQueryItem(QStringLiteral("filter_name")));
  // Only the freelancer types ask for short records.
  EXPECT_EQ(query.hasQueryItem(QStringLiteral("response_schema")), TypeParam::IsTitlePerLanguage);

  // Blanks alone search with no name; a name is sent without its blanks.
  ASSERT_TRUE(this->Search(QStringLiteral(" \t ")));
  EXPECT_FALSE(this->LastSearch().hasQueryItem(QStringLiteral("filter_name")));
  EXPECT_EQ(Titles(*this->View), TypeParam::VisibleTitles());
  const QString last = TypeParam::VisibleTitles().last();
  ASSERT_TRUE(this->Search(QLatin1Char(' ') + last + QLatin1Char('\t')));
  EXPECT_EQ(this->LastSearch().queryItemValue(QStringLiteral("filter_name"), QUrl::FullyDecoded), last);
  EXPECT_EQ(Titles(*this->View), QStringList{last});
}

TYPED_TEST(EntityFindService, EachPageShowsOnlyItsOwnEntries)
{
  this->Open();
  this->View->SetItemsPerPage(1);
  this->View->StartListRetrieve(2, -1);
  ASSERT_TRUE(this->WaitPage());
  EXPECT_EQ(this->LastSearch().queryItemValue(QStringLiteral("count")), QStringLiteral("1"));
  EXPECT_EQ(Titles(*this->View), QStringList{TypeParam::VisibleTitles().at(1)});
  this->View->StartListRetrieve(1, -1);
  ASSERT_TRUE(this->WaitPage());
  EXPECT_EQ(Titles(*this->View), QStringList{TypeParam::VisibleTitles().at(0)});
}

// Runs AStep once the modal loop runs, ticks the host's timer, and closes a dialog still open.
template <class TForm>
void WhenShown(TForm& AForm, const std::function<void()>& AStep)
{
  QTimer::singleShot(0, &AForm, [&AForm, AStep] {
    AStep();
    AForm.TimerTasksTimer();
    if (AForm.isVisible()) AForm.reject();
  });
}

TYPED_TEST(EntityFindService, TheHostRunsWithTheCallersOptionsAndChoice)
{
  using Form = typename TypeParam::Form;
  // One entry preselected; one not stored on the service is not.
  for (const qint64 preselected : {qint64(-1), qint64(3)}) {
    SCOPED_TRACE(testing::Message() << "preselected " << preselected);
    Form form(nullptr, this->Broker);
    form.ApplyTheme(QString(), QStringLiteral("light"), QStringLiteral("Arial"), 12, QStringLiteral("ru"));
    this->Options.SetIsMultiSelect(true);
    this->Options.SetIsUnselect(false);
    const auto entry = MakeItem<TypeParam>(preselected, QStringLiteral("Выбранная"));
    bool isOkEnabled = false;
    qsizetype cards = 0;
    WhenShown(form, [&] {
      auto* view = form.EntityView();
      ASSERT_TRUE(WaitUntil([&] {
        form.TimerTasksTimer();
        return view->RetrieveItemsCount() > 0;
      }, 10000));
      EXPECT_EQ(form.windowTitle(), QStringLiteral("Выбор"));
      isOkEnabled = view->ButtonOk->isEnabled();
      cards = view->SelectedItemCards().size();
      // The first found entry joins the choice through its box; OK closes with both.
      view->GridItems->SetChecked(0, 0, true);
      view->GridItemsCellCheckBoxClick(0, 0);
      view->ButtonOkClick();
    });
    EXPECT_TRUE(form.StartModal(&this->Options, entry.get()));
    EXPECT_EQ(isOkEnabled, preselected >= 0) << "nothing chosen and no empty answer allowed: OK waits";
    EXPECT_EQ(cards, preselected >= 0 ? 1 : 0);
    ASSERT_NE(form.SelectedItems(), nullptr);
    EXPECT_EQ(form.SelectedItems()->Count(), preselected >= 0 ? 2 : 1);
    EXPECT_EQ(form.SelectedItem()->Id(), preselected >= 0 ? preselected : form.SelectedItems()->GetItem(0)->Id());
  }
}

TYPED_TEST(EntityFindService, WithoutOptionsTheHostDoesNotRun)
{
  typename TypeParam::Form form(nullptr, this->Broker);
  EXPECT_FALSE(form.StartModal(nullptr, static_cast<const typename TypeParam::List*>(nullptr)));
  EXPECT_FALSE(form.isVisible());
}


// The cards of the entries chosen before the dialog opened are laid out at the width of their
// box once the dialog shows, whether the first search succeeds or fails.
TYPED_TEST(EntityFindService, PreselectedCardsShowTheirWholeTitlesAfterAFailedSearch)
{
  ASSERT_TRUE(this->Standin.AddFault(QJsonObject{{"path", TypeParam::Path()}, {"kind", "answer"}, {"status", 500}, {"body", QJsonObject{{"success", false}}}}));
  typename TypeParam::Form form(nullptr, this->Broker);
  this->Options.SetIsMultiSelect(true);
  typename TypeParam::List chosen;
  for (const qint64 id : {qint64(1), qint64(3)}) {
    const auto item = MakeItem<TypeParam>(id, QStringLiteral("Выбранная запись %1").arg(id));
    chosen.Add(item.get());
  }
  QList<int> shown;
  QList<int> needed;
  int boxWidth = 0;
  int cardsWidth = 0;
  WhenShown(form, [&] {
    auto* view = form.EntityView();
    WaitUntil([&] {
      form.TimerTasksTimer();
      return view->StatusListRetrieve()->State() == TDataState::Idle;
    }, 10000);
    QCoreApplication::processEvents();
    boxWidth = view->VertScrollBoxSelected->viewport()->width();
    cardsWidth = view->LayoutSelected->width();
    for (const TSelectedItemCard& card : view->SelectedItemCards()) {
      shown << card.LabelTitle->width();
      needed << card.LabelTitle->sizeHint().width();
      EXPECT_LE(card.PanelCard->geometry().right(), cardsWidth) << "a card reaches out of the visible area";
    }
  });
  form.StartModal(&this->Options, &chosen);
  ASSERT_EQ(shown.size(), 2);
  for (int i = 0; i < 2; ++i) EXPECT_GE(shown[i], needed[i]) << "card " << i;
  // The area of the cards is as wide as the box shows, less room for its scroll bar.
  EXPECT_GE(cardsWidth, boxWidth - 20);
}

// Pictures of each dialog for a look by eye: one choice, several with cards, and after a failed
// search, in both themes. Taken only when ERP_FIND_SHOTS names a folder.
TYPED_TEST(EntityFindService, PicturesOfBothThemes)
{
  const QString folder = QString::fromLocal8Bit(qgetenv("ERP_FIND_SHOTS"));
  if (folder.isEmpty()) GTEST_SKIP() << "set ERP_FIND_SHOTS to a folder to take the pictures";
  const QString name = QString::fromLatin1(TypeParam::View::staticMetaObject.className());
  for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")})
    for (const QString& kind : {QStringLiteral("single"), QStringLiteral("multi"), QStringLiteral("failed")}) {
      typename TypeParam::Form form(nullptr, this->Broker);
      form.ApplyTheme(QString(), theme, QStringLiteral("Arial"), 12, QStringLiteral("ru"));
      this->Options.SetIsMultiSelect(kind != QLatin1String("single"));
      if (kind == QLatin1String("failed")) {
        ASSERT_TRUE(this->Standin.AddFault(QJsonObject{{"path", TypeParam::Path()}, {"kind", "answer"}, {"status", 500}, {"body", QJsonObject{{"success", false}}}}));
      }
      typename TypeParam::List chosen;
      for (const qint64 id : {qint64(1), qint64(3)}) {
        const auto item = MakeItem<TypeParam>(id, QStringLiteral("Выбранная запись %1").arg(id));
        chosen.Add(item.get());
      }
      WhenShown(form, [&] {
        auto* view = form.EntityView();
        WaitUntil([&] {
          form.TimerTasksTimer();
          return view->StatusListRetrieve()->State() == TDataState::Idle;
        }, 10000);
        if (kind == QLatin1String("single")) view->GridItemsCellClick(1, 1);
        QCoreApplication::processEvents();
        form.grab().save(folder + QLatin1Char('/') + name + QLatin1Char('_') + kind + QLatin1Char('_') + theme + QStringLiteral(".png"));
      });
      form.StartModal(&this->Options, kind == QLatin1String("single") ? nullptr : &chosen);
      this->Standin.ClearFaults();
    }
}

}  // namespace ViewEntityFindTest
