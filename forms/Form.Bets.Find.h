// The bet search dialog: the modal host of TViewBetsFind.
//
//   TFormBetsFind form(nullptr, broker);
//   if (form.StartModal(QStringLiteral("Выберите ставку:"), clientSystemId, &current))
//     keep(form.SelectedBet());
#pragma once

#include "forms/Form.Base.Find.h"

class TBet;
class TViewBetsFind;

class TFormBetsFind final : public TFormBaseFind
{
  Q_OBJECT

 public:
  TFormBetsFind(QWidget* AParent, TBroker* ABroker);
  ~TFormBetsFind() override;

  using TFormBaseFind::StartModal;
  // Hands the screen the client system, the chosen bet (nothing: none), then runs the
  // dialog. True when it closed with OK.
  bool StartModal(const QString& ATitle, bool AIsUnselectEnable, qint64 AClientSystemId,
                  const TBet* ASelectedBet);
  // The same with OK needing a choice.
  bool StartModal(const QString& ATitle, qint64 AClientSystemId, const TBet* ASelectedBet);

  // The chosen bet, owned by the dialog (callers copy it); nullptr when none is chosen or
  // there is no screen.
  TBet* SelectedBet() const;
  TViewBetsFind* BetsView() const;
};
