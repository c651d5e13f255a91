// The home-screen widget "Задачи подчиненных": one row per subordinate of the signed-in user with
// the counts of the subordinate's open tasks that are overdue, due today and the others. A click
// on a name hands the subordinate to the employee card, a click on a count hands the subordinate
// and the count's group to the requests list, both through the main window. It refreshes every
// 5 minutes and when the name column is sorted the other way.
#pragma once

#include "controllers/Controller.Broker.Http.h"
#include "filters/Filter.Requests.h"
#include "views/View.User.GroupsRequests.h"

#include <memory>

class TSubordinate;
class TSubordinateRequests;
class TSubordinatesRequests;
class TUser;

class TViewSubordinatesRequests : public TViewWidgetGrid
{
  Q_OBJECT

 public:
  TViewSubordinatesRequests(QWidget* AParent, TBroker* ABroker);
  ~TViewSubordinatesRequests() override;

  static void LazyRegisterView();
  static QString RetrieveTranslateGroup() { return QStringLiteral("sub_rs"); }

  // ---- the context handed to the employee card and the requests list
  const TSubordinate* SelectedSubordinate() const noexcept { return FSelectedSubordinate.get(); }
  const TUser* SelectedUser() const noexcept { return FSelectedUser.get(); }
  TFilterRequestsByUser FilterRequestsByUser() const noexcept { return FFilterRequestsByUser; }
  void SetFilterRequestsByUser(TFilterRequestsByUser AValue) noexcept { FFilterRequestsByUser = AValue; }

  // The running or last retrieval, and the widget's copy of the last good result.
  const TBrokerTaskStatusPtr<TSubordinatesRequests>& GetStatusRequestsRetrieve() const noexcept
  {
    return FStatusRequestsRetrieve;
  }
  const TSubordinatesRequests* GetRequests() const noexcept { return FRequests.get(); }
  // Whether the names are asked for in ascending order (the name column's sort direction).
  bool IsSortAsc() const noexcept { return FIsSortAsc; }

  void ApplyDefaultValues() override;
  void StartDataRetrieve() override;
  void InitializeGrid() override;
  void MakeGrid() override;
  // Only the name column sorts; allowing it flips the direction and asks for a retrieval.
  bool GridDataCanSortColumn(int ACol) override;
  void GridDataCellClick(int ACol, int ARow) override;
  // The hand over the names and the non-empty counts, and over the sortable header.
  void GridDataMouseMove(const QPoint& APos) override;
  void WaitRequestsRetrieve() { WaitRetrieve(); }
  void SelectSubordinate(const TSubordinateRequests* ARequests, TFilterRequestsByUser AFilter);

  static const QList<ViewWidgetGrid::TColumn>& Columns();

 protected:
  TBrokerTaskStatusBase* RetrieveStatus() const override;
  TData* RetrieveResult() const override;
  // 1: the employee card, 2: the requests list.
  QString SwitchTarget(quint16 AWaitState) const override;

 private:
  TBrokerTaskStatusPtr<TSubordinatesRequests> FStatusRequestsRetrieve;
  std::unique_ptr<TSubordinatesRequests> FRequests;
  std::unique_ptr<TSubordinate> FSelectedSubordinate;
  std::unique_ptr<TUser> FSelectedUser;
  TFilterRequestsByUser FFilterRequestsByUser = TFilterRequestsByUser::None;
  bool FIsSortAsc = true;
  // A re-sort came while a retrieval was running: retrieve again as soon as it is over.
  bool FIsResortPending = false;
};
