#include "views/View.User.GroupsSystemMessages.h"

#include "controllers/user/Controller.User.GroupSystemMessages.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Logging.h"
#include "filters/Filter.User.GroupsSystemMessages.h"
#include "models/Model.Role.h"
#include "models/Model.Translate.h"
#include "models/Model.User.GroupSystemMessages.h"

namespace ViewUserGroupsSystemMessages {
const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewUserGroupsSystemMessages>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.User.GroupsSystemMessages.DoInitialize] exception: "));
  }
  return true;
}();
}  // namespace ViewUserGroupsSystemMessages

const QList<ViewWidgetGrid::TColumn>& TViewUserGroupsSystemMessages::Columns()
{
  static const QList<ViewWidgetGrid::TColumn> columns = {
      {QStringLiteral("type"), QStringLiteral("ugsm_grid_type"), 350, Qt::AlignLeft},
      {QStringLiteral("count"), QStringLiteral("ugsm_grid_count"), 100, Qt::AlignHCenter},
  };
  return columns;
}

TViewUserGroupsSystemMessages::TViewUserGroupsSystemMessages(QWidget* AParent, TBroker* ABroker)
    : TViewWidgetGrid(AParent, ABroker,
                      {Columns(), QStringLiteral("ugsm_title"), QStringLiteral("groups_retrieve"),
                       QStringLiteral("ugsm_error_data_retrieve"), QSize(800, 400)}),
      FStatusGroupsRetrieve(std::make_shared<TBrokerTaskStatus<TUserGroupsSystemMessages>>()),
      FGroups(std::make_unique<TUserGroupsSystemMessages>())
{
}

TViewUserGroupsSystemMessages::~TViewUserGroupsSystemMessages()
{
  TData::WaitAndFree(FStatusGroupsRetrieve, 10);
}

void TViewUserGroupsSystemMessages::LazyRegisterView()
{
  const QString group = RetrieveTranslateGroup();
  TTranslatesManager::Register(group);
  TTranslatesManager::Register(group, QStringLiteral("ugsm_title"), QStringLiteral("Непрочитанные уведомления"));
  TTranslatesManager::Register(group, QStringLiteral("ugsm_error_data_retrieve"),
                               QStringLiteral("Не удается загрузить список уведомлений"));
  TTranslatesManager::Register(group, QStringLiteral("ugsm_grid_type"), QStringLiteral("Тип"));
  TTranslatesManager::Register(group, QStringLiteral("ugsm_grid_count"), QStringLiteral("Количество"));
}

TBrokerTaskStatusBase* TViewUserGroupsSystemMessages::RetrieveStatus() const
{
  return FStatusGroupsRetrieve.get();
}

TData* TViewUserGroupsSystemMessages::RetrieveResult() const
{
  return FGroups.get();
}

void TViewUserGroupsSystemMessages::ApplyDefaultValues()
{
  TViewWidgetGrid::ApplyDefaultValues();
  FGroups->Clear();
  FFilterMessagesByType.clear();
  ClearGrid();
}

void TViewUserGroupsSystemMessages::StartDataRetrieve()
{
  TViewWidgetGrid::StartDataRetrieve();
  if (!Broker() || !AuthRole()->Rights()->GetIsView(QStringLiteral("system_messages"))) return;
  if (FStatusGroupsRetrieve->State() == TDataState::Waiting) return;
  TFilterUserGroupsSystemMessages filter;
  filter.SetPage(1);
  filter.SetCount(1000);
  StartUserGroupsSystemMessagesRetrieve(Broker(), FStatusGroupsRetrieve, &filter);
}

void TViewUserGroupsSystemMessages::MakeGrid()
{
  ClearGrid();
  const int count = FGroups->Count();
  if (count == 0) return;
  // The last row stays empty: the widget shows no totals.
  GridData->SetRowCount(count + 2);
  for (int i = 0; i < count; ++i) {
    const TUserGroupSystemMessages* item = FGroups->GetItem(i);
    const QString title = TLocaleManager::GetLocaleValue(QStringLiteral("sm_") + item->MessageType, item->MessageType);
    ViewWidgetGrid::SetCell(GridData, 0, i + 1, title);
    ViewWidgetGrid::SetCell(GridData, 1, i + 1, QString::number(item->Count));
  }
  for (int c = 0; c < 2; ++c) ViewWidgetGrid::SetCell(GridData, c, count + 1, QString());
}

void TViewUserGroupsSystemMessages::GridDataCellClick(int ACol, int ARow)
{
  try {
    if (ARow < 1 || ARow > FGroups->Count()) return;
    if (ViewWidgetGrid::CellText(GridData, ACol, ARow).trimmed().isEmpty()) return;
    FFilterMessagesByType = FGroups->GetItem(ARow - 1)->MessageType;
    SetWaitState(1);
  } catch (...) {
    LogCurrentException(ViewWidgetGrid::LogPrefix(this, "GridDataCellClick"));
  }
}
