// The home-screen widget of colleagues' birthdays: the people whose birthday falls between a
// week ago and about three weeks ahead, with the full name and the date of birth, today's
// birthdays in bold. A click on a name opens that person's employee card through the main
// window. The rows keep the service's order. It refreshes every 5 minutes.
#pragma once

#include "views/View.User.GroupsRequests.h"

class TUsers;

class TViewUsersBirthdays : public TViewWidgetGrid
{
  Q_OBJECT

 public:
  TViewUsersBirthdays(QWidget* AParent, TBroker* ABroker);
  ~TViewUsersBirthdays() override;

  static void LazyRegisterView();
  static QString RetrieveTranslateGroup() { return QStringLiteral("users_birthdays"); }

  // The user whose name was clicked (read by the main window's switch to the employee card).
  const TUser* SelectedUser() const noexcept { return FSelectedUser.get(); }

  const TBrokerTaskStatusPtr<TUsers>& StatusBirthdaysRetrieve() const noexcept { return FStatusBirthdaysRetrieve; }
  const TUsers* Users() const noexcept { return FUsers.get(); }

  // Whether a birthday is celebrated on ADay: the same day and month; a 29 February birthday is
  // celebrated on 28 February in years without that day.
  static bool IsBirthdayOn(TDateTime ABirthday, TDateTime ADay);

  void ApplyDefaultValues() override;
  void StartDataRetrieve() override;
  void MakeGrid() override;
  // Only a name opens a card.
  void GridDataCellClick(int ACol, int ARow) override;
  void GridDataMouseMove(const QPoint& APos) override;
  void WaitBirthdaysRetrieve() { WaitRetrieve(); }

  static const QList<ViewWidgetGrid::TColumn>& Columns();

 protected:
  TBrokerTaskStatusBase* RetrieveStatus() const override;
  TData* RetrieveResult() const override;
  QString SwitchTarget(quint16) const override { return QStringLiteral("TViewEmployee"); }

 private:
  TBrokerTaskStatusPtr<TUsers> FStatusBirthdaysRetrieve;
  std::unique_ptr<TUsers> FUsers;
  std::unique_ptr<TUser> FSelectedUser;
};
