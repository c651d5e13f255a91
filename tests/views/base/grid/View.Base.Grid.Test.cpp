#include "views/base/grid/View.Base.Grid.h"

#include "components/Component.GridHeader.h"
#include "components/Component.StyleBook.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Clock.h"
#include "support/Test.Guards.h"
#include "support/Test.ModelTester.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

// Whether the next probe registers the column "note" too (a column added after settings were saved).
static bool GridProbeWithNewColumn = false;

// A list screen with the usual kinds of columns; it counts its retrievals.
class TViewGridProbe : public TViewBaseGrid
{
  Q_OBJECT
 public:
  TViewGridProbe(QWidget* AParent, TBroker* ABroker) : TViewBaseGrid(AParent, ABroker), IsWithNewColumn(GridProbeWithNewColumn) {}

  int Retrievals = 0;
  int CurrentPage = 0;
  int TotalPages = 0;
  int TotalItems = 0;
  bool IsWithNewColumn;

  int RetrieveCurrentPage() override { return CurrentPage; }
  int RetrieveTotalPages() override { return TotalPages; }
  int RetrieveTotalItems() override { return TotalItems; }
  void StartDataRetrieve() override
  {
    ++Retrievals;
    TViewBaseGrid::StartDataRetrieve();
  }
  void RegisterGridColumns() override
  {
    TViewBaseGrid::RegisterGridColumns();
    const auto change = [this](QObject* S) { GridColumnHeaderEditChange(S); };
    const auto typing = [this](QObject* S) { GridColumnHeaderEditTyping(S); };
    RegisterGridColumnText(QStringLiteral("select"), 40, TGridColumnVisibility::Changeable, true, nullptr)
        ->AddHiddenHeaderTitle(QStringLiteral("Select"))
        ->AddHeaderButton1(QStringLiteral("+"), nullptr, TAlignLayout::Top)
        ->AddHeaderButton2(QStringLiteral("-"), nullptr, TAlignLayout::Top);
    RegisterGridColumn(QStringLiteral("id"), vaInt64, 80, TGridColumnVisibility::AlwaysVisible, true, nullptr)
        ->AddHeaderTitle(QStringLiteral("Id"), TTextAlign::Trailing, TAlignLayout::Top, true)
        ->AddHeaderEdit(TTextAlign::Trailing, change, typing, TAlignLayout::Top)
        ->AddHeaderFilter()
        ->AddHeaderSorts(TGridColumnSort::Asc);
    RegisterGridColumnText(QStringLiteral("title"), 200, TGridColumnVisibility::Changeable, true, nullptr)
        ->AddHeaderTitle(QStringLiteral("Title"), TTextAlign::Leading, TAlignLayout::Top, true)
        ->AddHeaderEdit(TTextAlign::Leading, change, typing, TAlignLayout::Top)
        ->AddHeaderFilter()
        ->AddHeaderSorts(TGridColumnSort::None);
    if (IsWithNewColumn)
      RegisterGridColumnText(QStringLiteral("note"), 90, TGridColumnVisibility::Changeable, true, nullptr)
          ->AddHeaderTitle(QStringLiteral("Note"), TTextAlign::Leading, TAlignLayout::Top, true);
    RegisterGridColumn(QStringLiteral("amount"), vaCurrency, 100, TGridColumnVisibility::Changeable, true, nullptr)
        ->AddHeaderTitle(QStringLiteral("Amount"), TTextAlign::Trailing, TAlignLayout::Top, true)
        ->AddHeaderSorts(TGridColumnSort::None);
    RegisterGridColumnText(QStringLiteral("secret"), 60, TGridColumnVisibility::AlwaysInvisible, true, nullptr)
        ->AddHeaderTitle(QStringLiteral("Secret"), TTextAlign::Leading, TAlignLayout::Top, true);
    RegisterGridColumn(QStringLiteral("created"), vaDate, 90, TGridColumnVisibility::Changeable, false, nullptr)
        ->AddHeaderTitle(QStringLiteral("Created"), TTextAlign::Leading, TAlignLayout::Top, true);
  }
  void FillGrid(bool) override
  {
    GridEntities->SetRowCount(1 + Rows);
    for (int r = 1; r <= Rows; ++r) {
      if (GetColumnOrder(QStringLiteral("select")) >= 0) GridEntities->AddCheckBox(GetColumnOrder(QStringLiteral("select")), r, false);
      GridEntities->SetCells(GetColumnOrder(QStringLiteral("id")), r, QString::number(r));
    }
  }
  int Rows = 0;
};

namespace {

class ViewBaseGridTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    Broker = new TBroker();
    TViewBaseGrid::LazyRegisterView();
  }
  static void TearDownTestSuite()
  {
    Broker->Terminate();
    Broker = nullptr;
  }

  // Every grid made here runs under Qt's model tester for the rest of the test.
  std::unique_ptr<TViewGridProbe> Make(const QString& AConfig = QString(), bool AIsWithNewColumn = false)
  {
    // The class decides its columns before the host's steps run.
    GridProbeWithNewColumn = AIsWithNewColumn;
    auto view = std::unique_ptr<TViewGridProbe>(
        static_cast<TViewGridProbe*>(CreateView(ViewClass<TViewGridProbe>(), nullptr, Broker, TViewOptions(), AConfig)));
    ModelCheck.Watch(view->GridEntities->GridModel());
    return view;
  }
  void TearDown() override
  {
    EXPECT_TRUE(ModelCheck.IsClean());
  }
  static QStringList Codes(const TViewBaseGrid& AView)
  {
    QStringList result;
    for (int order = 0; order < AView.GetColumnsCount(); ++order) {
      const TGridColumn* column = AView.GetColumnByOrder(order);
      result << (column->Code() + (TViewBaseGrid::IsColumnVisible(column) ? QString() : QStringLiteral("-")));
    }
    return result;
  }
  // A real click through the window: the press and the release land on the header cell.
  static void ClickHeader(TViewBaseGrid& AView, const QString& ACode, Qt::MouseButton AButton = Qt::LeftButton)
  {
    QWidget* container = AView.GetColumnByCode(ACode)->HeaderContainer();
    if (!AView.isVisible()) {
      AView.resize(1000, 600);
      AView.show();
      (void)QTest::qWaitForWindowExposed(&AView);
    }
    QTest::mouseClick(container, AButton, {}, QPoint(3, 3));
  }
  static QStringList PageBar(const TViewBaseGrid& AView)
  {
    QStringList result;
    for (QToolButton* button : AView.ButtonPages) {
      if (button->isHidden()) continue;
      result << (TStyleBook::StyleLookup(button) == QLatin1String("nonebuttonstyle")
                     ? QStringLiteral("..")
                     : (TStyleBook::StyleLookup(button) == QLatin1String("pageactivebuttonstyle") ? QStringLiteral("[") + button->text() + QStringLiteral("]")
                                                                                                : button->text()));
    }
    return result;
  }

  static TBroker* Broker;
  const TestGuards::TScopedValue<bool> Animations{&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, false};
  const TestGuards::TClockGuard Clock{QDateTime(QDate(2024, 3, 1), QTime(10, 0))};
  const TestGuards::TScopedValue<TViewBaseGrid::TColumnChooser> ColumnChooser{&TViewBaseGrid::ColumnChooser, &TViewBaseGrid::SetColumnChooser};
  TestModel::TModelCheck ModelCheck;
};
TBroker* ViewBaseGridTest::Broker = nullptr;


TEST_F(ViewBaseGridTest, LayoutFollowsTheColumnModel)
{
  auto view = Make();
  EXPECT_EQ(Codes(*view), (QStringList{QStringLiteral("select"), QStringLiteral("id"), QStringLiteral("title"), QStringLiteral("amount"),
                                       QStringLiteral("secret-"), QStringLiteral("created-")}));
  EXPECT_EQ(view->GridEntities->ColumnCount(), 6);
  EXPECT_EQ(view->GridEntities->FixedRows(), 1);
  EXPECT_TRUE(view->GridEntities->IsColumnHidden(4));
  EXPECT_EQ(view->GetColumnOrder(QStringLiteral("secret")), -1);
  EXPECT_EQ(view->GetColumnOrder(QStringLiteral("TITLE")), 2);
  EXPECT_EQ(view->GetColumnHeaderSorts(QStringLiteral("id")), TGridColumnSort::Asc);
  EXPECT_EQ(view->GetColumnHeaderSorts(QStringLiteral("nothing")), TGridColumnSort::None);
  EXPECT_EQ(view->GridEntities->HeaderControl(2), view->GetColumnByCode(QStringLiteral("title"))->HeaderContainer());
  EXPECT_EQ(view->ItemsPerPage(), 50);
  EXPECT_FALSE(view->GetIsBackAvaliable());
}

TEST_F(ViewBaseGridTest, HeaderClicksCycleAscDescAscAndClearTheOthers)
{
  auto view = Make();
  TGridColumn* id = view->GetColumnByCode(QStringLiteral("id"));
  EXPECT_FALSE(id->RetrieveHeaderSorts()->isHidden());
  EXPECT_TRUE(id->RetrieveHeaderFilter()->isHidden()) << "a sorted column shows its sort mark instead of its filter mark";
  QStringList seen;
  for (int i = 0; i < 3; ++i) {
    view->SetLastStartDataRetrieve(TDateTime::Now());
    ClickHeader(*view, QStringLiteral("title"));
    seen << QString::number(int(view->GetColumnHeaderSorts(QStringLiteral("title"))));
    EXPECT_EQ(view->LastStartDataRetrieve().Value(), 0.0) << "the next tick retrieves";
  }
  EXPECT_EQ(seen, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1")}));
  EXPECT_EQ(view->GetColumnHeaderSorts(QStringLiteral("id")), TGridColumnSort::None);
  EXPECT_TRUE(id->RetrieveHeaderSorts()->isHidden());
  EXPECT_FALSE(id->RetrieveHeaderFilter()->isHidden());
  EXPECT_EQ(TStyleBook::Margins(id->RetrieveHeaderTitle()).right(), 16) << "the title makes room for the mark";
  // A column without sorting ignores the click; a right click builds the menu for that column.
  ClickHeader(*view, QStringLiteral("select"));
  EXPECT_EQ(view->GetColumnHeaderSorts(QStringLiteral("title")), TGridColumnSort::Asc);
  view->PrepareGridHeaderMenu(QStringLiteral("amount"));
  EXPECT_EQ(view->MenuItemGridSortColumnAscToDesc->text(), QStringLiteral("Сортировка от минимального к максимальному"));
  EXPECT_FALSE(view->MenuItemGridColumnClearFilter->isVisible());
  view->PrepareGridHeaderMenu(QStringLiteral("title"));
  EXPECT_EQ(view->MenuItemGridSortColumnAscToDesc->text(), QStringLiteral("Сортировка от А до Я"));
  EXPECT_TRUE(view->MenuItemGridSortColumnAscToDesc->isChecked());
  const int before = view->Retrievals;
  view->MenuItemGridSortColumnDescToAsc->trigger();
  EXPECT_EQ(view->GetColumnHeaderSorts(QStringLiteral("title")), TGridColumnSort::Desc);
  EXPECT_EQ(view->Retrievals, before + 1);
}

TEST_F(ViewBaseGridTest, ThreeKeystrokesWithin750MsGiveOneRetrieval750MsAfterTheLast)
{
  auto view = Make();
  view->SetIsPeriodicallyDataRetrieveEnabled(true);
  view->show();
  QApplication::setActiveWindow(view.get());
  RViewBase next = nullptr;
  view->StartDataRetrieve();
  view->SetSelectedPage(4);
  const int start = view->Retrievals;
  QLineEdit* edit = view->GetColumnHeaderEdit(QStringLiteral("title"));
  edit->setFocus();
  for (const char key : {'a', 'b', 'c'}) {
    QTest::keyClick(edit, key);
    view->ScreenTasks(next);
    TClock::Advance(300);
    view->ScreenTasks(next);
  }
  EXPECT_EQ(view->Retrievals, start);
  EXPECT_EQ(view->SelectedPage(), 1);
  TClock::Advance(749 - 300);  // 749 ms after the last keystroke
  view->ScreenTasks(next);
  EXPECT_EQ(view->Retrievals, start);
  TClock::Advance(2);
  view->ScreenTasks(next);
  EXPECT_EQ(view->Retrievals, start + 1);
  for (int i = 0; i < 20; ++i) {
    TClock::Advance(50);
    view->ScreenTasks(next);
  }
  EXPECT_EQ(view->Retrievals, start + 1);
  // Enter retrieves at the next tick.
  QTest::keyClick(edit, 'd');
  QTest::keyClick(edit, Qt::Key_Return);
  view->ScreenTasks(next);
  EXPECT_EQ(view->Retrievals, start + 2);
}

TEST_F(ViewBaseGridTest, VisibilityRulesBeatSavedSettings)
{
  const QString config = QStringLiteral(
      R"({"config_is_default":false,"columns":[{"code":"id","order":0,"visible":false,"width":50},)"
      R"({"code":"secret","order":1,"visible":true,"width":50},{"code":"created","order":2,"visible":true,"width":120}]})");
  auto view = Make(config);
  EXPECT_TRUE(view->IsColumnVisibleByCode(QStringLiteral("id")));
  EXPECT_FALSE(view->IsColumnVisibleByCode(QStringLiteral("secret")));
  EXPECT_TRUE(view->IsColumnVisibleByCode(QStringLiteral("created")));
  view->HideColumn(QStringLiteral("id"), true);
  view->ShowColumn(QStringLiteral("secret"), true);
  EXPECT_TRUE(view->IsColumnVisibleByCode(QStringLiteral("id")));
  EXPECT_FALSE(view->IsColumnVisibleByCode(QStringLiteral("secret")));
  EXPECT_FALSE(view->GridEntities->IsColumnHidden(view->GetColumnByCode(QStringLiteral("id"))->Order()));
}

TEST_F(ViewBaseGridTest, HeaderHeightIsTheLargerOfTheAskedAndTheContent)
{
  auto view = Make();
  const int content = int(std::lround(view->Columns()->RetrieveMaxContentHeight())) + 12;
  EXPECT_GE(content, 56 + 12) << "title and edit columns measure at least 56";
  EXPECT_EQ(view->GridEntities->RowHeights(0), content);
  view->ApplyGridColumns(200);
  EXPECT_EQ(view->GridEntities->RowHeights(0), 200);
  view->SetConfig(QStringLiteral(R"({"config_is_default":false,"header_height":20})"));
  EXPECT_EQ(view->GridEntities->RowHeights(0), content);
  view->ApplyGridColumns(0);
  EXPECT_EQ(view->GetJsonConfig().value(QStringLiteral("header_height")).toInt(), content);
}

TEST_F(ViewBaseGridTest, PageButtonsFollowTheTables)
{
  auto view = Make();
  struct TCase
  {
    int Total;
    int Current;
    QStringList Expected;
  };
  const TCase cases[] = {
      {20, 10, {"1", "..", "8", "9", "[10]", "11", "12", "..", "20"}},
      {20, 14, {"1", "..", "[14]", "15", "16", "17", "18", "19", "20"}},
      {20, 3, {"1", "2", "[3]", "4", "5", "6", "7", "..", "20"}},
      {10, 8, {"1", "..", "4", "5", "6", "7", "[8]", "9", "10"}},
      {10, 7, {"1", "2", "3", "4", "5", "6", "[7]", "..", "10"}},
      {9, 9, {"1", "2", "3", "4", "5", "6", "7", "8", "[9]"}},
      {0, 0, {}},
  };
  for (const TCase& c : cases) {
    view->TotalPages = c.Total;
    view->CurrentPage = c.Current;
    view->UpdatePages();
    EXPECT_EQ(PageBar(*view), c.Expected) << c.Total << "/" << c.Current;
    EXPECT_EQ(view->ButtonPrevPage->isHidden(), c.Total == 0);
    EXPECT_EQ(view->ButtonNextPage->isHidden(), c.Total == 0);
    EXPECT_FALSE(view->ButtonItemsPerPage->isHidden());
    if (c.Total == 0) continue;
    EXPECT_EQ(TStyleBook::Tag(view->ButtonPrevPage), c.Current < 2 ? 0 : c.Current - 1);
    EXPECT_EQ(TStyleBook::Tag(view->ButtonNextPage), c.Current < c.Total ? c.Current + 1 : 0);
    EXPECT_EQ(view->ButtonNextPage->isEnabled(), c.Current < c.Total);
  }
  // A page button asks for its page; a gap asks for nothing.
  view->TotalPages = 20;
  view->CurrentPage = 10;
  view->UpdatePages();
  const int before = view->Retrievals;
  view->ButtonPageClick(view->ButtonPages[2]);
  EXPECT_EQ(view->SelectedPage(), 8);
  view->ButtonPageClick(view->ButtonPages[1]);
  EXPECT_EQ(view->SelectedPage(), 8);
  EXPECT_EQ(view->Retrievals, before + 1);
  view->TotalItems = 987;
  view->SetTotalTitle(QStringLiteral("Total:"));
  view->UpdatePages();
  EXPECT_EQ(view->LabelTotal->text(), QStringLiteral("987"));
  EXPECT_FALSE(view->LabelTotal->isHidden());
}

TEST_F(ViewBaseGridTest, PageSizeChangeGoesToPageOneAndRetrieves)
{
  auto view = Make();
  view->SetSelectedPage(6);
  const int before = view->Retrievals;
  view->MenuItemItemsPerPage[1]->trigger();
  EXPECT_EQ(view->ItemsPerPage(), 25);
  EXPECT_EQ(view->SelectedPage(), 1);
  EXPECT_EQ(view->Retrievals, before + 1);
  EXPECT_TRUE(view->MenuItemItemsPerPage[1]->isChecked());
  EXPECT_FALSE(view->MenuItemItemsPerPage[2]->isChecked());
  EXPECT_EQ(view->ButtonItemsPerPage->text(), QStringLiteral("На стр. 25"));
  EXPECT_EQ(view->GetJsonConfig().value(QStringLiteral("items_per_page")).toInt(), 25);
  view->SetItemsPerPage(-3);
  EXPECT_EQ(view->ItemsPerPage(), 50);
}

TEST_F(ViewBaseGridTest, SettingsMergeIntoTheRegisteredColumns)
{
  // Saved before the column "note" existed; names a column that is gone; a narrow width.
  const QString config = QStringLiteral(
      R"({"config_is_default":false,"columns":[{"code":"amount","order":0,"visible":true,"width":3},)"
      R"({"code":"gone","order":1,"visible":true,"width":80},{"code":"title","order":2,"visible":false,"width":150},)"
      R"({"code":"id","order":3,"visible":true,"width":77},{"code":"select","order":4,"visible":true,"width":40},)"
      R"({"code":"secret","order":5,"visible":false,"width":60},{"code":"created","order":6,"visible":false,"width":90}],)"
      R"("header_height":90,"items_per_page":0})");
  auto view = Make(config, true);
  EXPECT_EQ(Codes(*view), (QStringList{QStringLiteral("amount"), QStringLiteral("title-"), QStringLiteral("note"), QStringLiteral("id"),
                                       QStringLiteral("select"), QStringLiteral("secret-"), QStringLiteral("created-")}));
  EXPECT_EQ(view->GetColumnByCode(QStringLiteral("amount"))->Width(), 10.0);
  EXPECT_EQ(view->GridEntities->ColumnWidths(0), 10.0);
  EXPECT_EQ(view->GetColumnByCode(QStringLiteral("id"))->Width(), 77.0);
  EXPECT_EQ(view->ItemsPerPage(), 50);
  EXPECT_EQ(view->GridEntities->RowHeights(0), 90);

  // Written back: every customizable column, widths from the grid.
  view->GridEntities->SetColumnWidths(3, 99);
  const QJsonObject saved = view->GetJsonConfig();
  EXPECT_FALSE(saved.value(QStringLiteral("config_is_default")).toBool(true));
  const QJsonArray columns = saved.value(QStringLiteral("columns")).toArray();
  ASSERT_EQ(columns.size(), 7);
  EXPECT_EQ(columns.at(3).toObject().value(QStringLiteral("code")).toString(), QStringLiteral("id"));
  EXPECT_EQ(columns.at(3).toObject().value(QStringLiteral("width")).toInt(), 99);
}

TEST_F(ViewBaseGridTest, SettingsWithoutALayoutLeaveTheLayoutAlone)
{
  for (const QString& config : {QStringLiteral(R"({"columns":[{"code":"id","order":5}],"items_per_page":10})"),
                                QStringLiteral(R"({"config_is_default":true,"columns":[{"code":"id","order":5}],"items_per_page":10})"),
                                QStringLiteral(R"({"config_is_default":"no","items_per_page":10})"), QStringLiteral("not json")}) {
    auto view = Make(config);
    EXPECT_EQ(Codes(*view).first(), QStringLiteral("select")) << config.toStdString();
    EXPECT_EQ(view->GetColumnOrder(QStringLiteral("id")), 1);
    EXPECT_EQ(view->ItemsPerPage(), 50);
    EXPECT_EQ(view->GridEntities->ColumnCount(), 6) << "the grid is still laid out";
  }
}

TEST_F(ViewBaseGridTest, ChooserCancelRestoresExactlyAndOkApplies)
{
  auto view = Make();
  view->HideColumn(QStringLiteral("amount"), true);
  const QStringList before = Codes(*view);
  TSelectItems offered;
  TViewBaseGrid::SetColumnChooser([&](TViewBaseGrid*, const QString& ATitle, const TSelectItems& AItems,
                                      const std::function<void(const TSelectItems&)>& AOnChange, TSelectItems&) {
    EXPECT_EQ(ATitle, QStringLiteral("Выберите колонки:"));
    offered = AItems;
    // Live changes while the dialog is open: reverse the order and tick everything.
    TSelectItems changed = AItems;
    std::reverse(changed.begin(), changed.end());
    for (TSelectItem& item : changed) item.IsSelected = true;
    AOnChange(changed);
    EXPECT_EQ(Codes(*view).first(), QStringLiteral("created"));
    return false;
  });
  view->MenuItemGridColumnsClick();
  EXPECT_EQ(Codes(*view), before);
  // The secret column is never offered; the always-visible one comes as a permanent item.
  QStringList titles;
  for (const TSelectItem& item : offered) titles << item.Title + (item.IsPermanent ? QStringLiteral("!") : QString()) + (item.IsSelected ? QString() : QStringLiteral("-"));
  EXPECT_EQ(titles, (QStringList{QStringLiteral("Select"), QStringLiteral("Id!"), QStringLiteral("Title"), QStringLiteral("Amount-"),
                                 QStringLiteral("Created-")}));

  TViewBaseGrid::SetColumnChooser([](TViewBaseGrid*, const QString&, const TSelectItems& AItems,
                                     const std::function<void(const TSelectItems&)>&, TSelectItems& AOrdered) {
    AOrdered = AItems;
    AOrdered.move(2, 0);        // title first
    AOrdered[1].IsSelected = false;  // select hidden
    AOrdered[2].IsSelected = false;  // id is permanent: stays
    return true;
  });
  view->MenuItemGridColumnsClick();
  // The column the chooser does not offer keeps its place.
  EXPECT_EQ(Codes(*view), (QStringList{QStringLiteral("title"), QStringLiteral("select-"), QStringLiteral("id"), QStringLiteral("amount-"),
                                       QStringLiteral("secret-"), QStringLiteral("created-")}));
}

TEST_F(ViewBaseGridTest, FilterBoxKeepsFocusCaretAndSelectionThroughARefill)
{
  auto view = Make();
  view->resize(900, 600);
  view->show();
  QApplication::setActiveWindow(view.get());
  QLineEdit* edit = view->GetColumnHeaderEdit(QStringLiteral("title"));
  edit->setFocus();
  QTest::keyClicks(edit, QStringLiteral("invoice"));
  edit->setSelection(2, 3);
  ASSERT_TRUE(edit->hasFocus());
  view->SetWaitState(3);
  view->ApplyWaitState();
  view->Rows = 100;
  view->ClearGrid(true);
  view->GridEntities->BeginUpdate();
  view->FillGrid(false);
  view->GridEntities->EndUpdate();
  view->SetWaitState(0);
  view->ApplyWaitState();
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(edit->selectedText(), QStringLiteral("voi"));
  EXPECT_EQ(edit->text(), QStringLiteral("invoice"));
  EXPECT_EQ(view->GridEntities->RowCount(), 101);
}

}  // namespace

#include "View.Base.Grid.Test.moc"
