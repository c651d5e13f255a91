// The taxation type search dialog: the modal host of TViewTypeTaxationsFind.
//
//   TFormTypeTaxationsFind form(nullptr, broker);
//   if (form.StartModal(QStringLiteral("Выберите тип налогообложения:"), clientSystemId, &current))
//     keep(form.SelectedTypeTaxation());
#pragma once

#include "forms/Form.Base.Find.h"

class TTypeTaxation;
class TViewTypeTaxationsFind;

class TFormTypeTaxationsFind final : public TFormBaseFind
{
  Q_OBJECT

 public:
  TFormTypeTaxationsFind(QWidget* AParent, TBroker* ABroker);
  ~TFormTypeTaxationsFind() override;

  using TFormBaseFind::StartModal;
  // Hands the screen the client system, the chosen taxation type (nothing: none), then runs the
  // dialog. True when it closed with OK.
  bool StartModal(const QString& ATitle, bool AIsUnselectEnable, qint64 AClientSystemId,
                  const TTypeTaxation* ASelectedTypeTaxation);
  // The same with OK needing a choice.
  bool StartModal(const QString& ATitle, qint64 AClientSystemId, const TTypeTaxation* ASelectedTypeTaxation);

  // The chosen taxation type, owned by the dialog (callers copy it); nullptr when none is chosen or
  // there is no screen.
  TTypeTaxation* SelectedTypeTaxation() const;
  TViewTypeTaxationsFind* TypeTaxationsView() const;
};
