// A sample list screen over a stand-in collection of a few thousand entities, with its own list
// model and retrieve task, the way the real list screens use the grid base.
#include "views/base/grid/View.Base.Grid.h"

#include "components/Component.StyleBook.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "controllers/Controller.Broker.h"
#include "controllers/Controller.Broker.Http.h"
#include "core/Core.Clock.h"
#include "forms/Form.Base.Select.h"
#include "models/Model.Auth.h"
#include "support/Test.Guards.h"
#include "support/Test.ModelTester.h"
#include "support/Test.Standin.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QUrlQuery>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

// ---- list model

struct TSampleItem
{
  qint64 Id = -1;
  qint64 Number = 0;
  QString Title;
  double Amount = 0;
  QString Created;
  QString Status;
  bool IsActive = false;
};

class TSampleItems : public TBaseList
{
  ERP_CLASS(TSampleItems)
 public:
  int Assign(const TData* ASource) override
  {
    const int result = TBaseList::Assign(ASource);
    if (result != 0) return result;
    const auto* source = dynamic_cast<const TSampleItems*>(ASource);
    Items = source ? source->Items : QList<TSampleItem>();
    return 0;
  }
  void Clear() override
  {
    TBaseList::Clear();
    Items.clear();
  }
  QList<TSampleItem> Items;
};

struct TSampleFilter
{
  int Page = 1;
  int Count = 50;
  QString Number;
  QString Title;
  QString SortField;
  bool IsSortAsc = true;
};

// ---- retrieve task

class TBrokerTaskSampleItemsRetrieve : public TBrokerHttpTask<TSampleItems>
{
 public:
  TBrokerTaskSampleItemsRetrieve(TObject* AOwner, const QString& ALocale, const QString& AUrlBase, TBrokerTaskStatusPtr<TSampleItems> AStatus,
                                 const TSampleFilter& AFilter)
      : TBrokerHttpTask<TSampleItems>(AOwner, ALocale, AUrlBase, std::move(AStatus)), FFilter(AFilter)
  {
    CheckOwner(AOwner);
  }
  TBrokerTaskSampleItemsRetrieve(const TBrokerTaskSampleItemsRetrieve& ASource)
      : TBrokerHttpTask<TSampleItems>(ASource), FFilter(ASource.FFilter)
  {
  }
  std::unique_ptr<TBrokerTask> TaskClone() const override { return std::make_unique<TBrokerTaskSampleItemsRetrieve>(*this); }

 protected:
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::List; }
  QString BuildUrl() const override
  {
    QString url = BaseUrlOrBroker() + ExpandPath(QStringLiteral("/sample_items?#locale#"));
    AddPagingItems(url, true, std::max(1, FFilter.Page), FFilter.Count);
    if (!FFilter.Number.trimmed().isEmpty()) AddQueryItem(url, QStringLiteral("filter_number"), FFilter.Number.trimmed());
    if (!FFilter.Title.trimmed().isEmpty()) AddQueryItem(url, QStringLiteral("filter_title"), FFilter.Title.trimmed());
    AddSortItems(url, FFilter.SortField, FFilter.IsSortAsc);
    return url;
  }
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages) override
  {
    if (!AData.isArray()) return false;
    TSampleItems received;
    received.SetCurrentPage(APages.CurrentPage);
    received.SetTotalPages(APages.TotalPages);
    received.SetTotalItems(APages.TotalItems);
    for (const QJsonValue& value : AData.toArray()) {
      const QJsonObject o = value.toObject();
      TSampleItem item;
      item.Id = o.value(QStringLiteral("id")).toInteger(-1);
      item.Number = o.value(QStringLiteral("number")).toInteger();
      item.Title = o.value(QStringLiteral("title")).toString();
      item.Amount = o.value(QStringLiteral("amount")).toDouble();
      item.Created = o.value(QStringLiteral("created")).toString();
      item.Status = o.value(QStringLiteral("status")).toString();
      item.IsActive = o.value(QStringLiteral("is_active")).toBool();
      received.Items << item;
    }
    return WriteEntity(&received);
  }

 private:
  TSampleFilter FFilter;
};

// ---- the screen

class TViewSampleList : public TViewBaseGrid
{
  Q_OBJECT
 public:
  TViewSampleList(QWidget* AParent, TBroker* ABroker)
      : TViewBaseGrid(AParent, ABroker), Status(std::make_shared<TBrokerTaskStatus<TSampleItems>>())
  {
  }
  ~TViewSampleList() override { TData::WaitAndFree(Status, 10); }

  TBrokerTaskStatusPtr<TSampleItems> Status;
  TSampleItems List;
  QStringList DetailClicks;

  void InitializeGridComponents() override
  {
    TViewBaseGrid::InitializeGridComponents();
    SetTotalTitle(QStringLiteral("Всего:"));
    GridEntities->OnCellButtonClick = [this](int ACol, int ARow) {
      if (ARow >= 1 && ARow - 1 < List.Items.size()) DetailClicks << QString::number(List.Items.at(ARow - 1).Number) + QLatin1Char('@') + QString::number(ACol);
    };
  }
  void RegisterGridColumns() override
  {
    TViewBaseGrid::RegisterGridColumns();
    const auto change = [this](QObject* S) { GridColumnHeaderEditChange(S); };
    const auto typing = [this](QObject* S) { GridColumnHeaderEditTyping(S); };
    RegisterGridColumnText(QStringLiteral("select"), 64, TGridColumnVisibility::Changeable, true, nullptr)
        ->AddHiddenHeaderTitle(QStringLiteral("Выбор"))
        ->AddHeaderButton1(QStringLiteral("все"), [this](QObject*) { SetAllChecks(true); }, TAlignLayout::Top)
        ->AddHeaderButton2(QStringLiteral("нет"), [this](QObject*) { SetAllChecks(false); }, TAlignLayout::Top);
    RegisterGridColumn(QStringLiteral("number"), vaInt64, 90, TGridColumnVisibility::AlwaysVisible, true, nullptr)
        ->AddHeaderTitle(QStringLiteral("Номер"), TTextAlign::Trailing, TAlignLayout::Top, true)
        ->AddHeaderEdit(TTextAlign::Trailing, change, typing, TAlignLayout::Top)
        ->AddHeaderFilter()
        ->AddHeaderSorts(TGridColumnSort::Asc)
        ->EnableExportToExcel();
    RegisterGridColumnText(QStringLiteral("title"), 260, TGridColumnVisibility::Changeable, true, nullptr)
        ->AddHeaderTitle(QStringLiteral("Наименование"), TTextAlign::Leading, TAlignLayout::Top, true)
        ->AddHeaderEdit(TTextAlign::Leading, change, typing, TAlignLayout::Top)
        ->AddHeaderFilter()
        ->AddHeaderSorts(TGridColumnSort::None)
        ->EnableExportToExcel();
    RegisterGridColumn(QStringLiteral("amount"), vaCurrency, 120, TGridColumnVisibility::Changeable, true, nullptr)
        ->AddHeaderTitle(QStringLiteral("Сумма, ₽"), TTextAlign::Trailing, TAlignLayout::Top, true)
        ->AddHeaderSorts(TGridColumnSort::None)
        ->EnableExportToExcel();
    RegisterGridColumn(QStringLiteral("created"), vaDate, 110, TGridColumnVisibility::Changeable, true, nullptr)
        ->AddHeaderTitle(QStringLiteral("Создано"), TTextAlign::Center, TAlignLayout::Top, true)
        ->AddHeaderSorts(TGridColumnSort::None);
    RegisterGridColumnText(QStringLiteral("status"), 120, TGridColumnVisibility::Changeable, true, nullptr)
        ->AddHeaderTitle(QStringLiteral("Статус"), TTextAlign::Leading, TAlignLayout::Top, true);
    RegisterGridColumnText(QStringLiteral("active"), 80, TGridColumnVisibility::Changeable, true, nullptr)
        ->AddHeaderTitle(QStringLiteral("Активна"), TTextAlign::Center, TAlignLayout::Top, true);
    RegisterGridColumnText(QStringLiteral("detail"), 48, TGridColumnVisibility::AlwaysVisible, true, nullptr)
        ->AddHiddenHeaderTitle(QStringLiteral("Карточка"));
  }
  int RetrieveCurrentPage() override { return List.CurrentPage(); }
  int RetrieveTotalPages() override { return List.TotalPages(); }
  int RetrieveTotalItems() override { return List.TotalItems(); }

  void StartDataRetrieve() override
  {
    TSampleFilter filter;
    filter.Page = std::max(1, SelectedPage());
    filter.Count = ItemsPerPage();
    if (IsColumnVisibleByCode(QStringLiteral("number"))) filter.Number = GetColumnHeaderEdit(QStringLiteral("number"))->text();
    if (IsColumnVisibleByCode(QStringLiteral("title"))) filter.Title = GetColumnHeaderEdit(QStringLiteral("title"))->text();
    for (const char* code : {"number", "title", "amount", "created"}) {
      const TGridColumnSort sort = GetColumnHeaderSorts(QString::fromLatin1(code));
      if (sort == TGridColumnSort::None || !IsColumnVisibleByCode(QString::fromLatin1(code))) continue;
      filter.SortField = QString::fromLatin1(code);
      filter.IsSortAsc = sort == TGridColumnSort::Asc;
      break;
    }
    Status->Begin();
    TBroker* broker = Broker();
    {
      TBrokerLockGuard lock(broker->Critical());
      broker->StartHttpTask(std::make_unique<TBrokerTaskSampleItemsRetrieve>(broker->HttpThread(), broker->Locale(), broker->BaseUrl(), Status, filter),
                            false, false);
    }
    SetWaitState(3);
    ApplyWaitState();
    TViewBaseGrid::StartDataRetrieve();
  }
  void ScreenTasks(RViewBase& ANewView) override
  {
    if (GetWaitState() == 3) {
      const TDataState state = Status->State();
      if (state == TDataState::Success || state == TDataState::Failed) {
        SetWaitState(0);
        {
          TDataLock lock(Status.get());
          if (state == TDataState::Success) List.Assign(Status->Entity());
          Status->SetEntity(nullptr);
          Status->SetState(TDataState::Idle);
        }
        if (state == TDataState::Success) {
          ClearGrid(true);
          GridEntities->BeginUpdate();
          FillGrid(false);
          GridEntities->EndUpdate();
          UpdatePages();
          ApplyWaitState();
        } else {
          MakeError(QStringLiteral("#connection"));
        }
      }
    }
    TViewBaseGrid::ScreenTasks(ANewView);
  }
  void FillGrid(bool) override
  {
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    GridEntities->SetRowCount(1 + int(List.Items.size()));
    const int select = GetColumnOrder(QStringLiteral("select"));
    const int number = GetColumnOrder(QStringLiteral("number"));
    const int title = GetColumnOrder(QStringLiteral("title"));
    const int amount = GetColumnOrder(QStringLiteral("amount"));
    const int created = GetColumnOrder(QStringLiteral("created"));
    const int status = GetColumnOrder(QStringLiteral("status"));
    const int active = GetColumnOrder(QStringLiteral("active"));
    const int detail = GetColumnOrder(QStringLiteral("detail"));
    for (int i = 0; i < List.Items.size(); ++i) {
      const TSampleItem& item = List.Items.at(i);
      const int r = i + 1;
      if (select >= 0) GridEntities->AddCheckBox(select, r, false);
      if (number >= 0) GridEntities->SetCells(number, r, QString::number(item.Number));
      if (title >= 0) GridEntities->SetCells(title, r, item.Title);
      if (amount >= 0) GridEntities->SetCells(amount, r, russian.toString(item.Amount, 'f', 2));
      if (created >= 0) GridEntities->SetCells(created, r, QDate::fromString(item.Created, Qt::ISODate).toString(QStringLiteral("dd.MM.yyyy")));
      if (status >= 0) GridEntities->SetCells(status, r, item.Status);
      if (active >= 0) {
        GridEntities->SetCells(active, r, QString());
        GridEntities->AddCheckBox(active, r, item.IsActive);
        GridEntities->SetCellControlEnabled(active, r, false);
      }
      if (detail >= 0) GridEntities->AddButton(detail, r, QString(), QStringLiteral("detail"));
    }
  }
  bool IsGridCellEnabled(int ACol, int) override { return ACol != GetColumnOrder(QStringLiteral("active")); }

  void SetAllChecks(bool AValue)
  {
    const int select = GetColumnOrder(QStringLiteral("select"));
    for (int r = 1; r < GridEntities->RowCount(); ++r) GridEntities->SetChecked(select, r, AValue);
  }
};

namespace {

// The demo seed plus a collection of 3,000 sample entities of tenant 1.
QString WriteSampleSeed(const QString& AFolder)
{
  QFile demo(TTestStandin::DemoSeed());
  if (!demo.open(QIODevice::ReadOnly)) return QString();
  QJsonObject seed = QJsonDocument::fromJson(demo.readAll()).object();
  QJsonObject entities = seed.value(QStringLiteral("entities")).toObject();
  QJsonArray items;
  const QStringList words = {QStringLiteral("болты"), QStringLiteral("кабель"), QStringLiteral("краска"), QStringLiteral("доска"),
                             QStringLiteral("фанера"), QStringLiteral("гвозди"), QStringLiteral("профиль")};
  const QStringList statuses = {QStringLiteral("Новая"), QStringLiteral("В работе"), QStringLiteral("Закрыта")};
  for (int i = 1; i <= 3000; ++i) {
    QJsonObject item;
    item.insert(QStringLiteral("id"), 100000 + i);
    item.insert(QStringLiteral("client_system_id"), 1);
    item.insert(QStringLiteral("number"), i);
    item.insert(QStringLiteral("title"), QStringLiteral("Позиция %1 %2").arg(i, 4, 10, QLatin1Char('0')).arg(words.at(i % words.size())));
    item.insert(QStringLiteral("amount"), double((i * 7919) % 250000) / 4.0);
    item.insert(QStringLiteral("created"), QDate(2024, 1, 1).addDays(i % 366).toString(Qt::ISODate));
    item.insert(QStringLiteral("status"), statuses.at(i % statuses.size()));
    item.insert(QStringLiteral("is_active"), i % 3 != 0);
    items.append(item);
  }
  entities.insert(QStringLiteral("sample_items"), items);
  seed.insert(QStringLiteral("entities"), entities);
  const QString path = QDir(AFolder).filePath(QStringLiteral("sample_seed.json"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return QString();
  file.write(QJsonDocument(seed).toJson(QJsonDocument::Compact));
  return path;
}

class ViewSampleListTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(StandinIsBuilt());
    ASSERT_TRUE(Folder.isValid());
    const QString seed = WriteSampleSeed(Folder.path());
    ASSERT_FALSE(seed.isEmpty());
    ASSERT_TRUE(Standin.Start(seed)) << Standin.Error().toStdString();
    Broker = new TBroker();
    ASSERT_TRUE(Broker->SetBaseUrl(Standin.BaseUrl()));
    Broker->Start();
    Broker->StartAuth(QString::fromLatin1(TTestStandin::AdminEmail), QString::fromLatin1(TTestStandin::AdminPassword));
    ASSERT_TRUE(WaitUntil([&] { return Broker->Auth()->State() != TDataState::Waiting; }, 10000));
    ASSERT_EQ(Broker->Auth()->State(), TDataState::Success);
    TViewBaseGrid::LazyRegisterView();
  }
  void TearDown() override
  {
    View.reset();
    EXPECT_TRUE(ModelCheck.IsClean());
    TClock::UseReal();
    if (Broker) {
      Broker->ChildTerminate();
      Broker->Terminate();
      Broker = nullptr;
      EXPECT_TRUE(WaitUntil([] { return TBroker::LiveCount() == 0 && TBrokerWorkerThread::LiveCount() == 0; }, 10000));
    }
  }

  void Open(const QString& ATheme = QString())
  {
    TViewOptions options;
    options.Theme = ATheme;
    View.reset(static_cast<TViewSampleList*>(CreateView(ViewClass<TViewSampleList>(), nullptr, Broker, options, QString())));
    // Qt's model tester watches the grid through every fill, page, filter and sort.
    ModelCheck.Watch(View->GridEntities->GridModel());
    View->SetIsPeriodicallyDataRetrieveEnabled(true);
    View->resize(1100, 720);
    View->show();
    QApplication::setActiveWindow(View.get());
    View->StartDataRetrieve();
    ASSERT_TRUE(WaitAnswer());
  }
  // Ticks the screen until its retrieval has been taken in.
  bool WaitAnswer()
  {
    RViewBase next = nullptr;
    return WaitUntil([&] {
      View->ScreenTasks(next);
      return View->GetWaitState() == 0;
    }, 10000);
  }
  QUrlQuery LastQuery()
  {
    QUrlQuery query;
    for (const QJsonValue& entry : Standin.RequestLog())
      if (entry.toObject().value(QStringLiteral("path")).toString() == QLatin1String("/sample_items"))
        query = QUrlQuery(entry.toObject().value(QStringLiteral("query")).toString());
    return query;
  }

  // Tests fake the clock once signed in; it is as it was after each.
  const TestGuards::TClockGuard Clock;
  const TestGuards::TScopedValue<bool> Animations{&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, false};
  const TestGuards::TScopedValue<TViewBaseGrid::TColumnChooser> ColumnChooser{&TViewBaseGrid::ColumnChooser, &TViewBaseGrid::SetColumnChooser};
  QTemporaryDir Folder;
  TTestStandin Standin;
  TBroker* Broker = nullptr;
  TestModel::TModelCheck ModelCheck;
  std::unique_ptr<TViewSampleList> View;
};

TEST_F(ViewSampleListTest, PagesFiltersAndSortsAgainstTheService)
{
  Open();
  EXPECT_EQ(View->GridEntities->RowCount(), 51);
  EXPECT_EQ(View->RetrieveTotalPages(), 60);
  EXPECT_EQ(View->LabelTotal->text(), QStringLiteral("3000"));
  EXPECT_EQ(View->GridEntities->Cells(View->GetColumnOrder(QStringLiteral("number")), 1), QStringLiteral("1"));
  EXPECT_EQ(LastQuery().queryItemValue(QStringLiteral("order_by")), QStringLiteral("number"));
  EXPECT_EQ(LastQuery().queryItemValue(QStringLiteral("sort_direction")), QStringLiteral("ASC"));

  // The last page.
  View->ButtonPageClick(View->ButtonPages[8]);
  ASSERT_TRUE(WaitAnswer());
  EXPECT_EQ(View->RetrieveCurrentPage(), 60);
  EXPECT_EQ(View->GridEntities->Cells(View->GetColumnOrder(QStringLiteral("number")), 50), QStringLiteral("3000"));

  // Typing in the title filter: one retrieval once the typing pauses, from page 1.
  TClock::SetFake(QDateTime::currentDateTime());
  QLineEdit* edit = View->GetColumnHeaderEdit(QStringLiteral("title"));
  edit->setFocus();
  const int before = int(Standin.RequestLog().size());
  RViewBase next = nullptr;
  for (const QString& key : {QStringLiteral("к"), QStringLiteral("р"), QStringLiteral("а")}) {
    // Typed as the keyboard would, text that is not Latin included.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
    QCoreApplication::sendEvent(edit, &press);
    QCoreApplication::sendEvent(edit, &release);
    TClock::Advance(200);
    View->ScreenTasks(next);
  }
  EXPECT_EQ(int(Standin.RequestLog().size()), before);
  TClock::Advance(600);
  View->ScreenTasks(next);
  ASSERT_TRUE(WaitAnswer());
  EXPECT_EQ(LastQuery().queryItemValue(QStringLiteral("filter_title")), QStringLiteral("кра"));
  EXPECT_EQ(LastQuery().queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
  EXPECT_EQ(View->RetrieveTotalItems(), 429);
  EXPECT_TRUE(edit->hasFocus()) << "the filter box keeps the focus while the list refills";
  EXPECT_EQ(edit->cursorPosition(), 3);

  // Sorting by amount, descending on the second click.
  QWidget* amount = View->GetColumnByCode(QStringLiteral("amount"))->HeaderContainer();
  for (int i = 0; i < 2; ++i) {
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(4, 4), QPointF(amount->mapToGlobal(QPoint(4, 4))), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(amount, &release);
  }
  View->ScreenTasks(next);
  ASSERT_TRUE(WaitAnswer());
  EXPECT_EQ(LastQuery().queryItemValue(QStringLiteral("order_by")), QStringLiteral("amount"));
  EXPECT_EQ(LastQuery().queryItemValue(QStringLiteral("sort_direction")), QStringLiteral("DESC"));

  // Cell buttons and check boxes of the painted grid.
  const int detail = View->GetColumnOrder(QStringLiteral("detail"));
  View->GridEntities->ClickAt(View->GridEntities->CellRect(detail, 2).center());
  ASSERT_EQ(View->DetailClicks.size(), 1);
  EXPECT_TRUE(View->DetailClicks.first().endsWith(QStringLiteral("@") + QString::number(detail)));
  View->SetAllChecks(true);
  EXPECT_TRUE(View->GridEntities->Checked(View->GetColumnOrder(QStringLiteral("select")), 5));
}

TEST_F(ViewSampleListTest, PicturesOfBothThemes)
{
  const QByteArray folder = qgetenv("ERP_GRID_SHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "set ERP_GRID_SHOTS to a folder to take the pictures";
  for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
    Open(theme);
    QWidget* amount = View->GetColumnByCode(QStringLiteral("amount"))->HeaderContainer();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(4, 4), QPointF(amount->mapToGlobal(QPoint(4, 4))), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(amount, &release);
    RViewBase next = nullptr;
    View->ScreenTasks(next);
    ASSERT_TRUE(WaitAnswer());
    View->GetColumnHeaderEdit(QStringLiteral("title"))->setText(QStringLiteral("поз"));
    View->GridEntities->SetChecked(View->GetColumnOrder(QStringLiteral("select")), 2, true);
    View->GridEntities->SetChecked(View->GetColumnOrder(QStringLiteral("select")), 4, true);
    View->GridEntities->SelectRows(3, 3);
    QCoreApplication::processEvents();
    View->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/grid_") + theme + QStringLiteral(".png"));
    // The column chooser: the pick-list dialog, photographed once shown, then cancelled.
    TViewBaseGrid::SetColumnChooser([&](TViewBaseGrid* AView, const QString& ATitle, const TSelectItems& AItems,
                                        const std::function<void(const TSelectItems&)>& AOnChange, TSelectItems& AOrdered) {
      QTimer::singleShot(100, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
          if (auto* form = qobject_cast<TFormBaseSelect*>(top); form && form->isVisible()) {
            form->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/chooser_") + theme + QStringLiteral(".png"));
            form->reject();
          }
      });
      return TViewBaseGrid::RunPickListChooser(AView, ATitle, AItems, AOnChange, AOrdered);
    });
    View->MenuItemGridColumnsClick();
    View.reset();
  }
}

}  // namespace

#include "View.Base.Grid.Sample.Test.moc"
