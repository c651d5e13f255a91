// The screen of the document type search dialog: the document types of the caller's filter (client
// system, visibility) whose names hold the typed text, sorted by name.
#pragma once

#include "controllers/type_document/Controller.TypeDocument.h"
#include "views/View.Dictionary.Find.h"

struct TTypeDocumentsFindTraits
{
  using Item = TTypeDocument;
  using List = TTypeDocuments;
  using Filter = TFilterTypeDocuments;
  static constexpr int (*StartRetrieve)(TBroker*, const TBrokerTaskStatusPtr<TTypeDocuments>&, const TFilterTypeDocuments*) =
      &StartTypeDocumentsRetrieve;
};

class TViewTypeDocumentsFind final : public TViewStatusListFind<TTypeDocumentsFindTraits>
{
  Q_OBJECT

 public:
  using TViewStatusListFind::TViewStatusListFind;

  TTypeDocument* SelectedTypeDocument() const { return SelectedItem(); }
  void SetSelectedTypeDocument(const TTypeDocument* AValue) { SetSelectedItem(AValue); }

 protected:
  void PrepareFilter(TFilterTypeDocuments& AFilter, const QString& AText) override;
};
