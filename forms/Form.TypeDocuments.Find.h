// The document type search dialog: the modal host of TViewTypeDocumentsFind.
//
//   TFormTypeDocumentsFind form(nullptr, broker);
//   if (form.StartModal(QStringLiteral("Выберите тип документа:"), false, &filter, &current))
//     keep(form.SelectedTypeDocument());
#pragma once

#include "forms/Form.Base.Find.h"

class TTypeDocument;
class TFilterTypeDocuments;
class TViewTypeDocumentsFind;

class TFormTypeDocumentsFind final : public TFormBaseFind
{
  Q_OBJECT

 public:
  TFormTypeDocumentsFind(QWidget* AParent, TBroker* ABroker);
  ~TFormTypeDocumentsFind() override;

  using TFormBaseFind::StartModal;
  // Hands the screen a copy of AFilter (nothing: the defaults) and the chosen document type (nothing:
  // none), then runs the dialog. True when it closed with OK.
  bool StartModal(const QString& ATitle, bool AIsUnselectEnable, const TFilterTypeDocuments* AFilter,
                  const TTypeDocument* ASelectedTypeDocument);

  // The chosen document type, owned by the dialog (callers copy it); nullptr when none is chosen or
  // there is no screen.
  TTypeDocument* SelectedTypeDocument() const;
  TViewTypeDocumentsFind* TypeDocumentsView() const;
};
