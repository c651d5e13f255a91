// The motivation types of one tenant, "ТИПЫ МОТИВАЦИОННЫХ СИСТЕМ": the older own-grid list (the
// name edited in place, the card button under "Настройка", visibility, delete) on
// TViewBaseOwnGrid. Users with data access and view of "type_motivations" edit; every user opens
// a type's card (TViewTypeMotivation), which the main window hands SelectedTypeMotivation with
// all its setup, so the card shows it without asking the service again.
#pragma once

#include "controllers/type_motivation/Controller.TypeMotivation.h"
#include "views/base/list/View.Base.OwnGrid.h"

class TViewTypeMotivations : public TViewBaseOwnGrid
{
  Q_OBJECT

 public:
  // Header tags of the columns that report them.
  static constexpr int TagVisible = 3;

  TViewTypeMotivations(QWidget* AParent, TBroker* ABroker);
  ~TViewTypeMotivations() override;

  const TTypeMotivations* TypeMotivations() const noexcept { return FTypeMotivations.get(); }
  // The entry last opened or deleted, or nullptr.
  const TTypeMotivation* SelectedTypeMotivation() const;

 protected:
  int ItemCount() const override;
  qint64 ItemId(int AIndex) const override;
  int ItemIndexOfId(qint64 AId) const override;
  QString ItemTitle(int AIndex) const override;
  bool ItemChecked(int AIndex, int ATag) const override;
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
  TTypeMotivationStatusPtr FStatusTypeMotivationAdd;
  TTypeMotivationStatusPtr FStatusTypeMotivationDelete;
  TTypeMotivationStatusPtr FStatusTypeMotivationRetrieve;
  TTypeMotivationStatusPtr FStatusTypeMotivationUpdate;
  TTypeMotivationsStatusPtr FStatusTypeMotivationsRetrieve;
  std::unique_ptr<TTypeMotivations> FTypeMotivations;
};
