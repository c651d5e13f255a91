#include "forms/Form.TypeProperties.Find.h"

#include "views/View.TypeProperties.Find.h"

TFormTypePropertiesFind::TFormTypePropertiesFind(QWidget* AParent, TBroker* ABroker)
    : TFormBaseFind(AParent, ViewClass<TViewTypePropertiesFind>(), ABroker)
{
}

TFormTypePropertiesFind::~TFormTypePropertiesFind()
{
  FreeScreen();
}

TViewTypePropertiesFind* TFormTypePropertiesFind::TypePropertiesView() const
{
  return qobject_cast<TViewTypePropertiesFind*>(GetView());
}

bool TFormTypePropertiesFind::StartModal(const QString& ATitle, bool AIsUnselectEnable, qint64 AClientSystemId,
                     const TTypeProperty* ASelectedTypeProperty, qint64 ARegistrationCountryId)
{
  TViewTypePropertiesFind* view = TypePropertiesView();
  if (!view) return false;
  view->SetClientSystemId(AClientSystemId);
  view->SetSelectedTypeProperty(ASelectedTypeProperty);
  view->SetRegistrationCountryId(ARegistrationCountryId);
  return TFormBaseFind::StartModal(ATitle, AIsUnselectEnable);
}

bool TFormTypePropertiesFind::StartModal(const QString& ATitle, qint64 AClientSystemId, const TTypeProperty* ASelectedTypeProperty, qint64 ARegistrationCountryId)
{
  return StartModal(ATitle, false, AClientSystemId, ASelectedTypeProperty, ARegistrationCountryId);
}

TTypeProperty* TFormTypePropertiesFind::SelectedTypeProperty() const
{
  const TViewTypePropertiesFind* view = TypePropertiesView();
  return view ? view->SelectedTypeProperty() : nullptr;
}
