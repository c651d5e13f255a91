// A board for one saved group of reports: the plain widget board with an empty catalogue that
// carries its group (id, tenant, title and area). It is registered and the side menu's "Отчёты"
// item is marked while it is shown; no screen leads to it yet and nothing sets its group.
#pragma once

#include "views/View.Base.Widgets.h"

#include <memory>

class TReportsGroup;

class TViewReportsGroup final : public TViewBaseWidgets
{
  Q_OBJECT

 public:
  TViewReportsGroup(QWidget* AParent, TBroker* ABroker);
  ~TViewReportsGroup() override;

  // The owned group; never nullptr.
  TReportsGroup* Group() const { return FGroup.get(); }
  // Copies AValue into the owned group (a nullptr leaves it as it is).
  void SetGroup(const TReportsGroup* AValue);

 private:
  std::unique_ptr<TReportsGroup> FGroup;
};
