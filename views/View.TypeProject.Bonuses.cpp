#include "views/View.TypeProject.Bonuses.h"

#include "components/Component.Grid.h"
#include "components/Component.GridHeader.h"
#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "core/Core.Common.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Logging.h"
#include "models/Model.Auth.h"
#include "models/Model.Role.h"
#include "models/Model.User.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtGui/QCursor>
#include <QtGui/QFontMetricsF>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

namespace ViewTypeProjectBonuses {

const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewTypeProjectBonuses>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.TypeProject.Bonuses.DoInitialize] exception: "));
  }
  return true;
}();

constexpr int ColumnCount = 4;
constexpr int DeleteColumn = 3;
constexpr int HeaderHeight = 33;
constexpr int RowHeight = 26;
constexpr int ColumnWidth = 80;
constexpr const char* ConfigWidthKeys[ColumnCount] = {"StartWidth", "FinalWidth", "PercentWidth", "DeleteWidth"};

TViewTypeProjectBonuses::TAskProc& AskProc()
{
  static TViewTypeProjectBonuses::TAskProc proc;
  return proc;
}

int AskWithDialog(TViewTypeProjectBonuses* AView, const QString& ATitle, const QString& AContent)
{
  return AView->ShowMessageDialog(TMsgDlgType::Confirmation, ATitle, AContent, mbYes | mbNo);
}

// A number as the screen writes it: the general form with up to 15 significant digits, "." as
// the separator (0 as "0", 500000.5 as "500000.5").
QString NumberText(double AValue)
{
  return QString::number(AValue, 'g', 15);
}

// A value of a row as the grid shows it: negative is none and shows empty.
QString ValueText(double AValue)
{
  return AValue < 0 ? QString() : NumberText(AValue);
}

// Typed text read with "." as the only separator, trimmed of blanks and control characters.
bool ReadNumber(const QString& AText, double& AValue)
{
  return PointTextToDouble(TrimText(AText), AValue);
}

double ColumnValue(const TTypeProjectBonus& AItem, int ACol)
{
  switch (ACol) {
    case 0: return AItem.StartAmount();
    case 1: return AItem.FinalAmount();
    default: return AItem.Percent();
  }
}

void SetColumnValue(TTypeProjectBonus& AItem, int ACol, double AValue)
{
  switch (ACol) {
    case 0: AItem.SetStartAmount(AValue); break;
    case 1: AItem.SetFinalAmount(AValue); break;
    default: AItem.SetPercent(AValue); break;
  }
}

// The status object goes back to Idle when the reading step ends, also when it raises.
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

}  // namespace ViewTypeProjectBonuses

using namespace ViewTypeProjectBonuses;

void TViewTypeProjectBonuses::SetDeleteQuestion(const TAskProc& AValue)
{
  AskProc() = AValue;
}

const TViewTypeProjectBonuses::TAskProc& TViewTypeProjectBonuses::DeleteQuestion()
{
  return AskProc();
}

TViewTypeProjectBonuses::TViewTypeProjectBonuses(QWidget* AParent, TBroker* ABroker)
    : TViewBaseAuthRole(AParent, ABroker),
      FRoleRight(std::make_unique<TRoleRight>()),
      FStatusBonusAdd(std::make_shared<TTypeProjectBonusStatus>()),
      FStatusBonusDelete(std::make_shared<TTypeProjectBonusStatus>()),
      FStatusBonusesRetrieve(std::make_shared<TTypeProjectBonusesStatus>()),
      FStatusTypeProjectUpdate(std::make_shared<TTypeProjectStatus>()),
      FBonuses(std::make_unique<TTypeProjectBonuses>()),
      FTypeProject(std::make_unique<TTypeProject>())
{
  resize(900, 600);
  BuildForm();
}

TViewTypeProjectBonuses::~TViewTypeProjectBonuses()
{
  try {
    // An editor still open when the screen goes sends nothing.
    FCellEdit = TCellEdit();
    GridClear();
  } catch (...) {
    LogCurrentException(LogPrefix("FreeMembers"));
  }
  // A task that still runs keeps its own reference; the screen waits a little for each.
  TData::WaitAndFree(FStatusBonusAdd, 10);
  TData::WaitAndFree(FStatusBonusDelete, 10);
  TData::WaitAndFree(FStatusBonusesRetrieve, 10);
  for (TTypeProjectBonusStatusPtr& status : FStatusBonusUpdates) TData::WaitAndFree(status, 10);
  TData::WaitAndFree(FStatusTypeProjectUpdate, 10);
}

QString TViewTypeProjectBonuses::LogPrefix(const char* AMethod) const
{
  return QStringLiteral("[TViewTypeProjectBonuses.") + QLatin1String(AMethod) + QStringLiteral("] exception: ");
}

// ---- the form ---------------------------------------------------------------------------------

void TViewTypeProjectBonuses::BuildForm()
{
  QWidget* container = Container();
  auto* outer = new QVBoxLayout(container);
  outer->setContentsMargins(10, 0, 10, 0);
  outer->setSpacing(0);
  const auto named = [](QWidget* AWidget, const char* AName) {
    AWidget->setObjectName(QLatin1String(AName));
    return AWidget;
  };

  // The first bar: bookmark, default bonus, and the project type at the right.
  LayoutHeader1 = named(new QWidget(container), "LayoutHeader1");
  LayoutHeader1->setFixedHeight(44);
  auto* header1 = new QHBoxLayout(LayoutHeader1);
  header1->setContentsMargins(0, 0, 0, 0);
  LayoutHeaderTitle = named(new QWidget(LayoutHeader1), "LayoutHeaderTitle");
  header1->addWidget(LayoutHeaderTitle);
  auto* title = new QHBoxLayout(LayoutHeaderTitle);
  title->setContentsMargins(0, 4, 0, 4);
  title->setSpacing(10);
  LayoutBookmark = named(new QWidget(LayoutHeaderTitle), "LayoutBookmark");
  LayoutBookmark->setFixedSize(36, 36);
  SpeedButtonBookmark = new QToolButton(LayoutBookmark);
  SpeedButtonBookmark->setObjectName(QStringLiteral("SpeedButtonBookmark"));
  SpeedButtonBookmark->setFixedSize(36, 36);
  SpeedButtonBookmark->setCheckable(true);
  SpeedButtonBookmark->setFocusPolicy(Qt::NoFocus);
  title->addWidget(LayoutBookmark);
  LabelDefaultBonus = new QLabel(QStringLiteral("Размер проектного бонуса по умолчанию"), LayoutHeaderTitle);
  LabelDefaultBonus->setObjectName(QStringLiteral("LabelDefaultBonus"));
  LabelDefaultBonus->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
  title->addWidget(LabelDefaultBonus);
  EditDefaultBonus = new QLineEdit(LayoutHeaderTitle);
  EditDefaultBonus->setObjectName(QStringLiteral("EditDefaultBonus"));
  EditDefaultBonus->setFixedSize(100, 30);
  EditDefaultBonus->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  title->addWidget(EditDefaultBonus);
  title->addStretch(1);
  LayoutTypeProject = named(new QWidget(LayoutHeaderTitle), "LayoutTypeProject");
  auto* type = new QHBoxLayout(LayoutTypeProject);
  type->setContentsMargins(0, 0, 0, 0);
  type->setSpacing(10);
  LabelTypeProjectTitle = new QLabel(QStringLiteral("Тип проекта"), LayoutTypeProject);
  LabelTypeProjectTitle->setObjectName(QStringLiteral("LabelTypeProjectTitle"));
  LabelTypeProjectTitle->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
  type->addWidget(LabelTypeProjectTitle);
  EditTypeProject = new QLineEdit(LayoutTypeProject);
  EditTypeProject->setObjectName(QStringLiteral("EditTypeProject"));
  EditTypeProject->setFixedHeight(30);
  EditTypeProject->setReadOnly(true);
  EditTypeProject->setFocusPolicy(Qt::NoFocus);
  EditTypeProject->setAttribute(Qt::WA_TransparentForMouseEvents, true);
  type->addWidget(EditTypeProject);
  title->addWidget(LayoutTypeProject);
  outer->addWidget(LayoutHeader1);

  // The second bar: the table's title and the add button 40 to its right.
  LayoutHeader2 = named(new QWidget(container), "LayoutHeader2");
  LayoutHeader2->setFixedHeight(30);
  auto* header2 = new QHBoxLayout(LayoutHeader2);
  header2->setContentsMargins(0, 0, 0, 0);
  header2->setSpacing(0);
  LabelHeaderTitle = new QLabel(QStringLiteral("ТАБЛИЦА БОНУСОВ В ЗАВИСИМОСТИ ОТ ВЕЛИЧИНЫ ПРИБЫЛИ"), LayoutHeader2);
  LabelHeaderTitle->setObjectName(QStringLiteral("LabelHeaderTitle"));
  TStyleBook::SetStyleLookup(LabelHeaderTitle, QStringLiteral("labeltitlestyle"));
  LabelHeaderTitle->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 22));
  header2->addWidget(LabelHeaderTitle);
  header2->addSpacing(40);
  ButtonAdd = new QToolButton(LayoutHeader2);
  ButtonAdd->setObjectName(QStringLiteral("ButtonAdd"));
  ButtonAdd->setFixedSize(30, 30);
  ButtonAdd->setText(QStringLiteral("+"));
  ButtonAdd->setFocusPolicy(Qt::NoFocus);
  header2->addWidget(ButtonAdd);
  header2->addStretch(1);
  outer->addWidget(LayoutHeader2);
  outer->addSpacing(10);

  // The header cells; they move into the grid's header row.
  LayoutGridHeader = named(new QWidget(container), "LayoutGridHeader");
  const auto headerCell = [this](const char* AName, const char* ACaption, int ATag) {
    auto* cell = new TRectangle(LayoutGridHeader);
    cell->setObjectName(QLatin1String(AName));
    cell->resize(ColumnWidth, HeaderHeight);
    cell->SetFillKind(TRectangle::TFillKind::Solid);
    cell->SetFillColor(QColor(0xF1, 0xF3, 0xF6));
    cell->SetIsStroke(false);
    TStyleBook::SetTag(cell, ATag);
    auto* box = new QHBoxLayout(cell);
    box->setContentsMargins(2, 0, 2, 0);
    auto* label = new QLabel(QString::fromUtf8(ACaption), cell);
    label->setObjectName(QString::fromLatin1(AName).replace(QStringLiteral("Rectangle"), QStringLiteral("Label")));
    label->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
    label->setAlignment(Qt::AlignCenter);
    box->addWidget(label);
    return cell;
  };
  RectangleGridHeaderStartAmount = headerCell("RectangleGridHeaderStartAmount", "От", 1);
  RectangleGridHeaderFinalAmount = headerCell("RectangleGridHeaderFinalAmount", "До", 2);
  RectangleGridHeaderPercent = headerCell("RectangleGridHeaderPercent", "% бонуса", 3);
  RectangleGridHeaderDelete = headerCell("RectangleGridHeaderDelete", "Удаление", 5);
  LayoutGridHeader->hide();

  GridData = new TTMSFMXGrid(container);
  GridData->setObjectName(QStringLiteral("GridData"));
  GridData->SetDefaultRowHeight(RowHeight);
  GridData->setSelectionMode(QAbstractItemView::SingleSelection);
  GridData->setSelectionBehavior(QAbstractItemView::SelectItems);
  GridData->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  GridData->setFrameShape(QFrame::NoFrame);
  TStyleBook::SetStyleLookup(GridData, QStringLiteral("TMSFMXGridstyle"));
  GridData->OnGetCellLayout = [this](int ACol, int ARow, TGridCellLayout& ALayout, int) { GridDataGetCellLayout(ACol, ARow, ALayout); };
  GridData->OnGetCellReadOnly = [this](int ACol, int ARow, bool& AIsReadOnly) { GridDataGetCellReadOnly(ACol, ARow, AIsReadOnly); };
  GridData->OnCellEditorCreated = [this](int ACol, int ARow, QWidget* AEditor) { GridDataCellEditorCreated(ACol, ARow, AEditor); };
  GridData->OnCellEditDone = [this](int ACol, int ARow, QWidget* AEditor) { GridDataCellEditDone(ACol, ARow, AEditor); };
  GridData->OnCellButtonClick = [this](int ACol, int ARow) { GridButtonDeleteClick(ACol, ARow); };
  outer->addWidget(GridData, 1);

  // The paging bar.
  LayoutPages = named(new QWidget(container), "LayoutPages");
  LayoutPages->setFixedHeight(50);
  auto* pages = new QHBoxLayout(LayoutPages);
  pages->setContentsMargins(0, 10, 0, 10);
  pages->setSpacing(0);
  ButtonItemsPerPage = new QPushButton(QStringLiteral("На стр. 25"), LayoutPages);
  ButtonItemsPerPage->setObjectName(QStringLiteral("ButtonItemsPerPage"));
  ButtonItemsPerPage->setFixedSize(110, 30);
  ButtonItemsPerPage->setAutoDefault(false);
  pages->addWidget(ButtonItemsPerPage);
  const auto pageButton = [this, pages](const char* AName, const char* ACaption, int AGap) {
    auto* button = new QToolButton(LayoutPages);
    button->setObjectName(QLatin1String(AName));
    button->setFixedSize(50, 30);
    button->setText(QLatin1String(ACaption));
    button->setFocusPolicy(Qt::NoFocus);
    pages->addSpacing(AGap);
    pages->addWidget(button);
    return button;
  };
  ButtonFirstPage = pageButton("ButtonFirstPage", "|<", 10);
  ButtonPrevPage = pageButton("ButtonPrevPage", "<", 5);
  RectangleCurrentPage = new TRectangle(LayoutPages);
  RectangleCurrentPage->setObjectName(QStringLiteral("RectangleCurrentPage"));
  RectangleCurrentPage->setFixedSize(90, 30);
  RectangleCurrentPage->SetFillKind(TRectangle::TFillKind::None);
  RectangleCurrentPage->SetStrokeColor(QColor(0xA9, 0xA9, 0xA9));
  pages->addSpacing(10);
  pages->addWidget(RectangleCurrentPage);
  auto* current = new QHBoxLayout(RectangleCurrentPage);
  current->setContentsMargins(0, 0, 0, 0);
  LabelCurrentPage = new QLabel(RectangleCurrentPage);
  LabelCurrentPage->setObjectName(QStringLiteral("LabelCurrentPage"));
  LabelCurrentPage->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
  LabelCurrentPage->setAlignment(Qt::AlignCenter);
  current->addWidget(LabelCurrentPage);
  ButtonNextPage = pageButton("ButtonNextPage", ">", 10);
  ButtonLastPage = pageButton("ButtonLastPage", ">|", 5);
  pages->addStretch(1);
  outer->addWidget(LayoutPages);

  PopupMenuItemsPerPage = new QMenu(this);
  PopupMenuItemsPerPage->setObjectName(QStringLiteral("PopupMenuItemsPerPage"));
  for (const int count : {10, 25, 50, 100}) {
    QAction* item = PopupMenuItemsPerPage->addAction(QString::number(count));
    item->setObjectName(QStringLiteral("MenuItemItemsPerPage%1").arg(count));
    connect(item, &QAction::triggered, this, [this, count] { ApplyItemsPerPage(count); });
  }

  // Typing sends per keystroke; leaving sends once more only after typing.
  connect(EditDefaultBonus, &QLineEdit::textEdited, this, [this] { EditDefaultBonusTyping(); });
  connect(EditDefaultBonus, &QLineEdit::editingFinished, this, [this] { EditDefaultBonusLeft(); });
  WatchEditFocus(EditDefaultBonus);
  connect(SpeedButtonBookmark, &QToolButton::clicked, this, [this] { BookmarkChanged(); });
  connect(ButtonAdd, &QToolButton::clicked, this, [this] { ButtonAddClick(); });
  connect(ButtonItemsPerPage, &QPushButton::clicked, this, [this] { ButtonItemsPerPageClick(); });
  connect(ButtonFirstPage, &QToolButton::clicked, this, [this] { ButtonFirstPageClick(); });
  connect(ButtonPrevPage, &QToolButton::clicked, this, [this] { ButtonPrevPageClick(); });
  connect(ButtonNextPage, &QToolButton::clicked, this, [this] { ButtonNextPageClick(); });
  connect(ButtonLastPage, &QToolButton::clicked, this, [this] { ButtonLastPageClick(); });
}

void TViewTypeProjectBonuses::InitializeGrid()
{
  LayoutGridHeader->hide();
  GridData->BeginUpdate();
  GridData->SetColumnCount(ColumnCount);
  GridData->SetRowCount(1);
  GridData->SetFrozenColumns(0);
  GridData->SetFixedRows(1);
  GridData->SetHeaderHeight(RectangleGridHeaderStartAmount->height());
  TRectangle* cells[ColumnCount] = {RectangleGridHeaderStartAmount, RectangleGridHeaderFinalAmount, RectangleGridHeaderPercent,
                                    RectangleGridHeaderDelete};
  for (int col = 0; col < ColumnCount; ++col) {
    // The cell's design width becomes the column's before the header fits the cell to it.
    GridData->SetColumnWidths(col, cells[col]->width());
    GridData->SetHeaderControl(col, cells[col]);
    GridData->SetColumnAlignment(col, Qt::AlignCenter);
  }
  GridData->EndUpdate();
}

// ---- properties -------------------------------------------------------------------------------

void TViewTypeProjectBonuses::SetTypeProject(const TTypeProject* AValue)
{
  try {
    if (AValue)
      FTypeProject->Assign(AValue);
    else
      FTypeProject->Clear();
    SetEditText(EditDefaultBonus, NumberText(FTypeProject->DefaultBonus()), QString(), true);
    EditTypeProject->setText(FTypeProject->Title());
    FitTypeProjectField();
    // A type or none decides whether anything may change.
    if (FIsClicksEnabled) EnableClicks();
  } catch (...) {
    LogCurrentException(LogPrefix("SetTypeProject"));
  }
}

void TViewTypeProjectBonuses::FitTypeProjectField()
{
  const QString title = FTypeProject->Title();
  const QFontMetricsF metrics(EditTypeProject->font());
  const double w = metrics.horizontalAdvance(title.isEmpty() ? QStringLiteral("WWWW") : title + QLatin1Char('W')) + 12;
  const int width = int(MakeEven(double(std::lround(w))));
  EditTypeProject->setFixedWidth(width);
  LayoutTypeProject->setFixedWidth(int(std::ceil(QFontMetricsF(LabelTypeProjectTitle->font()).horizontalAdvance(LabelTypeProjectTitle->text()))) +
                                   10 + width);
}

bool TViewTypeProjectBonuses::IsEditable() const
{
  return FRoleRight->IsEditable();
}

bool TViewTypeProjectBonuses::IsChangeAllowed() const
{
  return FIsClicksEnabled && IsEditable() && FTypeProject->Id() >= 0;
}

bool TViewTypeProjectBonuses::IsCellMarked(int ACol, int ARow) const
{
  const int index = ARow - 1;
  if (index < 0 || index >= FBonuses->Count()) return false;
  return FMarkedCells.contains({FBonuses->GetItem(index)->Id(), ACol});
}

bool TViewTypeProjectBonuses::IsSettled() const
{
  for (const TRemoteData* status : {static_cast<const TRemoteData*>(FStatusBonusAdd.get()), static_cast<const TRemoteData*>(FStatusBonusDelete.get()),
                                    static_cast<const TRemoteData*>(FStatusBonusesRetrieve.get()),
                                    static_cast<const TRemoteData*>(FStatusTypeProjectUpdate.get())})
    if (status->State() != TDataState::Idle) return false;
  return FStatusBonusUpdates.empty();
}

bool TViewTypeProjectBonuses::GetIsBookmarked()
{
  return SpeedButtonBookmark->isChecked();
}

void TViewTypeProjectBonuses::SetIsBookmarked(bool AValue)
{
  if (SpeedButtonBookmark->isChecked() == AValue) return;
  const QSignalBlocker blocker(SpeedButtonBookmark);
  SpeedButtonBookmark->setChecked(AValue);
}

QString TViewTypeProjectBonuses::GetBookmarkTitle()
{
  return QStringLiteral("БОНУСЫ ТИПА ПРОЕКТА");
}

void TViewTypeProjectBonuses::InitializeHelp()
{
  HelpRef().clear();
}

// ---- life cycle -------------------------------------------------------------------------------

void TViewTypeProjectBonuses::InitializeView()
{
  TViewBaseAuthRole::InitializeView();
  FItemsPerPage = 50;
  SetClientSystemId(-1);
  SetTypeProject(nullptr);
  FSelectedBonusId = -1;
  ApplyEditStyle(EditDefaultBonus, false, false);
  ApplyEditStyle(EditTypeProject, true, false);
  ApplyButtonAddStyle(ButtonAdd, false);
  ApplyButtonBookmarkStyle(SpeedButtonBookmark, false);
  InitializeGrid();
  ApplyButtonStyle(ButtonItemsPerPage, QString(), false);
  ApplyItemsPerPageCaption();
  ApplyButtonRewindStyle(ButtonFirstPage, false);
  ApplyButtonArrowLeftStyle(ButtonPrevPage, false);
  ApplyButtonArrowRightStyle(ButtonNextPage, false);
  ApplyButtonForwardStyle(ButtonLastPage, false);
  ButtonAdd->hide();
  LayoutPages->hide();
  ApplyDefaultValues();
}

void TViewTypeProjectBonuses::ApplyDefaultValues()
{
  TViewBaseAuthRole::ApplyDefaultValues();
  ClearEditText(EditDefaultBonus);
  GridClear();
  FBonuses->Clear();
}

void TViewTypeProjectBonuses::ApplyScreenOptions()
{
  TViewBaseAuthRole::ApplyScreenOptions();
  try {
    const bool isDark = TStyleBook::IsDark(Theme());
    Container()->SetFillColor(QColor::fromRgba(ThemeColor(QStringLiteral("area"))));
    GridData->BeginUpdate();
    TGridColors colors = GridData->Colors();
    ApplyThemeGridColors(colors);
    colors.EvenRowFill = isDark ? QColor(0x3A, 0x40, 0x4E) : QColor(0xF8, 0xFA, 0xFC);
    GridData->SetColors(colors);
    GridData->setFont(TStyleBook::MakeFont(BaseFontName(), BaseFontSize()));
    GridData->setStyleSheet(QStringLiteral("TGridView { background: %1; border: 1px solid %2; }").arg(colors.Background.name(), colors.Border.name()));
    GridData->EndUpdate();
    TStyleBook::Repolish(GridData);
    const QString font = QStringLiteral("color: %1; background: transparent;").arg(colors.Font.name());
    for (TRectangle* cell : {RectangleGridHeaderStartAmount, RectangleGridHeaderFinalAmount, RectangleGridHeaderPercent, RectangleGridHeaderDelete}) {
      cell->SetFillColor(colors.HeaderFill);
      for (QLabel* label : cell->findChildren<QLabel*>()) label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colors.HeaderFont.name()));
    }
    for (QLabel* label : {LabelDefaultBonus, LabelTypeProjectTitle, LabelCurrentPage}) label->setStyleSheet(font);
    const QString& sheet = GridStyleSheet(isDark);
    if (LayoutPages->styleSheet() != sheet) LayoutPages->setStyleSheet(sheet);
    // The dark theme's cell border is the area's own colour: the page box takes a quiet grey there.
    RectangleCurrentPage->SetStrokeColor(isDark ? colors.ButtonFill : colors.Border);
    ApplyItemsPerPageCaption();
  } catch (...) {
    LogCurrentException(LogPrefix("ApplyScreenOptions"));
  }
}

void TViewTypeProjectBonuses::BeforeSwitchToView()
{
  TViewBaseAuthRole::BeforeSwitchToView();
  ResetErrors();
  // Back from help the screen is as it was left.
  if (IsViewHelp(PrevView())) return;
  ButtonAdd->hide();
  GridClear();
  FBonuses->Clear();
  if (!Broker()) return;
  StartAuthRoleRetrieve(WaitRole);
  ApplyWaitState();
}

void TViewTypeProjectBonuses::AfterSwitchToView()
{
  TViewBaseAuthRole::AfterSwitchToView();
  if (IsViewHelp(PrevView()) || GridData->RowCount() < 2) return;
  GridData->SelectCell(0, 1);
}

void TViewTypeProjectBonuses::ApplyAuthRoleToComponents()
{
  FRoleRight->Clear();
  if (const TRoleRights* rights = AuthRole()->Rights())
    if (const TRoleRight* right = rights->GetItem(QStringLiteral("type_projects"))) FRoleRight->Assign(right);
  // One rule for what is shown, enabled and sent.
  const bool isEditable = IsEditable();
  ButtonAdd->setVisible(isEditable);
  for (int row = 1; row < GridData->RowCount(); ++row) GridData->SetCellControlVisible(DeleteColumn, row, isEditable);
  if (FIsClicksEnabled) EnableClicks();
}

void TViewTypeProjectBonuses::AuthRoleRetrieveDone(bool)
{
  RoleRightsChanged();
  // A failed role step still shows the list, read-only.
  StartBonusesRetrieve(1, -1);
}

void TViewTypeProjectBonuses::DisableClicks()
{
  TViewBaseAuthRole::DisableClicks();
  FIsClicksEnabled = false;
  DisableEdit(EditDefaultBonus, false);
  DisableButton(ButtonAdd);
  GridData->SetCellControlsEnabled([](int, int) { return false; });
  for (QWidget* button : {static_cast<QWidget*>(ButtonItemsPerPage), static_cast<QWidget*>(ButtonFirstPage),
                          static_cast<QWidget*>(ButtonPrevPage), static_cast<QWidget*>(ButtonNextPage), static_cast<QWidget*>(ButtonLastPage)})
    DisableButton(button);
}

void TViewTypeProjectBonuses::EnableClicks()
{
  TViewBaseAuthRole::EnableClicks();
  FIsClicksEnabled = true;
  const bool isAllowed = IsChangeAllowed();
  if (isAllowed) {
    if (!EditDefaultBonus->isEnabled()) EnableEdit(EditDefaultBonus, false);
    EnableButton(ButtonAdd);
  } else {
    if (EditDefaultBonus->isEnabled()) DisableEdit(EditDefaultBonus, false);
    DisableButton(ButtonAdd);
  }
  GridData->SetCellControlsEnabled([isAllowed](int, int) { return isAllowed; });
  EnableButton(ButtonItemsPerPage);
  ApplyPageButtons();
}

void TViewTypeProjectBonuses::ResetEditFocuses()
{
  TViewBaseAuthRole::ResetEditFocuses();
  // Leaving the cell editor sends what was typed in it.
  GridData->CloseCellEditor();
  for (QWidget* control : {static_cast<QWidget*>(EditDefaultBonus), static_cast<QWidget*>(EditTypeProject), static_cast<QWidget*>(GridData)})
    if (control->hasFocus()) control->clearFocus();
}

void TViewTypeProjectBonuses::MakeError(const QString& AErrorCodes)
{
  TViewBaseAuthRole::MakeError(AErrorCodes);
  try {
    struct TCodeText
    {
      const char* Code;
      const char* Text;
    };
    static const TCodeText Texts[] = {
        {"#add", "Не удается добавить новый бонус"},
        {"#delete", "Не удается удалить бонус"},
        {"#update", "Не удается обновить бонус"},
        {"#list", "Не удается загрузить список бонусов"},
        {"#type_project_update", "Не удается обновить бонус по умолчанию"},
    };
    QString message;
    for (const TCodeText& entry : Texts) {
      // "#update" is not a part of "#type_project_update": each code is looked for with its "[".
      const QString code = QString::fromLatin1(entry.Code);
      const qsizetype at = AErrorCodes.indexOf(code + QLatin1Char('['));
      QString detail;
      if (at >= 0 && TryGetErrorCode(AErrorCodes.mid(at), code, detail)) {
        message = MakeErrorMessage(QString::fromUtf8(entry.Text), detail);
        break;
      }
    }
    if (ContainsText(AErrorCodes, QStringLiteral("#server")) || ContainsText(AErrorCodes, QStringLiteral("#connection")))
      message = TLocaleManager::GetLocaleValue(QStringLiteral("1"), QStringLiteral("Отсутствует соединение с Интернет."));
    if (!message.isEmpty()) StartPopupMessage(message, QStringLiteral("TViewTypeProjectBonuses"), TPopupMessageType::Error);
  } catch (...) {
    LogCurrentException(LogPrefix("MakeError"));
  }
  HideWait();
  EnableClicks();
}

QString TViewTypeProjectBonuses::StatusErrorCode(const TRemoteData& AStatus, const QString& AOperation)
{
  if (AStatus.RemoteState() == TRemoteDataState::Success) return QLatin1Char('#') + AOperation + QLatin1Char('[') + AStatus.RemoteError() + QLatin1Char(']');
  return QStringLiteral("#connection");
}

void TViewTypeProjectBonuses::ScreenTasks(RViewBase& ANewView)
{
  try {
    TViewBaseAuthRole::ScreenTasks(ANewView);
  } catch (...) {
    LogCurrentException(LogPrefix("ScreenTasks.1"));
  }
  if (!Broker()) return;
  try {
    switch (GetWaitState()) {
      case WaitNone:
        BonusesRetrieveDone();
        BonusUpdatesDone();
        TypeProjectUpdateDone();
        break;
      case WaitRole:
        WaitAuthRoleRetrieve([this](TViewBaseAuthRole*, bool AIsSuccess) { AuthRoleRetrieveDone(AIsSuccess); });
        break;
      case WaitAdd: BonusAddDone(); break;
      case WaitDelete: BonusDeleteDone(); break;
      default: break;
    }
  } catch (...) {
    LogCurrentException(LogPrefix("ScreenTasks.2"));
  }
}

// ---- the list ---------------------------------------------------------------------------------

void TViewTypeProjectBonuses::StartBonusesRetrieve(int APage, int ACount)
{
  try {
    // What is typed in an open editor goes out first: the page asked for then shows it.
    GridData->CloseCellEditor();
    TFilterTypeProjectBonuses filter;
    filter.SetPage(APage > 0 ? APage : 1);
    filter.SetCount(ACount > 0 ? ACount : FItemsPerPage);
    filter.SetTypeProjectId(FTypeProject->Id());
    StartTypeProjectBonusesRetrieve(Broker(), FStatusBonusesRetrieve, &filter);
  } catch (...) {
    LogCurrentException(LogPrefix("StartBonusesRetrieve"));
  }
}

void TViewTypeProjectBonuses::BonusesRetrieveDone()
{
  TTypeProjectBonusesStatus* status = FStatusBonusesRetrieve.get();
  if (!IsDone(*status)) return;
  {
    TDataLock lock(status);
    const TIdleOnExit idle{status, bool(lock)};
    if (!lock) return;
    // An editor opened meanwhile hands its typing over against the rows it was opened on.
    GridData->CloseCellEditor();
    if (status->State() == TDataState::Failed) {
      MakeError(StatusErrorCode(*status, QStringLiteral("list")));
      GridClear();
      FBonuses->Clear();
      FMarkedCells.clear();
      LayoutPages->hide();
    } else {
      FBonuses->Assign(status->Entity());
      FBonuses->SetState(TDataState::Idle);
      // The page shows what is stored: typed text that did not read is gone.
      FMarkedCells.clear();
      GridData->BeginUpdate();
      GridRowsUpdate();
      GridData->EndUpdate();
      UpdatePages();
    }
  }
  ApplyWaitState();
}

void TViewTypeProjectBonuses::GridClear()
{
  // An open editor hands its typing over before its row goes.
  GridData->CloseCellEditor();
  GridData->BeginUpdate();
  GridData->RemoveCellControls();
  GridData->SetRowCount(GridData->FixedRows());
  GridData->EndUpdate();
  FGridRows.clear();
}

void TViewTypeProjectBonuses::GridRowsUpdate()
{
  // A refill would put the stored text into an open editor: it hands its typing over first.
  GridData->CloseCellEditor();
  const int count = FBonuses->Count();
  for (int i = 0; i < count; ++i) {
    const TTypeProjectBonus* item = FBonuses->GetItem(i);
    if (i < int(FGridRows.size()))
      GridRowUpdate(i, *item);
    else
      GridRowAdd(*item);
  }
  while (int(FGridRows.size()) > count) GridRowDelete(int(FGridRows.size()) - 1);
}

void TViewTypeProjectBonuses::GridRowAdd(const TTypeProjectBonus& AItem)
{
  try {
    const int row = GridData->RowCount();
    GridData->SetRowCount(row + 1);
    GridData->AddButton(DeleteColumn, row, QString(), QStringLiteral("delete"));
    GridData->SetCellControlVisible(DeleteColumn, row, IsEditable());
    GridData->SetCellControlEnabled(DeleteColumn, row, IsChangeAllowed());
    FGridRows.push_back(TGridRow());
    GridRowUpdate(int(FGridRows.size()) - 1, AItem);
  } catch (...) {
    LogCurrentException(LogPrefix("GridRowAdd"));
  }
}

void TViewTypeProjectBonuses::GridRowUpdate(int AIndex, const TTypeProjectBonus& AItem)
{
  if (AIndex < 0 || AIndex >= int(FGridRows.size())) return;
  try {
    const int row = AIndex + 1;
    for (int col = 0; col < DeleteColumn; ++col) GridData->SetCells(col, row, ValueText(ColumnValue(AItem, col)));
    FGridRows[std::size_t(AIndex)].ButtonDeleteTag = IdToText(AItem.Id());
  } catch (...) {
    LogCurrentException(QStringLiteral("[TViewTypeProjectBonuses.GridRowUpdate] index: ") + QString::number(AIndex) + QStringLiteral(", exception: "));
  }
}

void TViewTypeProjectBonuses::GridRowDelete(int AIndex)
{
  if (AIndex < 0 || AIndex >= int(FGridRows.size())) return;
  try {
    const int row = AIndex + 1;
    GridData->RemoveCellControl(DeleteColumn, row);
    // Rows go from the end; the rows before keep their cells.
    if (row == GridData->RowCount() - 1) GridData->SetRowCount(row);
  } catch (...) {
    LogCurrentException(QStringLiteral("[TViewTypeProjectBonuses.GridRowDelete] index: ") + QString::number(AIndex) + QStringLiteral(", exception: "));
  }
  FGridRows.erase(FGridRows.begin() + AIndex);
}

// ---- paging -----------------------------------------------------------------------------------

void TViewTypeProjectBonuses::UpdatePages()
{
  LayoutPages->show();
  const int total = FBonuses->TotalPages();
  LabelCurrentPage->setText(total >= 1 ? QString::number(FBonuses->CurrentPage()) + QStringLiteral(" / ") + QString::number(total) : QString());
  ApplyPageButtons();
  LayoutPages->update();
  if (GridData->RowCount() > 1) GridData->SelectCell(0, 1);
}

void TViewTypeProjectBonuses::ApplyPageButtons()
{
  const bool isPrev = FIsClicksEnabled && FBonuses->IsSwitchToPrevPageAvailable();
  const bool isNext = FIsClicksEnabled && FBonuses->IsSwitchToNextPageAvailable();
  for (QWidget* button : {static_cast<QWidget*>(ButtonFirstPage), static_cast<QWidget*>(ButtonPrevPage)})
    isPrev ? EnableButton(button) : DisableButton(button);
  for (QWidget* button : {static_cast<QWidget*>(ButtonNextPage), static_cast<QWidget*>(ButtonLastPage)})
    isNext ? EnableButton(button) : DisableButton(button);
}

void TViewTypeProjectBonuses::ApplyItemsPerPageCaption()
{
  ButtonItemsPerPage->setText(TLocaleManager::GetLocaleValue(QStringLiteral("42"), QStringLiteral("На стр. #count"))
                                  .replace(QStringLiteral("#count"), QString::number(FItemsPerPage)));
}

void TViewTypeProjectBonuses::ApplyItemsPerPage(int AValue)
{
  try {
    FItemsPerPage = AValue < 1 ? 1 : AValue;
    ApplyItemsPerPageCaption();
    StartBonusesRetrieve(1, -1);
  } catch (...) {
    LogCurrentException(LogPrefix("ApplyItemsPerPage"));
  }
}

void TViewTypeProjectBonuses::ButtonItemsPerPageClick()
{
  try {
    PopupMenuItemsPerPage->popup(QCursor::pos());
  } catch (...) {
    LogCurrentException(LogPrefix("ButtonItemsPerPageClick"));
  }
}

void TViewTypeProjectBonuses::ButtonFirstPageClick()
{
  if (FBonuses->IsSwitchToPrevPageAvailable()) StartBonusesRetrieve(1, -1);
}

void TViewTypeProjectBonuses::ButtonPrevPageClick()
{
  if (FBonuses->IsSwitchToPrevPageAvailable()) StartBonusesRetrieve(FBonuses->CurrentPage() - 1, -1);
}

void TViewTypeProjectBonuses::ButtonNextPageClick()
{
  if (FBonuses->IsSwitchToNextPageAvailable()) StartBonusesRetrieve(FBonuses->CurrentPage() + 1, -1);
}

void TViewTypeProjectBonuses::ButtonLastPageClick()
{
  if (FBonuses->IsSwitchToNextPageAvailable()) StartBonusesRetrieve(FBonuses->TotalPages(), -1);
}

// ---- editing ----------------------------------------------------------------------------------

void TViewTypeProjectBonuses::GridDataGetCellLayout(int ACol, int ARow, TGridCellLayout& ALayout)
{
  ALayout.TextAlign = Qt::AlignCenter;
  if (ARow >= 1 && ACol < DeleteColumn && IsCellMarked(ACol, ARow)) {
    ALayout.FontColor = QColor::fromRgba(ThemeColor(QStringLiteral("font_red")));
    ALayout.BorderColor = ALayout.FontColor;
    ALayout.Sides = Qt::BottomEdge | Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge;
  }
}

void TViewTypeProjectBonuses::GridDataGetCellReadOnly(int ACol, int, bool& AIsReadOnly)
{
  AIsReadOnly = ACol >= DeleteColumn || !IsChangeAllowed();
}

void TViewTypeProjectBonuses::GridDataCellEditorCreated(int ACol, int ARow, QWidget* AEditor)
{
  try {
    FCellEdit = TCellEdit();
    auto* edit = qobject_cast<QLineEdit*>(AEditor);
    const int index = ARow - 1;
    if (!edit || ACol < 0 || ACol >= DeleteColumn || index < 0 || index >= FBonuses->Count()) return;
    // The editor keeps its bonus by id: the rows may move while it is open.
    FCellEdit = TCellEdit{edit, FBonuses->GetItem(index)->Id(), ACol, false};
    edit->setAlignment(Qt::AlignCenter);
    // Only the user's typing counts: the grid putting the cell's text in does not.
    connect(edit, &QLineEdit::textEdited, this, [this, edit] {
      if (FCellEdit.Editor == edit) FCellEdit.IsTyped = true;
    });
  } catch (...) {
    LogCurrentException(LogPrefix("GridDataCellEditorCreated"));
  }
}

void TViewTypeProjectBonuses::GridDataCellEditDone(int, int ARow, QWidget* AEditor)
{
  try {
    auto* edit = qobject_cast<QLineEdit*>(AEditor);
    // Leaving an editor without typing sends nothing; each typing is sent once.
    if (!edit || edit != FCellEdit.Editor || !FCellEdit.IsTyped) return;
    FCellEdit.IsTyped = false;
    if (ARow < 1 || !IsChangeAllowed() || !Broker()) return;
    const int index = FBonuses->IndexOfById(FCellEdit.BonusId);
    if (index < 0) return;
    TTypeProjectBonus* item = FBonuses->GetItem(index);
    const QPair<qint64, int> cell{item->Id(), FCellEdit.Col};
    const QString text = TrimText(edit->text());
    double value = -1.0;
    if (!text.isEmpty() && !ReadNumber(text, value)) {
      // A typo keeps the stored value: the cell shows it is not a number, and nothing goes out.
      FMarkedCells.insert(cell);
      GridData->viewport()->update();
      return;
    }
    // Only an emptied cell sends the value as none.
    if (FMarkedCells.remove(cell)) GridData->viewport()->update();
    SetColumnValue(*item, FCellEdit.Col, value);
    auto status = std::make_shared<TTypeProjectBonusStatus>();
    FStatusBonusUpdates.push_back(status);
    StartTypeProjectBonusUpdate(Broker(), status, item);
  } catch (...) {
    LogCurrentException(LogPrefix("GridDataCellEditDone"));
  }
}

void TViewTypeProjectBonuses::BonusUpdatesDone()
{
  for (std::size_t i = 0; i < FStatusBonusUpdates.size();) {
    TTypeProjectBonusStatus* status = FStatusBonusUpdates[i].get();
    if (!IsDone(*status)) {
      ++i;
      continue;
    }
    {
      TDataLock lock(status);
      const TIdleOnExit idle{status, bool(lock)};
      if (!lock) {
        ++i;
        continue;
      }
      if (status->State() == TDataState::Failed) MakeError(StatusErrorCode(*status, QStringLiteral("update")));
    }
    FStatusBonusUpdates.erase(FStatusBonusUpdates.begin() + std::ptrdiff_t(i));
  }
}

void TViewTypeProjectBonuses::EditDefaultBonusTyping()
{
  try {
    if (!Broker() || FTypeProject->Id() < 0 || !IsChangeAllowed()) return;
    double value = 0.0;
    if (!ReadNumber(EditDefaultBonus->text(), value)) return;
    FTypeProject->SetDefaultBonus(value);
    // Each keystroke's update has its own status: a newer start on one status would drop the
    // queued one unsent.
    FStatusTypeProjectUpdate = std::make_shared<TTypeProjectStatus>();
    StartTypeProjectUpdate(Broker(), FStatusTypeProjectUpdate, FTypeProject.get());
  } catch (...) {
    LogCurrentException(LogPrefix("EditDefaultBonusTyping"));
  }
}

void TViewTypeProjectBonuses::EditDefaultBonusLeft()
{
  if (!EditDefaultBonus->isModified()) return;
  EditDefaultBonus->setModified(false);
  EditDefaultBonusTyping();
}

void TViewTypeProjectBonuses::TypeProjectUpdateDone()
{
  TTypeProjectStatus* status = FStatusTypeProjectUpdate.get();
  if (!IsDone(*status)) return;
  TDataLock lock(status);
  const TIdleOnExit idle{status, bool(lock)};
  if (lock && status->State() == TDataState::Failed) MakeError(StatusErrorCode(*status, QStringLiteral("type_project_update")));
}

void TViewTypeProjectBonuses::ButtonAddClick()
{
  try {
    ResetErrors();
    ResetEditFocuses();
    // Without a project type a row would belong to none.
    if (!Broker() || !IsChangeAllowed()) return;
    TTypeProjectBonus bonus;
    FSelectedBonusId = -1;
    bonus.SetTypeProjectId(FTypeProject->Id());
    StartTypeProjectBonusAdd(Broker(), FStatusBonusAdd, &bonus);
    SetWaitState(WaitAdd);
  } catch (...) {
    LogCurrentException(LogPrefix("ButtonAddClick"));
  }
  ApplyWaitState();
}

void TViewTypeProjectBonuses::BonusAddDone()
{
  TTypeProjectBonusStatus* status = FStatusBonusAdd.get();
  if (!IsDone(*status)) return;
  SetWaitState(WaitNone);
  bool isAdded = false;
  {
    TDataLock lock(status);
    const TIdleOnExit idle{status, bool(lock)};
    if (!lock || status->State() == TDataState::Failed) {
      MakeError(lock ? StatusErrorCode(*status, QStringLiteral("add")) : QStringLiteral("#connection"));
    } else if (FBonuses->Add(status->Entity()) == 0) {
      GridData->BeginUpdate();
      GridRowAdd(*FBonuses->GetItem(FBonuses->Count() - 1));
      GridData->EndUpdate();
      isAdded = true;
    }
  }
  ApplyWaitState();
  if (!isAdded) return;
  // The new row's "От" editor opens; leaving it sends the row.
  const int row = GridData->RowCount() - 1;
  GridData->SelectCell(0, row);
  GridData->setFocus();
  GridData->edit(GridData->GridModel()->index(row - GridData->FixedRows(), 0));
}

void TViewTypeProjectBonuses::GridButtonDeleteClick(int ACol, int ARow)
{
  try {
    if (ACol != DeleteColumn || !IsChangeAllowed() || !Broker()) return;
    const int index = ARow - 1;
    if (index < 0 || index >= int(FGridRows.size())) return;
    ResetErrors();
    ResetEditFocuses();
    const qint64 id = TextToInt64(FGridRows[std::size_t(index)].ButtonDeleteTag);
    if (id < 0 || FBonuses->IndexOfById(id) < 0) {
      FSelectedBonusId = -1;
      return;
    }
    FSelectedBonusId = id;
    QString title = Translate(QStringLiteral("warning"));
    if (title.isEmpty()) title = QStringLiteral("Внимание");
    ShowShadow();
    int answer = mrNo;
    try {
      const TAskProc& ask = DeleteQuestion();
      answer = ask ? ask(this, title, QStringLiteral("Вы действительно желаете удалить бонус?"))
                   : AskWithDialog(this, title, QStringLiteral("Вы действительно желаете удалить бонус?"));
    } catch (...) {
      HideShadow();
      throw;
    }
    HideShadow();
    // The id was taken before the question: the rows may have moved while it was open.
    if (answer == mrYes) {
      StartTypeProjectBonusDelete(Broker(), FStatusBonusDelete, id);
      SetWaitState(WaitDelete);
    }
  } catch (...) {
    LogCurrentException(LogPrefix("GridButtonDeleteClick"));
  }
  ApplyWaitState();
}

void TViewTypeProjectBonuses::BonusDeleteDone()
{
  TTypeProjectBonusStatus* status = FStatusBonusDelete.get();
  if (!IsDone(*status)) return;
  SetWaitState(WaitNone);
  {
    TDataLock lock(status);
    const TIdleOnExit idle{status, bool(lock)};
    if (!lock || status->State() == TDataState::Failed) {
      MakeError(lock ? StatusErrorCode(*status, QStringLiteral("delete")) : QStringLiteral("#connection"));
    } else {
      const int index = FBonuses->IndexOfById(FSelectedBonusId);
      if (index >= 0) {
        FBonuses->Delete(index);
        FMarkedCells.removeIf([this](const QPair<qint64, int>& ACell) { return ACell.first == FSelectedBonusId; });
        // The rows after it move up; the last row goes.
        GridData->BeginUpdate();
        GridRowsUpdate();
        GridData->EndUpdate();
      }
    }
  }
  ApplyWaitState();
}

// ---- settings ---------------------------------------------------------------------------------

QString TViewTypeProjectBonuses::GetConfig()
{
  try {
    // The keys in this order, each value a JSON string of a whole number.
    QString text = QStringLiteral("{\"Config\":{\"ItemsPerPage\":\"%1\"").arg(FItemsPerPage);
    for (int col = 0; col < ColumnCount; ++col)
      text += QStringLiteral(",\"%1\":\"%2\"").arg(QLatin1String(ConfigWidthKeys[col])).arg(qint64(GridData->ColumnWidths(col)));
    return text + QStringLiteral("}}");
  } catch (...) {
    LogCurrentException(LogPrefix("GetConfig"));
    return QString();
  }
}

void TViewTypeProjectBonuses::SetConfig(const QString& AValue)
{
  try {
    const QJsonDocument document = QJsonDocument::fromJson(AValue.toUtf8());
    if (document.isObject()) {
      const QJsonObject config = document.object().value(QStringLiteral("Config")).toObject();
      const int count = SafeJsonInteger(config.value(QStringLiteral("ItemsPerPage")), FItemsPerPage);
      FItemsPerPage = count < 1 ? 1 : count;
      for (int col = 0; col < ColumnCount; ++col) {
        const int width = SafeJsonInteger(config.value(QLatin1String(ConfigWidthKeys[col])), int(GridData->ColumnWidths(col)));
        GridData->SetColumnWidths(col, width < 0 ? 0 : width);
      }
    }
    ApplyItemsPerPageCaption();
  } catch (...) {
    LogCurrentException(LogPrefix("SetConfig"));
  }
}
