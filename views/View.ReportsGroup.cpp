#include "views/View.ReportsGroup.h"

#include "core/Core.Logging.h"
#include "core/Core.ViewFactory.h"
#include "models/Model.ReportsGroup.h"

namespace ViewReportsGroup {

const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewReportsGroup>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.ReportsGroup.DoInitialize] exception: "));
  }
  return true;
}();

}  // namespace ViewReportsGroup

TViewReportsGroup::TViewReportsGroup(QWidget* AParent, TBroker* ABroker)
    : TViewBaseWidgets(AParent, ABroker), FGroup(std::make_unique<TReportsGroup>())
{
  resize(600, 350);
}

TViewReportsGroup::~TViewReportsGroup() = default;

void TViewReportsGroup::SetGroup(const TReportsGroup* AValue)
{
  if (AValue) FGroup->Assign(AValue);
}
