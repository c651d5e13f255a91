#include "views/View.Users.Birthdays.h"

#include "controllers/user/birthday/Controller.User.Birthday.h"
#include "core/Core.Common.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Logging.h"
#include "filters/Filter.Users.Birthdays.h"
#include "models/Model.Role.h"
#include "models/Model.Translate.h"
#include "models/Model.User.h"

#include <QtCore/QDate>
#include <QtWidgets/QLabel>

namespace ViewUsersBirthdays {
const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewUsersBirthdays>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.Users.Birthdays.DoInitialize] exception: "));
  }
  return true;
}();
}  // namespace ViewUsersBirthdays


const QList<ViewWidgetGrid::TColumn>& TViewUsersBirthdays::Columns()
{
  static const QList<ViewWidgetGrid::TColumn> columns = {
      {QStringLiteral("grid_title"), QStringLiteral("users_birthdays_grid_title"), 300, Qt::AlignLeft},
      {QStringLiteral("grid_birthday"), QStringLiteral("users_birthdays_grid_birthday"), 100, Qt::AlignHCenter},
  };
  return columns;
}

TViewUsersBirthdays::TViewUsersBirthdays(QWidget* AParent, TBroker* ABroker)
    : TViewWidgetGrid(AParent, ABroker,
                      {Columns(), QStringLiteral("users_birthdays_title"), QStringLiteral("birthdays_retrieve"),
                       QStringLiteral("users_birthdays_error_data_retrieve"), QSize(500, 400)}),
      FStatusBirthdaysRetrieve(std::make_shared<TBrokerTaskStatus<TUsers>>()),
      FUsers(std::make_unique<TUsers>()),
      FSelectedUser(std::make_unique<TUser>())
{
}

TViewUsersBirthdays::~TViewUsersBirthdays()
{
  TData::WaitAndFree(FStatusBirthdaysRetrieve, 10);
}

void TViewUsersBirthdays::LazyRegisterView()
{
  const QString group = RetrieveTranslateGroup();
  TTranslatesManager::Register(group);
  TTranslatesManager::Register(group, QStringLiteral("users_birthdays_title"), QStringLiteral("Дни рождения"));
  TTranslatesManager::Register(group, QStringLiteral("users_birthdays_error_data_retrieve"),
                               QStringLiteral("Не удается загрузить список дней рождений"));
  TTranslatesManager::Register(group, QStringLiteral("users_birthdays_grid_title"), QStringLiteral("Сотрудник"));
  TTranslatesManager::Register(group, QStringLiteral("users_birthdays_grid_birthday"), QStringLiteral("Дата"));
}

bool TViewUsersBirthdays::IsBirthdayOn(TDateTime ABirthday, TDateTime ADay)
{
  if (ABirthday.Value() < 1.0 || ADay.Value() < 1.0) return false;
  const QDate birthday = ABirthday.ToDate();
  const QDate day = ADay.ToDate();
  if (birthday.month() == 2 && birthday.day() == 29 && !QDate::isLeapYear(day.year()))
    return day.month() == 2 && day.day() == 28;
  return birthday.month() == day.month() && birthday.day() == day.day();
}

void TViewUsersBirthdays::ApplyDefaultValues()
{
  TViewWidgetGrid::ApplyDefaultValues();
  FUsers->Clear();
  FSelectedUser->Clear();
  ClearGrid();
}

void TViewUsersBirthdays::StartDataRetrieve()
{
  TViewWidgetGrid::StartDataRetrieve();
  if (!Broker() || !AuthRole()->Rights()->GetIsView(QStringLiteral("users"))) return;
  if (FStatusBirthdaysRetrieve->State() == TDataState::Waiting) return;
  TFilterUsersBirthdays filter;
  filter.SetPage(1);
  filter.SetCount(1000);
  filter.ClientSystemId = ClientSystemId();
  // The last 7 days and the next 23: only day and month travel, also over the new year.
  filter.BirthdayStart = TDateTime(TDateTime::Now().Value() - 7.0);
  filter.BirthdayEnd = TDateTime(filter.BirthdayStart.Value() + 30.0);
  StartUsersBirthdaysRetrieve(Broker(), FStatusBirthdaysRetrieve, &filter);
}

void TViewUsersBirthdays::MakeGrid()
{
  const QString format = TLocaleManager::GetLocaleValue(QStringLiteral("52"), QStringLiteral("dd.mm.yyyy"));
  const TDateTime today = TDateTime::Today();
  ClearGrid();
  const int count = FUsers->Count();
  GridData->SetRowCount(count + 1);
  for (int i = 0; i < count; ++i) {
    const TUser* user = FUsers->GetItem(i);
    ViewWidgetGrid::SetCell(GridData, 0, i + 1, user->Title());
    ViewWidgetGrid::SetCell(GridData, 1, i + 1, DateTimeToText(user->Birthday(), format));
    const bool isToday = IsBirthdayOn(user->Birthday(), today);
    ViewWidgetGrid::SetCellBold(GridData, 0, i + 1, isToday);
    ViewWidgetGrid::SetCellBold(GridData, 1, i + 1, isToday);
  }
}

TBrokerTaskStatusBase* TViewUsersBirthdays::RetrieveStatus() const
{
  return FStatusBirthdaysRetrieve.get();
}

TData* TViewUsersBirthdays::RetrieveResult() const
{
  return FUsers.get();
}

void TViewUsersBirthdays::GridDataCellClick(int ACol, int ARow)
{
  try {
    if (ACol != 0 || ARow < 1 || ARow - 1 >= FUsers->Count()) return;
    FSelectedUser->Assign(FUsers->GetItem(ARow - 1));
    SetWaitState(1);
  } catch (...) {
    LogCurrentException(ViewWidgetGrid::LogPrefix(this, "GridDataCellClick"));
  }
}

void TViewUsersBirthdays::GridDataMouseMove(const QPoint& APos)
{
  try {
    int col = -1;
    int row = -1;
    const bool isHand = ViewWidgetGrid::CellAt(GridData, APos, col, row) && col == 0 && row > 0 &&
                        !ViewWidgetGrid::CellText(GridData, col, row).isEmpty();
    ViewWidgetGrid::SetGridCursor(GridData, isHand);
  } catch (...) {
    LogCurrentException(ViewWidgetGrid::LogPrefix(this, "GridDataMouseMove"));
  }
}
