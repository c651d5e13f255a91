#include "views/View.ProductionCalendar.h"

#include "components/Component.Shapes.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "controllers/Controller.Broker.h"
#include "controllers/client_system/Controller.ClientSystem.h"
#include "controllers/role/Controller.Role.h"
#include "core/Core.Clock.h"
#include "core/Core.Common.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Logging.h"
#include "forms/Form.Base.Select.h"
#include "forms/Form.ClientSystems.Find.h"
#include "models/Model.Auth.h"
#include "models/Model.ClientSystem.h"
#include "models/Model.Role.h"
#include "models/Model.User.h"

#include <QtCore/QDate>
#include <QtCore/QEvent>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

namespace ViewProductionCalendar {

// The right "production_calendar" comes with the program's table of rights (Model.RoleRights).
const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewProductionCalendar>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.ProductionCalendar.DoInitialize] exception: "));
  }
  return true;
}();

const char* const MonthNames[] = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                                  "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
const char* const WeekdayShort[] = {"Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"};
const char* const WeekdayNames[] = {"Понедельник", "Вторник", "Среда", "Четверг", "Пятница", "Суббота", "Воскресенье"};
const char* const CheckBoxNames[] = {"CheckBoxMonday", "CheckBoxTuesday", "CheckBoxWednesday", "CheckBoxThursday",
                                     "CheckBoxFriday", "CheckBoxSaturday", "CheckBoxSunday"};

// The first column of the month blocks of one block row.
constexpr int BlockColumns[] = {1, 9, 17};
constexpr int BlockHeight = 9;

int BlockColumnOf(int AMonth)
{
  return BlockColumns[(AMonth - 1) % 3];
}
// The weekday header row of a month's block.
int HeaderRowOf(int AMonth)
{
  return 2 + BlockHeight * ((AMonth - 1) / 3);
}

// The default year picker: the pick-list dialog, single choice, below the year's button.
bool PickYearDialog(TViewProductionCalendar* AView, const TSelectItems& AYears, int& AYear)
{
  if (!AView) return false;
  TFormBaseSelect form(nullptr, nullptr);
  form.ApplyTheme(AView->GetStyleBook(), AView->Theme(), AView->BaseFontName(), AView->BaseFontSize(), AView->Locale());
  if (auto* edit = AView->findChild<QWidget*>(QStringLiteral("EditYear")))
    form.resize(std::max(form.MinClientWidth(), edit->width()), form.height());
  AView->DialogMoveToButton(&form, AView->findChild<QObject*>(QStringLiteral("ButtonYear")), 2, 8);
  AView->ShowShadow();
  const bool isOk = form.StartModal(QStringLiteral("Выберите год:"), AYears, false, false, false, true);
  AView->HideShadow();
  if (!isOk || !form.SelectedItems()) return false;
  for (const TSelectItem& item : *form.SelectedItems())
    if (item.IsSelected) {
      AYear = int(item.Id);
      return true;
    }
  return false;
}

// The default client system picker: the client system search dialog with the current one chosen.
bool PickClientSystemDialog(TViewProductionCalendar* AView, qint64& AId, QString& ATitle)
{
  if (!AView || !AView->Broker()) return false;
  TFormClientSystemsFind form(nullptr, AView->Broker());
  form.ApplyTheme(AView->GetStyleBook(), AView->Theme(), AView->BaseFontName(), AView->BaseFontSize(), AView->Locale());
  AView->DialogMoveToButton(&form, AView->findChild<QObject*>(QStringLiteral("ButtonClientSystem")), 2, 8);
  AView->ShowShadow();
  TClientSystem current;
  current.SetId(AId);
  current.SetTitle(ATitle);
  const bool isOk = form.StartModal(QStringLiteral("Выберите клиента ERP:"), nullptr, &current, false);
  AView->HideShadow();
  const TClientSystem* chosen = isOk ? form.SelectedClientSystem() : nullptr;
  if (!chosen) return false;
  AId = chosen->Id();
  ATitle = chosen->Title();
  return true;
}

// Routes the grid viewport's mouse moves to the screen (the hand over days that take a click).
class TMouseMoves final : public QObject
{
 public:
  TMouseMoves(QObject* AParent, std::function<void(const QPoint&)> AOnMove) : QObject(AParent), FOnMove(std::move(AOnMove)) {}
  bool eventFilter(QObject*, QEvent* AEvent) override
  {
    if (AEvent->type() == QEvent::MouseMove) FOnMove(static_cast<QMouseEvent*>(AEvent)->position().toPoint());
    return false;
  }

 private:
  std::function<void(const QPoint&)> FOnMove;
};

// The days of AYear/AMonth that fall on AWeekday (1 = Monday).
std::vector<int> DaysOnWeekday(int AYear, int AMonth, int AWeekday)
{
  std::vector<int> days;
  const QDate first(AYear, AMonth, 1);
  for (int day = 1; day <= first.daysInMonth(); ++day)
    if (QDate(AYear, AMonth, day).dayOfWeek() == AWeekday) days.push_back(day);
  return days;
}

}  // namespace ViewProductionCalendar

using namespace ViewProductionCalendar;

TViewProductionCalendar::TPickYear TViewProductionCalendar::PickYear = &ViewProductionCalendar::PickYearDialog;
TViewProductionCalendar::TPickClientSystem TViewProductionCalendar::PickClientSystem =
    &ViewProductionCalendar::PickClientSystemDialog;

TViewProductionCalendar::TCellPlace TViewProductionCalendar::CellPlace(int ACol, int ARow)
{
  TCellPlace place;
  if (ARow < 1 || ARow > 4 * BlockHeight - 1) return place;
  const int blockRow = (ARow - 1) / BlockHeight;
  const int inBlock = (ARow - 1) % BlockHeight;
  if (inBlock > 7) return place;
  int blockCol = -1;
  for (int b = 0; b < 3; ++b)
    if (ACol >= BlockColumns[b] && ACol < BlockColumns[b] + 7) blockCol = b;
  if (blockCol < 0) return place;
  place.Month = blockCol + 3 * blockRow + 1;
  place.Weekday = ACol - BlockColumns[blockCol] + 1;
  place.Kind = inBlock == 0 ? TCellKind::Title : inBlock == 1 ? TCellKind::WeekdayHeader : TCellKind::Day;
  return place;
}

QPoint TViewProductionCalendar::DayCell(int AYear, int AMonth, int ADay)
{
  const QDate first(AYear, AMonth, 1);
  const QDate monday = first.addDays(1 - first.dayOfWeek());
  const qint64 offset = monday.daysTo(QDate(AYear, AMonth, ADay));
  return QPoint(BlockColumnOf(AMonth) + int(offset % 7), HeaderRowOf(AMonth) + 1 + int(offset / 7));
}

TViewProductionCalendar::TViewProductionCalendar(QWidget* AParent, TBroker* ABroker)
    : TViewBase(AParent, ABroker),
      FStatusUserRoleRetrieve(std::make_shared<TBrokerTaskStatus<TRole>>()),
      FUserRoleRight(std::make_unique<TRoleRight>()),
      FStatusClientSystemsRetrieve(std::make_shared<TBrokerTaskStatus<TClientSystems>>()),
      FStatusCalendarRetrieve(std::make_shared<TProductionCalendarStatus>()),
      FStatusCalendarUpdate(std::make_shared<TProductionCalendarStatus>()),
      FCalendar(std::make_unique<TProductionCalendar>())
{
  setObjectName(QStringLiteral("TViewProductionCalendar"));
  BuildControls();
}

TViewProductionCalendar::~TViewProductionCalendar()
{
  TData::WaitAndFree(FStatusUserRoleRetrieve, 10);
  TData::WaitAndFree(FStatusClientSystemsRetrieve, 10);
  TData::WaitAndFree(FStatusCalendarRetrieve, 10);
  TData::WaitAndFree(FStatusCalendarUpdate, 10);
}

QString TViewProductionCalendar::LogPrefix(const char* AMethod) const
{
  return QStringLiteral("[TViewProductionCalendar.") + QLatin1String(AMethod) + QStringLiteral("] exception: ");
}

// ---------------------------------------------------------------------------------------------
// Controls

void TViewProductionCalendar::BuildControls()
{
  auto* root = new QVBoxLayout(Container());
  root->setContentsMargins(20, 10, 20, 10);
  root->setSpacing(8);

  auto* header = new QWidget(Container());
  header->setObjectName(QStringLiteral("LayoutHeader"));
  header->setFixedHeight(44);
  auto* headerRow = new QHBoxLayout(header);
  headerRow->setContentsMargins(0, 0, 0, 0);
  headerRow->setSpacing(10);
  FSpeedButtonBookmark = new QToolButton(header);
  FSpeedButtonBookmark->setObjectName(QStringLiteral("SpeedButtonBookmark"));
  FSpeedButtonBookmark->setCheckable(true);
  FSpeedButtonBookmark->setFixedSize(36, 36);
  connect(FSpeedButtonBookmark, &QToolButton::toggled, this, [this] { BookmarkChanged(); });
  headerRow->addWidget(FSpeedButtonBookmark);
  FLabelHeaderTitle = new QLabel(QStringLiteral("КАЛЕНДАРЬ РАБОЧИХ ДНЕЙ"), header);
  FLabelHeaderTitle->setObjectName(QStringLiteral("LabelHeaderTitle"));
  headerRow->addWidget(FLabelHeaderTitle);
  headerRow->addSpacing(30);
  FEditYear = new QLineEdit(header);
  FEditYear->setObjectName(QStringLiteral("EditYear"));
  FEditYear->setReadOnly(true);
  FEditYear->setFocusPolicy(Qt::NoFocus);
  FEditYear->setFixedWidth(100);
  headerRow->addWidget(FEditYear);
  FButtonYear = new QToolButton(header);
  FButtonYear->setObjectName(QStringLiteral("ButtonYear"));
  connect(FButtonYear, &QToolButton::clicked, this, [this] { ButtonYearClick(); });
  headerRow->addWidget(FButtonYear);
  headerRow->addStretch(1);
  FLayoutClientSystem = new QWidget(header);
  FLayoutClientSystem->setObjectName(QStringLiteral("LayoutClientSystem"));
  auto* clientRow = new QHBoxLayout(FLayoutClientSystem);
  clientRow->setContentsMargins(0, 0, 0, 0);
  clientRow->setSpacing(10);
  FLabelClientSystemTitle = new QLabel(QStringLiteral("Клиент ERP"), FLayoutClientSystem);
  FLabelClientSystemTitle->setObjectName(QStringLiteral("LabelClientSystemTitle"));
  clientRow->addWidget(FLabelClientSystemTitle);
  FEditClientSystem = new QLineEdit(FLayoutClientSystem);
  FEditClientSystem->setObjectName(QStringLiteral("EditClientSystem"));
  FEditClientSystem->setReadOnly(true);
  FEditClientSystem->setFocusPolicy(Qt::NoFocus);
  clientRow->addWidget(FEditClientSystem);
  FButtonClientSystem = new QToolButton(FLayoutClientSystem);
  FButtonClientSystem->setObjectName(QStringLiteral("ButtonClientSystem"));
  connect(FButtonClientSystem, &QToolButton::clicked, this, [this] { ButtonClientSystemClick(); });
  clientRow->addWidget(FButtonClientSystem);
  FLayoutClientSystem->hide();
  headerRow->addWidget(FLayoutClientSystem);
  root->addWidget(header);

  auto* body = new QHBoxLayout();
  body->setSpacing(0);
  auto* dataColumn = new QVBoxLayout();
  dataColumn->setSpacing(6);
  auto* rectangleData = new QFrame(Container());
  rectangleData->setObjectName(QStringLiteral("RectangleData"));
  rectangleData->setFrameShape(QFrame::Box);
  auto* dataLayout = new QVBoxLayout(rectangleData);
  dataLayout->setContentsMargins(1, 1, 1, 1);
  FGridData = new TTMSFMXGrid(rectangleData);
  FGridData->setObjectName(QStringLiteral("GridData"));
  FGridData->setFocusPolicy(Qt::NoFocus);
  FGridData->setMouseTracking(true);
  FGridData->viewport()->setMouseTracking(true);
  FGridData->viewport()->installEventFilter(new TMouseMoves(FGridData, [this](const QPoint& APos) { GridDataMouseMove(APos); }));
  FGridData->OnGetCellLayout = [this](int ACol, int ARow, TGridCellLayout& ALayout, int) { ALayout = CellLayout(ACol, ARow); };
  FGridData->OnGetCellReadOnly = [](int, int, bool& AIsReadOnly) { AIsReadOnly = true; };
  FGridData->OnCellClick = [this](int ACol, int ARow) { GridDataCellClick(ACol, ARow); };
  dataLayout->addWidget(FGridData);
  dataColumn->addWidget(rectangleData, 1);

  FLayoutDescription = new QWidget(Container());
  FLayoutDescription->setObjectName(QStringLiteral("LayoutDescription"));
  FLayoutDescription->setFixedHeight(30);
  auto* legend = new QHBoxLayout(FLayoutDescription);
  legend->setContentsMargins(0, 0, 0, 0);
  legend->setSpacing(8);
  const auto addLegend = [&](const char* ARectName, const char* ALabelName, const char* ATitleName, const char* ATitle,
                             QFrame*& ARect, QLabel*& ALabel) {
    ARect = new QFrame(FLayoutDescription);
    ARect->setObjectName(QLatin1String(ARectName));
    ARect->setFixedSize(28, 28);
    ARect->setAutoFillBackground(true);
    auto* inner = new QVBoxLayout(ARect);
    inner->setContentsMargins(0, 0, 0, 0);
    ALabel = new QLabel(QStringLiteral("1"), ARect);
    ALabel->setObjectName(QLatin1String(ALabelName));
    ALabel->setAlignment(Qt::AlignCenter);
    inner->addWidget(ALabel);
    legend->addWidget(ARect);
    auto* title = new QLabel(QString::fromUtf8(ATitle), FLayoutDescription);
    title->setObjectName(QLatin1String(ATitleName));
    legend->addWidget(title);
    legend->addSpacing(16);
  };
  addLegend("RectangleWorkDays", "LabelWorkDays", "LabelWorkDaysTitle", "- рабочие дни", FRectangleWorkDays, FLabelWorkDays);
  addLegend("RectangleWeekends", "LabelWeekends", "LabelWeekendsTitle", "- календарные выходные дни", FRectangleWeekends,
            FLabelWeekends);
  addLegend("RectangleHolidays", "LabelHolidays", "LabelHolidaysTitle", "- праздники", FRectangleHolidays, FLabelHolidays);
  legend->addStretch(1);
  dataColumn->addWidget(FLayoutDescription);
  body->addLayout(dataColumn, 1);

  FLayoutOptions = new QWidget(Container());
  FLayoutOptions->setObjectName(QStringLiteral("LayoutOptions"));
  FLayoutOptions->setFixedWidth(230);
  auto* options = new QVBoxLayout(FLayoutOptions);
  options->setContentsMargins(20, 6, 10, 10);
  options->setSpacing(8);
  FLabelOptionsTitle = new QLabel(QStringLiteral("Выберите выходные дни"), FLayoutOptions);
  FLabelOptionsTitle->setObjectName(QStringLiteral("LabelOptionsTitle"));
  FLabelOptionsTitle->setWordWrap(true);
  options->addWidget(FLabelOptionsTitle);
  for (int i = 0; i < 7; ++i) {
    auto* box = new QCheckBox(QString::fromUtf8(WeekdayNames[i]), FLayoutOptions);
    box->setObjectName(QLatin1String(CheckBoxNames[i]));
    box->setProperty("Tag", i + 1);
    box->setCursor(Qt::PointingHandCursor);
    connect(box, &QCheckBox::toggled, this, [this, box] { CheckBoxWeekendClick(box); });
    options->addWidget(box);
    FCheckBoxes[size_t(i)] = box;
  }
  FButtonUpdate = new QPushButton(QStringLiteral("СОХРАНИТЬ"), FLayoutOptions);
  FButtonUpdate->setObjectName(QStringLiteral("ButtonUpdate"));
  FButtonUpdate->setFixedSize(110, 36);
  connect(FButtonUpdate, &QPushButton::clicked, this, [this] { ButtonUpdateClick(); });
  options->addSpacing(10);
  options->addWidget(FButtonUpdate, 0, Qt::AlignHCenter);
  options->addStretch(1);
  FLayoutOptions->hide();
  body->addWidget(FLayoutOptions);
  root->addLayout(body, 1);
}

void TViewProductionCalendar::ApplyLooks()
{
  QFont title = FLabelHeaderTitle->font();
  title.setFamily(QStringLiteral("Arial"));
  title.setPointSize(22);
  FLabelHeaderTitle->setFont(title);
  QFont subtitle = FLabelOptionsTitle->font();
  subtitle.setPointSize(18);
  FLabelOptionsTitle->setFont(subtitle);
  ApplyEditButtonStyle(FEditYear, FButtonYear, false, false);
  ApplyEditButtonStyle(FEditClientSystem, FButtonClientSystem, false, false);
  ApplyButtonBookmarkStyle(FSpeedButtonBookmark, false);
  ApplyButtonStyle(FButtonUpdate, FButtonUpdate->text(), false);
  for (QCheckBox* box : FCheckBoxes) ApplyCheckBoxStyle(box, false);

  TGridColors colors;
  ApplyThemeGridColors(colors);
  FGridData->SetColors(colors);
  const bool isDark = colors.Background.lightness() < 128;
  FLook.GridFill = colors.Background;
  FLook.WorkFill = isDark ? colors.Background : QColor(0xFF, 0xFF, 0xFF);
  FLook.WorkFont = colors.Font;
  FLook.WeekendFill = FLook.WorkFill;
  FLook.WeekendFont = isDark ? QColor(0xFF, 0x6B, 0x6B) : QColor::fromRgba(0xFFD52122);
  FLook.HolidayFill = QColor::fromRgba(0xFFDE6666);
  FLook.HolidayFont = QColor(0xFF, 0xFF, 0xFF);
  FLook.TitleFill = QColor::fromRgba(0xFF0980AA);
  FLook.TitleFont = QColor(0xFF, 0xFF, 0xFF);
  FLook.DimFill = isDark ? colors.Background.lighter(135) : QColor::fromRgba(0xFFF5F5F5);
  // The legend shows the colours the grid paints with.
  const auto paint = [](QFrame* ARect, QLabel* ALabel, const QColor& AFill, const QColor& AFont) {
    QPalette palette = ARect->palette();
    palette.setColor(QPalette::Window, AFill);
    ARect->setPalette(palette);
    QPalette text = ALabel->palette();
    text.setColor(QPalette::WindowText, AFont);
    ALabel->setPalette(text);
  };
  paint(FRectangleWorkDays, FLabelWorkDays, FLook.WorkFill, FLook.WorkFont);
  paint(FRectangleWeekends, FLabelWeekends, FLook.WeekendFill, FLook.WeekendFont);
  paint(FRectangleHolidays, FLabelHolidays, FLook.HolidayFill, FLook.HolidayFont);
}

void TViewProductionCalendar::InitializeGrid()
{
  FGridData->BeginUpdate();
  FGridData->SetFixedRows(0);
  FGridData->SetColumnCount(GridColumns);
  FGridData->SetRowCount(GridRows);
  QFont font = FGridData->font();
  font.setPointSize(12);
  FGridData->setFont(font);
  // Two digits or a weekday's short name in the grid's own 12 pt font, with room around them.
  const int width = QFontMetrics(font).horizontalAdvance(QStringLiteral("WW")) + 12;
  FGridData->SetDefaultColumnWidth(width);
  for (int col = 0; col < GridColumns; ++col) FGridData->SetColumnWidths(col, col == 8 || col == 16 ? 3 * width : width);
  for (int month = 1; month <= 12; ++month) {
    const int col = BlockColumnOf(month);
    const int header = HeaderRowOf(month);
    FGridData->MergeCells(col, header - 1, 7, 1);
    FGridData->SetCells(col, header - 1, QString::fromUtf8(MonthNames[month - 1]));
    for (int j = 0; j < 7; ++j) FGridData->SetCells(col + j, header, QString::fromUtf8(WeekdayShort[j]));
  }
  FGridData->EndUpdate();
}

void TViewProductionCalendar::FillGridDays()
{
  FGridData->BeginUpdate();
  for (int month = 1; month <= 12; ++month) {
    const int col = BlockColumnOf(month);
    const int header = HeaderRowOf(month);
    const QDate first(FYear, month, 1);
    const QDate monday = first.addDays(1 - first.dayOfWeek());
    for (int i = 1; i <= 6; ++i)
      for (int j = 0; j < 7; ++j) {
        const QDate date = monday.addDays(7 * (i - 1) + j);
        FGridData->SetCells(col + j, header + i, date.month() == month && date.year() == FYear ? QString::number(date.day()) : QString());
      }
  }
  FGridData->EndUpdate();
  FGridData->ClearSelection();
  FGridData->SetTopRow(0);
  FGridData->SetLeftCol(0);
}

void TViewProductionCalendar::RedrawGrid()
{
  FGridData->BeginUpdate();
  FGridData->EndUpdate();
  FGridData->viewport()->update();
}

int TViewProductionCalendar::CellDayNumber(int ACol, int ARow) const
{
  if (CellPlace(ACol, ARow).Kind != TCellKind::Day) return 0;
  return FGridData->Cells(ACol, ARow).toInt();
}

bool TViewProductionCalendar::IsMonthEditable(int AMonth) const
{
  const TProductionCalendarMonth* month = FCalendar->Months()->FindByNumber(AMonth);
  return month && month->IsEditable();
}

bool TViewProductionCalendar::HasEditableMonth() const
{
  for (int month = 1; month <= 12; ++month)
    if (IsMonthEditable(month)) return true;
  return false;
}

bool TViewProductionCalendar::IsEditable() const
{
  return FUserRoleRight->IsEditable();
}

bool TViewProductionCalendar::IsCellEditable(int ACol, int ARow) const
{
  if (!IsEditable() || CellDayNumber(ACol, ARow) <= 0) return false;
  return IsMonthEditable(CellPlace(ACol, ARow).Month);
}

TGridCellLayout TViewProductionCalendar::CellLayout(int ACol, int ARow) const
{
  TGridCellLayout layout;
  layout.TextAlign = Qt::AlignCenter;
  layout.Sides = {};
  layout.FillColor = FLook.GridFill;
  layout.FontColor = FLook.WorkFont;
  const QColor dim = IsEditable() ? FLook.DimFill : FLook.GridFill;
  const TCellPlace place = CellPlace(ACol, ARow);
  switch (place.Kind) {
    case TCellKind::None:
      return layout;
    case TCellKind::Title:
      layout.FillColor = FLook.TitleFill;
      layout.FontColor = FLook.TitleFont;
      layout.IsBold = true;
      return layout;
    case TCellKind::WeekdayHeader:
      if (FCalendar->Weekends()->Contains(place.Weekday)) {
        layout.FillColor = FLook.WeekendFill;
        layout.FontColor = FLook.WeekendFont;
      }
      return layout;
    case TCellKind::Day:
      break;
  }
  const int day = CellDayNumber(ACol, ARow);
  const TProductionCalendarMonth* month = day > 0 ? FCalendar->Months()->FindByNumber(place.Month) : nullptr;
  if (!month) return layout;
  const bool isEditable = month->IsEditable();
  if (month->Holidays()->Contains(day)) {
    layout.FillColor = FLook.HolidayFill;
    layout.FontColor = FLook.HolidayFont;
  } else if (month->Weekends()->Contains(day)) {
    layout.FontColor = FLook.WeekendFont;
    layout.FillColor = isEditable ? FLook.WeekendFill : dim;
  } else if (!isEditable) {
    layout.FillColor = dim;
  } else {
    layout.FillColor = FLook.WorkFill;
  }
  return layout;
}

// ---------------------------------------------------------------------------------------------
// The calendar shown

void TViewProductionCalendar::SetCalendar(const TProductionCalendar* ACalendar)
{
  FCalendar->Assign(ACalendar);
  if (FCalendar->Year() == 0) FCalendar->SetYear(quint16(TClock::Now().date().year()));
  FYear = FCalendar->Year();
  FEditYear->setText(QString::number(FYear));
  ShowWeekdayBoxes();
  FillGridDays();
}

void TViewProductionCalendar::ShowWeekdayBoxes()
{
  for (QCheckBox* box : FCheckBoxes) {
    const QSignalBlocker blocker(box);
    box->setChecked(FCalendar->Weekends()->Contains(box->property("Tag").toInt()));
  }
}

qint64 TViewProductionCalendar::RetrieveClientSystemId() const
{
  if (!Broker()) return -1;
  if (FLayoutClientSystem->isVisibleTo(this)) return FSelectedClientSystemId;
  const TAuth* auth = Broker()->Auth();
  return auth && auth->User() ? auth->User()->ClientSystemId() : -1;
}

// ---------------------------------------------------------------------------------------------
// Overridden operations

QString TViewProductionCalendar::GetConfig()
{
  return QStringLiteral("{\"Config\":{}}");
}

void TViewProductionCalendar::SetConfig(const QString& AValue)
{
  // The screen keeps no settings; the text is read only to be sure it is one.
  QJsonParseError error;
  QJsonDocument::fromJson(AValue.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError)
    TLogger::Send(QStringLiteral("[TViewProductionCalendar.SetConfig] exception: EJSONParseError, detail: ") + error.errorString(),
                  TLogLevel::Info);
}

QString TViewProductionCalendar::GetBookmarkTitle()
{
  return FLabelHeaderTitle->text();
}

bool TViewProductionCalendar::GetIsBookmarked()
{
  return FSpeedButtonBookmark->isChecked();
}

void TViewProductionCalendar::SetIsBookmarked(bool AValue)
{
  if (FSpeedButtonBookmark->isChecked() != AValue) FSpeedButtonBookmark->setChecked(AValue);
}

void TViewProductionCalendar::InitializeHelp()
{
  HelpRef().clear();
}

void TViewProductionCalendar::InitializeView()
{
  TViewBase::InitializeView();
  FSelectedClientSystemId = -1;
  ApplyLooks();
  InitializeGrid();
  ApplyDefaultValues();
}

void TViewProductionCalendar::ApplyDefaultValues()
{
  TViewBase::ApplyDefaultValues();
  SetCalendar(nullptr);
}

void TViewProductionCalendar::AfterSwitchToView()
{
  TViewBase::AfterSwitchToView();
  if (!IsViewHelp(PrevView()) && FGridData->RowCount() > 1) FGridData->ClearSelection();
}

void TViewProductionCalendar::BeforeSwitchToView()
{
  TViewBase::BeforeSwitchToView();
  ResetErrors();
  if (IsViewHelp(PrevView())) return;
  FLayoutClientSystem->hide();
  FLayoutOptions->hide();
  if (!Broker()) return;
  try {
    TRole role;
    {
      const TAuth* auth = Broker()->Auth();
      TDataLock lock(auth);
      if (lock && auth->User()) {
        role.SetId(auth->User()->RoleId());
        role.SetClientSystemId(auth->User()->BaseClientSystemId());
      }
    }
    StartRoleRetrieve(Broker(), FStatusUserRoleRetrieve, &role);
    SetWaitState(1);
  } catch (...) {
    LogCurrentException(LogPrefix("BeforeSwitchToView"));
  }
  ApplyWaitState();
}

void TViewProductionCalendar::DisableClicks()
{
  TViewBase::DisableClicks();
  DisableDropDownEditButton(FButtonYear);
  DisableDropDownEditButton(FButtonClientSystem);
  for (QCheckBox* box : FCheckBoxes) DisableCheckBox(box);
  DisableButton(FButtonUpdate);
}

void TViewProductionCalendar::EnableClicks()
{
  TViewBase::EnableClicks();
  EnableDropDownEditButton(FButtonYear);
  EnableDropDownEditButton(FButtonClientSystem);
  const bool isEnabled = IsEditable() && HasEditableMonth();
  for (QCheckBox* box : FCheckBoxes) isEnabled ? EnableCheckBox(box) : DisableCheckBox(box);
  isEnabled ? EnableButton(FButtonUpdate) : DisableButton(FButtonUpdate);
}

void TViewProductionCalendar::MakeError(const QString& AErrorCodes)
{
  TViewBase::MakeError(AErrorCodes);
  QString message;
  QString detail;
  if (TryGetErrorCode(AErrorCodes, QStringLiteral("#calendar_retrieve"), detail))
    message = MakeErrorMessage(QStringLiteral("Не удается загрузить рабочий календарь"), detail);
  else if (TryGetErrorCode(AErrorCodes, QStringLiteral("#calendar_update"), detail))
    message = MakeErrorMessage(QStringLiteral("Не удается обновить рабочий календарь"), detail);
  if (ContainsText(AErrorCodes, QStringLiteral("#server")) || ContainsText(AErrorCodes, QStringLiteral("#connection")))
    message = TLocaleManager::GetLocaleValue(QStringLiteral("1"), QStringLiteral("Отсутствует соединение с Интернет."));
  if (!message.isEmpty()) StartPopupMessage(message, QStringLiteral("TViewProductionCalendar"), TPopupMessageType::Error);
  HideWait();
  EnableClicks();
}

void TViewProductionCalendar::ScreenTasks(RViewBase& ANewView)
{
  try {
    TViewBase::ScreenTasks(ANewView);
  } catch (...) {
    LogCurrentException(LogPrefix("ScreenTasks.1"));
  }
  if (!Broker()) return;
  try {
    switch (GetWaitState()) {
      case 1: WaitUserRoleRetrieve(); break;
      case 2: WaitClientSystemsRetrieve(); break;
      case 3: WaitCalendarRetrieve(); break;
      case 4: WaitCalendarUpdate(); break;
      default: break;
    }
  } catch (...) {
    LogCurrentException(LogPrefix("ScreenTasks.2"));
  }
}

// ---------------------------------------------------------------------------------------------
// Server steps

namespace ViewProductionCalendar {

// Whether a status object has its outcome.
bool IsDone(const TRemoteData* AStatus)
{
  const TDataState state = AStatus->State();
  return state == TDataState::Success || state == TDataState::Failed;
}

// Sets a status Idle when the step that read it ends, also on an exception.
struct TIdleOnExit
{
  TRemoteData* Status;
  ~TIdleOnExit() { Status->SetState(TDataState::Idle); }
};

}  // namespace ViewProductionCalendar

void TViewProductionCalendar::StartCalendarRetrieve()
{
  try {
    TProductionCalendar asked;
    asked.SetYear(quint16(FEditYear->text().toInt()));
    asked.SetClientSystemId(RetrieveClientSystemId());
    StartProductionCalendarRetrieve(Broker(), FStatusCalendarRetrieve, &asked);
    SetWaitState(3);
  } catch (...) {
    LogCurrentException(LogPrefix("StartCalendarRetrieve"));
  }
  ApplyWaitState();
}

void TViewProductionCalendar::WaitUserRoleRetrieve()
{
  if (!IsDone(FStatusUserRoleRetrieve.get())) return;
  SetWaitState(0);
  bool isFailed = false;
  {
    TDataLock lock(FStatusUserRoleRetrieve.get());
    TIdleOnExit idle{FStatusUserRoleRetrieve.get()};
    FUserRoleRight->Clear();
    isFailed = FStatusUserRoleRetrieve->State() == TDataState::Failed;
    if (!isFailed) {
      const TRole* role = FStatusUserRoleRetrieve->Entity();
      if (const TRoleRight* right = role->Rights() ? role->Rights()->GetItem(QStringLiteral("production_calendar")) : nullptr)
        FUserRoleRight->Assign(right);
    }
  }
  if (isFailed) MakeError(QStringLiteral("#connection"));
  FLayoutOptions->setVisible(IsEditable());
  const TAuth* auth = Broker()->Auth();
  const bool isServiceAdmin = auth && auth->User() && auth->User()->IsAdmin();
  if (FUserRoleRight->IsAdmin() && isServiceAdmin) {
    TFilterClientSystems filter;
    filter.SetIsPages(false);
    filter.SetTitle(QString());
    filter.SetVisible(true);
    filter.SetIsSortByNumber(false);
    filter.SetIsSortByTitle(true);
    filter.SetIsSortAsc(true);
    StartClientSystemsRetrieve(Broker(), FStatusClientSystemsRetrieve, &filter);
    SetWaitState(2);
    ApplyWaitState();
  } else {
    StartCalendarRetrieve();
  }
}

void TViewProductionCalendar::WaitClientSystemsRetrieve()
{
  if (!IsDone(FStatusClientSystemsRetrieve.get())) return;
  SetWaitState(0);
  bool isFailed = false;
  {
    TDataLock lock(FStatusClientSystemsRetrieve.get());
    TIdleOnExit idle{FStatusClientSystemsRetrieve.get()};
    isFailed = FStatusClientSystemsRetrieve->State() == TDataState::Failed;
    if (!isFailed) {
      const TClientSystems* list = FStatusClientSystemsRetrieve->Entity();
      const TAuth* auth = Broker()->Auth();
      const qint64 own = auth && auth->User() ? auth->User()->ClientSystemId() : -1;
      FSelectedClientSystemId = -1;
      FEditClientSystem->clear();
      const int found = list->IndexOfById(own);
      if (list->Count() > 0) {
        const TClientSystem* chosen = list->GetItem(found >= 0 ? found : 0);
        FSelectedClientSystemId = chosen->Id();
        FEditClientSystem->setText(chosen->Title());
      }
      UpdateClientSystemWidth();
      FLayoutClientSystem->show();
    }
  }
  if (isFailed)
    MakeError(QStringLiteral("#connection"));
  else
    StartCalendarRetrieve();
  ApplyWaitState();
}

void TViewProductionCalendar::UpdateClientSystemWidth()
{
  const QFontMetrics metrics(FEditClientSystem->font());
  int width = metrics.horizontalAdvance(QStringLiteral("WWWWWW"));
  const TClientSystems* list = FStatusClientSystemsRetrieve->Entity();
  TDataLock lock(list);
  if (lock)
    for (int i = 0; i < list->Count(); ++i)
      if (list->GetItem(i)->Visible())
        width = std::max(width, metrics.horizontalAdvance(list->GetItem(i)->Title() + QStringLiteral("WW")));
  FEditClientSystem->setFixedWidth(int(MakeEven(width)));
}

void TViewProductionCalendar::WaitCalendarRetrieve()
{
  if (!IsDone(FStatusCalendarRetrieve.get())) return;
  SetWaitState(0);
  QString error;
  {
    TDataLock lock(FStatusCalendarRetrieve.get());
    TIdleOnExit idle{FStatusCalendarRetrieve.get()};
    if (FStatusCalendarRetrieve->State() != TDataState::Failed)
      SetCalendar(FStatusCalendarRetrieve->Entity());
    else if (FStatusCalendarRetrieve->RemoteState() == TRemoteDataState::Success)
      error = QStringLiteral("#calendar_retrieve[") + FStatusCalendarRetrieve->RemoteError() + u']';
    else
      error = QStringLiteral("#connection");
  }
  if (!error.isEmpty()) {
    // The calendar shown stays, and so does its year.
    FEditYear->setText(QString::number(FYear));
    MakeError(error);
  }
  ApplyWaitState();
}

void TViewProductionCalendar::WaitCalendarUpdate()
{
  if (!IsDone(FStatusCalendarUpdate.get())) return;
  SetWaitState(0);
  QString error;
  {
    TDataLock lock(FStatusCalendarUpdate.get());
    TIdleOnExit idle{FStatusCalendarUpdate.get()};
    if (FStatusCalendarUpdate->State() == TDataState::Failed)
      error = FStatusCalendarUpdate->RemoteState() == TRemoteDataState::Success
                  ? QStringLiteral("#calendar_update[") + FStatusCalendarUpdate->RemoteError() + u']'
                  : QStringLiteral("#connection");
  }
  if (error.isEmpty())
    StartPopupMessage(QStringLiteral("Рабочий календарь обновлен успешно."), QStringLiteral("TViewProductionCalendar"), TPopupMessageType::Info);
  else
    MakeError(error);
  ApplyWaitState();
}

// ---------------------------------------------------------------------------------------------
// The user's part

void TViewProductionCalendar::ButtonYearClick()
{
  try {
    ResetErrors();
    ResetEditFocuses();
    const int current = TClock::Now().date().year();
    TSelectItems years;
    for (int year = current - 3; year <= current + 3; ++year) years.Add(year, QString::number(year), year == FYear, false);
    int chosen = FYear;
    if (PickYear && PickYear(this, years, chosen) && chosen > 0) {
      FEditYear->setText(QString::number(chosen));
      StartCalendarRetrieve();
    }
  } catch (...) {
    LogCurrentException(LogPrefix("ButtonYearClick"));
  }
  ApplyWaitState();
}

void TViewProductionCalendar::ButtonClientSystemClick()
{
  try {
    ResetErrors();
    ResetEditFocuses();
    qint64 id = RetrieveClientSystemId();
    QString title = FEditClientSystem->text();
    if (!PickClientSystem || !PickClientSystem(this, id, title)) return;
    FSelectedClientSystemId = id;
    FEditClientSystem->setText(title);
    // The administrator's choice becomes the current client system of every screen.
    if (FLayoutClientSystem->isVisibleTo(this) && id >= 0 && Broker() && Broker()->Auth() && Broker()->Auth()->User())
      Broker()->Auth()->User()->SetClientSystemId(id);
    StartCalendarRetrieve();
  } catch (...) {
    LogCurrentException(LogPrefix("ButtonClientSystemClick"));
  }
}

void TViewProductionCalendar::GridDataCellClick(int ACol, int ARow)
{
  if (!IsCellEditable(ACol, ARow)) return;
  const int day = CellDayNumber(ACol, ARow);
  const TCellPlace place = CellPlace(ACol, ARow);
  TProductionCalendarMonth* month = FCalendar->Months()->FindByNumber(place.Month);
  if (!month) return;
  TProductionCalendarDays* holidays = month->Holidays();
  TProductionCalendarDays* weekends = month->Weekends();
  const int holiday = holidays->IndexOf(day);
  if (!FCalendar->Weekends()->Contains(place.Weekday)) {
    // Working day, holiday, working day.
    if (holiday >= 0) {
      holidays->Delete(holiday);
    } else {
      holidays->Add(day);
      holidays->Sort(true);
    }
  } else if (holiday < 0) {
    // Day off, holiday, day off.
    holidays->Add(day);
    holidays->Sort(true);
    const int weekend = weekends->IndexOf(day);
    if (weekend >= 0) weekends->Delete(weekend);
  } else {
    holidays->Delete(holiday);
    if (!weekends->Contains(day)) {
      weekends->Add(day);
      weekends->Sort(true);
    }
  }
  RedrawGrid();
}

void TViewProductionCalendar::CheckBoxWeekendClick(QCheckBox* ASender)
{
  const int weekday = ASender ? ASender->property("Tag").toInt() : 0;
  if (weekday <= 0 || !IsEditable()) return;
  TProductionCalendarDays* weekly = FCalendar->Weekends();
  const bool isChecked = ASender->isChecked();
  const int index = weekly->IndexOf(weekday);
  if (isChecked && index < 0) {
    weekly->Add(weekday);
    weekly->Sort(true);
  } else if (!isChecked && index >= 0) {
    weekly->Delete(index);
  }
  // Only the months the service lets the user change, as with clicks on days.
  for (int i = 0; i < FCalendar->Months()->Count(); ++i) {
    TProductionCalendarMonth* month = FCalendar->Months()->GetItem(i);
    if (!month->IsEditable() || month->Number() < 1 || month->Number() > 12) continue;
    TProductionCalendarDays* weekends = month->Weekends();
    for (int day : DaysOnWeekday(FYear, month->Number(), weekday)) {
      const int at = weekends->IndexOf(day);
      if (isChecked && at < 0) weekends->Add(day);
      if (!isChecked && at >= 0) weekends->Delete(at);
    }
    weekends->Sort(true);
  }
  RedrawGrid();
}

void TViewProductionCalendar::ButtonUpdateClick()
{
  if (!IsEditable() || !Broker()) return;
  try {
    StartProductionCalendarUpdate(Broker(), FStatusCalendarUpdate, FCalendar.get());
    SetWaitState(4);
  } catch (...) {
    LogCurrentException(LogPrefix("ButtonUpdateClick"));
  }
  ApplyWaitState();
}

void TViewProductionCalendar::GridDataMouseMove(const QPoint& APos)
{
  const QModelIndex index = FGridData->indexAt(APos);
  const bool isHand = index.isValid() && IsCellEditable(index.column(), index.row() + FGridData->FixedRows());
  FGridData->viewport()->setCursor(isHand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}
