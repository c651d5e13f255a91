#include "views/View.TypeProjects.h"

#include "components/Component.GridHeader.h"
#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Clock.h"
#include "core/Core.Common.h"
#include "core/Core.ErrorReporting.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Logging.h"
#include "forms/Form.ClientSystems.Find.h"
#include "models/Model.Auth.h"
#include "models/Model.ClientSystem.h"
#include "models/Model.Role.h"
#include "models/Model.User.h"

#include <QtCore/QJsonObject>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace ViewTypeProjects {

constexpr qint64 FilterPauseMs = 1000;
// The header flash: 0.05 s to the flash colour and 0.05 s back.
constexpr qint64 HeaderFlashMs = 100;
// Set on a cell editor once the user typed in it.
constexpr const char* IsTypedProperty = "typed";
const QColor HeaderFlashFill(0xBC, 0xDC, 0xF4);

const char* const ButtonCaptions[TViewTypeProjects::BtnCount] = {"ПЛАН-ГРАФИК", "СМЕТА", "ОПРОСНИК", "БОНУСЫ", "ДУБЛИРОВАТЬ"};

struct TColumnInfo
{
  const char* Caption;
  int Width;
  const char* WidthKey;
  Qt::Alignment Align;
};
const TColumnInfo Columns[TViewTypeProjects::ColCount] = {
    {"Название", 300, "TitleWidth", Qt::AlignLeft},
    {"По умолчанию", 90, "IsDefaultWidth", Qt::AlignHCenter},
    {"Управление", 500, "ButtonsWidth", Qt::AlignLeft},
    {"Автор", 200, "AuthorWidth", Qt::AlignLeft},
    {"Дата создания", 100, "CreatedWidth", Qt::AlignHCenter},
    {"Дата последнего изменения", 100, "UpdatedWidth", Qt::AlignHCenter},
    {"Видимость", 70, "VisibleWidth", Qt::AlignHCenter},
    {"Удаление", 70, "DeleteWidth", Qt::AlignHCenter},
};

// The screens the linked buttons open, by wait state.
struct TSwitchStep
{
  quint16 WaitState;
  const char* Target;
};
const TSwitchStep SwitchSteps[] = {{7, "TViewTimePlanTemplates"}, {8, "TViewEstimateTemplates"}, {9, "TViewTypeProjectBonuses"}};

// Error codes and their texts.
struct TErrorText
{
  const char* Code;
  const char* Text;
};
const TErrorText ErrorTexts[] = {
    {"#add", "Не удается добавить новый тип проектов"},
    {"#delete", "Не удается удалить тип проектов"},
    {"#update", "Не удается обновить тип проектов"},
    {"#list", "Не удается загрузить список типов проектов"},
    {"#inquirer_template_add", "Не удается добавить шаблон опросника"},
    {"#inquirer_template_retrieve", "Не удается загрузить шаблон опросника"},
    {"#duplicate", "Не удается дублировать тип проектов"},
};

QString IdText(qint64 AId)
{
  return AId >= 0 ? QString::number(AId) : QString();
}

// A value made whole (nearest) and then even (down).
int WholeEven(double AValue)
{
  const int whole = int(std::lround(AValue));
  return whole - (whole % 2);
}

}  // namespace ViewTypeProjects

using namespace ViewTypeProjects;

namespace ViewTypeProjects {
// The right "type_projects" comes with the program's table of rights (Model.RoleRights).
const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewTypeProjects>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.TypeProjects.DoInitialize] exception: "));
  }
  return true;
}();
}  // namespace ViewTypeProjects

// ---- seams --------------------------------------------------------------------------------------

TViewTypeProjects::TClientSystemPicker& TViewTypeProjects::ClientSystemPicker()
{
  // The client system dialog at the client system button, the current one chosen.
  static TClientSystemPicker picker = [](TViewTypeProjects* AView, qint64 ACurrentId, const QString& ACurrentTitle, qint64& AChosenId,
                                         QString& AChosenTitle) {
    TFormClientSystemsFind form(nullptr, AView->Broker());
    form.ApplyTheme(AView->GetStyleBook(), AView->Theme(), AView->BaseFontName(), AView->BaseFontSize(), AView->Locale());
    AView->DialogMoveToButton(&form, AView->ButtonClientSystem, 2, 8.0);
    TClientSystem current;
    current.SetId(ACurrentId);
    current.SetTitle(ACurrentTitle);
    if (!form.StartModal(QStringLiteral("Выберите клиента ERP:"), nullptr, &current, false)) return false;
    const TClientSystem* chosen = form.SelectedClientSystem();
    if (!chosen) return false;
    AChosenId = chosen->Id();
    AChosenTitle = chosen->Title();
    return true;
  };
  return picker;
}

TViewTypeProjects::TQuestion& TViewTypeProjects::DeleteQuestion()
{
  static TQuestion question;
  return question;
}

// ---- life -------------------------------------------------------------------------------------

TViewTypeProjects::TViewTypeProjects(QWidget* AParent, TBroker* ABroker)
    : TViewBaseAuthRole(AParent, ABroker),
      FRoleRight(std::make_unique<TRoleRight>()),
      FStatusTypeProjectAdd(std::make_shared<TTypeProjectStatus>()),
      FStatusTypeProjectDelete(std::make_shared<TTypeProjectStatus>()),
      FStatusTypeProjectDuplicate(std::make_shared<TTypeProjectStatus>()),
      FStatusTypeProjectsRetrieve(std::make_shared<TTypeProjectsStatus>()),
      FStatusTypeProjectUpdate(std::make_shared<TTypeProjectStatus>()),
      FTypeProjects(std::make_unique<TTypeProjects>()),
      FStatusInquirerTemplateAdd(std::make_shared<TInquirerTemplateStatus>()),
      FStatusInquirerTemplateRetrieve(std::make_shared<TInquirerTemplateStatus>()),
      FSelectedInquirerTemplate(std::make_unique<TInquirerTemplate>())
{
  BuildControls();
}

TViewTypeProjects::~TViewTypeProjects()
{
  TData::WaitAndFree(FStatusTypeProjectAdd, 10);
  TData::WaitAndFree(FStatusTypeProjectDelete, 10);
  TData::WaitAndFree(FStatusTypeProjectDuplicate, 10);
  TData::WaitAndFree(FStatusTypeProjectsRetrieve, 10);
  TData::WaitAndFree(FStatusTypeProjectUpdate, 10);
  TData::WaitAndFree(FStatusInquirerTemplateAdd, 10);
  TData::WaitAndFree(FStatusInquirerTemplateRetrieve, 10);
}

QString TViewTypeProjects::LogPrefix(const char* AMethod) const
{
  return QStringLiteral("[TViewTypeProjects.") + QString::fromLatin1(AMethod) + QStringLiteral("] exception: ");
}

void TViewTypeProjects::BuildControls()
{
  auto* column = new QVBoxLayout(Container());
  column->setContentsMargins(20, 10, 20, 10);
  column->setSpacing(8);

  auto* top = new QHBoxLayout();
  LabelHeaderTitle = new QLabel(QStringLiteral("ТИПЫ ПРОЕКТОВ"), Container());
  LabelHeaderTitle->setObjectName(QStringLiteral("LabelHeaderTitle"));
  TStyleBook::SetStyleLookup(LabelHeaderTitle, QStringLiteral("labeltitlestyle"));
  LabelHeaderTitle->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 22));
  ButtonAdd = new QPushButton(QStringLiteral("+"), Container());
  ButtonAdd->setObjectName(QStringLiteral("ButtonAdd"));
  ButtonAdd->setFixedSize(30, 30);
  auto* layoutBookmark = new QWidget(Container());
  layoutBookmark->setObjectName(QStringLiteral("LayoutBookmark"));
  auto* bookmarkRow = new QHBoxLayout(layoutBookmark);
  bookmarkRow->setContentsMargins(0, 0, 0, 0);
  SpeedButtonBookmark = new QToolButton(layoutBookmark);
  SpeedButtonBookmark->setObjectName(QStringLiteral("SpeedButtonBookmark"));
  SpeedButtonBookmark->setCheckable(true);
  TStyleBook::SetStyleLookup(SpeedButtonBookmark, QStringLiteral("bookmarkbuttonstyle"));
  bookmarkRow->addWidget(SpeedButtonBookmark);
  LayoutClientSystem = new QWidget(Container());
  LayoutClientSystem->setObjectName(QStringLiteral("LayoutClientSystem"));
  auto* clientRow = new QHBoxLayout(LayoutClientSystem);
  clientRow->setContentsMargins(0, 0, 0, 0);
  clientRow->setSpacing(0);
  LabelClientSystemTitle = new QLabel(QStringLiteral("Клиент ERP"), LayoutClientSystem);
  LabelClientSystemTitle->setObjectName(QStringLiteral("LabelClientSystemTitle"));
  LabelClientSystemTitle->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
  LabelClientSystemTitle->setContentsMargins(0, 0, 8, 0);
  EditClientSystem = new QLineEdit(LayoutClientSystem);
  EditClientSystem->setObjectName(QStringLiteral("EditClientSystem"));
  EditClientSystem->setReadOnly(true);
  ButtonClientSystem = new QToolButton(EditClientSystem);
  ButtonClientSystem->setObjectName(QStringLiteral("ButtonClientSystem"));
  clientRow->addWidget(LabelClientSystemTitle);
  clientRow->addWidget(EditClientSystem);
  LayoutClientSystem->hide();
  top->addWidget(LabelHeaderTitle);
  top->addWidget(ButtonAdd);
  top->addWidget(layoutBookmark);
  top->addStretch(1);
  top->addWidget(LayoutClientSystem);
  column->addLayout(top);

  GridData = new TTMSFMXGrid(Container());
  GridData->setObjectName(QStringLiteral("GridData"));
  GridData->viewport()->installEventFilter(this);
  column->addWidget(GridData, 1);

  // The title header: caption, sort mark (top right) and the filter edit.
  RectangleGridHeaderTitle = new TGridHeaderPanel();
  RectangleGridHeaderTitle->setObjectName(QStringLiteral("RectangleGridHeaderTitle"));
  RectangleGridHeaderTitle->setCursor(Qt::PointingHandCursor);
  RectangleGridHeaderTitle->setAutoFillBackground(true);
  RectangleGridHeaderTitle->installEventFilter(this);
  LabelGridHeaderTitle = new QLabel(QStringLiteral("Название"), RectangleGridHeaderTitle);
  LabelGridHeaderTitle->setObjectName(QStringLiteral("LabelGridHeaderTitle"));
  LabelGridHeaderTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
  TGridHeaderPanel::SetStackAlign(LabelGridHeaderTitle, TGridHeaderPanel::StackTop);
  ImageGridHeaderTitleSort = new TImage(RectangleGridHeaderTitle);
  ImageGridHeaderTitleSort->setObjectName(QStringLiteral("ImageGridHeaderTitleSort"));
  ImageGridHeaderTitleSort->setFixedSize(14, 14);
  ImageGridHeaderTitleSort->SetOpacity(0.6);
  ImageGridHeaderTitleSort->setAttribute(Qt::WA_TransparentForMouseEvents);
  TGridHeaderPanel::SetStackAlign(ImageGridHeaderTitleSort, TGridHeaderPanel::StackTopRight);
  EditGridHeaderTitleFilter = new QLineEdit(RectangleGridHeaderTitle);
  EditGridHeaderTitleFilter->setObjectName(QStringLiteral("EditGridHeaderTitleFilter"));
  TGridHeaderPanel::SetStackAlign(EditGridHeaderTitleFilter, TGridHeaderPanel::StackBottom);
  // Typing only: programmatic sets of the text go through SetEditText and send nothing.
  connect(EditGridHeaderTitleFilter, &QLineEdit::textEdited, this, [this] { GridEditFilterTyping(); });
  AnimationGridHeaderTitleColor = new QObject(this);
  AnimationGridHeaderTitleColor->setObjectName(QStringLiteral("AnimationGridHeaderTitleColor"));
  TStyleBook::SetTag(AnimationGridHeaderTitleColor, 1);

  LayoutPages = new QWidget(Container());
  LayoutPages->setObjectName(QStringLiteral("LayoutPages"));
  auto* pages = new QHBoxLayout(LayoutPages);
  pages->setContentsMargins(0, 0, 0, 0);
  ButtonItemsPerPage = new QPushButton(LayoutPages);
  ButtonItemsPerPage->setObjectName(QStringLiteral("ButtonItemsPerPage"));
  TStyleBook::SetStyleLookup(ButtonItemsPerPage, QStringLiteral("buttonstyle"));
  const auto makePageButton = [&](QPushButton*& AButton, const char* AName, const char* ACaption) {
    AButton = new QPushButton(QString::fromUtf8(ACaption), LayoutPages);
    AButton->setObjectName(QString::fromLatin1(AName));
    AButton->setFixedWidth(36);
  };
  makePageButton(ButtonFirstPage, "ButtonFirstPage", "|<");
  makePageButton(ButtonPrevPage, "ButtonPrevPage", "<");
  makePageButton(ButtonNextPage, "ButtonNextPage", ">");
  makePageButton(ButtonLastPage, "ButtonLastPage", ">|");
  auto* rectangleCurrentPage = new QWidget(LayoutPages);
  rectangleCurrentPage->setObjectName(QStringLiteral("RectangleCurrentPage"));
  auto* currentRow = new QHBoxLayout(rectangleCurrentPage);
  currentRow->setContentsMargins(8, 0, 8, 0);
  LabelCurrentPage = new QLabel(rectangleCurrentPage);
  LabelCurrentPage->setObjectName(QStringLiteral("LabelCurrentPage"));
  currentRow->addWidget(LabelCurrentPage);
  pages->addWidget(ButtonItemsPerPage);
  pages->addStretch(1);
  pages->addWidget(ButtonFirstPage);
  pages->addWidget(ButtonPrevPage);
  pages->addWidget(rectangleCurrentPage);
  pages->addWidget(ButtonNextPage);
  pages->addWidget(ButtonLastPage);
  column->addWidget(LayoutPages);
  PopupMenuItemsPerPage = new QMenu(this);
  PopupMenuItemsPerPage->setObjectName(QStringLiteral("PopupMenuItemsPerPage"));
  for (int count : {10, 25, 50, 100}) {
    QAction* item = PopupMenuItemsPerPage->addAction(QString::number(count));
    item->setObjectName(QStringLiteral("MenuItemItemsPerPage%1").arg(count));
    connect(item, &QAction::triggered, this, [this, count] { ApplyItemsPerPage(count); });
  }

  connect(ButtonAdd, &QPushButton::clicked, this, [this] { ButtonAddClick(); });
  connect(ButtonClientSystem, &QToolButton::clicked, this, [this] { ButtonClientSystemClick(); });
  connect(ButtonItemsPerPage, &QPushButton::clicked, this, [this] {
    RunHandler(LogPrefix("ButtonItemsPerPageClick"), [this] { PopupMenuItemsPerPage->popup(QCursor::pos()); });
  });
  connect(ButtonFirstPage, &QPushButton::clicked, this, [this] { ButtonFirstPageClick(); });
  connect(ButtonPrevPage, &QPushButton::clicked, this, [this] { ButtonPrevPageClick(); });
  connect(ButtonNextPage, &QPushButton::clicked, this, [this] { ButtonNextPageClick(); });
  connect(ButtonLastPage, &QPushButton::clicked, this, [this] { ButtonLastPageClick(); });
  connect(SpeedButtonBookmark, &QToolButton::toggled, this, [this] { BookmarkChanged(); });
}

void TViewTypeProjects::InitializeGrid()
{
  GridData->BeginUpdate();
  GridData->SetFixedRows(1);
  GridData->SetFrozenColumns(0);
  GridData->SetColumnCount(ColCount);
  GridData->SetRowCount(1);
  GridData->SetDefaultRowHeight(30);
  GridData->SetHeaderHeight(63);
  for (int col = 0; col < ColCount; ++col) {
    GridData->SetColumnWidths(col, Columns[col].Width);
    GridData->SetColumnAlignment(col, Columns[col].Align | Qt::AlignVCenter);
    if (col != ColTitle) GridData->SetHeaderText(col, QString::fromUtf8(Columns[col].Caption));
  }
  GridData->SetHeaderControl(ColTitle, RectangleGridHeaderTitle);
  GridData->EndUpdate();

  GridData->OnGetCellLayout = [this](int ACol, int ARow, TGridCellLayout& ALayout, int AState) {
    ALayout.BorderColor = QColor::fromRgba(ThemeColor(QStringLiteral("grid_cell_border")));
    if (ARow <= 0) return;
    ALayout.TextAlign = Columns[ACol].Align | Qt::AlignVCenter;
    const bool isMarked = AState & (gcsFocused | gcsSelected);
    ALayout.FontColor = QColor::fromRgba(ThemeColor(isMarked ? QStringLiteral("grid_selected_cell_font") : QStringLiteral("grid_cell_font")));
  };
  GridData->OnGetCellProperties = [](int ACol, int, TGridCellProperties& AProperties) {
    AProperties.ControlSize = ACol == ColDelete ? QSize(18, 18) : QSize(22, 22);
  };
  GridData->OnGetCellReadOnly = [this](int ACol, int ARow, bool& AIsReadOnly) {
    AIsReadOnly = !(ACol == ColTitle && ARow >= 1 && ButtonAdd->isEnabled() && IsEditable());
  };
  // The line edit forgets its modified flag when Return ends the edit, before the grid takes the
  // text over: the editor remembers a typed key itself.
  GridData->OnCellEditorCreated = [](int, int, QWidget* AEditor) {
    if (auto* edit = qobject_cast<QLineEdit*>(AEditor))
      connect(edit, &QLineEdit::textEdited, edit, [edit] { edit->setProperty(IsTypedProperty, true); });
  };
  GridData->OnCellEditDone = [this](int ACol, int ARow, QWidget* AEditor) {
    auto* edit = qobject_cast<QLineEdit*>(AEditor);
    // Leaving an editor the user did not type in sends nothing.
    if (ACol == ColTitle && edit && edit->property(IsTypedProperty).toBool()) GridTitleEdited(ARow, edit->text());
  };
  GridData->OnCellCheckBoxClick = [this](int ACol, int ARow) { GridCheckBoxChange(ACol, ARow); };
  GridData->OnCellButtonClick = [this](int ACol, int ARow) {
    if (ACol == ColDelete && ARow >= 1 && ARow - 1 < int(FGridRows.size())) GridButtonDeleteClick(IdText(FGridRows[std::size_t(ARow - 1)].Id));
  };
  GridData->OnCellClick = [this](int ACol, int ARow) {
    if (ACol != ColButtons || ARow < 1 || ARow - 1 >= int(FGridRows.size())) return;
    const QRect cell = GridData->CellRect(ACol, ARow);
    for (int b = 0; b < BtnCount; ++b) {
      if (!RowButtonRectIn(cell, TRowButton(b)).contains(FLastRelease)) continue;
      const TGridRow& row = FGridRows[std::size_t(ARow - 1)];
      if (row.IsEnabled[std::size_t(b)] && FIsClicksEnabled) GridButtonClick(TRowButton(b), IdText(row.Id));
      return;
    }
  };
  GridData->OnCellAfterDraw = [this](QPainter* APainter, const QRect& ARect, int ACol, int ARow) {
    if (ACol == ColButtons && ARow >= 1) PaintRowButtons(APainter, ARect, ARow);
  };
}

void TViewTypeProjects::InitializeHelp()
{
  HelpRef().clear();
}

void TViewTypeProjects::InitializeView()
{
  TViewBaseAuthRole::InitializeView();
  FItemsPerPage = 50;
  FSelectedClientSystemId = -1;
  FSelectedTypeProjectId = -1;
  ApplyButtonAddStyle(ButtonAdd, false);
  // A click anywhere on the edit opens the picker.
  ApplyEditButtonStyle(EditClientSystem, ButtonClientSystem, false, false);
  ApplyDropDownEditButtonStyle(ButtonClientSystem, false);
  InitializeGrid();
  ApplyEditStyle(EditGridHeaderTitleFilter, false, false);
  SetImageFromResource(ImageGridHeaderTitleSort, QStringLiteral("res_sort_asc_black_48x48"), QString());
  ImageGridHeaderTitleSort->show();
  SetItemsPerPageText();
  for (QPushButton* button : {ButtonFirstPage, ButtonPrevPage, ButtonNextPage, ButtonLastPage}) ApplyButtonStyle(button, button->text(), false);
  LayoutPages->hide();
  ApplyDefaultValues();
}

void TViewTypeProjects::ApplyScreenOptions()
{
  TViewBaseAuthRole::ApplyScreenOptions();
  try {
    Container()->SetFillColor(QColor::fromRgba(ThemeColor(QStringLiteral("area"))));
    const bool isDark = TStyleBook::IsDark(Theme());
    GridData->BeginUpdate();
    TGridColors colors = GridData->Colors();
    ApplyThemeGridColors(colors);
    GridData->SetColors(colors);
    GridData->setFont(TStyleBook::MakeFont(BaseFontName(), BaseFontSize()));
    GridData->setStyleSheet(QStringLiteral("TGridView { background: %1; border: none; }").arg(colors.Background.name()));
    FitButtonsColumn();
    GridData->EndUpdate();
    FillTitleHeader(colors.HeaderFill);
    const QString font = colors.HeaderFont.name();
    LabelGridHeaderTitle->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(font));
    LabelHeaderTitle->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colors.Font.name()));
    LabelClientSystemTitle->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colors.Font.name()));
    const QString& sheet = GridStyleSheet(isDark);
    if (LayoutPages->styleSheet() != sheet) LayoutPages->setStyleSheet(sheet);
  } catch (...) {
    LogCurrentException(LogPrefix("ApplyScreenOptions"));
  }
}

void TViewTypeProjects::ApplyDefaultValues()
{
  TViewBaseAuthRole::ApplyDefaultValues();
  ClearEditText(EditGridHeaderTitleFilter);
  FLastFilterChanged = 0;
  GridClear();
  FTypeProjects->Clear();
}

// ---- properties --------------------------------------------------------------------------------

QString TViewTypeProjects::FilterTitle() const
{
  return EditGridHeaderTitleFilter->text();
}

void TViewTypeProjects::SetFilterTitle(const QString& AValue)
{
  const QSignalBlocker blocker(EditGridHeaderTitleFilter);
  EditGridHeaderTitleFilter->setText(AValue);
}

const TTypeProject* TViewTypeProjects::SelectedTypeProject() const
{
  if (FSelectedTypeProjectId < 0) return nullptr;
  const int index = FTypeProjects->IndexOfById(FSelectedTypeProjectId);
  return index >= 0 ? FTypeProjects->GetItem(index) : nullptr;
}

const TInquirerTemplate* TViewTypeProjects::SelectedInquirerTemplate() const
{
  return SelectedTypeProject() ? FSelectedInquirerTemplate.get() : nullptr;
}

qint64 TViewTypeProjects::CurrentClientSystemId() const
{
  TBroker* broker = Broker();
  if (!broker) return -1;
  if (!LayoutClientSystem->isHidden()) return FSelectedClientSystemId;
  TAuth* auth = broker->Auth();
  TDataLock lock(auth);
  return lock && auth->User() ? auth->User()->ClientSystemId() : -1;
}

bool TViewTypeProjects::IsEditable() const
{
  return FRoleRight->IsEditable();
}

bool TViewTypeProjects::IsBusy() const
{
  const auto isRunning = [](const TBrokerTaskStatusBase* AStatus) {
    if (!AStatus) return false;
    const TDataState state = AStatus->State();
    return state == TDataState::Waiting;
  };
  const std::array<const TBrokerTaskStatusBase*, 8> statuses = {
      FStatusTypeProjectAdd.get(),          FStatusTypeProjectDelete.get(),  FStatusTypeProjectDuplicate.get(),
      FStatusTypeProjectsRetrieve.get(),    FStatusTypeProjectUpdate.get(),  FStatusInquirerTemplateAdd.get(),
      FStatusInquirerTemplateRetrieve.get(), StatusClientSystemsRetrieve().get()};
  for (const TBrokerTaskStatusBase* status : statuses)
    if (isRunning(status)) return true;
  // A finished result not taken over yet counts too.
  for (const TBrokerTaskStatusBase* status : {static_cast<const TBrokerTaskStatusBase*>(FStatusTypeProjectsRetrieve.get()),
                                              static_cast<const TBrokerTaskStatusBase*>(FStatusTypeProjectUpdate.get())}) {
    const TDataState state = status->State();
    if (state == TDataState::Success || state == TDataState::Failed) return true;
  }
  return false;
}

bool TViewTypeProjects::IsCheckBoxSendable(int ACol) const
{
  if (!IsEditable() || !FIsClicksEnabled) return false;
  // The default flag is sent only with the admin level of the right.
  return ACol == ColVisible || (ACol == ColIsDefault && FRoleRight->IsAdmin());
}

int TViewTypeProjects::IndexOfId(const QString& AIdText) const
{
  bool isNumber = false;
  const qint64 id = AIdText.toLongLong(&isNumber);
  if (!isNumber || id < 0) return -5;
  return FTypeProjects->IndexOfById(id);
}

// ---- overrides ---------------------------------------------------------------------------------

QJsonObject TViewTypeProjects::GetJsonConfig()
{
  QJsonObject root;
  try {
    QJsonObject config;
    config.insert(QStringLiteral("ItemsPerPage"), QString::number(FItemsPerPage));
    for (int col = 0; col < ColCount; ++col)
      config.insert(QString::fromLatin1(Columns[col].WidthKey), QString::number(qint64(GridData->ColumnWidths(col))));
    root.insert(QStringLiteral("Config"), config);
  } catch (...) {
    LogCurrentException(LogPrefix("GetConfig"));
  }
  return root;
}

void TViewTypeProjects::SetJsonConfig(const QJsonObject* AValue)
{
  try {
    if (AValue && AValue->value(QStringLiteral("Config")).isObject()) {
      const QJsonObject config = AValue->value(QStringLiteral("Config")).toObject();
      FItemsPerPage = std::max(1, SafeJsonInteger(config.value(QStringLiteral("ItemsPerPage")), FItemsPerPage));
      for (int col = 0; col < ColCount; ++col) {
        const int width = SafeJsonInteger(config.value(QString::fromLatin1(Columns[col].WidthKey)), int(GridData->ColumnWidths(col)));
        GridData->SetColumnWidths(col, std::max(0, width));
      }
      FitButtonsColumn();
    }
    SetItemsPerPageText();
  } catch (...) {
    LogCurrentException(LogPrefix("SetConfig"));
  }
}

bool TViewTypeProjects::GetIsBackAvaliable()
{
  return PrevView() && PrevView()->ClassName() == QLatin1String("TViewProject");
}

bool TViewTypeProjects::GetIsBookmarked()
{
  return SpeedButtonBookmark->isChecked();
}

void TViewTypeProjects::SetIsBookmarked(bool AValue)
{
  const QSignalBlocker blocker(SpeedButtonBookmark);
  SpeedButtonBookmark->setChecked(AValue);
}

QString TViewTypeProjects::GetBookmarkTitle()
{
  return LabelHeaderTitle->text();
}

void TViewTypeProjects::BeforeSwitchToView()
{
  TViewBaseAuthRole::BeforeSwitchToView();
  ResetErrors();
  if (IsViewHelp(PrevView())) return;
  ButtonAdd->hide();
  LayoutClientSystem->hide();
  GridClear();
  FTypeProjects->Clear();
  if (!Broker()) return;
  StartAuthRoleRetrieve(1);
}

void TViewTypeProjects::AfterSwitchToView()
{
  TViewBaseAuthRole::AfterSwitchToView();
  if (!IsViewHelp(PrevView()) && GridData->RowCount() >= 2) GridData->SelectCell(0, 1);
}

void TViewTypeProjects::DisableClicks()
{
  TViewBaseAuthRole::DisableClicks();
  FIsClicksEnabled = false;
  ButtonAdd->setEnabled(false);
  ButtonClientSystem->setEnabled(false);
  RectangleGridHeaderTitle->setCursor(Qt::ArrowCursor);
  EditGridHeaderTitleFilter->setEnabled(false);
  for (int i = 0; i < int(FGridRows.size()); ++i) ApplyRowEnabling(i);
  for (QPushButton* button : {ButtonItemsPerPage, ButtonFirstPage, ButtonPrevPage, ButtonNextPage, ButtonLastPage}) button->setEnabled(false);
}

void TViewTypeProjects::EnableClicks()
{
  TViewBaseAuthRole::EnableClicks();
  FIsClicksEnabled = true;
  ButtonAdd->setEnabled(IsEditable());
  ButtonClientSystem->setEnabled(true);
  RectangleGridHeaderTitle->setCursor(Qt::PointingHandCursor);
  EditGridHeaderTitleFilter->setEnabled(true);
  for (int i = 0; i < int(FGridRows.size()); ++i) ApplyRowEnabling(i);
  ButtonItemsPerPage->setEnabled(true);
  ButtonFirstPage->setEnabled(FTypeProjects->IsSwitchToPrevPageAvailable());
  ButtonPrevPage->setEnabled(FTypeProjects->IsSwitchToPrevPageAvailable());
  ButtonNextPage->setEnabled(FTypeProjects->IsSwitchToNextPageAvailable());
  ButtonLastPage->setEnabled(FTypeProjects->IsSwitchToNextPageAvailable());
}

void TViewTypeProjects::ResetEditFocuses()
{
  TViewBaseAuthRole::ResetEditFocuses();
  EditClientSystem->clearFocus();
  EditGridHeaderTitleFilter->clearFocus();
  // The cell editor, when one is open.
  if (auto* editor = GridData->viewport()->findChild<QLineEdit*>()) editor->clearFocus();
  GridData->clearFocus();
}

void TViewTypeProjects::MakeError(const QString& AErrorCodes)
{
  TViewBaseAuthRole::MakeError(AErrorCodes);
  try {
    QString message;
    if (ContainsText(AErrorCodes, QStringLiteral("#server")) || ContainsText(AErrorCodes, QStringLiteral("#connection"))) {
      message = TLocaleManager::GetLocaleValue(QStringLiteral("1"), QStringLiteral("Отсутствует соединение с Интернет."));
    } else {
      for (const TErrorText& entry : ErrorTexts) {
        QString detail;
        if (TryGetErrorCode(AErrorCodes, QString::fromLatin1(entry.Code), detail))
          MakeErrorMessage(message, QString::fromUtf8(entry.Text), detail);
      }
    }
    if (!message.isEmpty()) StartPopupMessage(message, QString::fromLatin1(metaObject()->className()), TPopupMessageType::Error);
  } catch (...) {
    LogCurrentException(LogPrefix("MakeError"));
  }
  HideWait();
  EnableClicks();
}

bool TViewTypeProjects::eventFilter(QObject* AWatched, QEvent* AEvent)
{
  // Events come in while the controls are still being built.
  if (!GridData || !RectangleGridHeaderTitle || !ButtonClientSystem) return TViewBaseAuthRole::eventFilter(AWatched, AEvent);
  if (AWatched == GridData->viewport() && AEvent->type() == QEvent::MouseButtonRelease)
    FLastRelease = static_cast<QMouseEvent*>(AEvent)->position().toPoint();
  else if (AWatched == RectangleGridHeaderTitle && AEvent->type() == QEvent::MouseButtonRelease) {
    if (FIsClicksEnabled && static_cast<QMouseEvent*>(AEvent)->button() == Qt::LeftButton) GridColumnClick();
  }
  return TViewBaseAuthRole::eventFilter(AWatched, AEvent);
}

// ---- the tick ----------------------------------------------------------------------------------

void TViewTypeProjects::ScreenTasks(RViewBase& ANewView)
{
  try {
    TViewBaseAuthRole::ScreenTasks(ANewView);
  } catch (...) {
    LogCurrentException(LogPrefix("ScreenTasks.1"));
  }
  if (!Broker()) return;
  try {
    CheckHeaderFlash();
    switch (GetWaitState()) {
      case 0:
        CheckFilterTyping();
        break;
      case 1:
        WaitAuthRoleRetrieve([this](TViewBaseAuthRole*, bool AIsSuccess) { AuthRoleRetrieveDone(AIsSuccess); });
        break;
      case 2:
        ClientSystemsRetrieveDone();
        break;
      case 3:
        TypeProjectAddDone(FStatusTypeProjectAdd, QStringLiteral("#add"));
        break;
      case 4:
        TypeProjectDeleteDone();
        break;
      case 5:
        InquirerTemplateDone(FStatusInquirerTemplateAdd, QStringLiteral("#inquirer_template_add"), ANewView);
        break;
      case 6:
        InquirerTemplateDone(FStatusInquirerTemplateRetrieve, QStringLiteral("#inquirer_template_retrieve"), ANewView);
        break;
      case 10:
        TypeProjectAddDone(FStatusTypeProjectDuplicate, QStringLiteral("#duplicate"));
        break;
      default:
        for (const TSwitchStep& step : SwitchSteps) {
          if (step.WaitState != GetWaitState()) continue;
          SetWaitState(0);
          ApplyWaitState();
          // Until the target's unit is in the program the button goes nowhere.
          if (RViewBase target = TViewFactory::GetClass(QString::fromLatin1(step.Target))) ANewView = target;
        }
        break;
    }
  } catch (...) {
    LogCurrentException(LogPrefix("ScreenTasks.2"));
  }
}

void TViewTypeProjects::AuthRoleRetrieveDone(bool AIsSuccess)
{
  FRoleRight->Clear();
  if (!AIsSuccess) HideWait();
  if (AIsSuccess && AuthRole() && AuthRole()->Rights()) {
    TDataLock lock(AuthRole());
    if (const TRoleRight* right = AuthRole()->Rights()->GetItem(QStringLiteral("type_projects"))) FRoleRight->Assign(right);
  }
  RoleRightsChanged();
  ButtonAdd->setVisible(IsEditable());
  ButtonAdd->setEnabled(IsEditable() && FIsClicksEnabled);
  for (int i = 0; i < int(FGridRows.size()); ++i) ApplyRowEnabling(i);
  bool isUserAdmin = false;
  if (TBroker* broker = Broker()) {
    TAuth* auth = broker->Auth();
    TDataLock lock(auth);
    isUserAdmin = lock && auth->User() && auth->User()->IsAdmin();
  }
  if (FRoleRight->IsAdmin() && isUserAdmin)
    StartClientSystemsRetrieve(2);
  else
    StartTypeProjectsRetrieve(1);
}

void TViewTypeProjects::ClientSystemsRetrieveDone()
{
  TBrokerTaskStatus<TClientSystems>* status = StatusClientSystemsRetrieve().get();
  const TDataState state = status->State();
  if (state != TDataState::Success && state != TDataState::Failed) return;
  SetWaitState(0);
  bool isSuccess = false;
  {
    TDataLock lock(status);
    if (!lock || status->State() == TDataState::Failed) {
      MakeError(QStringLiteral("#connection"));
    } else {
      isSuccess = true;
      TClientSystems* list = status->Entity();
      if (list->Count() == 0) {
        FSelectedClientSystemId = -1;
        ClearEditText(EditClientSystem);
      } else {
        qint64 userSystem = -1;
        {
          TAuth* auth = Broker()->Auth();
          TDataLock authLock(auth);
          if (authLock && auth->User()) userSystem = auth->User()->ClientSystemId();
        }
        int index = list->IndexOfById(userSystem);
        if (index < 0) index = 0;
        FSelectedClientSystemId = list->GetItem(index)->Id();
        SetEditTextNoTag(EditClientSystem, list->GetItem(index)->Title(), true);
      }
      FitClientSystemWidth();
      LayoutClientSystem->show();
    }
    if (lock) status->SetState(TDataState::Idle);
  }
  if (isSuccess) StartTypeProjectsRetrieve(1);
  ApplyWaitState();
}

void TViewTypeProjects::FitClientSystemWidth()
{
  const QFontMetricsF metrics(EditClientSystem->font());
  double width = metrics.horizontalAdvance(QStringLiteral("WWWWWW"));
  TClientSystems* list = StatusClientSystemsRetrieve()->Entity();
  for (int i = 0; i < list->Count(); ++i) {
    const TClientSystem* item = list->GetItem(i);
    if (item->Visible()) width = std::max(width, metrics.horizontalAdvance(item->Title() + QStringLiteral("WW")));
  }
  const int editWidth = WholeEven(width + ButtonClientSystem->sizeHint().width());
  EditClientSystem->setFixedWidth(editWidth);
  // The row takes the label's and the edit's own widths: a sum of measured texts falls short of
  // the label's frame and would clip the edit.
  ButtonClientSystem->setGeometry(editWidth - ButtonClientSystem->sizeHint().width() - 2, 0, ButtonClientSystem->sizeHint().width(),
                                  EditClientSystem->height());
}

void TViewTypeProjects::CheckFilterTyping()
{
  if (FLastFilterChanged <= 0) {
    TypeProjectsRetrieveDone();
    TypeProjectUpdateDone();
  } else if (TClock::ElapsedMs() - FLastFilterChanged > FilterPauseMs) {
    StartTypeProjectsRetrieve(1);
  }
}

void TViewTypeProjects::FillTitleHeader(const QColor& AColor)
{
  // A style sheet, not the palette: the window's style sheet would paint over a palette colour.
  RectangleGridHeaderTitle->setStyleSheet(QStringLiteral("TGridHeaderPanel { background: %1; }").arg(AColor.name()));
}

void TViewTypeProjects::CheckHeaderFlash()
{
  if (FHeaderFlashStarted <= 0 || TClock::ElapsedMs() - FHeaderFlashStarted < HeaderFlashMs) return;
  FHeaderFlashStarted = 0;
  FillTitleHeader(GridData->Colors().HeaderFill);
  // The end of the flash: the sort toggles and page 1 comes again.
  UpdateSortImage(true, ImageGridHeaderTitleSort, AnimationGridHeaderTitleColor);
  StartTypeProjectsRetrieve(1);
}

// ---- the list ----------------------------------------------------------------------------------

void TViewTypeProjects::StartTypeProjectsRetrieve(int APage)
{
  try {
    FLastFilterChanged = 0;
    TFilterTypeProjects filter;
    filter.SetPage(APage > 0 ? APage : 1);
    filter.SetCount(FItemsPerPage);
    filter.SetClientSystemId(CurrentClientSystemId());
    filter.SetTitle(TrimText(EditGridHeaderTitleFilter->text()));
    filter.SetVisible(false);
    filter.SetIsSortByTitle(!ImageGridHeaderTitleSort->isHidden());
    filter.SetIsSortAsc(filter.IsSortByTitle() ? TStyleBook::Tag(AnimationGridHeaderTitleColor) > 0 : true);
    ::StartTypeProjectsRetrieve(Broker(), FStatusTypeProjectsRetrieve, &filter);
  } catch (...) {
    LogCurrentException(LogPrefix("StartTypeProjectsRetrieve"));
  }
}

void TViewTypeProjects::TypeProjectsRetrieveDone()
{
  TTypeProjectsStatus* status = FStatusTypeProjectsRetrieve.get();
  const TDataState state = status->State();
  if (state != TDataState::Success && state != TDataState::Failed) return;
  const bool hadFocus = EditGridHeaderTitleFilter->hasFocus();
  const int caret = EditGridHeaderTitleFilter->cursorPosition();
  const int selectionStart = EditGridHeaderTitleFilter->selectionStart();
  const int selectionLength = EditGridHeaderTitleFilter->selectedText().size();
  if (hadFocus) EditGridHeaderTitleFilter->clearFocus();
  {
    TDataLock lock(status);
    if (!lock) return;
    if (status->State() == TDataState::Failed) {
      MakeError(status->RemoteState() == TRemoteDataState::Success ? QStringLiteral("#list[") + status->RemoteError() + QStringLiteral("]")
                                                                   : QStringLiteral("#connection"));
      GridClear();
      FTypeProjects->Clear();
      LayoutPages->hide();
    } else {
      FTypeProjects->Assign(status->Entity());
      FTypeProjects->SetState(TDataState::Idle);
      GridRowsUpdate();
      UpdatePages();
    }
    status->SetState(TDataState::Idle);
  }
  if (hadFocus) {
    EditGridHeaderTitleFilter->setFocus();
    if (selectionLength > 0) EditGridHeaderTitleFilter->setSelection(selectionStart, selectionLength);
    else EditGridHeaderTitleFilter->setCursorPosition(caret);
  }
  ApplyWaitState();
}

void TViewTypeProjects::ReportFailure(TBrokerTaskStatusBase* AStatus, const QString& ACode)
{
  MakeError(AStatus->RemoteState() == TRemoteDataState::Success ? ACode + QStringLiteral("[") + AStatus->RemoteError() + QStringLiteral("]")
                                                                 : QStringLiteral("#connection"));
}

void TViewTypeProjects::TypeProjectUpdateDone()
{
  TTypeProjectStatus* status = FStatusTypeProjectUpdate.get();
  const TDataState state = status->State();
  if (state != TDataState::Success && state != TDataState::Failed) return;
  TDataLock lock(status);
  if (!lock) return;
  // A failed update leaves the value entered on screen; the next retrieve shows the stored one.
  if (status->State() == TDataState::Failed) ReportFailure(status, QStringLiteral("#update"));
  status->SetState(TDataState::Idle);
}

bool TViewTypeProjects::TakeStepResult(TBrokerTaskStatusBase* AStatus, const QString& ACode, const std::function<void()>& ASuccess)
{
  const TDataState state = AStatus->State();
  if (state != TDataState::Success && state != TDataState::Failed) return false;
  SetWaitState(0);
  {
    TDataLock lock(AStatus);
    if (!lock) MakeError(QStringLiteral("#connection"));
    else if (AStatus->State() == TDataState::Failed) ReportFailure(AStatus, ACode);
    else ASuccess();
    if (lock) AStatus->SetState(TDataState::Idle);
  }
  ApplyWaitState();
  return true;
}

void TViewTypeProjects::TypeProjectAddDone(const TTypeProjectStatusPtr& AStatus, const QString& ACode)
{
  bool isAdded = false;
  TakeStepResult(AStatus.get(), ACode, [&] {
    if (FTypeProjects->Add(AStatus->Entity()) != 0) return;
    GridData->BeginUpdate();
    GridRowAdd(FTypeProjects->GetItem(FTypeProjects->Last()));
    GridData->EndUpdate();
    isAdded = true;
  });
  // The user names the new type at once; leaving the editor sends the title.
  if (isAdded) OpenTitleEditor(GridData->RowCount() - 1);
}

void TViewTypeProjects::OpenTitleEditor(int ARow)
{
  if (ARow < 1 || ARow >= GridData->RowCount()) return;
  GridData->SelectCell(ColTitle, ARow);
  GridData->setFocus();
  GridData->edit(GridData->GridModel()->index(ARow - 1, ColTitle));
}

void TViewTypeProjects::TypeProjectDeleteDone()
{
  TakeStepResult(FStatusTypeProjectDelete.get(), QStringLiteral("#delete"), [this] {
    const int index = FTypeProjects->IndexOfById(FSelectedTypeProjectId);
    if (index < 0) return;
    GridData->BeginUpdate();
    GridRowDelete(index);
    FTypeProjects->Delete(index);
    GridData->EndUpdate();
  });
}

void TViewTypeProjects::InquirerTemplateDone(const TInquirerTemplateStatusPtr& AStatus, const QString& ACode, RViewBase& ANewView)
{
  TakeStepResult(AStatus.get(), ACode, [&] {
    if (!SelectedTypeProject()) return;
    FSelectedInquirerTemplate->Assign(AStatus->Entity());
    FSelectedInquirerTemplate->SetState(TDataState::Idle);
    AStatus->Entity()->Clear();
    if (RViewBase target = TViewFactory::GetClass(QStringLiteral("TViewInquirerTemplate"))) ANewView = target;
  });
}

// ---- rows --------------------------------------------------------------------------------------

void TViewTypeProjects::GridClear()
{
  GridData->BeginUpdate();
  for (int i = int(FGridRows.size()) - 1; i >= 0; --i) GridRowDelete(i);
  GridData->EndUpdate();
}

void TViewTypeProjects::GridRowsUpdate()
{
  GridData->BeginUpdate();
  const int count = FTypeProjects->Count();
  for (int i = 0; i < count; ++i) {
    if (i < int(FGridRows.size())) GridRowUpdate(i, FTypeProjects->GetItem(i));
    else GridRowAdd(FTypeProjects->GetItem(i));
  }
  while (int(FGridRows.size()) > count) GridRowDelete(int(FGridRows.size()) - 1);
  GridData->EndUpdate();
}

void TViewTypeProjects::GridRowAdd(const TTypeProject* AItem)
{
  try {
    const int row = GridData->RowCount();
    GridData->SetRowCount(row + 1);
    GridData->AddCheckBox(ColIsDefault, row, false);
    GridData->AddCheckBox(ColVisible, row, false);
    GridData->AddButton(ColDelete, row, QString(), QStringLiteral("delete"));
    FGridRows.emplace_back();
    GridRowUpdate(int(FGridRows.size()) - 1, AItem);
  } catch (...) {
    LogCurrentException(LogPrefix("GridRowAdd"));
  }
}

void TViewTypeProjects::GridRowUpdate(int AIndex, const TTypeProject* AItem)
{
  try {
    if (AIndex < 0 || AIndex >= int(FGridRows.size()) || !AItem) return;
    const int row = AIndex + 1;
    const QString format = TLocaleManager::GetLocaleValue(QStringLiteral("52"), QStringLiteral("dd.mm.yyyy"));
    TGridRow& gridRow = FGridRows[std::size_t(AIndex)];
    gridRow.Id = AItem->Id();
    gridRow.IsGreen = {AItem->IsTimePlanTemplatesExists(), AItem->IsEstimateTemplatesExists(), AItem->IsInquirerTemplateExists(),
                       AItem->IsBonusesExists(), false};
    GridData->SetCells(ColTitle, row, AItem->Title());
    GridData->SetChecked(ColIsDefault, row, AItem->IsDefault());
    const auto dateText = [&](TDateTime AValue) { return std::floor(AValue.Value()) == 0.0 ? QString() : DateTimeToText(AValue, format); };
    GridData->SetCells(ColAuthor, row, AItem->Author());
    GridData->SetCells(ColCreated, row, dateText(AItem->Created()));
    GridData->SetCells(ColUpdated, row, dateText(AItem->Updated()));
    GridData->SetChecked(ColVisible, row, AItem->Visible());
    ApplyRowEnabling(AIndex);
  } catch (...) {
    LogCurrentException(QStringLiteral("[TViewTypeProjects.GridRowUpdate] index: ") + QString::number(AIndex) + QStringLiteral(", exception: "));
  }
}

void TViewTypeProjects::ApplyRowEnabling(int AIndex)
{
  const int row = AIndex + 1;
  TGridRow& gridRow = FGridRows[std::size_t(AIndex)];
  const bool isEditable = IsEditable();
  const bool isOn = FIsClicksEnabled;
  gridRow.IsEnabled[BtnTimePlanTemplates] = isOn;
  gridRow.IsEnabled[BtnEstimates] = isOn;
  gridRow.IsEnabled[BtnBonuses] = isOn;
  // Without the editable right a questionnaire can be opened but not created.
  gridRow.IsEnabled[BtnInquirer] = isOn && (isEditable || gridRow.IsGreen[BtnInquirer]);
  gridRow.IsEnabled[BtnDuplicate] = isOn && isEditable;
  GridData->SetCellControlEnabled(ColIsDefault, row, IsCheckBoxSendable(ColIsDefault));
  GridData->SetCellControlEnabled(ColVisible, row, IsCheckBoxSendable(ColVisible));
  GridData->SetCellControlVisible(ColDelete, row, isEditable);
  GridData->SetCellControlEnabled(ColDelete, row, isOn && isEditable);
  GridData->viewport()->update(GridData->CellRect(ColButtons, row));
}

void TViewTypeProjects::GridRowDelete(int AIndex)
{
  try {
    if (AIndex < 0 || AIndex >= int(FGridRows.size())) return;
    // Rows below move up: the model keeps its cells per row, so a row in the middle goes by
    // shifting the following rows' content up and dropping the last row.
    const int last = GridData->RowCount() - 1;
    for (int i = AIndex; i + 1 < int(FGridRows.size()); ++i) {
      FGridRows[std::size_t(i)] = FGridRows[std::size_t(i + 1)];
      const int row = i + 1;
      for (int col : {int(ColTitle), int(ColAuthor), int(ColCreated), int(ColUpdated)}) GridData->SetCells(col, row, GridData->Cells(col, row + 1));
      GridData->SetChecked(ColIsDefault, row, GridData->Checked(ColIsDefault, row + 1));
      GridData->SetChecked(ColVisible, row, GridData->Checked(ColVisible, row + 1));
    }
    FGridRows.pop_back();
    GridData->SetRowCount(last);
  } catch (...) {
    LogCurrentException(QStringLiteral("[TViewTypeProjects.GridRowDelete] index: ") + QString::number(AIndex) + QStringLiteral(", exception: "));
  }
}

void TViewTypeProjects::FitButtonsColumn()
{
  // The buttons take their captions' widths in the grid's font: the column is never narrower, so
  // no button is cut off whatever font the system gives.
  const int needed = RowButtonRectIn(QRect(0, 0, 0, 30), BtnDuplicate).right() + 1 + 5;
  if (GridData->ColumnWidths(ColButtons) < needed) GridData->SetColumnWidths(ColButtons, needed);
}

QRect TViewTypeProjects::RowButtonRectIn(const QRect& ACell, TRowButton AButton) const
{
  const QFontMetrics metrics(GridData->font());
  const int extra = metrics.horizontalAdvance(QStringLiteral("WW"));
  int x = ACell.left();
  for (int b = 0; b <= int(AButton); ++b) {
    x += 5;
    const int width = metrics.horizontalAdvance(QString::fromUtf8(ButtonCaptions[b])) + extra;
    if (b == int(AButton)) return QRect(x, ACell.top() + 2, width, ACell.height() - 4);
    x += width;
  }
  return QRect();
}

QRect TViewTypeProjects::RowButtonRect(int ARow, TRowButton AButton) const
{
  return RowButtonRectIn(GridData->CellRect(ColButtons, ARow), AButton);
}

void TViewTypeProjects::PaintRowButtons(QPainter* APainter, const QRect& ACell, int ARow)
{
  if (ARow - 1 >= int(FGridRows.size())) return;
  const TGridRow& row = FGridRows[std::size_t(ARow - 1)];
  const TGridColors& colors = GridData->Colors();
  const QColor green = QColor::fromRgba(ThemeColor(QStringLiteral("button_green")));
  APainter->save();
  APainter->setClipRect(ACell);
  APainter->setRenderHint(QPainter::Antialiasing, true);
  for (int b = 0; b < BtnCount; ++b) {
    const QRectF r = QRectF(RowButtonRectIn(ACell, TRowButton(b))).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool isGreen = row.IsGreen[std::size_t(b)];
    APainter->setOpacity(row.IsEnabled[std::size_t(b)] ? 1.0 : 0.45);
    APainter->setPen(QPen(isGreen ? green : colors.ControlBorder, 1));
    APainter->setBrush(isGreen ? green : colors.Background);
    APainter->drawRoundedRect(r, 4, 4);
    APainter->setPen(isGreen ? QColor(Qt::white) : colors.Font);
    APainter->drawText(r, Qt::AlignCenter | Qt::TextSingleLine, QString::fromUtf8(ButtonCaptions[b]));
  }
  APainter->restore();
}

void TViewTypeProjects::UpdatePages()
{
  LayoutPages->show();
  const int total = FTypeProjects->TotalPages();
  LabelCurrentPage->setText(total >= 1 ? QString::number(FTypeProjects->CurrentPage()) + QStringLiteral(" / ") + QString::number(total) : QString());
  const bool isPrev = FTypeProjects->IsSwitchToPrevPageAvailable() && FIsClicksEnabled;
  const bool isNext = FTypeProjects->IsSwitchToNextPageAvailable() && FIsClicksEnabled;
  ButtonFirstPage->setEnabled(isPrev);
  ButtonPrevPage->setEnabled(isPrev);
  ButtonNextPage->setEnabled(isNext);
  ButtonLastPage->setEnabled(isNext);
  LayoutPages->update();
  if (GridData->RowCount() >= 2) GridData->SelectCell(ColTitle, 1);
}

void TViewTypeProjects::SetItemsPerPageText()
{
  ButtonItemsPerPage->setText(TLocaleManager::GetLocaleValue(QStringLiteral("42"), QStringLiteral("На стр. #count"))
                                  .replace(QStringLiteral("#count"), QString::number(FItemsPerPage)));
}

// ---- handlers ----------------------------------------------------------------------------------

void TViewTypeProjects::ApplyItemsPerPage(int ACount)
{
  RunHandler(LogPrefix("ApplyItemsPerPage"), [&] {
    FItemsPerPage = std::max(1, ACount);
    SetItemsPerPageText();
    StartTypeProjectsRetrieve(1);
  });
}

void TViewTypeProjects::ButtonFirstPageClick()
{
  RunHandler(LogPrefix("ButtonFirstPageClick"), [&] {
    if (FTypeProjects->IsSwitchToPrevPageAvailable()) StartTypeProjectsRetrieve(1);
  });
}

void TViewTypeProjects::ButtonPrevPageClick()
{
  RunHandler(LogPrefix("ButtonPrevPageClick"), [&] {
    if (FTypeProjects->IsSwitchToPrevPageAvailable()) StartTypeProjectsRetrieve(FTypeProjects->CurrentPage() - 1);
  });
}

void TViewTypeProjects::ButtonNextPageClick()
{
  RunHandler(LogPrefix("ButtonNextPageClick"), [&] {
    if (FTypeProjects->IsSwitchToNextPageAvailable()) StartTypeProjectsRetrieve(FTypeProjects->CurrentPage() + 1);
  });
}

void TViewTypeProjects::ButtonLastPageClick()
{
  RunHandler(LogPrefix("ButtonLastPageClick"), [&] {
    if (FTypeProjects->IsSwitchToNextPageAvailable()) StartTypeProjectsRetrieve(FTypeProjects->TotalPages());
  });
}

void TViewTypeProjects::GridEditFilterTyping()
{
  FLastFilterChanged = std::max<qint64>(1, TClock::ElapsedMs());
}

void TViewTypeProjects::GridColumnClick()
{
  RunHandler(LogPrefix("GridColumnClick"), [&] {
    ResetErrors();
    ResetEditFocuses();
    FillTitleHeader(HeaderFlashFill);
    FHeaderFlashStarted = std::max<qint64>(1, TClock::ElapsedMs());
  });
}

void TViewTypeProjects::ButtonAddClick()
{
  RunHandler(LogPrefix("ButtonAddClick"), [&] {
    ResetErrors();
    ResetEditFocuses();
    if (Broker()) {
      TTypeProject item;
      FSelectedTypeProjectId = -1;
      item.SetClientSystemId(CurrentClientSystemId());
      item.SetVisible(false);
      item.SetTitle(QString());
      ::StartTypeProjectAdd(Broker(), FStatusTypeProjectAdd, &item);
      SetWaitState(3);
    }
    ApplyWaitState();
  });
}

void TViewTypeProjects::ButtonClientSystemClick()
{
  RunHandler(LogPrefix("ButtonClientSystemClick"), [&] {
    ResetErrors();
    ResetEditFocuses();
    const TClientSystemPicker& picker = ClientSystemPicker();
    if (!picker) return;
    qint64 chosenId = -1;
    QString chosenTitle;
    ShowShadow();
    struct TUndim
    {
      TViewTypeProjects* View;
      ~TUndim() { View->HideShadow(); }
    } undim{this};
    if (!picker(this, CurrentClientSystemId(), EditClientSystem->text(), chosenId, chosenTitle)) return;
    FSelectedClientSystemId = chosenId;
    SetEditTextNoTag(EditClientSystem, chosenTitle, true);
    if (!LayoutClientSystem->isHidden() && chosenId >= 0 && Broker()) {
      // The choice holds for every screen of the program.
      TAuth* auth = Broker()->Auth();
      TDataLock lock(auth);
      if (lock && auth->User()) auth->User()->SetClientSystemId(chosenId);
    }
    StartTypeProjectsRetrieve(1);
  });
}

void TViewTypeProjects::GridButtonClick(TRowButton AButton, const QString& AIdText)
{
  RunHandler(LogPrefix("GridButtonClick"), [&] {
    ResetErrors();
    ResetEditFocuses();
    const int index = IndexOfId(AIdText);
    if (index < 0) {
      FSelectedTypeProjectId = -1;
      return;
    }
    const TTypeProject* item = FTypeProjects->GetItem(index);
    FSelectedTypeProjectId = item->Id();
    switch (AButton) {
      case BtnTimePlanTemplates: SetWaitState(7); break;
      case BtnEstimates: SetWaitState(8); break;
      case BtnBonuses: SetWaitState(9); break;
      case BtnInquirer: StartInquirerTemplate(*item); break;
      case BtnDuplicate:
        if (!IsEditable()) return;
        ::StartTypeProjectDuplicate(Broker(), FStatusTypeProjectDuplicate, item->Id());
        SetWaitState(10);
        break;
      case BtnCount: return;
    }
    ApplyWaitState();
  });
}

void TViewTypeProjects::StartInquirerTemplate(const TTypeProject& AItem)
{
  TInquirerTemplate inquirer;
  inquirer.SetTypeProjectId(AItem.Id());
  if (AItem.IsInquirerTemplateExists()) {
    inquirer.SetId(AItem.InquirerTemplateId());
    ::StartInquirerTemplateRetrieve(Broker(), FStatusInquirerTemplateRetrieve, &inquirer);
    SetWaitState(6);
  } else {
    if (!IsEditable()) return;
    // The service creates the template of the type.
    ::StartInquirerTemplateAdd(Broker(), FStatusInquirerTemplateAdd, &inquirer);
    SetWaitState(5);
  }
}

void TViewTypeProjects::GridButtonDeleteClick(const QString& AIdText)
{
  RunHandler(LogPrefix("GridButtonDeleteClick"), [&] {
    if (!IsEditable() || !FIsClicksEnabled) return;
    ResetErrors();
    ResetEditFocuses();
    const int index = IndexOfId(AIdText);
    if (index < 0) {
      FSelectedTypeProjectId = -1;
      return;
    }
    const qint64 id = FTypeProjects->GetItem(index)->Id();
    FSelectedTypeProjectId = id;
    ShowShadow();
    const QString title = Translate(QStringLiteral("warning"));
    const QString content = QStringLiteral("Вы действительно желаете удалить тип проектов?");
    const TQuestion& question = DeleteQuestion();
    const int answer = question ? question(this, title, content) : ShowMessageDialog(TMsgDlgType::Confirmation, title, content, mbYes | mbNo);
    HideShadow();
    // The tick runs while the question is open: the id taken before it decides, not a row.
    if (answer == mrYes) {
      ::StartTypeProjectDelete(Broker(), FStatusTypeProjectDelete, id);
      FSelectedTypeProjectId = id;
      SetWaitState(4);
    }
    ApplyWaitState();
  });
}

void TViewTypeProjects::GridCheckBoxChange(int ACol, int ARow)
{
  RunHandler(LogPrefix("GridCheckBoxChange"), [&] {
    if (ARow < 1 || ARow - 1 >= int(FGridRows.size())) return;
    const int index = FTypeProjects->IndexOfById(FGridRows[std::size_t(ARow - 1)].Id);
    if (index < 0) {
      FSelectedTypeProjectId = -1;
      return;
    }
    TTypeProject* item = FTypeProjects->GetItem(index);
    if (!IsCheckBoxSendable(ACol)) {
      // A box whose change is not sent shows the stored value.
      GridData->SetChecked(ACol, ARow, ACol == ColIsDefault ? item->IsDefault() : item->Visible());
      return;
    }
    FSelectedTypeProjectId = item->Id();
    const bool isChecked = GridData->Checked(ACol, ARow);
    if (ACol == ColIsDefault) item->SetIsDefault(isChecked);
    else item->SetVisible(isChecked);
    ::StartTypeProjectUpdate(Broker(), FStatusTypeProjectUpdate, item);
  });
}

void TViewTypeProjects::GridTitleEdited(int ARow, const QString& AText)
{
  RunHandler(LogPrefix("GridDataCellEditDone"), [&] {
    if (!ButtonAdd->isEnabled() || !IsEditable() || ARow < 1 || ARow - 1 >= int(FGridRows.size())) return;
    const int index = FTypeProjects->IndexOfById(FGridRows[std::size_t(ARow - 1)].Id);
    if (index < 0) return;
    TTypeProject* item = FTypeProjects->GetItem(index);
    // As typed: neither trimmed nor checked for length.
    item->SetTitle(AText);
    ::StartTypeProjectUpdate(Broker(), FStatusTypeProjectUpdate, item);
  });
}

// ---- context for the screens the buttons open --------------------------------------------------

void HandTypeProjectContext(TViewBase* ATarget, const TViewTypeProjects* ASource)
{
  if (!ATarget || !ASource) return;
  const TTypeProject* item = ASource->SelectedTypeProject();
  if (!item) return;
  const QMetaObject* meta = ATarget->metaObject();
  const auto write = [&](const char* AName, const QVariant& AValue) {
    if (meta->indexOfProperty(AName) >= 0) ATarget->setProperty(AName, AValue);
  };
  write("ClientSystemId", item->ClientSystemId());
  write("TypeProjectId", item->Id());
  write("TypeProjectTitle", item->Title());
  if (meta->indexOfMethod("SetTypeProject(const TTypeProject*)") >= 0)
    QMetaObject::invokeMethod(ATarget, "SetTypeProject", Qt::DirectConnection, Q_ARG(const TTypeProject*, item));
  if (const TInquirerTemplate* inquirer = ASource->SelectedInquirerTemplate())
    if (meta->indexOfMethod("SetTemplateId(qint64)") >= 0)
      QMetaObject::invokeMethod(ATarget, "SetTemplateId", Qt::DirectConnection, Q_ARG(qint64, inquirer->Id()));
}
