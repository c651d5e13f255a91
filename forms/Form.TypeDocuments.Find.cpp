#include "forms/Form.TypeDocuments.Find.h"

#include "views/View.TypeDocuments.Find.h"

TFormTypeDocumentsFind::TFormTypeDocumentsFind(QWidget* AParent, TBroker* ABroker)
    : TFormBaseFind(AParent, ViewClass<TViewTypeDocumentsFind>(), ABroker)
{
}

TFormTypeDocumentsFind::~TFormTypeDocumentsFind()
{
  FreeScreen();
}

TViewTypeDocumentsFind* TFormTypeDocumentsFind::TypeDocumentsView() const
{
  return qobject_cast<TViewTypeDocumentsFind*>(GetView());
}

bool TFormTypeDocumentsFind::StartModal(const QString& ATitle, bool AIsUnselectEnable, const TFilterTypeDocuments* AFilter,
                     const TTypeDocument* ASelectedTypeDocument)
{
  TViewTypeDocumentsFind* view = TypeDocumentsView();
  if (!view) return false;
  view->SetFilter(AFilter);
  view->SetSelectedTypeDocument(ASelectedTypeDocument);
  return TFormBaseFind::StartModal(ATitle, AIsUnselectEnable);
}

TTypeDocument* TFormTypeDocumentsFind::SelectedTypeDocument() const
{
  const TViewTypeDocumentsFind* view = TypeDocumentsView();
  return view ? view->SelectedTypeDocument() : nullptr;
}
