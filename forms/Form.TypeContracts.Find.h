// The contract type search dialog: the modal host of TViewTypeContractsFind.
//
//   TFormTypeContractsFind form(nullptr, broker);
//   if (form.StartModal(QStringLiteral("Выберите тип договорных отношений:"), clientSystemId, &current))
//     keep(form.SelectedTypeContract());
#pragma once

#include "forms/Form.Base.Find.h"

class TTypeContract;
class TViewTypeContractsFind;

class TFormTypeContractsFind final : public TFormBaseFind
{
  Q_OBJECT

 public:
  TFormTypeContractsFind(QWidget* AParent, TBroker* ABroker);
  ~TFormTypeContractsFind() override;

  using TFormBaseFind::StartModal;
  // Hands the screen the client system, the chosen contract type (nothing: none), then runs the
  // dialog. True when it closed with OK.
  bool StartModal(const QString& ATitle, bool AIsUnselectEnable, qint64 AClientSystemId,
                  const TTypeContract* ASelectedTypeContract);
  // The same with OK needing a choice.
  bool StartModal(const QString& ATitle, qint64 AClientSystemId, const TTypeContract* ASelectedTypeContract);

  // The chosen contract type, owned by the dialog (callers copy it); nullptr when none is chosen or
  // there is no screen.
  TTypeContract* SelectedTypeContract() const;
  TViewTypeContractsFind* TypeContractsView() const;
};
