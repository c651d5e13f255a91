#include "views/View.TypeFreelancer.h"

#include "core/Core.Logging.h"

namespace ViewTypeFreelancer {
const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewTypeFreelancer>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.TypeFreelancer.DoInitialize] exception: "));
  }
  return true;
}();
}  // namespace ViewTypeFreelancer

TViewTypeFreelancer::TViewTypeFreelancer(QWidget* AParent, TBroker* ABroker)
    : TViewBaseNameCard(AParent, ABroker, {QStringLiteral("type_freelancers"), TOwnGridRightLevel::DataAccessAndView, true}),
      FStatusEntityUpdate(std::make_shared<TTypeFreelancerStatus>()),
      FEntity(std::make_unique<TTypeFreelancer>())
{
  setObjectName(QStringLiteral("TViewTypeFreelancer"));
}

TViewTypeFreelancer::~TViewTypeFreelancer()
{
  TData::WaitAndFree(FStatusEntityUpdate, 10);
}

void TViewTypeFreelancer::SetEntity(const TTypeFreelancer* AValue)
{
  FEntity->Clear();
  if (AValue) FEntity->Assign(AValue);
  ApplyEntityToComponents();
}

TLocaleValue* TViewTypeFreelancer::EntityTitle() const
{
  return FEntity->Title();
}

void TViewTypeFreelancer::StartEntityUpdate()
{
  ::StartTypeFreelancerUpdate(Broker(), FStatusEntityUpdate, FEntity.get());
}

TBrokerTaskStatusBase* TViewTypeFreelancer::StatusEntityUpdate() const
{
  return FStatusEntityUpdate.get();
}
