#include "views/View.TypeMotivation.h"

#include "components/Component.ElidedLabel.h"
#include "components/Component.Grid.h"
#include "components/Component.GridHeader.h"
#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "core/Core.Clock.h"
#include "core/Core.Common.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Logging.h"
#include "forms/Form.Companies.Find.h"
#include "forms/Form.Structures.Find.h"
#include "views/View.Companies.Find.h"
#include "views/View.Structures.Find.h"
#include "models/Model.Role.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLocale>
#include <QtCore/QTimer>
#include <QtGui/QFontMetricsF>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace ViewTypeMotivation {

const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewTypeMotivation>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.TypeMotivation.DoInitialize] exception: "));
  }
  return true;
}();

using F = TTypeMotivationFields;

constexpr int Grid1Columns = 7;
constexpr int GridColumns = 11;
constexpr int RowHeight = 26;
constexpr int HeaderMargin = 6;
constexpr int CardGap = 10;
constexpr const char* ClassName = "TViewTypeMotivation";

// A row of the kinds table: its title and the fields of its cells. The switch rows (12 to 15)
// have only the box of column 1. Leader and float fields of the attracted-client kinds exist in
// the model without a box on the card: a save writes false into them.
struct TKindRow
{
  const char* Title;
  bool F::*IsFixedPercent;
  double F::*Percent = nullptr;
  bool F::*IsLeaderPercent = nullptr;
  bool F::*IsFloatPercent = nullptr;
  bool F::*IsSatisfaction = nullptr;
  bool F::*IsDeadline = nullptr;
  bool HasLeaderBoxes = false;
};

#define ERP_KIND(Kind) &F::Kind##IsFixedPercent, &F::Kind##Percent, &F::Kind##IsLeaderPercent, &F::Kind##IsFloatPercent, \
                       &F::Kind##IsSatisfaction, &F::Kind##IsDeadline
#define ERP_DIRECTOR_KIND(Kind) &F::Kind##IsFixedPercent, &F::Kind##Percent, nullptr, nullptr, &F::Kind##IsSatisfaction, \
                                &F::Kind##IsDeadline

// The card's order of the rows (not the numbers of the kinds); row i + 1 of the grid.
const TKindRow KindRows[] = {
    {"% от проектной прибыли реализованного проекта", ERP_KIND(TM1), true},
    {"% от чистой прибыли реализованного проекта", ERP_KIND(TM2), true},
    {"% от плановой проектной прибыли привлечённого клиента", ERP_KIND(TM3), false},
    {"% от фактической проектной прибыли привлечённого клиента", ERP_KIND(TM4), false},
    {"% от фактической чистой прибыли привлечённого клиента", ERP_KIND(TM5), false},
    {"% от фактического оборота без НДС за привлеченного клиента", ERP_KIND(TM13), false},
    {"% от фактического оборота без НДС за реализацию проекта", ERP_KIND(TM14), true},
    {"Директорский бонус. % от  плановой проектной прибыли компании/отдела", ERP_DIRECTOR_KIND(TM6), false},
    {"Директорский бонус. % от  фактической проектной прибыли компании/отдела", ERP_DIRECTOR_KIND(TM11), false},
    {"Директорский бонус. % от плановой чистой прибыли компании/отдела", ERP_DIRECTOR_KIND(TM7), false},
    {"Директорский бонус. % от фактической чистой прибыли компании/отдела", ERP_DIRECTOR_KIND(TM12), false},
    {"Ежемесячный KPI", &F::IsMonthlyKPI},
    {"Квартальный KPI", &F::IsQuarterlyKPI},
    {"Годовой KPI", &F::IsAnnualKPI},
    {"Мотивация сроками выполнения задач", &F::IsDeadline},
};
#undef ERP_KIND
#undef ERP_DIRECTOR_KIND
constexpr int KindRowCount = int(std::size(KindRows));
constexpr int LastPercentRow = 11;

const TKindRow& KindRowAt(int ARow)
{
  return KindRows[ARow - 1];
}

// The field behind a box of the kinds table; nullptr where the cell has no box.
bool F::*BoxField(int ACol, int ARow)
{
  if (ARow < 1 || ARow > KindRowCount) return nullptr;
  const TKindRow& row = KindRowAt(ARow);
  switch (ACol) {
    case 1: return row.IsFixedPercent;
    case 3: return row.HasLeaderBoxes ? row.IsLeaderPercent : nullptr;
    case 4: return row.HasLeaderBoxes ? row.IsFloatPercent : nullptr;
    case 5: return row.IsSatisfaction;
    case 6: return row.IsDeadline;
    default: return nullptr;
  }
}

struct THeader
{
  const char* Name;
  const char* Caption;
  int Width;
};

const THeader Grid1Headers[Grid1Columns] = {
    {"RectangleGrid1HeaderType", "Вид мотивации", 200},
    {"RectangleGrid1HeaderFixedPercent", "Фиксированный %", 110},
    {"RectangleGrid1HeaderPercent", "%", 50},
    {"RectangleGrid1HeaderLeaderPercent", "Настраиваемый руководителем в проекте %", 130},
    {"RectangleGrid1HeaderFloatPercent", "Плавающий в соответствии с типом проекта и размером прибыли %", 130},
    {"RectangleGrid1HeaderSatisfaction", "Учитывать удовлетворённость клиента", 120},
    {"RectangleGrid1HeaderDeadline", "Учитывать сроки завершения проекта", 120},
};
const char* const Grid1ConfigKeys[Grid1Columns] = {"G1_TypeWidth",         "G1_FixedPercentWidth", "G1_PercentWidth",
                                                   "G1_LeaderPercentWidth", "G1_FloatPercentWidth", "G1_SatisfactionWidth",
                                                   "G1_DeadlineWidth"};

// The correction tables (TM8, TM9, TM10 of the settings format, in that order).
struct TCorrectionTable
{
  const char* Layout;
  const char* Title;
  const char* FirstHeader;
  const char* FirstRectangle;  // the rectangle of column 0
  const char* Prefix;          // of the rectangles and config keys of columns 1 to 10
};
const TCorrectionTable CorrectionTables[3] = {
    {"LayoutGrid2", "Таблица корректировки расчётного бонуса в зависимости от удовлетворённости клиента",
     "% удовлетворённости клиента", "RectangleGrid2HeaderPercent", "G2"},
    {"LayoutGrid3", "Таблица корректировки расчётного бонуса в зависимости от сроков завершения проектов",
     "Просрочка завершения проекта не по вине менеджера (мес)", "RectangleGrid3HeaderPeriod", "G3"},
    {"LayoutGrid4",
     "Таблица корректировки размеров клиентского бонуса в зависимости от времени, прошедшего с момента привлечения клиента",
     "Срок с момента начала сотрудничества с клиентом (мес)", "RectangleGrid4HeaderPeriod", "G4"},
};

// The header caption of column 1 to 10 of a correction table.
QString StepCaption(int ATable, int AStep)
{
  return ATable == 0 ? QString::number(AStep) + QLatin1Char('%') : QString::number(AStep);
}

// The name suffix of a step column: "10Percents", "1Month", "2Months".
QString StepName(int ATable, int AStep)
{
  if (ATable == 0) return QString::number(AStep) + QStringLiteral("Percents");
  return QString::number(AStep) + (AStep == 1 ? QStringLiteral("Month") : QStringLiteral("Months"));
}

// The config keys of a correction table in column order.
QStringList CorrectionConfigKeys(int ATable)
{
  const QString prefix = QLatin1String(CorrectionTables[ATable].Prefix) + QLatin1Char('_');
  QStringList keys{prefix + (ATable == 0 ? QStringLiteral("PercentWidth") : QStringLiteral("PeriodWidth"))};
  for (const TTypeMotivationStepFormat& step : TypeMotivationFormat().Tables[std::size_t(ATable)].Steps)
    keys << prefix + StepName(ATable, step.Step) + (ATable == 0 ? QStringLiteral("Width") : QString());
  return keys;
}

// A percentage as a cell shows it: negative is "not set" and shows empty; otherwise the regional
// format without a fixed number of decimals and without group separators.
QString NumberText(double AValue)
{
  if (AValue < 0) return QString();
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(AValue, 'g', QLocale::FloatingPointShortest);
}

// Typed text, trimmed, with "," or "." as the separator; empty or unreadable text is -1.
double ReadNumber(const QString& AText)
{
  return SafeNumber(AText.trimmed(), -1.0);
}

struct TIdleOnExit
{
  TRemoteData* Status;
  bool IsLocked;
  ~TIdleOnExit()
  {
    if (IsLocked) Status->SetState(TDataState::Idle);
  }
};

bool IsDone(const TRemoteData& AStatus)
{
  const TDataState state = AStatus.State();
  return state == TDataState::Success || state == TDataState::Failed;
}

int GridHeight(const TGridView* AGrid, int AExtra, int AWidth);

TViewTypeMotivation::TPickProc& PickProc()
{
  static TViewTypeMotivation::TPickProc proc;
  return proc;
}

// One run of a search dialog at the pressed button (the card dims the window around it): the
// preselected entry has the tenant and no id, so nothing is preselected; single choice, no
// unselect entry. The choice is copied before the dialog and its selection go.
template <class TForm, class TItem, class TSelected>
bool PickWithForm(TViewTypeMotivation* AView, QWidget* AButton, qint64 AClientSystemId, const QString& ATitle,
                  TSelected (TForm::*ASelected)() const, TSimpleItem& AChosen)
{
  TForm form(nullptr, AView->Broker());
  form.ApplyTheme(AView->GetStyleBook(), AView->Theme(), AView->BaseFontName(), AView->BaseFontSize(), AView->Locale());
  TItem preselected;
  preselected.SetClientSystemId(AClientSystemId);
  AView->DialogMoveToButton(&form, AButton, 2, 8.0);
  if (!form.StartModal(ATitle, AClientSystemId, &preselected)) return false;
  const auto* chosen = (form.*ASelected)();
  if (!chosen) return false;
  AChosen.SetId(chosen->Id());
  AChosen.SetTitle(chosen->Title());
  return true;
}

bool PickWithDialog(TViewTypeMotivation* AView, TViewTypeMotivation::TCardKind AKind, QWidget* AButton, qint64 AClientSystemId,
                    TSimpleItem& AChosen)
{
  if (AKind == TViewTypeMotivation::CardStructure)
    return PickWithForm<TFormStructuresFind, TStructure>(AView, AButton, AClientSystemId, QStringLiteral("Выберите компанию:"),
                                                         &TFormStructuresFind::SelectedStructure, AChosen);
  return PickWithForm<TFormCompaniesFind, TCompany>(AView, AButton, AClientSystemId, QStringLiteral("Выберите юридическую компанию:"),
                                                    &TFormCompaniesFind::SelectedCompany, AChosen);
}


// A header cell: a rectangle holding its wrapped caption, moved into the grid's header row.
TRectangle* MakeHeaderCell(QWidget* AParent, const QString& AName, const QString& ACaption, int AWidth, int ATag)
{
  auto* cell = new TRectangle(AParent);
  cell->setObjectName(AName);
  cell->resize(AWidth, RowHeight + 2 * HeaderMargin);
  cell->SetFillKind(TRectangle::TFillKind::Solid);
  cell->SetFillColor(QColor(0xF1, 0xF3, 0xF6));
  cell->SetIsStroke(false);
  TStyleBook::SetTag(cell, ATag);
  auto* box = new QVBoxLayout(cell);
  box->setContentsMargins(4, HeaderMargin, 4, HeaderMargin);
  auto* label = new QLabel(ACaption, cell);
  label->setObjectName(QString(AName).replace(QStringLiteral("Rectangle"), QStringLiteral("Label")));
  label->setTextFormat(Qt::PlainText);
  label->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 12));
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  box->addWidget(label);
  return cell;
}

TTMSFMXGrid* MakeGrid(QWidget* AParent, const QString& AName)
{
  auto* grid = new TTMSFMXGrid(AParent);
  grid->setObjectName(AName);
  grid->SetDefaultRowHeight(RowHeight);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setSelectionBehavior(QAbstractItemView::SelectItems);
  grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                        QAbstractItemView::SelectedClicked);
  grid->setFrameShape(QFrame::NoFrame);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  TStyleBook::SetStyleLookup(grid, QStringLiteral("TMSFMXGridstyle"));
  return grid;
}

QLabel* MakeTitle(QWidget* AParent, const QString& AName, const QString& AText)
{
  auto* label = new QLabel(AText, AParent);
  label->setObjectName(AName);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
  return label;
}


// The header row: the tallest caption in its cell's width, at least one row, plus the margins,
// at most six rows.
int MeasureHeader(TViewBase* AView, const TGridView* AGrid, const std::vector<TRectangle*>& ACells, int AMeasured)
{
  double height = RowHeight;
  for (int col = 0; col < AMeasured && col < int(ACells.size()); ++col) {
    auto* label = ACells[std::size_t(col)]->findChild<QLabel*>();
    const double width = std::max(1.0, AGrid->ColumnWidths(col) - 8);
    if (label) height = std::max(height, AView->RetrieveLabelHeight(label, width));
  }
  return int(std::min(std::ceil(height) + 2 * HeaderMargin, 6.0 * RowHeight));
}

// The grid's height: its rows' sum, rounded, made even, and a little more when that cut it;
// columns wider than AWidth leave room for the sideways scroll bar under the last row.
int GridHeight(const TGridView* AGrid, int AExtra, int AWidth)
{
  double sum = 0;
  for (int row = 0; row < AGrid->RowCount(); ++row) sum += AGrid->RowHeights(row);
  int height = int(TViewBase::MakeEven(std::nearbyint(sum)));
  if (height < sum) height += AExtra;
  double columns = 0;
  for (int col = 0; col < AGrid->ColumnCount(); ++col) columns += AGrid->ColumnWidths(col);
  if (columns + 2 > AWidth) height += AGrid->horizontalScrollBar()->sizeHint().height();
  return height;
}

}  // namespace ViewTypeMotivation

namespace VTM = ViewTypeMotivation;

void TViewTypeMotivation::SetPick(const TPickProc& AValue)
{
  VTM::PickProc() = AValue;
}

const TViewTypeMotivation::TPickProc& TViewTypeMotivation::Pick()
{
  if (!VTM::PickProc()) VTM::PickProc() = &VTM::PickWithDialog;
  return VTM::PickProc();
}

TViewTypeMotivation::TViewTypeMotivation(QWidget* AParent, TBroker* ABroker)
    : TViewBaseAuthRole(AParent, ABroker),
      FStatusTypeMotivationRetrieve(std::make_shared<TTypeMotivationStatus>()),
      FStatusTypeMotivationUpdate(std::make_shared<TTypeMotivationStatus>()),
      FTypeMotivation(std::make_unique<TTypeMotivation>())
{
  resize(1000, 700);
  BuildForm();
}

TViewTypeMotivation::~TViewTypeMotivation()
{
  FPendingRemovals.clear();
  try {
    LeaderBonusCardsClear();
  } catch (...) {
    LogCurrentException(LogPrefix("FreeMembers"));
  }
  // A task that still runs keeps its own reference; the card waits a little for each.
  TData::WaitAndFree(FStatusTypeMotivationRetrieve, 10);
  TData::WaitAndFree(FStatusTypeMotivationUpdate, 10);
}

QString TViewTypeMotivation::LogPrefix(const char* AMethod) const
{
  return QStringLiteral("[TViewTypeMotivation.") + QLatin1String(AMethod) + QStringLiteral("] exception: ");
}

// ---- the form ---------------------------------------------------------------------------------


void TViewTypeMotivation::BuildForm()
{
  QWidget* container = Container();
  auto* outer = new QVBoxLayout(container);
  outer->setContentsMargins(20, 0, 20, 0);
  outer->setSpacing(0);

  // The header: bookmark, title and the type's name.
  LayoutHeader = new QWidget(container);
  LayoutHeader->setObjectName(QStringLiteral("LayoutHeader"));
  LayoutHeader->setFixedHeight(50);
  auto* header = new QHBoxLayout(LayoutHeader);
  header->setContentsMargins(0, 6, 0, 6);
  header->setSpacing(10);
  SpeedButtonBookmark = new QToolButton(LayoutHeader);
  SpeedButtonBookmark->setObjectName(QStringLiteral("SpeedButtonBookmark"));
  SpeedButtonBookmark->setFixedSize(36, 36);
  SpeedButtonBookmark->setCheckable(true);
  SpeedButtonBookmark->setFocusPolicy(Qt::NoFocus);
  header->addWidget(SpeedButtonBookmark);
  LabelHeaderTitle = new QLabel(QStringLiteral("НАСТРОЙКА ТИПА МОТИВАЦИИ"), LayoutHeader);
  LabelHeaderTitle->setObjectName(QStringLiteral("LabelHeaderTitle"));
  LabelHeaderTitle->setTextFormat(Qt::PlainText);
  TStyleBook::SetStyleLookup(LabelHeaderTitle, QStringLiteral("labeltitlestyle"));
  LabelHeaderTitle->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 22));
  header->addWidget(LabelHeaderTitle);
  LabelHeaderValue = new TElidedLabel(LayoutHeader);
  LabelHeaderValue->setObjectName(QStringLiteral("LabelHeaderValue"));
  LabelHeaderValue->setTextFormat(Qt::PlainText);
  LabelHeaderValue->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 22));
  header->addWidget(LabelHeaderValue, 1);
  outer->addWidget(LayoutHeader);

  VertScrollBox = new QScrollArea(container);
  VertScrollBox->setObjectName(QStringLiteral("VertScrollBox"));
  VertScrollBox->setFrameShape(QFrame::NoFrame);
  VertScrollBox->setWidgetResizable(true);
  VertScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* content = new QWidget(VertScrollBox);
  content->setObjectName(QStringLiteral("VertScrollBoxContent"));
  content->setAutoFillBackground(false);
  auto* row = new QHBoxLayout(content);
  row->setContentsMargins(0, 0, 0, 0);
  PanelArea = new QWidget(content);
  PanelArea->setObjectName(QStringLiteral("PanelArea"));
  row->addWidget(PanelArea, 0, Qt::AlignTop);
  row->addStretch(1);
  VertScrollBox->setWidget(content);
  outer->addWidget(VertScrollBox, 1);

  auto* area = new QVBoxLayout(PanelArea);
  area->setContentsMargins(0, 0, 0, 0);
  area->setSpacing(0);

  // The kinds table.
  LayoutGrid1Header = new QWidget(PanelArea);
  LayoutGrid1Header->setObjectName(QStringLiteral("LayoutGrid1Header"));
  LayoutGrid1Header->hide();
  for (int col = 0; col < VTM::Grid1Columns; ++col)
    FGrid1Headers.push_back(VTM::MakeHeaderCell(LayoutGrid1Header, QLatin1String(VTM::Grid1Headers[col].Name),
                                           QString::fromUtf8(VTM::Grid1Headers[col].Caption), VTM::Grid1Headers[col].Width, col + 1));
  GridData1 = VTM::MakeGrid(PanelArea, QStringLiteral("GridData1"));
  GridData1->OnCellCheckBoxClick = [this](int ACol, int ARow) { GridData1CellCheckBoxClick(ACol, ARow); };
  GridData1->OnGetCellReadOnly = [this](int ACol, int ARow, bool& AIsReadOnly) { GridData1GetCellReadOnly(ACol, ARow, AIsReadOnly); };
  GridData1->OnGetCellLayout = [this](int ACol, int ARow, TGridCellLayout& ALayout, int) { GridDataGetCellLayout(ACol, ARow, ALayout); };
  GridData1->OnGetCellProperties = [](int, int, TGridCellProperties& AProperties) { AProperties.ControlSize = QSize(18, 18); };
  area->addWidget(GridData1);

  // The correction tables, each under its title.
  for (int t = 0; t < 3; ++t) {
    const VTM::TCorrectionTable& table = VTM::CorrectionTables[t];
    QWidget* layout = new QWidget(PanelArea);
    layout->setObjectName(QLatin1String(table.Layout));
    auto* box = new QVBoxLayout(layout);
    box->setContentsMargins(0, 10, 0, 0);
    box->setSpacing(5);
    LabelGridTitles[t] = VTM::MakeTitle(layout, QStringLiteral("LabelGrid%1Title").arg(t + 2), QString::fromUtf8(table.Title));
    box->addWidget(LabelGridTitles[t]);
    QWidget* headers = new QWidget(layout);
    headers->hide();
    FGridHeaders[t].push_back(VTM::MakeHeaderCell(headers, QLatin1String(table.FirstRectangle), QString::fromUtf8(table.FirstHeader), 200, 1));
    int tag = 2;
    for (const TTypeMotivationStepFormat& step : TypeMotivationFormat().Tables[std::size_t(t)].Steps)
      FGridHeaders[t].push_back(VTM::MakeHeaderCell(headers, QStringLiteral("RectangleGrid%1Header").arg(t + 2) + VTM::StepName(t, step.Step),
                                               VTM::StepCaption(t, step.Step), 50, tag++));
    GridDatas[t] = VTM::MakeGrid(layout, QStringLiteral("GridData%1").arg(t + 2));
    GridDatas[t]->OnGetCellReadOnly = [this](int ACol, int ARow, bool& AIsReadOnly) { GridDataGetCellReadOnly(ACol, ARow, AIsReadOnly); };
    GridDatas[t]->OnGetCellLayout = [this](int ACol, int ARow, TGridCellLayout& ALayout, int) { GridDataGetCellLayout(ACol, ARow, ALayout); };
    box->addWidget(GridDatas[t]);
    LayoutGrids[t] = layout;
    area->addWidget(layout);
  }

  // The ban on two bonuses for one project.
  LayoutDisableComplexBonus = new QWidget(PanelArea);
  LayoutDisableComplexBonus->setObjectName(QStringLiteral("LayoutDisableComplexBonus"));
  auto* ban = new QHBoxLayout(LayoutDisableComplexBonus);
  ban->setContentsMargins(0, 10, 0, 0);
  ban->setSpacing(8);
  CheckBoxDisableComplexBonus = new QCheckBox(LayoutDisableComplexBonus);
  CheckBoxDisableComplexBonus->setObjectName(QStringLiteral("CheckBoxDisableComplexBonus"));
  ban->addWidget(CheckBoxDisableComplexBonus, 0, Qt::AlignTop);
  LabelDisableComplexBonus = VTM::MakeTitle(LayoutDisableComplexBonus, QStringLiteral("LabelDisableComplexBonus"),
                                       QStringLiteral("Запретить одновременное получение бонуса за привлеченного клиента и бонуса за "
                                                      "реализацию за один и тот же проект. Установить по умолчанию получение большего из них."));
  LabelDisableComplexBonus->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 12));
  ban->addWidget(LabelDisableComplexBonus, 1);
  area->addWidget(LayoutDisableComplexBonus);

  // The leader bonus area: its title, then the flow of the two buttons and the cards.
  LayoutLeaderBonus = new QWidget(PanelArea);
  LayoutLeaderBonus->setObjectName(QStringLiteral("LayoutLeaderBonus"));
  auto* leader = new QVBoxLayout(LayoutLeaderBonus);
  leader->setContentsMargins(0, 10, 0, 0);
  leader->setSpacing(5);
  LabelLeaderBonusTitle = VTM::MakeTitle(LayoutLeaderBonus, QStringLiteral("LabelLeaderBonusTitle"),
                                    QStringLiteral("При наличии директорского бонуса расчёт производится"));
  leader->addWidget(LabelLeaderBonusTitle);
  PanelLeaderBonus = new QWidget(LayoutLeaderBonus);
  PanelLeaderBonus->setObjectName(QStringLiteral("PanelLeaderBonus"));
  leader->addWidget(PanelLeaderBonus);
  ButtonStructureAdd = new QPushButton(PanelLeaderBonus);
  ButtonStructureAdd->setObjectName(QStringLiteral("ButtonStructureAdd"));
  ButtonCompanyAdd = new QPushButton(PanelLeaderBonus);
  ButtonCompanyAdd->setObjectName(QStringLiteral("ButtonCompanyAdd"));
  for (QPushButton* button : {ButtonStructureAdd, ButtonCompanyAdd}) {
    button->setFixedHeight(30);
    button->setAutoDefault(false);
    button->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 12));
  }
  area->addWidget(LayoutLeaderBonus);

  LayoutButtons = new QWidget(PanelArea);
  LayoutButtons->setObjectName(QStringLiteral("LayoutButtons"));
  LayoutButtons->setFixedHeight(60);
  auto* buttons = new QHBoxLayout(LayoutButtons);
  buttons->setContentsMargins(0, 15, 0, 15);
  buttons->addStretch(1);
  ButtonSave = new QPushButton(LayoutButtons);
  ButtonSave->setObjectName(QStringLiteral("ButtonSave"));
  ButtonSave->setFixedSize(150, 30);
  ButtonSave->setAutoDefault(false);
  buttons->addWidget(ButtonSave);
  area->addWidget(LayoutButtons);
  area->addStretch(1);

  connect(SpeedButtonBookmark, &QToolButton::clicked, this, [this] { BookmarkChanged(); });
  connect(ButtonSave, &QPushButton::clicked, this, [this] { ButtonSaveClick(); });
  connect(ButtonStructureAdd, &QPushButton::clicked, this, [this] { ButtonStructureAddClick(); });
  connect(ButtonCompanyAdd, &QPushButton::clicked, this, [this] { ButtonCompanyAddClick(); });
  // A column resized by the user re-measures its table's header and height.
  connect(GridData1->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { UpdateGridData1Height(); });
  // Rows grow with their wrapped titles after a layout pass: the table follows.
  connect(GridData1->verticalHeader(), &QHeaderView::sectionResized, this, [this] {
    if (GridData1->verticalHeader()->signalsBlocked()) return;
    const QSignalBlocker blocker(GridData1->verticalHeader());
    GridData1->setFixedHeight(VTM::GridHeight(GridData1, 2, PanelArea->width()));
  });
  for (int t = 0; t < 3; ++t)
    connect(GridDatas[t]->horizontalHeader(), &QHeaderView::sectionResized, this, [this, t] { UpdateGridDataHeight(t + 2); });
}

void TViewTypeMotivation::InitializeGridData1()
{
  LayoutGrid1Header->hide();
  GridData1->BeginUpdate();
  GridData1->SetColumnCount(VTM::Grid1Columns);
  GridData1->SetRowCount(1);
  GridData1->SetFrozenColumns(0);
  GridData1->SetFixedRows(1);
  GridData1->SetHeaderHeight(FGrid1Headers[0]->height());
  for (int col = 0; col < VTM::Grid1Columns; ++col) {
    GridData1->SetColumnWidths(col, VTM::Grid1Headers[col].Width);
    GridData1->SetHeaderControl(col, FGrid1Headers[std::size_t(col)]);
    GridData1->SetColumnAlignment(col, col == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
  }
  GridData1->SetColumnWordWrap(0, true);
  GridData1->SetRowCount(1 + VTM::KindRowCount);
  for (int row = 1; row <= VTM::KindRowCount; ++row) {
    GridData1->SetCells(0, row, QString::fromUtf8(VTM::KindRowAt(row).Title));
    for (int col = 1; col < VTM::Grid1Columns; ++col)
      if (VTM::BoxField(col, row)) GridData1->AddCheckBox(col, row, false);
  }
  GridData1->EndUpdate();
  for (int row = 1; row <= VTM::KindRowCount; ++row) {
    if (row > VTM::LastPercentRow) GridData1->MergeCells(2, row, 5, 1);
    else if (!VTM::KindRowAt(row).HasLeaderBoxes) GridData1->MergeCells(3, row, 2, 1);
  }
  UpdateGridData1Height();
}

void TViewTypeMotivation::InitializeGridData(int AIndex)
{
  const int t = AIndex - 2;
  TTMSFMXGrid* grid = GridDatas[t];
  grid->BeginUpdate();
  grid->SetColumnCount(VTM::GridColumns);
  grid->SetRowCount(1);
  grid->SetFrozenColumns(0);
  grid->SetFixedRows(1);
  grid->SetHeaderHeight(FGridHeaders[t][0]->height());
  for (int col = 0; col < VTM::GridColumns; ++col) {
    grid->SetColumnWidths(col, col == 0 ? 200 : 50);
    grid->SetHeaderControl(col, FGridHeaders[t][std::size_t(col)]);
    grid->SetColumnAlignment(col, col == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
  }
  grid->SetRowCount(2);
  grid->SetCells(0, 1, QStringLiteral("% от расчётного бонуса"));
  grid->EndUpdate();
  UpdateGridDataHeight(AIndex);
}

TTMSFMXGrid* TViewTypeMotivation::CorrectionGrid(int AIndex) const
{
  return AIndex >= 2 && AIndex <= 4 ? GridDatas[AIndex - 2] : nullptr;
}


void TViewTypeMotivation::UpdateGridData1Height()
{
  try {
    GridData1->SetHeaderHeight(VTM::MeasureHeader(this, GridData1, FGrid1Headers, VTM::Grid1Columns));
    GridData1->UpdateRowHeights();
    GridData1->setFixedHeight(VTM::GridHeight(GridData1, 2, PanelArea->width()));
  } catch (...) {
    LogCurrentException(LogPrefix("UpdateGridData1Height"));
  }
}

void TViewTypeMotivation::UpdateGridDataHeight(int AIndex)
{
  TTMSFMXGrid* grid = CorrectionGrid(AIndex);
  if (!grid) return;
  try {
    const int t = AIndex - 2;
    grid->SetHeaderHeight(VTM::MeasureHeader(this, grid, FGridHeaders[t], 2));
    grid->setFixedHeight(VTM::GridHeight(grid, 1, PanelArea->width()));
  } catch (...) {
    LogCurrentException(LogPrefix("UpdateGridDataHeight"));
  }
}

// ---- properties -------------------------------------------------------------------------------

void TViewTypeMotivation::SetTypeMotivation(const TTypeMotivation* AValue)
{
  try {
    if (AValue)
      FTypeMotivation->Assign(AValue);
    else
      FTypeMotivation->Clear();
  } catch (...) {
    LogCurrentException(LogPrefix("SetTypeMotivation"));
  }
  ApplyTypeMotivationToComponents();
  // A type or none decides whether the save is possible.
  if (FIsClicksEnabled) ApplyEditability();
}

bool TViewTypeMotivation::IsEditable() const
{
  const TRoleRights* rights = AuthRole()->Rights();
  const TRoleRight* right = rights ? rights->GetItem(QStringLiteral("type_motivations")) : nullptr;
  return right && right->IsDataAccess() && right->IsView();
}

bool TViewTypeMotivation::IsSettled() const
{
  return GetWaitState() == WaitNone && FStatusTypeMotivationRetrieve->State() == TDataState::Idle &&
         FStatusTypeMotivationUpdate->State() == TDataState::Idle && StatusAuthRoleRetrieve()->State() == TDataState::Idle;
}

QString TViewTypeMotivation::GetBookmarkTitle()
{
  return LabelHeaderTitle->text();
}

bool TViewTypeMotivation::GetIsBookmarked()
{
  return SpeedButtonBookmark->isChecked();
}

void TViewTypeMotivation::SetIsBookmarked(bool AValue)
{
  if (SpeedButtonBookmark->isChecked() == AValue) return;
  const QSignalBlocker blocker(SpeedButtonBookmark);
  SpeedButtonBookmark->setChecked(AValue);
}

void TViewTypeMotivation::InitializeHelp()
{
  HelpRef().clear();
}

// ---- life cycle -------------------------------------------------------------------------------

void TViewTypeMotivation::InitializeView()
{
  TViewBaseAuthRole::InitializeView();
  try {
    InitializeGridData1();
    for (int index = 2; index <= 4; ++index) InitializeGridData(index);
    ApplyCheckBoxStyle(CheckBoxDisableComplexBonus, false);
    ApplyButtonStyle(ButtonStructureAdd, QStringLiteral("ДОБАВИТЬ КОМПАНИЮ"), false);
    ApplyButtonStyle(ButtonCompanyAdd, QStringLiteral("ДОБАВИТЬ ЮР. ЛИЦО"), false);
    ApplyButtonStyle(ButtonSave, QStringLiteral("СОХРАНИТЬ"), false);
    ApplyButtonBookmarkStyle(SpeedButtonBookmark, false);
    for (int t = 0; t < 3; ++t) SetLayoutShown(LayoutGrids[t], LabelGridTitles[t], GridDatas[t], false);
    SetLayoutShown(LayoutLeaderBonus, LabelLeaderBonusTitle, PanelLeaderBonus, false);
  } catch (...) {
    LogCurrentException(LogPrefix("InitializeView"));
  }
  ApplyDefaultValues();
}

void TViewTypeMotivation::ApplyDefaultValues()
{
  TViewBaseAuthRole::ApplyDefaultValues();
  SetTypeMotivation(nullptr);
}

void TViewTypeMotivation::ApplyScreenOptions()
{
  TViewBaseAuthRole::ApplyScreenOptions();
  try {
    Container()->SetFillColor(QColor::fromRgba(ThemeColor(QStringLiteral("area"))));
    const QColor fill = QColor::fromRgba(ThemeColor(QStringLiteral("grid_background")));
    const QColor border = QColor::fromRgba(ThemeColor(QStringLiteral("grid_cell_border")));
    const QFont font = TStyleBook::MakeFont(BaseFontName(), BaseFontSize());
    QColor headerFont;
    for (int index = 1; index <= 4; ++index) {
      TTMSFMXGrid* grid = index == 1 ? GridData1 : GridDatas[index - 2];
      grid->BeginUpdate();
      TGridColors colors = grid->Colors();
      ApplyThemeGridColors(colors);
      colors.Background = fill;
      colors.Border = border;
      grid->SetColors(colors);
      grid->setFont(font);
      grid->setStyleSheet(QStringLiteral("TGridView { background: %1; border: 1px solid %2; }").arg(fill.name(), border.name()));
      grid->EndUpdate();
      TStyleBook::Repolish(grid);
      const std::vector<TRectangle*>& headers = index == 1 ? FGrid1Headers : FGridHeaders[index - 2];
      for (TRectangle* cell : headers) {
        cell->SetFillColor(colors.HeaderFill);
        for (QLabel* label : cell->findChildren<QLabel*>())
          label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colors.HeaderFont.name()));
      }
      headerFont = colors.Font;
    }
    const QString text = QStringLiteral("color: %1; background: transparent;").arg(headerFont.name());
    for (QLabel* label : {LabelGridTitles[0], LabelGridTitles[1], LabelGridTitles[2], LabelDisableComplexBonus, LabelLeaderBonusTitle,
                          static_cast<QLabel*>(LabelHeaderValue)})
      label->setStyleSheet(text);
    VertScrollBox->viewport()->setAutoFillBackground(false);
    VertScrollBox->widget()->setAutoFillBackground(false);
    UpdateGridData1Height();
    for (int index = 2; index <= 4; ++index) UpdateGridDataHeight(index);
  } catch (...) {
    LogCurrentException(LogPrefix("ApplyScreenOptions"));
  }
}

void TViewTypeMotivation::BeforeSwitchToView()
{
  TViewBaseAuthRole::BeforeSwitchToView();
  ResetErrors();
  if (IsViewHelp(PrevView()) || !Broker()) {
    ApplyWaitState();
    return;
  }
  StartAuthRoleRetrieve(WaitRole);
  ApplyWaitState();
}

void TViewTypeMotivation::AfterSwitchToView()
{
  TViewBaseAuthRole::AfterSwitchToView();
  GridData1->ClearSelection();
  for (TTMSFMXGrid* grid : GridDatas) grid->ClearSelection();
}

void TViewTypeMotivation::ApplyAuthRoleToComponents()
{
  // The cells' read-only state follows the role: repaint them.
  const bool isEditable = IsEditable();
  GridData1->SetCellControlsEnabled([isEditable](int, int) { return isEditable; });
  for (TTMSFMXGrid* grid : GridDatas) grid->viewport()->update();
  ApplyEditability();
}

void TViewTypeMotivation::AuthRoleRetrieveDone()
{
  // Opened from the list the card already shows the list's type; a cleared card (entered from
  // elsewhere) names no type and asks for none.
  const RViewBase prev = PrevView();
  if (prev && prev->ClassName() == QLatin1String("TViewTypeMotivations")) return;
  if (FTypeMotivation->Id() < 0) return;
  if (StartTypeMotivationRetrieve(Broker(), FStatusTypeMotivationRetrieve, FTypeMotivation.get()) == 0) SetWaitState(WaitRetrieve);
}

void TViewTypeMotivation::ApplyEditability()
{
  const bool isAllowed = FIsClicksEnabled && IsEditable();
  for (QWidget* control : {static_cast<QWidget*>(CheckBoxDisableComplexBonus), static_cast<QWidget*>(ButtonStructureAdd),
                           static_cast<QWidget*>(ButtonCompanyAdd)})
    isAllowed ? EnableButton(control) : DisableButton(control);
  for (const TLeaderBonusCard& card : FLeaderBonusCards)
    isAllowed ? EnableSpeedButton(card.ButtonClose) : DisableSpeedButton(card.ButtonClose);
  // A cleared card has no type to save.
  isAllowed && FTypeMotivation->Id() >= 0 ? EnableButton(ButtonSave) : DisableButton(ButtonSave);
}

void TViewTypeMotivation::DisableClicks()
{
  TViewBaseAuthRole::DisableClicks();
  FIsClicksEnabled = false;
  ApplyEditability();
}

void TViewTypeMotivation::EnableClicks()
{
  TViewBaseAuthRole::EnableClicks();
  FIsClicksEnabled = true;
  ApplyEditability();
}

void TViewTypeMotivation::ResetEditFocuses()
{
  TViewBaseAuthRole::ResetEditFocuses();
  // Leaving a cell editor hands its text to the cell, so that a save reads it.
  GridData1->CloseCellEditor();
  if (GridData1->hasFocus()) GridData1->clearFocus();
  for (TTMSFMXGrid* grid : GridDatas) {
    grid->CloseCellEditor();
    if (grid->hasFocus()) grid->clearFocus();
  }
}

void TViewTypeMotivation::ResizeView()
{
  TViewBaseAuthRole::ResizeView();
  try {
    const QFontMetricsF metrics(LabelHeaderTitle->font());
    double width = std::trunc(45 * metrics.horizontalAdvance(QLatin1Char('W')));
    const int available = VertScrollBox->viewport()->width();
    if (width + 40 > available) width = std::trunc(double(available) - 40);
    // Never narrower than the kinds table while the screen has the room for it.
    double columns = 2;
    for (int col = 0; col < VTM::Grid1Columns; ++col) columns += GridData1->ColumnWidths(col);
    width = std::max(width, std::min(columns, double(available) - 40));
    PanelArea->setFixedWidth(std::max(100, int(MakeEven(width))));
    PanelLeaderBonus->setFixedWidth(PanelArea->width());
    UpdateGridData1Height();
    for (int index = 2; index <= 4; ++index) UpdateGridDataHeight(index);
    LeaderBonusCardsArrange();
  } catch (...) {
    LogCurrentException(LogPrefix("ResizeView"));
  }
}

void TViewTypeMotivation::MakeError(const QString& AErrorCodes)
{
  TViewBaseAuthRole::MakeError(AErrorCodes);
  try {
    QString message;
    QString detail;
    if (TryGetErrorCode(AErrorCodes, QStringLiteral("#type_motivation_retrieve"), detail))
      message = MakeErrorMessage(QStringLiteral("Не удается загрузить тип мотивации"), detail);
    else if (TryGetErrorCode(AErrorCodes, QStringLiteral("#type_motivation_update"), detail))
      message = MakeErrorMessage(QStringLiteral("Не удается сохранить тип мотивации"), detail);
    if (ContainsText(AErrorCodes, QStringLiteral("#server")) || ContainsText(AErrorCodes, QStringLiteral("#connection")))
      message = TLocaleManager::GetLocaleValue(QStringLiteral("1"), QStringLiteral("Отсутствует соединение с Интернет."));
    if (!message.isEmpty()) StartPopupMessage(message, QLatin1String(VTM::ClassName), TPopupMessageType::Error);
  } catch (...) {
    LogCurrentException(LogPrefix("MakeError"));
  }
  HideWait();
  EnableClicks();
}

QString TViewTypeMotivation::StatusErrorCode(const TRemoteData& AStatus, const QString& AOperation)
{
  if (AStatus.RemoteState() == TRemoteDataState::Success)
    return QLatin1Char('#') + AOperation + QLatin1Char('[') + AStatus.RemoteError() + QLatin1Char(']');
  return QStringLiteral("#connection");
}

void TViewTypeMotivation::ScreenTasks(RViewBase& ANewView)
{
  try {
    TViewBaseAuthRole::ScreenTasks(ANewView);
  } catch (...) {
    LogCurrentException(LogPrefix("ScreenTasks.1"));
  }
  try {
    RunDueCardRemovals();
    if (!Broker()) return;
    switch (GetWaitState()) {
      case WaitRole: WaitAuthRoleRetrieve([this](TViewBaseAuthRole*, bool) { AuthRoleRetrieveDone(); }); break;
      case WaitRetrieve: WaitTypeMotivationRetrieve(); break;
      case WaitUpdate: WaitTypeMotivationUpdate(); break;
      default: break;
    }
  } catch (...) {
    LogCurrentException(LogPrefix("ScreenTasks.2"));
  }
}

void TViewTypeMotivation::WaitTypeMotivationRetrieve()
{
  TTypeMotivationStatus* status = FStatusTypeMotivationRetrieve.get();
  if (!VTM::IsDone(*status)) return;
  SetWaitState(WaitNone);
  {
    TDataLock lock(status);
    const VTM::TIdleOnExit idle{status, bool(lock)};
    if (!lock || status->State() == TDataState::Failed) {
      MakeError(lock ? StatusErrorCode(*status, QStringLiteral("type_motivation_retrieve")) : QStringLiteral("#connection"));
    } else {
      SetTypeMotivation(status->Entity());
      FTypeMotivation->SetState(TDataState::Idle);
    }
  }
  ApplyWaitState();
}

void TViewTypeMotivation::WaitTypeMotivationUpdate()
{
  TTypeMotivationStatus* status = FStatusTypeMotivationUpdate.get();
  if (!VTM::IsDone(*status)) return;
  SetWaitState(WaitNone);
  {
    TDataLock lock(status);
    const VTM::TIdleOnExit idle{status, bool(lock)};
    if (!lock || status->State() == TDataState::Failed) {
      MakeError(lock ? StatusErrorCode(*status, QStringLiteral("type_motivation_update")) : QStringLiteral("#connection"));
    } else {
      // The values on screen stay as typed; only the setup's identity is taken over, so that the
      // next save of a type whose setup this save created updates that record.
      const TTypeMotivation* saved = status->Entity();
      if (saved && saved->Id() == FTypeMotivation->Id() && saved->ExtendedId() >= 0) FTypeMotivation->SetExtendedId(saved->ExtendedId());
      StartPopupMessage(QStringLiteral("Тип мотивации успешно сохранен."), QLatin1String(VTM::ClassName), TPopupMessageType::Info);
    }
  }
  ApplyWaitState();
}

// ---- the controls and the type ----------------------------------------------------------------

void TViewTypeMotivation::ApplyTypeMotivationToComponents()
{
  try {
    for (int t = 0; t < 3; ++t) SetLayoutShown(LayoutGrids[t], LabelGridTitles[t], GridDatas[t], false);
    SetLayoutShown(LayoutLeaderBonus, LabelLeaderBonusTitle, PanelLeaderBonus, false);
    const VTM::F f = FTypeMotivation->Snapshot();
    LabelHeaderValue->SetFullText(QStringLiteral(" \"") + f.Title + QLatin1Char('"'));
    UpdateBookmark();

    GridData1->BeginUpdate();
    for (int row = 1; row <= VTM::KindRowCount; ++row) {
      for (int col = 1; col < VTM::Grid1Columns; ++col)
        if (bool VTM::F::*field = VTM::BoxField(col, row)) GridData1->SetChecked(col, row, f.*field);
      if (double VTM::F::*percent = VTM::KindRowAt(row).Percent) GridData1->SetCells(2, row, VTM::NumberText(f.*percent));
    }
    GridData1->EndUpdate();
    for (int t = 0; t < 3; ++t) {
      GridDatas[t]->BeginUpdate();
      int col = 1;
      for (const TTypeMotivationStepFormat& step : TypeMotivationFormat().Tables[std::size_t(t)].Steps)
        GridDatas[t]->SetCells(col++, 1, VTM::NumberText(f.*(step.Value)));
      GridDatas[t]->EndUpdate();
    }
    {
      const QSignalBlocker blocker(CheckBoxDisableComplexBonus);
      CheckBoxDisableComplexBonus->setChecked(f.IsDisableComplexBonus);
    }
    LeaderBonusCardsLoad();
    UpdateLayoutGrid2Visibility();
    UpdateLayoutGrid3Visibility();
    UpdateLayoutGrid4Visibility();
    UpdateLayoutLeaderBonusVisibility();
  } catch (...) {
    LogCurrentException(LogPrefix("ApplyTypeMotivationToComponents"));
  }
}

void TViewTypeMotivation::ApplyComponentsToTypeMotivation()
{
  VTM::F f = FTypeMotivation->Snapshot();
  for (int row = 1; row <= VTM::KindRowCount; ++row) {
    const VTM::TKindRow& kind = VTM::KindRowAt(row);
    // Every field of the row: the box's state, false where the cell has no box.
    for (bool VTM::F::*field : {kind.IsFixedPercent, kind.IsLeaderPercent, kind.IsFloatPercent, kind.IsSatisfaction, kind.IsDeadline})
      if (field) f.*field = false;
    for (int col = 1; col < VTM::Grid1Columns; ++col)
      if (bool VTM::F::*field = VTM::BoxField(col, row)) f.*field = GridData1->Checked(col, row);
    if (kind.Percent) f.*(kind.Percent) = VTM::ReadNumber(GridData1->Cells(2, row));
  }
  for (int t = 0; t < 3; ++t) {
    int col = 1;
    for (const TTypeMotivationStepFormat& step : TypeMotivationFormat().Tables[std::size_t(t)].Steps)
      f.*(step.Value) = VTM::ReadNumber(GridDatas[t]->Cells(col++, 1));
  }
  f.IsDisableComplexBonus = CheckBoxDisableComplexBonus->isChecked();
  FTypeMotivation->SetFields(f);

  TSimpleItems structures;
  TSimpleItems companies;
  for (const TLeaderBonusCard& card : FLeaderBonusCards) {
    bool isNumber = false;
    qint64 id = TStyleBook::TagString(card.ButtonClose).toLongLong(&isNumber);
    if (!isNumber) id = -1;
    (TStyleBook::Tag(card.ButtonClose) == CardStructure ? structures : companies).Add(id, card.LabelTitle->FullText());
  }
  FTypeMotivation->SetStructures(&structures);
  FTypeMotivation->SetCompanies(&companies);
}

void TViewTypeMotivation::ButtonSaveClick()
{
  try {
    ResetErrors();
    ResetEditFocuses();
    if (!FIsClicksEnabled || !IsEditable() || FTypeMotivation->Id() < 0) return;
    ApplyComponentsToTypeMotivation();
    if (StartTypeMotivationUpdate(Broker(), FStatusTypeMotivationUpdate, FTypeMotivation.get(), false, true) == 0)
      SetWaitState(WaitUpdate);
    else
      MakeError(QStringLiteral("#connection"));
  } catch (...) {
    LogCurrentException(LogPrefix("ButtonSaveClick"));
  }
  ApplyWaitState();
}

bool TViewTypeMotivation::IsAnyTicked(int AFromRow, int AToRow, std::initializer_list<int> ACols) const
{
  for (int row = AFromRow; row <= AToRow; ++row)
    for (const int col : ACols)
      if (VTM::BoxField(col, row) && GridData1->Checked(col, row)) return true;
  return false;
}

void TViewTypeMotivation::GridData1CellCheckBoxClick(int ACol, int ARow)
{
  try {
    if (ARow < 1 || ACol < 1 || !VTM::BoxField(ACol, ARow)) return;
    // A realisation kind's percentage is fixed, set by the leader, or floating: one at a time.
    if (GridData1->Checked(ACol, ARow) && VTM::KindRowAt(ARow).HasLeaderBoxes && (ACol == 1 || ACol == 3 || ACol == 4))
      for (const int other : {1, 3, 4})
        if (other != ACol) GridData1->SetChecked(other, ARow, false);
    UpdateLayoutGrid2Visibility();
    UpdateLayoutGrid3Visibility();
    UpdateLayoutGrid4Visibility();
    UpdateLayoutLeaderBonusVisibility();
  } catch (...) {
    LogCurrentException(LogPrefix("GridData1CellCheckBoxClick"));
  }
}

void TViewTypeMotivation::GridData1GetCellReadOnly(int ACol, int ARow, bool& AIsReadOnly)
{
  AIsReadOnly = !(IsEditable() && ACol == 2 && ARow >= 1 && ARow <= VTM::LastPercentRow);
}

void TViewTypeMotivation::GridDataGetCellReadOnly(int ACol, int ARow, bool& AIsReadOnly)
{
  AIsReadOnly = !(IsEditable() && ARow == 1 && ACol >= 1 && ACol < VTM::GridColumns);
}

void TViewTypeMotivation::GridDataGetCellLayout(int ACol, int, TGridCellLayout& ALayout)
{
  ALayout.TextAlign = ACol == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
  if (ACol == 0) ALayout.IsWordWrap = true;
}

void TViewTypeMotivation::SetLayoutShown(QWidget* ALayout, QLabel* ATitle, QWidget* ABody, bool AIsShown)
{
  auto* box = static_cast<QBoxLayout*>(ALayout->layout());
  ATitle->setVisible(AIsShown);
  ABody->setVisible(AIsShown);
  if (!AIsShown) {
    box->setContentsMargins(0, 0, 0, 0);
    ALayout->setFixedHeight(2);
    return;
  }
  // Shown: 10 above, then as high as the wrapped title and the body need.
  box->setContentsMargins(0, 10, 0, 0);
  ALayout->setMinimumHeight(0);
  ALayout->setMaximumHeight(QWIDGETSIZE_MAX);
}

bool TViewTypeMotivation::IsLayoutShown(const QWidget* ALayout) const
{
  return ALayout && ALayout->maximumHeight() > 2;
}

void TViewTypeMotivation::UpdateLayoutGrid2Visibility()
{
  // The first eight kinds count; the last three director's kinds do not.
  SetLayoutShown(LayoutGrids[0], LabelGridTitles[0], GridDatas[0], IsAnyTicked(1, 8, {5}));
}

void TViewTypeMotivation::UpdateLayoutGrid3Visibility()
{
  SetLayoutShown(LayoutGrids[1], LabelGridTitles[1], GridDatas[1], IsAnyTicked(1, 8, {6}));
}

void TViewTypeMotivation::UpdateLayoutGrid4Visibility()
{
  SetLayoutShown(LayoutGrids[2], LabelGridTitles[2], GridDatas[2], IsAnyTicked(3, 6, {1, 3, 4, 5, 6}));
}

void TViewTypeMotivation::UpdateLayoutLeaderBonusVisibility()
{
  SetLayoutShown(LayoutLeaderBonus, LabelLeaderBonusTitle, PanelLeaderBonus, IsAnyTicked(8, 11, {1, 5, 6}));
}

// ---- leader bonus cards -----------------------------------------------------------------------

void TViewTypeMotivation::ButtonStructureAddClick()
{
  AddLeaderBonusCard(CardStructure, ButtonStructureAdd);
}

void TViewTypeMotivation::ButtonCompanyAddClick()
{
  AddLeaderBonusCard(CardCompany, ButtonCompanyAdd);
}

void TViewTypeMotivation::AddLeaderBonusCard(TCardKind AKind, QWidget* AButton)
{
  const char* method = AKind == CardStructure ? "ButtonStructureAddClick" : "ButtonCompanyAddClick";
  bool isShadow = false;
  try {
    ResetErrors();
    ResetEditFocuses();
    if (!FIsClicksEnabled || !IsEditable()) return;
    TSimpleItem chosen;
    ShowShadow();
    isShadow = true;
    const bool isChosen = Pick()(this, AKind, AButton, FTypeMotivation->ClientSystemId(), chosen);
    HideShadow();
    isShadow = false;
    if (!isChosen) return;
    // One card per entry and kind.
    for (const TLeaderBonusCard& card : FLeaderBonusCards) {
      bool isNumber = false;
      const qint64 id = TStyleBook::TagString(card.ButtonClose).toLongLong(&isNumber);
      if (TStyleBook::Tag(card.ButtonClose) == AKind && isNumber && id == chosen.Id()) return;
    }
    LeaderBonusCardAdd(AKind == CardCompany, chosen, true);
  } catch (...) {
    LogCurrentException(LogPrefix(method));
  }
  if (isShadow) HideShadow();
}

void TViewTypeMotivation::LeaderBonusCardAdd(bool AIsCompany, const TSimpleItem& AItem, bool AIsUpdate)
{
  TLeaderBonusCard card;
  try {
    const int height = ButtonStructureAdd->height();
    card.RectangleCard = new TRectangle(PanelLeaderBonus);
    card.RectangleCard->setObjectName(QStringLiteral("RectangleCard"));
    card.RectangleCard->SetFillKind(TRectangle::TFillKind::Solid);
    card.RectangleCard->SetFillColor(QColor(0xF1, 0xF3, 0xF6));
    card.RectangleCard->SetIsStroke(true);
    card.RectangleCard->SetStrokeColor(QColor(0xD3, 0xD3, 0xD3));
    card.RectangleCard->SetStrokeThickness(1);
    auto* box = new QHBoxLayout(card.RectangleCard);
    box->setContentsMargins(5, 0, 0, 0);
    box->setSpacing(0);
    card.LayoutButtonClose = new QWidget(card.RectangleCard);
    card.LayoutButtonClose->setObjectName(QStringLiteral("LayoutButtonClose"));
    card.LayoutButtonClose->setFixedSize(height, height);
    card.ButtonClose = new QToolButton(card.LayoutButtonClose);
    card.ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    card.ButtonClose->setFocusPolicy(Qt::NoFocus);
    TStyleBook::SetTag(card.ButtonClose, AIsCompany ? CardCompany : CardStructure);
    TStyleBook::SetTagString(card.ButtonClose, IdToText(AItem.Id()));
    ApplyButtonCloseStyle(card.ButtonClose, false);
    card.ButtonClose->setFixedSize(16, 16);
    card.ButtonClose->move((height - 16) / 2, (height - 16) / 2);
    QToolButton* button = card.ButtonClose;
    connect(button, &QToolButton::clicked, this, [this, button] { ButtonCloseClick(button); });
    card.LabelTitle = new TElidedLabel(card.RectangleCard);
    card.LabelTitle->setObjectName(QStringLiteral("LabelTitle"));
    card.LabelTitle->setTextFormat(Qt::PlainText);
    card.LabelTitle->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 12));
    card.LabelTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The card keeps its light fill in both themes, so its text keeps a dark colour.
    card.LabelTitle->setStyleSheet(QStringLiteral("color: #334D6E; background: transparent;"));
    card.LabelTitle->SetFullText(AItem.Title());
    box->addWidget(card.LabelTitle, 1);
    box->addWidget(card.LayoutButtonClose);
    // As wide as its title without a limit, but never wider than a line of the panel: a longer
    // title is cut with an ellipsis.
    const double title = std::ceil(QFontMetricsF(card.LabelTitle->font()).horizontalAdvance(AItem.Title()));
    const int widest = std::max(height + 20, PanelLeaderBonus->width() - 2 * VTM::CardGap);
    card.RectangleCard->resize(std::min(widest, int(5 + title + 2) + height), height);
    card.RectangleCard->show();
    FLeaderBonusCards.push_back(card);
  } catch (...) {
    LogCurrentException(LogPrefix("LeaderBonusCardAdd"));
    LeaderBonusCardFree(card);
  }
  if (AIsUpdate) LeaderBonusCardsArrange();
}

void TViewTypeMotivation::LeaderBonusCardDelete(int AIndex, bool AIsUpdate)
{
  try {
    if (AIndex >= 0 && AIndex < int(FLeaderBonusCards.size())) {
      LeaderBonusCardFree(FLeaderBonusCards[std::size_t(AIndex)]);
      FLeaderBonusCards.erase(FLeaderBonusCards.begin() + AIndex);
    }
  } catch (...) {
    LogCurrentException(QStringLiteral("[TViewTypeMotivation.LeaderBonusCardDelete] index: ") + QString::number(AIndex) +
                        QStringLiteral(", exception: "));
  }
  if (AIsUpdate) LeaderBonusCardsArrange();
}

void TViewTypeMotivation::LeaderBonusCardFree(TLeaderBonusCard& ACard)
{
  // Last made first; each control's parent is still alive when it goes.
  delete ACard.LabelTitle;
  delete ACard.ButtonClose;
  delete ACard.LayoutButtonClose;
  delete ACard.RectangleCard;
  ACard = TLeaderBonusCard();
}

void TViewTypeMotivation::LeaderBonusCardsClear()
{
  while (!FLeaderBonusCards.empty()) LeaderBonusCardDelete(int(FLeaderBonusCards.size()) - 1, false);
}

void TViewTypeMotivation::LeaderBonusCardsLoad()
{
  // The cards are rebuilt: a removal still pending belonged to the cards that are gone.
  FPendingRemovals.clear();
  PanelLeaderBonus->setUpdatesEnabled(false);
  LeaderBonusCardsClear();
  for (const auto& [list, isCompany] : {std::pair{FTypeMotivation->Structures(), false}, std::pair{FTypeMotivation->Companies(), true}})
    for (int i = 0; i < list->Count(); ++i) LeaderBonusCardAdd(isCompany, *list->GetItem(i), false);
  PanelLeaderBonus->setUpdatesEnabled(true);
  LeaderBonusCardsArrange();
}

void TViewTypeMotivation::LeaderBonusCardsArrange()
{
  try {
    FitControlWidth(ButtonStructureAdd, QStringLiteral("WW"));
    FitControlWidth(ButtonCompanyAdd, QStringLiteral("WW"));
    const int height = ButtonStructureAdd->height();
    ButtonStructureAdd->move(VTM::CardGap, 5);
    ButtonCompanyAdd->move(ButtonStructureAdd->geometry().right() + 1 + VTM::CardGap, 5);
    const int limit = PanelLeaderBonus->width() - VTM::CardGap;
    int x = ButtonCompanyAdd->geometry().right() + 1 + VTM::CardGap;
    int y = 5;
    for (const TLeaderBonusCard& card : FLeaderBonusCards) {
      const int width = card.RectangleCard->width();
      if (x + width > limit) {
        x = VTM::CardGap;
        y += height + 5;
      }
      card.RectangleCard->move(x, y);
      x += width + VTM::CardGap;
    }
    PanelLeaderBonus->setFixedHeight(y + height + 5);
  } catch (...) {
    LogCurrentException(LogPrefix("LeaderBonusCardsArrange"));
  }
}

void TViewTypeMotivation::ButtonCloseClick(QObject* ASender)
{
  try {
    ResetErrors();
    ResetEditFocuses();
    auto* button = qobject_cast<QToolButton*>(ASender);
    if (!button) return;
    const QString tag = TStyleBook::TagString(button).trimmed();
    bool isNumber = false;
    const qint64 id = tag.toLongLong(&isNumber);
    if (!isNumber || id < 0) return;
    const int kind = TStyleBook::Tag(button);
    const auto found = std::find_if(FLeaderBonusCards.begin(), FLeaderBonusCards.end(), [&](const TLeaderBonusCard& ACard) {
      return TStyleBook::Tag(ACard.ButtonClose) == kind &&
             TStyleBook::TagString(ACard.ButtonClose).compare(TStyleBook::TagString(button), Qt::CaseInsensitive) == 0;
    });
    if (found == FLeaderBonusCards.end()) return;
    // The removal waits a moment on the program clock and then looks the card up by its kind and
    // id: a card gone meanwhile is not replaced by another. The tick runs what is due; the timer
    // (bound to the card, so it never runs on a freed one) only makes it run on time.
    FPendingRemovals.push_back({kind, id, TClock::ElapsedMs() + CardRemovalDelayMs});
    QTimer::singleShot(CardRemovalDelayMs, this, [this] { RunDueCardRemovals(); });
  } catch (...) {
    LogCurrentException(LogPrefix("ButtonCloseClick"));
  }
}

void TViewTypeMotivation::RunDueCardRemovals()
{
  try {
    if (FPendingRemovals.empty()) return;
    const qint64 now = TClock::ElapsedMs();
    std::vector<TPendingRemoval> due;
    std::erase_if(FPendingRemovals, [&](const TPendingRemoval& ARemoval) {
      if (ARemoval.DueMs > now) return false;
      due.push_back(ARemoval);
      return true;
    });
    for (const TPendingRemoval& removal : due) {
      const QString id = IdToText(removal.Id);
      for (std::size_t i = 0; i < FLeaderBonusCards.size(); ++i) {
        const TLeaderBonusCard& card = FLeaderBonusCards[i];
        if (TStyleBook::Tag(card.ButtonClose) == removal.Kind && TStyleBook::TagString(card.ButtonClose) == id) {
          LeaderBonusCardDelete(int(i), true);
          break;
        }
      }
    }
  } catch (...) {
    LogCurrentException(LogPrefix("RunDueCardRemovals"));
  }
}

// ---- settings ---------------------------------------------------------------------------------

QString TViewTypeMotivation::GetConfig()
{
  try {
    QJsonObject config;
    for (int col = 0; col < VTM::Grid1Columns; ++col)
      config.insert(QLatin1String(VTM::Grid1ConfigKeys[col]), QString::number(qint64(std::trunc(GridData1->ColumnWidths(col)))));
    for (int t = 0; t < 3; ++t) {
      const QStringList keys = VTM::CorrectionConfigKeys(t);
      for (int col = 0; col < VTM::GridColumns; ++col)
        config.insert(keys[col], QString::number(qint64(std::trunc(GridDatas[t]->ColumnWidths(col)))));
    }
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("Config"), config}}).toJson(QJsonDocument::Compact));
  } catch (...) {
    LogCurrentException(LogPrefix("GetConfig"));
  }
  return QString();
}

void TViewTypeMotivation::SetConfig(const QString& AValue)
{
  try {
    const QJsonDocument document = QJsonDocument::fromJson(AValue.toUtf8());
    if (!document.isObject()) return;
    const QJsonValue value = document.object().value(QStringLiteral("Config"));
    if (!value.isObject()) return;
    const QJsonObject config = value.toObject();
    const auto apply = [&](TTMSFMXGrid* AGrid, int ACol, const QString& AKey) {
      const qint64 width = SafeJsonInteger(config.value(AKey), qint64(-1));
      if (width > 0) AGrid->SetColumnWidths(ACol, double(width));
    };
    for (int col = 0; col < VTM::Grid1Columns; ++col) apply(GridData1, col, QLatin1String(VTM::Grid1ConfigKeys[col]));
    for (int t = 0; t < 3; ++t) {
      const QStringList keys = VTM::CorrectionConfigKeys(t);
      for (int col = 0; col < VTM::GridColumns; ++col) apply(GridDatas[t], col, keys[col]);
    }
    UpdateGridData1Height();
    for (int index = 2; index <= 4; ++index) UpdateGridDataHeight(index);
  } catch (...) {
    LogCurrentException(LogPrefix("SetConfig"));
  }
}
