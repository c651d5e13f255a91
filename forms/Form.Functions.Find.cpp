#include "forms/Form.Functions.Find.h"

#include "views/View.Functions.Find.h"

TFormFunctionsFind::TFormFunctionsFind(QWidget* AParent, TBroker* ABroker)
    : TFormBaseFind(AParent, ViewClass<TViewFunctionsFind>(), ABroker)
{
}

TFormFunctionsFind::~TFormFunctionsFind()
{
  FreeScreen();
}

TViewFunctionsFind* TFormFunctionsFind::FunctionsView() const
{
  return qobject_cast<TViewFunctionsFind*>(GetView());
}

bool TFormFunctionsFind::StartModal(const QString& ATitle)
{
  return TFormBaseFind::StartModal(ATitle, true);
}

QString TFormFunctionsFind::SelectedFunction() const
{
  const TViewFunctionsFind* view = FunctionsView();
  return view ? view->SelectedFunction() : QString();
}
