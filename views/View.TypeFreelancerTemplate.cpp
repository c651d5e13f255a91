#include "views/View.TypeFreelancerTemplate.h"

#include "core/Core.Logging.h"

namespace ViewTypeFreelancerTemplate {
const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewTypeFreelancerTemplate>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.TypeFreelancerTemplate.DoInitialize] exception: "));
  }
  return true;
}();
}  // namespace ViewTypeFreelancerTemplate

TViewTypeFreelancerTemplate::TViewTypeFreelancerTemplate(QWidget* AParent, TBroker* ABroker)
    : TViewBaseNameCard(AParent, ABroker, {QStringLiteral("type_freelancer_templates"), TOwnGridRightLevel::Admin, false}),
      FStatusEntityUpdate(std::make_shared<TTypeFreelancerTemplateStatus>()),
      FEntity(std::make_unique<TTypeFreelancerTemplate>())
{
  setObjectName(QStringLiteral("TViewTypeFreelancerTemplate"));
}

TViewTypeFreelancerTemplate::~TViewTypeFreelancerTemplate()
{
  TData::WaitAndFree(FStatusEntityUpdate, 10);
}

void TViewTypeFreelancerTemplate::SetEntity(const TTypeFreelancerTemplate* AValue)
{
  FEntity->Clear();
  if (AValue) FEntity->Assign(AValue);
  ApplyEntityToComponents();
}

TLocaleValue* TViewTypeFreelancerTemplate::EntityTitle() const
{
  return FEntity->Title();
}

void TViewTypeFreelancerTemplate::StartEntityUpdate()
{
  ::StartTypeFreelancerTemplateUpdate(Broker(), FStatusEntityUpdate, FEntity.get());
}

TBrokerTaskStatusBase* TViewTypeFreelancerTemplate::StatusEntityUpdate() const
{
  return FStatusEntityUpdate.get();
}
