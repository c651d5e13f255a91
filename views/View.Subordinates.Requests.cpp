#include "views/View.Subordinates.Requests.h"

#include "controllers/Controller.Broker.h"
#include "controllers/subordinate/Controller.Subordinate.Requests.h"
#include "core/Core.Logging.h"
#include "filters/Filter.Subordinates.Requests.h"
#include "models/Model.Auth.h"
#include "models/Model.Role.h"
#include "models/Model.Subordinate.Requests.h"
#include "models/Model.Subordinate.h"
#include "models/Model.Translate.h"
#include "models/Model.User.h"
#include "views/View.MainWindow.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QLabel>

namespace ViewSubordinatesRequests {

const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewSubordinatesRequests>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.Subordinates.Requests.DoInitialize] exception: "));
  }
  return true;
}();

QString CountText(int AValue)
{
  return AValue > 0 ? QString::number(AValue) : QString();
}

}  // namespace ViewSubordinatesRequests

using namespace ViewWidgetGrid;

const QList<TColumn>& TViewSubordinatesRequests::Columns()
{
  static const QList<TColumn> columns = {
      {QStringLiteral("subordinate"), QStringLiteral("sub_rs_grid_subordinate"), 300, Qt::AlignLeft},
      {QStringLiteral("expired"), QStringLiteral("sub_rs_grid_expired"), 100, Qt::AlignHCenter},
      {QStringLiteral("today"), QStringLiteral("sub_rs_grid_today"), 100, Qt::AlignHCenter},
      {QStringLiteral("other"), QStringLiteral("sub_rs_grid_other"), 100, Qt::AlignHCenter},
  };
  return columns;
}

TViewSubordinatesRequests::TViewSubordinatesRequests(QWidget* AParent, TBroker* ABroker)
    : TViewWidgetGrid(AParent, ABroker,
                      {Columns(), QStringLiteral("sub_rs_title"), QStringLiteral("requests_retrieve"),
                       QStringLiteral("sub_rs_error_data_retrieve"), QSize(800, 400)}),
      FStatusRequestsRetrieve(std::make_shared<TBrokerTaskStatus<TSubordinatesRequests>>()),
      FRequests(std::make_unique<TSubordinatesRequests>()),
      FSelectedSubordinate(std::make_unique<TSubordinate>()),
      FSelectedUser(std::make_unique<TUser>())
{
  LabelHeader->setWordWrap(false);
}

TViewSubordinatesRequests::~TViewSubordinatesRequests()
{
  TData::WaitAndFree(FStatusRequestsRetrieve, 10);
}

void TViewSubordinatesRequests::LazyRegisterView()
{
  const QString group = RetrieveTranslateGroup();
  TTranslatesManager::Register(group);
  TTranslatesManager::Register(group, QStringLiteral("sub_rs_title"), QStringLiteral("Задачи подчиненных"));
  TTranslatesManager::Register(group, QStringLiteral("sub_rs_error_data_retrieve"),
                               QStringLiteral("Не удается загрузить список задач подчиненных"));
  TTranslatesManager::Register(group, QStringLiteral("sub_rs_grid_subordinate"), QStringLiteral("Сотрудник"));
  TTranslatesManager::Register(group, QStringLiteral("sub_rs_grid_expired"), QStringLiteral("Просроченные"));
  TTranslatesManager::Register(group, QStringLiteral("sub_rs_grid_today"), QStringLiteral("Сегодняшние"));
  TTranslatesManager::Register(group, QStringLiteral("sub_rs_grid_other"), QStringLiteral("Другие"));
}

TBrokerTaskStatusBase* TViewSubordinatesRequests::RetrieveStatus() const
{
  return FStatusRequestsRetrieve.get();
}

TData* TViewSubordinatesRequests::RetrieveResult() const
{
  return FRequests.get();
}

QString TViewSubordinatesRequests::SwitchTarget(quint16 AWaitState) const
{
  return AWaitState == 1 ? QStringLiteral("TViewEmployee") : QStringLiteral("TViewRequests");
}

void TViewSubordinatesRequests::ApplyDefaultValues()
{
  TViewWidgetGrid::ApplyDefaultValues();
  FRequests->Clear();
  FSelectedSubordinate->Clear();
  FSelectedUser->Clear();
  FFilterRequestsByUser = TFilterRequestsByUser::None;
  ClearGrid();
}

void TViewSubordinatesRequests::InitializeGrid()
{
  TViewWidgetGrid::InitializeGrid();
  FIsSortAsc = true;
  GridData->SetSortMark(0, true);
}

void TViewSubordinatesRequests::StartDataRetrieve()
{
  TViewWidgetGrid::StartDataRetrieve();
  if (!Broker() || !AuthRole()->Rights()->GetIsView(QStringLiteral("subordinates"))) return;
  if (FStatusRequestsRetrieve->State() != TDataState::Idle) {
    // Running, or its result is not taken yet (the tick takes it right after this step): the new
    // order is asked for as soon as that is done.
    if (FIsResortPending) SetLastStartDataRetrieve(0.0);
    return;
  }
  FIsResortPending = false;
  TFilterSubordinatesRequests filter;
  filter.SetPage(1);
  filter.SetCount(1000);
  filter.IsSortByTitle = true;  // the grid sorts by its name column only
  filter.IsSortAsc = FIsSortAsc;
  StartSubordinatesRequestsRetrieve(Broker(), FStatusRequestsRetrieve, &filter);
}

void TViewSubordinatesRequests::MakeGrid()
{
  ClearGrid();
  const int count = FRequests->Count();
  GridData->SetRowCount(count + 1);
  const quint32 red = ThemeColor(QStringLiteral("font_red"));
  for (int i = 0; i < count; ++i) {
    const TSubordinateRequests* item = FRequests->GetItem(i);
    const int row = i + 1;
    SetCell(GridData, 0, row, item->Title());
    SetCell(GridData, 1, row, ViewSubordinatesRequests::CountText(item->Expired));
    SetCell(GridData, 2, row, ViewSubordinatesRequests::CountText(item->Today));
    SetCell(GridData, 3, row, ViewSubordinatesRequests::CountText(item->Other));
    SetCellColor(GridData, 1, row, red);
  }
}

bool TViewSubordinatesRequests::GridDataCanSortColumn(int ACol)
{
  if (ACol != 0) return false;
  FIsSortAsc = !FIsSortAsc;
  FIsResortPending = true;
  GridData->SetSortMark(0, FIsSortAsc);
  SetLastStartDataRetrieve(0.0);
  return true;
}

void TViewSubordinatesRequests::GridDataCellClick(int ACol, int ARow)
{
  try {
    if (ARow < 1 || ARow > FRequests->Count() || ACol < 0 || ACol > 3) return;
    const TSubordinateRequests* item = FRequests->GetItem(ARow - 1);
    if (ACol == 0) {
      // The name opens the employee card; the requests context stays as it was.
      FSelectedSubordinate->Clear();
      FSelectedSubordinate->SetId(item->Id);
      SetWaitState(1);
      return;
    }
    if (CellText(GridData, ACol, ARow).trimmed().isEmpty()) return;
    static const TFilterRequestsByUser filters[] = {TFilterRequestsByUser::Expired, TFilterRequestsByUser::Today,
                                                    TFilterRequestsByUser::Other};
    SelectSubordinate(item, filters[ACol - 1]);
    if (item->Id >= 0) SetWaitState(2);
  } catch (...) {
    LogCurrentException(ViewWidgetGrid::LogPrefix(this, "GridDataCellClick"));
  }
}

void TViewSubordinatesRequests::SelectSubordinate(const TSubordinateRequests* ARequests, TFilterRequestsByUser AFilter)
{
  FSelectedSubordinate->Clear();
  FSelectedUser->Clear();
  FFilterRequestsByUser = AFilter;
  if (!ARequests) return;
  FSelectedSubordinate->SetId(ARequests->Id);
  FSelectedSubordinate->SetLastName(ARequests->LastName);
  FSelectedSubordinate->SetFirstName(ARequests->FirstName);
  FSelectedSubordinate->SetMiddleName(ARequests->MiddleName);
  FSelectedSubordinate->SetJob(ARequests->Job);
  // The subordinate works in the signed-in user's tenant.
  if (Broker() && Broker()->Auth() && Broker()->Auth()->User())
    FSelectedUser->SetClientSystemId(Broker()->Auth()->User()->ClientSystemId());
  FSelectedUser->SetId(ARequests->Id);
  FSelectedUser->SetLastName(ARequests->LastName);
  FSelectedUser->SetFirstName(ARequests->FirstName);
  FSelectedUser->SetMiddleName(ARequests->MiddleName);
  FSelectedUser->SetJob(ARequests->Job);
}

void TViewSubordinatesRequests::GridDataMouseMove(const QPoint& APos)
{
  try {
    int col = -1;
    int row = -1;
    bool isHand = false;
    if (CellAt(GridData, APos, col, row))
      isHand = row == 0 ? col == 0 : (row <= FRequests->Count() && !CellText(GridData, col, row).trimmed().isEmpty());
    SetGridCursor(GridData, isHand);
  } catch (...) {
    LogCurrentException(ViewWidgetGrid::LogPrefix(this, "GridDataMouseMove"));
  }
}
