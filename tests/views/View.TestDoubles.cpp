#include "views/View.TestDoubles.h"

TViewEmployee::TViewEmployee(QWidget* AParent, TBroker* ABroker) : TViewBase(AParent, ABroker) {}
TViewRequests::TViewRequests(QWidget* AParent, TBroker* ABroker) : TViewBase(AParent, ABroker) {}
TViewSystemMessages::TViewSystemMessages(QWidget* AParent, TBroker* ABroker) : TViewBase(AParent, ABroker) {}
TViewProjects::TViewProjects(QWidget* AParent, TBroker* ABroker) : TViewBase(AParent, ABroker) {}
TViewClientRequest::TViewClientRequest(QWidget* AParent, TBroker* ABroker) : TViewBase(AParent, ABroker) {}
TViewERPStep1::TViewERPStep1(QWidget* AParent, TBroker* ABroker) : TViewBase(AParent, ABroker) {}

namespace ViewTestDoubles {

TScreenDoubles::TScreenDoubles()
{
  for (RViewBase cls : {ViewClass<TViewEmployee>(), ViewClass<TViewRequests>(), ViewClass<TViewSystemMessages>(), ViewClass<TViewProjects>(),
                        ViewClass<TViewClientRequest>(), ViewClass<TViewERPStep1>()})
    FRegistrations.push_back(std::make_unique<TestGuards::TViewRegistration>(cls));
}

bool TScreenDoubles::IsReady() const
{
  for (const auto& registration : FRegistrations)
    if (!registration->IsReady()) return false;
  return true;
}

}  // namespace ViewTestDoubles
