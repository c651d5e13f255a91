// The freelancer types of one tenant, "ТИПЫ ФРИЛАНСЕРОВ": the older own-grid list (card button,
// the name edited in place, visibility, delete) on TViewBaseOwnGrid. Users with data access and
// view of "type_freelancers" edit; every user opens a type's card (TViewTypeFreelancer), which the
// main window hands SelectedTypeFreelancer.
#pragma once

#include "controllers/type_freelancer/Controller.TypeFreelancer.h"
#include "views/base/list/View.Base.OwnGrid.h"

class TViewTypeFreelancers : public TViewBaseOwnGrid
{
  Q_OBJECT

 public:
  // Header tags of the columns that report them.
  static constexpr int TagVisible = 2;

  TViewTypeFreelancers(QWidget* AParent, TBroker* ABroker);
  ~TViewTypeFreelancers() override;

  const TTypeFreelancers* TypeFreelancers() const noexcept { return FTypeFreelancers.get(); }
  // The entry last opened or deleted, or nullptr.
  const TTypeFreelancer* SelectedTypeFreelancer() const;

 protected:
  int ItemCount() const override;
  qint64 ItemId(int AIndex) const override;
  int ItemIndexOfId(qint64 AId) const override;
  QString ItemTitle(int AIndex) const override;
  bool ItemChecked(int AIndex, int ATag) const override;
  bool IsItemDeletable(int AIndex) const override;
  const TBaseList* Paging() const override;
  void ClearItems() override;
  void SetItemTitle(int AIndex, const QString& ALocale, const QString& AText) override;
  void SetItemChecked(int AIndex, int ATag, bool AValue) override;
  void StartListRetrieve(const TOwnGridQuery& AQuery) override;
  void StartItemAdd(qint64 AClientSystemId) override;
  void StartItemUpdate(int AIndex) override;
  void StartItemDelete(int AIndex) override;
  void StartItemRetrieve(int AIndex) override;
  TBrokerTaskStatusBase* StepStatus(TOwnGridStep AStep) const override;
  void TakePage(TBrokerTaskStatusBase* AStatus) override;
  bool TakeAddedItem(TBrokerTaskStatusBase* AStatus) override;
  qint64 TakeRetrievedItem(TBrokerTaskStatusBase* AStatus) override;
  void DeleteItem(int AIndex) override;
  RViewBase CardClass() const override;

 private:
  TTypeFreelancerStatusPtr FStatusTypeFreelancerAdd;
  TTypeFreelancerStatusPtr FStatusTypeFreelancerDelete;
  TTypeFreelancerStatusPtr FStatusTypeFreelancerRetrieve;
  TTypeFreelancerStatusPtr FStatusTypeFreelancerUpdate;
  TTypeFreelancersStatusPtr FStatusTypeFreelancersRetrieve;
  std::unique_ptr<TTypeFreelancers> FTypeFreelancers;
};
