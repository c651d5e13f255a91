// The freelancer type templates of one template tenant ("Шаблон ERP"), headed "ТИПЫ ФРИЛАНСЕРОВ":
// the own-grid list of TViewBaseOwnGrid with two visibility columns (for administrators and the
// users' default). Users with the admin level of "type_freelancer_templates" edit; every user
// opens a template's card (TViewTypeFreelancerTemplate), which the main window hands
// SelectedEntity.
#pragma once

#include "controllers/type_freelancer_template/Controller.TypeFreelancerTemplate.h"
#include "views/base/list/View.Base.OwnGrid.h"

class TViewTypeFreelancerTemplates : public TViewBaseOwnGrid
{
  Q_OBJECT

 public:
  // Header tags of the columns that report them.
  static constexpr int TagAdminVisible = 2;
  static constexpr int TagVisible = 3;

  TViewTypeFreelancerTemplates(QWidget* AParent, TBroker* ABroker);
  ~TViewTypeFreelancerTemplates() override;

  const TTypeFreelancerTemplates* Entities() const noexcept { return FEntities.get(); }
  // The entry last opened or deleted, or nullptr.
  const TTypeFreelancerTemplate* SelectedEntity() const;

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
  TTypeFreelancerTemplateStatusPtr FStatusEntityAdd;
  TTypeFreelancerTemplateStatusPtr FStatusEntityDelete;
  TTypeFreelancerTemplateStatusPtr FStatusEntityRetrieve;
  TTypeFreelancerTemplateStatusPtr FStatusEntityUpdate;
  TTypeFreelancerTemplatesStatusPtr FStatusEntitiesRetrieve;
  std::unique_ptr<TTypeFreelancerTemplates> FEntities;
};
