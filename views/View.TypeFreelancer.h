// The freelancer type card "НАСТРОЙКА ТИПА ФРИЛАНСЕРА": the type's name in every interface language,
// each finished edit saved at once. Users with data access and view of "type_freelancers" edit,
// as on the list. Opened from TViewTypeFreelancers, whose selected type the main window hands it.
#pragma once

#include "controllers/type_freelancer/Controller.TypeFreelancer.h"
#include "views/base/card/View.Base.NameCard.h"

class TViewTypeFreelancer : public TViewBaseNameCard
{
  Q_OBJECT

 public:
  TViewTypeFreelancer(QWidget* AParent, TBroker* ABroker);
  ~TViewTypeFreelancer() override;

  // The card's own copy; writing copies AValue (nullptr clears it) and refreshes the controls.
  const TTypeFreelancer* Entity() const noexcept { return FEntity.get(); }
  void SetEntity(const TTypeFreelancer* AValue);

 protected:
  TLocaleValue* EntityTitle() const override;
  void StartEntityUpdate() override;
  TBrokerTaskStatusBase* StatusEntityUpdate() const override;

 private:
  TTypeFreelancerStatusPtr FStatusEntityUpdate;
  std::unique_ptr<TTypeFreelancer> FEntity;
};
