// The home-screen widget "Непрочитанные уведомления": one row per notification kind with the
// number of the signed-in user's unread notifications of that kind. A click on a row hands the
// kind to the notifications list through the main window. It refreshes every 5 minutes.
#pragma once

#include "views/View.User.GroupsRequests.h"

class TUserGroupsSystemMessages;

class TViewUserGroupsSystemMessages : public TViewWidgetGrid
{
  Q_OBJECT

 public:
  TViewUserGroupsSystemMessages(QWidget* AParent, TBroker* ABroker);
  ~TViewUserGroupsSystemMessages() override;

  static void LazyRegisterView();
  static QString RetrieveTranslateGroup() { return QStringLiteral("ugsm"); }

  // The kind handed to the notifications list (read by the main window's switch procedure).
  QString FilterMessagesByType() const { return FFilterMessagesByType; }
  void SetFilterMessagesByType(const QString& AValue) { FFilterMessagesByType = AValue; }

  const TBrokerTaskStatusPtr<TUserGroupsSystemMessages>& StatusGroupsRetrieve() const noexcept
  {
    return FStatusGroupsRetrieve;
  }
  const TUserGroupsSystemMessages* Groups() const noexcept { return FGroups.get(); }

  void ApplyDefaultValues() override;
  void StartDataRetrieve() override;
  void MakeGrid() override;
  void GridDataCellClick(int ACol, int ARow) override;
  void WaitGroupsRetrieve() { WaitRetrieve(); }

  static const QList<ViewWidgetGrid::TColumn>& Columns();

 protected:
  TBrokerTaskStatusBase* RetrieveStatus() const override;
  TData* RetrieveResult() const override;
  QString SwitchTarget(quint16) const override { return QStringLiteral("TViewSystemMessages"); }

 private:
  TBrokerTaskStatusPtr<TUserGroupsSystemMessages> FStatusGroupsRetrieve;
  std::unique_ptr<TUserGroupsSystemMessages> FGroups;
  QString FFilterMessagesByType;
};
