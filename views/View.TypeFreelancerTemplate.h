// The freelancer type template card: the template card of TViewBaseNameCard ("НАСТРОЙКА ТИПА
// ФРИЛАНСЕРА", no bookmark). Users with the admin level of "type_freelancer_templates" edit.
// Opened from TViewTypeFreelancerTemplates, whose selected template the main window hands it.
#pragma once

#include "controllers/type_freelancer_template/Controller.TypeFreelancerTemplate.h"
#include "views/base/card/View.Base.NameCard.h"

class TViewTypeFreelancerTemplate : public TViewBaseNameCard
{
  Q_OBJECT

 public:
  TViewTypeFreelancerTemplate(QWidget* AParent, TBroker* ABroker);
  ~TViewTypeFreelancerTemplate() override;

  // The card's own copy; writing copies AValue (nullptr clears it) and refreshes the controls.
  const TTypeFreelancerTemplate* Entity() const noexcept { return FEntity.get(); }
  void SetEntity(const TTypeFreelancerTemplate* AValue);

 protected:
  TLocaleValue* EntityTitle() const override;
  void StartEntityUpdate() override;
  TBrokerTaskStatusBase* StatusEntityUpdate() const override;

 private:
  TTypeFreelancerTemplateStatusPtr FStatusEntityUpdate;
  std::unique_ptr<TTypeFreelancerTemplate> FEntity;
};
