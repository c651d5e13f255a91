#include "views/View.TypeProjects.h"

#include "components/Helper.TMS.FMXGrid.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Common.h"
#include "core/Core.ErrorReporting.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Logging.h"
#include "models/Model.Role.h"

#include <QtCore/QJsonObject>
#include <QtGui/QPainter>
#include <QtWidgets/QLineEdit>
#include <cmath>

namespace ViewTypeProjects {

const char* const ButtonCaptions[TViewTypeProjects::BtnCount] = {"ПЛАН-ГРАФИК", "СМЕТА", "ОПРОСНИК", "БОНУСЫ", "ДУБЛИРОВАТЬ"};

// The header tag of a column.
constexpr int TagOf(TViewTypeProjects::TColumn ACol)
{
  return int(ACol) + 1;
}

// The screens the linked buttons open, by wait state.
struct TSwitchStep
{
  quint16 WaitState;
  const char* Target;
};
const TSwitchStep SwitchSteps[] = {{7, "TViewTimePlanTemplates"}, {8, "TViewEstimateTemplates"}, {9, "TViewTypeProjectBonuses"}};

const QString CodeInquirerAdd = QStringLiteral("#inquirer_template_add");
const QString CodeInquirerRetrieve = QStringLiteral("#inquirer_template_retrieve");
const QString CodeDuplicate = QStringLiteral("#duplicate");

TOwnGridSetup MakeSetup()
{
  using K = TOwnGridColumnKind;
  using T = TViewTypeProjects;
  TOwnGridSetup setup;
  setup.HeaderTitle = QStringLiteral("ТИПЫ ПРОЕКТОВ");
  setup.RightKey = QStringLiteral("type_projects");
  setup.RightLevel = TOwnGridRightLevel::Editable;
  setup.Columns = {
      {K::Title, QStringLiteral("Название"), 300, QStringLiteral("TitleWidth"), TagOf(T::ColTitle), QString(), Qt::AlignLeft},
      {K::CheckBox, QStringLiteral("По умолчанию"), 90, QStringLiteral("IsDefaultWidth"), TagOf(T::ColIsDefault), QStringLiteral("IsDefault"), Qt::AlignHCenter},
      {K::Painted, QStringLiteral("Управление"), 500, QStringLiteral("ButtonsWidth"), TagOf(T::ColButtons), QStringLiteral("Buttons"), Qt::AlignLeft},
      {K::Text, QStringLiteral("Автор"), 200, QStringLiteral("AuthorWidth"), TagOf(T::ColAuthor), QStringLiteral("Author"), Qt::AlignLeft},
      {K::Text, QStringLiteral("Дата создания"), 100, QStringLiteral("CreatedWidth"), TagOf(T::ColCreated), QStringLiteral("Created"), Qt::AlignHCenter},
      {K::Text, QStringLiteral("Дата последнего изменения"), 100, QStringLiteral("UpdatedWidth"), TagOf(T::ColUpdated), QStringLiteral("Updated"),
       Qt::AlignHCenter},
      {K::CheckBox, QStringLiteral("Видимость"), 70, QStringLiteral("VisibleWidth"), TagOf(T::ColVisible), QStringLiteral("Visible"), Qt::AlignHCenter},
      {K::DeleteButton, QStringLiteral("Удаление"), 70, QStringLiteral("DeleteWidth"), TagOf(T::ColDelete), QStringLiteral("Delete"), Qt::AlignHCenter},
  };
  // Without the right the delete column stays, its buttons hidden.
  setup.IsDeleteColumnOnlyWhenEditable = false;
  setup.HasClearFilters = false;
  setup.IsFilterClearedByDefaults = true;
  setup.IsFilterClearedByTenant = false;
  setup.DeleteQuestionText = QStringLiteral("Вы действительно желаете удалить тип проектов?");
  setup.Errors = {
      {TOwnGridStep::Add, QStringLiteral("#add"), QStringLiteral("Не удается добавить новый тип проектов")},
      {TOwnGridStep::Delete, QStringLiteral("#delete"), QStringLiteral("Не удается удалить тип проектов")},
      {TOwnGridStep::Update, QStringLiteral("#update"), QStringLiteral("Не удается обновить тип проектов")},
      {TOwnGridStep::List, QStringLiteral("#list"), QStringLiteral("Не удается загрузить список типов проектов")},
      // The screen's own operations. It opens no card, so the card's step never asks for a code
      // and these sit under it.
      {TOwnGridStep::Retrieve, CodeInquirerAdd, QStringLiteral("Не удается добавить шаблон опросника")},
      {TOwnGridStep::Retrieve, CodeInquirerRetrieve, QStringLiteral("Не удается загрузить шаблон опросника")},
      {TOwnGridStep::Retrieve, CodeDuplicate, QStringLiteral("Не удается дублировать тип проектов")},
  };
  // Per row: 30 high; the header flash goes to its colour in 0.05 s and back in as much.
  setup.RowHeight = 30;
  setup.HeaderFlashDurationMs = 100;
  // The title goes out as typed: neither trimmed nor checked for length.
  setup.IsTitleTrimmed = false;
  setup.IsTenantSelectorAdminLevel = true;
  return setup;
}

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

// ---- life -------------------------------------------------------------------------------------

TViewTypeProjects::TViewTypeProjects(QWidget* AParent, TBroker* ABroker)
    : TViewBaseOwnGrid(AParent, ABroker, ViewTypeProjects::MakeSetup()),
      FStatusTypeProjectAdd(std::make_shared<TTypeProjectStatus>()),
      FStatusTypeProjectDelete(std::make_shared<TTypeProjectStatus>()),
      FStatusTypeProjectDuplicate(std::make_shared<TTypeProjectStatus>()),
      FStatusTypeProjectsRetrieve(std::make_shared<TTypeProjectsStatus>()),
      FStatusTypeProjectUpdate(std::make_shared<TTypeProjectStatus>()),
      FStatusIdle(std::make_shared<TTypeProjectStatus>()),
      FTypeProjects(std::make_unique<TTypeProjects>()),
      FStatusInquirerTemplateAdd(std::make_shared<TInquirerTemplateStatus>()),
      FStatusInquirerTemplateRetrieve(std::make_shared<TInquirerTemplateStatus>()),
      FSelectedInquirerTemplate(std::make_unique<TInquirerTemplate>())
{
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

// ---- properties --------------------------------------------------------------------------------

QString TViewTypeProjects::FilterTitle() const
{
  return TitleFilter()->text();
}

void TViewTypeProjects::SetFilterTitle(const QString& AValue)
{
  const QSignalBlocker blocker(TitleFilter());
  TitleFilter()->setText(AValue);
}

const TTypeProject* TViewTypeProjects::SelectedTypeProject() const
{
  if (SelectedId() < 0) return nullptr;
  const int index = FTypeProjects->IndexOfById(SelectedId());
  return index >= 0 ? FTypeProjects->GetItem(index) : nullptr;
}

const TInquirerTemplate* TViewTypeProjects::SelectedInquirerTemplate() const
{
  return SelectedTypeProject() ? FSelectedInquirerTemplate.get() : nullptr;
}

TViewTypeProjects::TGridRow TViewTypeProjects::GridRowAt(int AIndex) const
{
  TGridRow row;
  if (AIndex < 0 || AIndex >= FTypeProjects->Count()) return row;
  const TTypeProject* item = FTypeProjects->GetItem(AIndex);
  row.Id = item->Id();
  row.IsGreen = {item->IsTimePlanTemplatesExists(), item->IsEstimateTemplatesExists(), item->IsInquirerTemplateExists(), item->IsBonusesExists(),
                 false};
  const bool isEditable = IsEditable();
  const bool isOn = IsClicksEnabled();
  row.IsEnabled[BtnTimePlanTemplates] = isOn;
  row.IsEnabled[BtnEstimates] = isOn;
  row.IsEnabled[BtnBonuses] = isOn;
  // Without the editable right a questionnaire can be opened but not created.
  row.IsEnabled[BtnInquirer] = isOn && (isEditable || row.IsGreen[BtnInquirer]);
  row.IsEnabled[BtnDuplicate] = isOn && isEditable;
  return row;
}

bool TViewTypeProjects::GetIsBackAvaliable()
{
  return PrevView() && PrevView()->ClassName() == QLatin1String("TViewProject");
}

bool TViewTypeProjects::IsBusy() const
{
  for (const TBrokerTaskStatusBase* status :
       {static_cast<const TBrokerTaskStatusBase*>(FStatusTypeProjectDuplicate.get()), static_cast<const TBrokerTaskStatusBase*>(FStatusInquirerTemplateAdd.get()),
        static_cast<const TBrokerTaskStatusBase*>(FStatusInquirerTemplateRetrieve.get())})
    if (status->State() == TDataState::Waiting) return true;
  return TViewBaseOwnGrid::IsBusy();
}

// ---- the management column --------------------------------------------------------------------

void TViewTypeProjects::FitButtonsColumn()
{
  // The buttons take their captions' widths in the grid's font: the column is never narrower, so
  // no button is cut off whatever font the system gives.
  const int needed = RowButtonRectIn(QRect(0, 0, 0, 30), BtnDuplicate).right() + 1 + 5;
  if (Grid()->ColumnWidths(ColButtons) < needed) Grid()->SetColumnWidths(ColButtons, needed);
}

QRect TViewTypeProjects::RowButtonRectIn(const QRect& ACell, TRowButton AButton) const
{
  const QFontMetrics metrics(Grid()->font());
  const int extra = metrics.horizontalAdvance(QStringLiteral("WW"));
  int x = ACell.left();
  for (int b = 0; b <= int(AButton); ++b) {
    x += 5;
    const int width = metrics.horizontalAdvance(QString::fromUtf8(ViewTypeProjects::ButtonCaptions[b])) + extra;
    if (b == int(AButton)) return QRect(x, ACell.top() + 2, width, ACell.height() - 4);
    x += width;
  }
  return QRect();
}

QRect TViewTypeProjects::RowButtonRect(int ARow, TRowButton AButton) const
{
  return RowButtonRectIn(Grid()->CellRect(ColButtons, ARow), AButton);
}

void TViewTypeProjects::PaintItemCell(QPainter* APainter, const QRect& ACell, int AIndex, int)
{
  const TGridRow row = GridRowAt(AIndex);
  const TGridColors& colors = Grid()->Colors();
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
    APainter->drawText(r, Qt::AlignCenter | Qt::TextSingleLine, QString::fromUtf8(ViewTypeProjects::ButtonCaptions[b]));
  }
  APainter->restore();
}

void TViewTypeProjects::ItemCellClick(int AIndex, int, const QRect& ACell, const QPoint& APos)
{
  const TGridRow row = GridRowAt(AIndex);
  for (int b = 0; b < BtnCount; ++b) {
    if (!RowButtonRectIn(ACell, TRowButton(b)).contains(APos)) continue;
    if (row.IsEnabled[std::size_t(b)]) GridButtonClick(TRowButton(b), QString::number(row.Id));
    return;
  }
}

void TViewTypeProjects::GridButtonClick(TRowButton AButton, const QString& AIdText)
{
  RunHandler(LogPrefix(QStringLiteral("GridButtonClick")), [&] {
    ResetErrors();
    ResetEditFocuses();
    bool isNumber = false;
    const qint64 id = AIdText.toLongLong(&isNumber);
    const int index = isNumber && id >= 0 ? FTypeProjects->IndexOfById(id) : -1;
    if (index < 0) {
      SetSelectedId(-1);
      return;
    }
    const TTypeProject* item = FTypeProjects->GetItem(index);
    SetSelectedId(item->Id());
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

// ---- overrides ---------------------------------------------------------------------------------

void TViewTypeProjects::ApplyScreenOptions()
{
  TViewBaseOwnGrid::ApplyScreenOptions();
  try {
    FitButtonsColumn();
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("ApplyScreenOptions")));
  }
}

void TViewTypeProjects::SetJsonConfig(const QJsonObject* AValue)
{
  TViewBaseOwnGrid::SetJsonConfig(AValue);
  try {
    FitButtonsColumn();
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("SetConfig")));
  }
}

// ---- the entries -------------------------------------------------------------------------------

int TViewTypeProjects::ItemCount() const
{
  return FTypeProjects->Count();
}

qint64 TViewTypeProjects::ItemId(int AIndex) const
{
  return FTypeProjects->GetItem(AIndex)->Id();
}

int TViewTypeProjects::ItemIndexOfId(qint64 AId) const
{
  return FTypeProjects->IndexOfById(AId);
}

QString TViewTypeProjects::ItemTitle(int AIndex) const
{
  return FTypeProjects->GetItem(AIndex)->Title();
}

bool TViewTypeProjects::ItemChecked(int AIndex, int ATag) const
{
  const TTypeProject* item = FTypeProjects->GetItem(AIndex);
  return ATag == ViewTypeProjects::TagOf(ColIsDefault) ? item->IsDefault() : item->Visible();
}

QString TViewTypeProjects::ItemText(int AIndex, int ATag) const
{
  const TTypeProject* item = FTypeProjects->GetItem(AIndex);
  if (ATag == ViewTypeProjects::TagOf(ColAuthor)) return item->Author();
  // A date-time without a date part shows empty.
  const QString format = TLocaleManager::GetLocaleValue(QStringLiteral("52"), QStringLiteral("dd.mm.yyyy"));
  const TDateTime value = ATag == ViewTypeProjects::TagOf(ColCreated) ? item->Created() : item->Updated();
  return std::floor(value.Value()) == 0.0 ? QString() : DateTimeToText(value, format);
}

int TViewTypeProjects::PageCurrent() const
{
  return FTypeProjects->CurrentPage();
}

int TViewTypeProjects::PageTotal() const
{
  return FTypeProjects->TotalPages();
}

void TViewTypeProjects::ClearItems()
{
  FTypeProjects->Clear();
}

void TViewTypeProjects::SetItemTitle(int AIndex, const QString&, const QString& AText)
{
  FTypeProjects->GetItem(AIndex)->SetTitle(AText);
}

void TViewTypeProjects::SetItemChecked(int AIndex, int ATag, bool AValue)
{
  TTypeProject* item = FTypeProjects->GetItem(AIndex);
  SetSelectedId(item->Id());
  if (ATag == ViewTypeProjects::TagOf(ColIsDefault)) item->SetIsDefault(AValue);
  else item->SetVisible(AValue);
}

bool TViewTypeProjects::IsItemCheckEditable(int, int ATag) const
{
  // The default flag is sent only with the admin level of the right.
  return ATag != ViewTypeProjects::TagOf(ColIsDefault) || RoleRight()->IsAdmin();
}

// ---- server calls ------------------------------------------------------------------------------

void TViewTypeProjects::StartListRetrieve(const TOwnGridQuery& AQuery)
{
  TFilterTypeProjects filter;
  filter.SetPage(AQuery.Page);
  filter.SetCount(AQuery.Count);
  filter.SetClientSystemId(AQuery.ClientSystemId);
  filter.SetTitle(AQuery.Title);
  // Hidden project types are listed too.
  filter.SetVisible(false);
  filter.SetIsSortByTitle(AQuery.IsSortByTitle);
  filter.SetIsSortAsc(AQuery.IsSortAsc);
  ::StartTypeProjectsRetrieve(Broker(), FStatusTypeProjectsRetrieve, &filter);
}

void TViewTypeProjects::StartItemAdd(qint64 AClientSystemId)
{
  TTypeProject item;
  item.SetClientSystemId(AClientSystemId);
  item.SetVisible(false);
  item.SetTitle(QString());
  ::StartTypeProjectAdd(Broker(), FStatusTypeProjectAdd, &item);
}

void TViewTypeProjects::StartItemUpdate(int AIndex)
{
  ::StartTypeProjectUpdate(Broker(), FStatusTypeProjectUpdate, FTypeProjects->GetItem(AIndex));
}

void TViewTypeProjects::StartItemDelete(int AIndex)
{
  ::StartTypeProjectDelete(Broker(), FStatusTypeProjectDelete, FTypeProjects->GetItem(AIndex)->Id());
}

void TViewTypeProjects::StartItemRetrieve(int) {}

TBrokerTaskStatusBase* TViewTypeProjects::StepStatus(TOwnGridStep AStep) const
{
  switch (AStep) {
    case TOwnGridStep::Add: return FStatusTypeProjectAdd.get();
    case TOwnGridStep::Delete: return FStatusTypeProjectDelete.get();
    case TOwnGridStep::Update: return FStatusTypeProjectUpdate.get();
    case TOwnGridStep::List: return FStatusTypeProjectsRetrieve.get();
    case TOwnGridStep::Retrieve:
    case TOwnGridStep::Check: return FStatusIdle.get();
  }
  return FStatusIdle.get();
}

void TViewTypeProjects::TakePage(TBrokerTaskStatusBase*)
{
  FTypeProjects->Assign(FStatusTypeProjectsRetrieve->Entity());
  FTypeProjects->SetState(TDataState::Idle);
}

bool TViewTypeProjects::TakeAddedItem(TBrokerTaskStatusBase*)
{
  return FTypeProjects->Add(FStatusTypeProjectAdd->Entity()) == 0;
}

qint64 TViewTypeProjects::TakeRetrievedItem(TBrokerTaskStatusBase*)
{
  return -1;
}

void TViewTypeProjects::DeleteItem(int AIndex)
{
  FTypeProjects->Delete(AIndex);
}

RViewBase TViewTypeProjects::CardClass() const
{
  return nullptr;
}

// ---- the screen's own steps --------------------------------------------------------------------

bool TViewTypeProjects::WaitOwnState(quint16 AWaitState, RViewBase& ANewView)
{
  switch (AWaitState) {
    case 5: InquirerTemplateDone(FStatusInquirerTemplateAdd, ViewTypeProjects::CodeInquirerAdd, ANewView); return true;
    case 6: InquirerTemplateDone(FStatusInquirerTemplateRetrieve, ViewTypeProjects::CodeInquirerRetrieve, ANewView); return true;
    case 10: TypeProjectDuplicateDone(); return true;
    default: break;
  }
  for (const ViewTypeProjects::TSwitchStep& step : ViewTypeProjects::SwitchSteps) {
    if (step.WaitState != AWaitState) continue;
    SetWaitState(0);
    ApplyWaitState();
    // Until the target's unit is in the program the button goes nowhere.
    if (RViewBase target = TViewFactory::GetClass(QString::fromLatin1(step.Target))) ANewView = target;
    return true;
  }
  return false;
}

bool TViewTypeProjects::TakeOwnStep(TBrokerTaskStatusBase* AStatus, const QString& ACode, const std::function<void()>& ASuccess)
{
  const TDataState state = AStatus->State();
  if (state != TDataState::Success && state != TDataState::Failed) return false;
  SetWaitState(0);
  {
    TDataLock lock(AStatus);
    if (!lock) MakeError(QStringLiteral("#connection"));
    else if (AStatus->State() == TDataState::Failed)
      MakeError(AStatus->RemoteState() == TRemoteDataState::Success ? ACode + QStringLiteral("[") + AStatus->RemoteError() + QStringLiteral("]")
                                                                     : QStringLiteral("#connection"));
    else ASuccess();
    if (lock) AStatus->SetState(TDataState::Idle);
  }
  ApplyWaitState();
  return true;
}

void TViewTypeProjects::TypeProjectDuplicateDone()
{
  // The add's finishing: the copy becomes the last row and the user names it at once.
  bool isAdded = false;
  TakeOwnStep(FStatusTypeProjectDuplicate.get(), ViewTypeProjects::CodeDuplicate, [&] {
    if (FTypeProjects->Add(FStatusTypeProjectDuplicate->Entity()) != 0) return;
    GridRowsUpdate();
    isAdded = true;
  });
  if (isAdded) OpenTitleEditor(GridRowCount() - 1);
}

void TViewTypeProjects::InquirerTemplateDone(const TInquirerTemplateStatusPtr& AStatus, const QString& ACode, RViewBase& ANewView)
{
  TakeOwnStep(AStatus.get(), ACode, [&] {
    if (!SelectedTypeProject()) return;
    FSelectedInquirerTemplate->Assign(AStatus->Entity());
    FSelectedInquirerTemplate->SetState(TDataState::Idle);
    AStatus->Entity()->Clear();
    if (RViewBase target = TViewFactory::GetClass(QStringLiteral("TViewInquirerTemplate"))) ANewView = target;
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
