// Excel export of list screens: a probe list screen exports its marked rows, or the whole list it
// retrieves from the stand-in; the workbooks are read back with xlrd.
#include "views/base/grid/View.Base.Grid.h"

#include "components/Component.StyleBook.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "controllers/Controller.Broker.h"
#include "controllers/Controller.Broker.Http.h"
#include "core/Core.Clock.h"
#include "core/Core.Platform.h"
#include "core/Core.XlsWriter.h"
#include "models/Model.Auth.h"
#include "support/Test.FormMain.h"
#include "support/Test.Guards.h"
#include "support/Test.Log.h"
#include "support/Test.Standin.h"
#include "support/Test.Xls.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrlQuery>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

// The service's requests, as the all mode retrieves them.
class TExcelProbeRequests : public TBaseList
{
  ERP_CLASS(TExcelProbeRequests)
 public:
  int Assign(const TData* ASource) override
  {
    const int result = TBaseList::Assign(ASource);
    if (result != 0) return result;
    const auto* source = dynamic_cast<const TExcelProbeRequests*>(ASource);
    Items = source ? source->Items : QList<QJsonObject>();
    return 0;
  }
  void Clear() override
  {
    TBaseList::Clear();
    Items.clear();
  }
  QList<QJsonObject> Items;
};

class TBrokerTaskExcelProbeRetrieve : public TBrokerHttpTask<TExcelProbeRequests>
{
 public:
  TBrokerTaskExcelProbeRetrieve(TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
                                TBrokerTaskStatusPtr<TExcelProbeRequests> AStatus)
      : TBrokerHttpTask<TExcelProbeRequests>(AOwner, ALocale, AUrlBase, std::move(AStatus))
  {
    CheckOwner(AOwner);
  }
  TBrokerTaskExcelProbeRetrieve(const TBrokerTaskExcelProbeRetrieve& ASource) = default;
  std::unique_ptr<TBrokerTask> TaskClone() const override { return std::make_unique<TBrokerTaskExcelProbeRetrieve>(*this); }

 protected:
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::List; }
  QString BuildUrl() const override
  {
    QString url = BaseUrlOrBroker() + ExpandPath(QStringLiteral("/requests?#locale#"));
    AddPagingItems(url, false, 1, 0);
    AddSortItems(url, QStringLiteral("id"), true);
    return url;
  }
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo&) override
  {
    if (!AData.isArray()) return false;
    TExcelProbeRequests received;
    for (const QJsonValue& value : AData.toArray()) received.Items << value.toObject();
    return WriteEntity(&received);
  }
};

// How the next probe is built.
struct TExcelProbeSetup
{
  bool IsAll = false;
  bool IsSelectedOnly = true;
  bool IsNothingExported = false;
  QString FileName;      // a name of its own instead of the screen's
  int ExtraRow = -1;     // a cell written at this 0-based row too
};
static TExcelProbeSetup ExcelProbeSetup;

// A list screen with exported, hidden and not exported columns; its grid rows come from Rows.
class TViewGridExcelProbe : public TViewBaseGrid
{
  Q_OBJECT
 public:
  static constexpr int WaitExport = 4;

  TViewGridExcelProbe(QWidget* AParent, TBroker* ABroker)
      : TViewBaseGrid(AParent, ABroker), Setup(ExcelProbeSetup), ExportStatus(std::make_shared<TBrokerTaskStatus<TExcelProbeRequests>>())
  {
  }
  ~TViewGridExcelProbe() override { TData::WaitAndFree(ExportStatus, 10); }
  static QString RetrieveTranslateGroup() { return QStringLiteral("probe_excel"); }

  TExcelProbeSetup Setup;
  // Grid rows: "id", "title", "amount", "count", "created", "note", "status", and whether marked.
  QList<std::pair<QStringList, bool>> Rows;
  TBrokerTaskStatusPtr<TExcelProbeRequests> ExportStatus;
  TExcelProbeRequests ExportList;
  int ExportRetrievals = 0;

  void RegisterGridColumns() override
  {
    TViewBaseGrid::RegisterGridColumns();
    const auto exported = [this](TGridColumn* AColumn) { return Setup.IsNothingExported ? AColumn : AColumn->EnableExportToExcel(); };
    RegisterGridColumnText(QStringLiteral("select"), 40, TGridColumnVisibility::Changeable, true, nullptr)->AddHiddenHeaderTitle(QStringLiteral("Выбор"));
    exported(RegisterGridColumn(QStringLiteral("id"), vaInt64, 80, TGridColumnVisibility::AlwaysVisible, true, nullptr)
                 ->AddHeaderTitle(QStringLiteral("Номер"), TTextAlign::Trailing, TAlignLayout::Top, true));
    exported(RegisterGridColumnText(QStringLiteral("title"), 200, TGridColumnVisibility::Changeable, true, nullptr)
                 ->AddHeaderTitle(QStringLiteral("Наименование заявки"), TTextAlign::Leading, TAlignLayout::Top, true));
    exported(RegisterGridColumn(QStringLiteral("amount"), vaDouble, 120, TGridColumnVisibility::Changeable, true, nullptr)
                 ->AddHeaderTitle(QStringLiteral("Сумма"), TTextAlign::Trailing, TAlignLayout::Top, true));
    exported(RegisterGridColumn(QStringLiteral("count"), vaInt32, 70, TGridColumnVisibility::Changeable, true, nullptr)
                 ->AddHeaderTitle(QStringLiteral("Кол-во"), TTextAlign::Center, TAlignLayout::Top, true));
    exported(RegisterGridColumn(QStringLiteral("created"), vaDate, 90, TGridColumnVisibility::Changeable, true, nullptr)
                 ->AddHeaderTitle(QStringLiteral("Создано"), TTextAlign::Center, TAlignLayout::Top, true));
    // Exported but hidden, and shown but not exported: neither reaches the sheet.
    exported(RegisterGridColumnText(QStringLiteral("note"), 90, TGridColumnVisibility::Changeable, false, nullptr)
                 ->AddHeaderTitle(QStringLiteral("Примечание"), TTextAlign::Leading, TAlignLayout::Top, true));
    RegisterGridColumnText(QStringLiteral("status"), 100, TGridColumnVisibility::Changeable, true, nullptr)
        ->AddHeaderTitle(QStringLiteral("Статус"), TTextAlign::Leading, TAlignLayout::Top, true);
  }
  void FillGrid(bool) override
  {
    static const QStringList codes = {QStringLiteral("id"), QStringLiteral("title"), QStringLiteral("amount"), QStringLiteral("count"),
                                      QStringLiteral("created"), QStringLiteral("note"), QStringLiteral("status")};
    GridEntities->SetRowCount(1 + int(Rows.size()));
    for (int r = 1; r <= Rows.size(); ++r) {
      GridEntities->AddCheckBox(GetColumnOrder(QStringLiteral("select")), r, Rows.at(r - 1).second);
      for (int c = 0; c < codes.size(); ++c)
        if (GetColumnOrder(codes.at(c)) >= 0) GridEntities->SetCells(GetColumnOrder(codes.at(c)), r, Rows.at(r - 1).first.at(c));
    }
  }
  void RetrieveExportToExcelModes(bool& AIsAll, bool& AIsSelectedOnly) override
  {
    AIsAll = Setup.IsAll;
    AIsSelectedOnly = Setup.IsSelectedOnly;
  }
  QString RetrieveExportFileName() override { return Setup.FileName.isEmpty() ? TViewBaseGrid::RetrieveExportFileName() : Setup.FileName; }

  void StartExportRetrieve() override
  {
    ++ExportRetrievals;
    if (!Broker()) return;
    ExportStatus->Begin();
    TBroker* broker = Broker();
    {
      TBrokerLockGuard lock(broker->Critical());
      broker->StartHttpTask(
          std::make_unique<TBrokerTaskExcelProbeRetrieve>(broker->HttpThread(), broker->Locale(), broker->BaseUrl(), ExportStatus), false, false);
    }
    SetWaitState(WaitExport);
  }
  void ScreenTasks(RViewBase& ANewView) override
  {
    if (GetWaitState() == WaitExport) {
      const TDataState state = ExportStatus->State();
      if (state == TDataState::Success || state == TDataState::Failed) {
        SetWaitState(0);
        {
          TDataLock lock(ExportStatus.get());
          if (state == TDataState::Success) ExportList.Assign(ExportStatus->Entity());
          ExportStatus->SetEntity(nullptr);
          ExportStatus->SetState(TDataState::Idle);
        }
        if (state == TDataState::Success)
          RunExportToExcel(false);
        else
          MakeError(QStringLiteral("#connection"));
        ExportList.Clear();
      }
    }
    TViewBaseGrid::ScreenTasks(ANewView);
  }
  void ExportDataToExcel(TXlsWriter& AFile, int AStartRow, bool AIsSelectedOnly) override
  {
    const QList<TGridColumn*> columns = RetrieveExportColumns();
    int row = AStartRow;
    const auto writeRow = [&](const std::function<QString(const TGridColumn*)>& AText) {
      for (int c = 0; c < columns.size(); ++c)
        SetExcelCell(AFile, columns.at(c)->ValueType(), AText(columns.at(c)), RetrieveColumnTitleAlign(columns.at(c)), 0, c, row, 1, 1,
                     false, false, true, true, row == AStartRow);
      ++row;
    };
    if (AIsSelectedOnly) {
      const int select = GetColumnOrder(QStringLiteral("select"));
      for (int r = GridEntities->FixedRows(); r < GridEntities->RowCount(); ++r)
        if (GridEntities->Checked(select, r))
          writeRow([&](const TGridColumn* AColumn) { return GridEntities->Cells(AColumn->Order(), r); });
    } else {
      for (const QJsonObject& item : ExportList.Items)
        writeRow([&](const TGridColumn* AColumn) {
          if (AColumn->Code() == QLatin1String("title")) return item.value(QStringLiteral("name")).toString();
          if (AColumn->Code() == QLatin1String("id")) return QString::number(item.value(QStringLiteral("id")).toInteger());
          return AColumn->Code() == QLatin1String("created") ? item.value(QStringLiteral("number")).toString() : QString();
        });
    }
    if (Setup.ExtraRow >= 0) SetExcelCell(AFile, vaString, QStringLiteral("x"), TTextAlign::Leading, 0, 0, Setup.ExtraRow, 1, 1, false, false, false, false, false);
  }
};

namespace ViewBaseGridExcelTest {

const char* const ErrorText = "Не удается выгрузить в Excel.";

class ViewBaseGridExcel : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(Folder.isValid());
    TViewBaseGrid::LazyRegisterView();
    SetDocumentOpener([this](const QUrl& AUrl) {
      Opened << AUrl;
      return IsOpenerOk;
    });
    ExcelProbeSetup = TExcelProbeSetup();
  }
  void TearDown() override
  {
    View.reset();
    SetDocumentOpener(nullptr);
    for (const QUrl& url : Opened) QFile::remove(url.toLocalFile());
  }
  void Open(TBroker* ABroker)
  {
    View.reset(static_cast<TViewGridExcelProbe*>(CreateView(ViewClass<TViewGridExcelProbe>(), nullptr, ABroker, TViewOptions(), QString())));
  }
  QJsonObject ReadOpened()
  {
    if (Opened.size() != 1) return QJsonObject();
    QString error;
    const QJsonObject book = TestReadXls(Opened.first().toLocalFile(), error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return book;
  }
  static QJsonObject Cell(const QJsonObject& ABook, int ARow, int ACol)
  {
    return ABook.value(QStringLiteral("cells")).toObject().value(QStringLiteral("%1,%2").arg(ARow).arg(ACol)).toObject();
  }
  static QStringList RowTexts(const QJsonObject& ABook, int ARow)
  {
    QStringList result;
    for (int c = 0; c < ABook.value(QStringLiteral("ncols")).toInt(); ++c) result << Cell(ABook, ARow, c).value(QStringLiteral("value")).toVariant().toString();
    return result;
  }

  const TestGuards::TClockGuard Clock{QDateTime(QDate(2024, 3, 1), QTime(10, 0, 5))};
  const TestGuards::TScopedValue<bool> Animations{&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, false};
  QTemporaryDir Folder;
  TTestFormMain Main;
  std::unique_ptr<TViewGridExcelProbe> View;
  QList<QUrl> Opened;
  bool IsOpenerOk = true;
};

TEST_F(ViewBaseGridExcel, MarkedRowsGoOutUnderTheVisibleExportedColumns)
{
  Open(nullptr);
  // Per row: the grid's texts, whether marked, and what the sheet holds for id, amount and count.
  struct TCase
  {
    QString Id, Amount, Count;
    bool IsMarked;
    QVariant SheetId, SheetAmount, SheetCount;
  };
  const QString nbsp(QChar(0x00A0));
  const TCase cases[] = {
      {QStringLiteral("42"), QStringLiteral("1 234,50"), QStringLiteral("1 234"), true, 42.0, 1234.5, 1234.0},
      {QStringLiteral("7"), QStringLiteral("99"), QStringLiteral("5"), false, {}, {}, {}},
      {QStringLiteral("9007199254740"), QStringLiteral("12") + nbsp + QStringLiteral("000"), QStringLiteral("12a"), true, 9007199254740.0,
       12000.0, QStringLiteral("12a")},
      {QStringLiteral("n/a"), QStringLiteral("-7.5"), QStringLiteral("-3"), true, QStringLiteral("n/a"), -7.5, -3.0},
      {QStringLiteral(""), QStringLiteral("abc"), QStringLiteral("1,5"), true, QString(), QStringLiteral("abc"), QStringLiteral("1,5")},
  };
  for (const TCase& c : cases)
    View->Rows.append({{c.Id, QStringLiteral("Заявка ") + c.Id, c.Amount, c.Count, QStringLiteral("05.03.2024"), QStringLiteral("скрыто"),
                        QStringLiteral("Новая")},
                       c.IsMarked});
  View->FillGrid(false);

  // The base's modes: a click exports the marked rows at once.
  View->ButtonExportToExcel->click();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone again";
  ASSERT_EQ(Opened.size(), 1);
  EXPECT_EQ(Opened.first().toLocalFile(), QDir(PrivateTempFolder()).filePath(QStringLiteral("erp_probe_excel_20240301100005.xls")));
  const QJsonObject book = ReadOpened();
  ASSERT_FALSE(book.isEmpty());

  EXPECT_EQ(book.value(QStringLiteral("sheets")).toArray().first().toString(), QStringLiteral("ТАБЛИЦА ДАННЫХ"));
  EXPECT_EQ(RowTexts(book, 0), QStringList({QStringLiteral("Номер"), QStringLiteral("Наименование заявки"), QStringLiteral("Сумма"),
                                            QStringLiteral("Кол-во"), QStringLiteral("Создано")}));
  const int aligns[] = {3, 1, 3, 2, 2};
  const int widths[] = {80, 200, 120, 70, 90};
  for (int c = 0; c < 5; ++c) {
    SCOPED_TRACE(c);
    const QJsonObject header = Cell(book, 0, c);
    EXPECT_EQ(header.value(QStringLiteral("font")).toString(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(header.value(QStringLiteral("height")).toInt(), 220);
    EXPECT_EQ(header.value(QStringLiteral("horz")).toInt(), aligns[c]);
    EXPECT_EQ(header.value(QStringLiteral("vert")).toInt(), 1);
    EXPECT_TRUE(header.value(QStringLiteral("wrap")).toBool());
    EXPECT_EQ(header.value(QStringLiteral("borders")).toArray(), QJsonArray({1, 1, 1, 1}));
    EXPECT_EQ(book.value(QStringLiteral("widths")).toObject().value(QString::number(c)).toInt(), qRound(widths[c] * 37.5));
  }
  EXPECT_TRUE(book.value(QStringLiteral("frozen")).toBool());
  EXPECT_EQ(book.value(QStringLiteral("split_rows")).toInt(), 1);
  EXPECT_EQ(book.value(QStringLiteral("split_cols")).toInt(), 0);

  int row = 1;
  for (const TCase& c : cases) {
    if (!c.IsMarked) continue;
    SCOPED_TRACE(c.Id.toStdString());
    const QVariant expected[] = {c.SheetId, QVariant(QStringLiteral("Заявка ") + c.Id), c.SheetAmount, c.SheetCount,
                                 QVariant(QStringLiteral("05.03.2024"))};
    for (int col = 0; col < 5; ++col) {
      const QJsonObject cell = Cell(book, row, col);
      const bool isNumber = expected[col].typeId() == QMetaType::Double;
      EXPECT_EQ(cell.value(QStringLiteral("type")).toString(), isNumber ? QStringLiteral("number") : QStringLiteral("text")) << col;
      EXPECT_EQ(cell.value(QStringLiteral("value")).toVariant(), expected[col]) << col;
    }
    ++row;
  }
  EXPECT_EQ(book.value(QStringLiteral("nrows")).toInt(), row) << "only the marked rows";
  EXPECT_EQ(Cell(book, 1, 1).value(QStringLiteral("borders")).toArray(), QJsonArray({0, 1, 1, 1}));
  EXPECT_EQ(Cell(book, 1, 3).value(QStringLiteral("horz")).toInt(), 2);
}

TEST_F(ViewBaseGridExcel, TheModesDecideBetweenMenuRetrievalAndExport)
{
  struct TCase
  {
    bool IsAll, IsSelectedOnly;
    bool IsMenu;
    int Retrievals;
    int Exports;
  };
  const TCase cases[] = {
      {false, true, false, 0, 1},
      {true, true, true, 0, 0},
      {true, false, false, 1, 0},
      {false, false, false, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(QStringLiteral("all %1, selected %2").arg(c.IsAll).arg(c.IsSelectedOnly).toStdString());
    ExcelProbeSetup.IsAll = c.IsAll;
    ExcelProbeSetup.IsSelectedOnly = c.IsSelectedOnly;
    Open(nullptr);
    for (const QUrl& url : Opened) QFile::remove(url.toLocalFile());
    Opened.clear();
    View->ButtonExportToExcelClick();
    EXPECT_EQ(View->PopupMenuExportToExcel->isVisible(), c.IsMenu);
    EXPECT_EQ(View->ExportRetrievals, c.Retrievals);
    EXPECT_EQ(int(Opened.size()), c.Exports);
    if (c.IsMenu) {
      EXPECT_EQ(View->PopupMenuExportToExcel->actions(), QList<QAction*>({View->MenuItemExportToExcelAll, View->MenuItemExportToExcelSelectedOnly}));
      View->PopupMenuExportToExcel->hide();
      View->MenuItemExportToExcelSelectedOnly->trigger();
      EXPECT_EQ(Opened.size(), 1) << "the menu's selected-only item exports";
    }
  }
}

TEST_F(ViewBaseGridExcel, WithoutExportedColumnsNoHeaderAndNoPanes)
{
  ExcelProbeSetup.IsNothingExported = true;
  Open(nullptr);
  View->Rows.append({{QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("2"), QString(), QString(), QString()}, true});
  View->FillGrid(false);
  View->MenuItemExportToExcelSelectedOnlyClick();
  const QJsonObject book = ReadOpened();
  ASSERT_FALSE(book.isEmpty());
  EXPECT_EQ(book.value(QStringLiteral("nrows")).toInt(), 0);
  EXPECT_FALSE(book.value(QStringLiteral("frozen")).toBool());
  EXPECT_TRUE(Main.Popups.isEmpty());
}

TEST_F(ViewBaseGridExcel, AFailedSaveShowsTheErrorAndLeavesNoFile)
{
  struct TCase
  {
    const char* Name;
    QString FileName;
    int ExtraRow;
    bool IsOpenerOk;
    bool IsFileLeft;
    bool IsLogged;
  };
  const QString missing = QDir(Folder.path()).filePath(QStringLiteral("missing/erp.xls"));
  const QString inFolder = QDir(Folder.path()).filePath(QStringLiteral("erp.xls"));
  const TCase cases[] = {
      {"folder missing", missing, -1, true, false, true},
      {"more rows than a sheet holds", inFolder, 65536, true, false, true},
      {"the last row a sheet holds", inFolder, 65535, true, true, false},
      {"the file does not open", inFolder, -1, false, true, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    QFile::remove(c.FileName);
    ExcelProbeSetup.FileName = c.FileName;
    ExcelProbeSetup.ExtraRow = c.ExtraRow;
    IsOpenerOk = c.IsOpenerOk;
    Main.Popups.clear();
    Main.ErrorPopups.clear();
    Opened.clear();
    Open(nullptr);
    const TestLog::TLogCapture log;
    View->MenuItemExportToExcelSelectedOnlyClick();
    EXPECT_EQ(QFile::exists(c.FileName), c.IsFileLeft);
    EXPECT_EQ(Main.ErrorPopups, c.IsOpenerOk && c.IsFileLeft ? QStringList() : QStringList({QString::fromUtf8(ErrorText)}));
    EXPECT_EQ(Opened.size(), c.IsFileLeft ? 1 : 0);
    const bool isLogged = !log.Lines().filter(QStringLiteral(".ExportToExcel] exception: ")).isEmpty();
    EXPECT_EQ(isLogged, c.IsLogged);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

// The all mode against the service: the export waits until its own unpaged retrieval is in.
class ViewBaseGridExcelService : public ViewBaseGridExcel
{
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(StandinIsBuilt());
    ViewBaseGridExcel::SetUp();
    ASSERT_TRUE(Standin.Start()) << Standin.Error().toStdString();
    Broker = new TBroker();
    ASSERT_TRUE(Broker->SetBaseUrl(Standin.BaseUrl()));
    Broker->Start();
    Broker->StartAuth(QString::fromLatin1(TTestStandin::AdminEmail), QString::fromLatin1(TTestStandin::AdminPassword));
    ASSERT_TRUE(WaitUntil([&] { return Broker->Auth()->State() != TDataState::Waiting; }, 10000));
    ASSERT_EQ(Broker->Auth()->State(), TDataState::Success);
  }
  void TearDown() override
  {
    ViewBaseGridExcel::TearDown();
    if (Broker) {
      Broker->ChildTerminate();
      Broker->Terminate();
      Broker = nullptr;
      EXPECT_TRUE(WaitUntil([] { return TBroker::LiveCount() == 0 && TBrokerWorkerThread::LiveCount() == 0; }, 10000));
    }
  }

  TTestStandin Standin;
  TBroker* Broker = nullptr;
};

TEST_F(ViewBaseGridExcelService, TheAllModeWaitsForItsOwnRetrieval)
{
  ExcelProbeSetup.IsAll = true;
  ExcelProbeSetup.IsSelectedOnly = false;
  Open(Broker);
  View->ButtonExportToExcelClick();
  EXPECT_EQ(View->GetWaitState(), TViewGridExcelProbe::WaitExport);
  EXPECT_TRUE(Opened.isEmpty()) << "nothing is written before the list is in";

  RViewBase next = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    View->ScreenTasks(next);
    return View->GetWaitState() == 0;
  }, 10000));
  ASSERT_EQ(Opened.size(), 1);
  EXPECT_TRUE(View->ExportList.Items.isEmpty()) << "the retrieved list is let go";

  QUrlQuery query;
  for (const QJsonValue& entry : Standin.RequestLog())
    if (entry.toObject().value(QStringLiteral("path")).toString() == QLatin1String("/requests"))
      query = QUrlQuery(entry.toObject().value(QStringLiteral("query")).toString());
  EXPECT_EQ(query.queryItemValue(QStringLiteral("skip_pagination")), QStringLiteral("true"));

  const QJsonObject book = ReadOpened();
  ASSERT_FALSE(book.isEmpty());
  // Every request of the tenant, unpaged, under the header.
  EXPECT_EQ(book.value(QStringLiteral("nrows")).toInt(), 1 + 47);
  EXPECT_EQ(RowTexts(book, 1).mid(0, 2), QStringList({QStringLiteral("1"), QStringLiteral("Оплата аренды офиса")}));
  EXPECT_EQ(Cell(book, 1, 0).value(QStringLiteral("type")).toString(), QStringLiteral("number"));
  EXPECT_EQ(Cell(book, 1, 4).value(QStringLiteral("value")).toString(), QStringLiteral("З-001"));
  EXPECT_TRUE(Main.Popups.isEmpty());
}

}  // namespace ViewBaseGridExcelTest

#include "View.Base.Grid.Excel.Test.moc"
