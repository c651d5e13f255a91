// The lead way search dialog: the modal host of TViewLeadwaysFind.
//
//   TFormLeadwaysFind form(nullptr, broker);
//   if (form.StartModal(QStringLiteral("Выберите способ обращения:"), clientSystemId, &current))
//     keep(form.SelectedLeadway());
#pragma once

#include "forms/Form.Base.Find.h"

class TLeadway;
class TViewLeadwaysFind;

class TFormLeadwaysFind final : public TFormBaseFind
{
  Q_OBJECT

 public:
  TFormLeadwaysFind(QWidget* AParent, TBroker* ABroker);
  ~TFormLeadwaysFind() override;

  using TFormBaseFind::StartModal;
  // Hands the screen the client system, the chosen lead way (nothing: none), then runs the
  // dialog. True when it closed with OK.
  bool StartModal(const QString& ATitle, bool AIsUnselectEnable, qint64 AClientSystemId,
                  const TLeadway* ASelectedLeadway);
  // The same with OK needing a choice.
  bool StartModal(const QString& ATitle, qint64 AClientSystemId, const TLeadway* ASelectedLeadway);

  // The chosen lead way, owned by the dialog (callers copy it); nullptr when none is chosen or
  // there is no screen.
  TLeadway* SelectedLeadway() const;
  TViewLeadwaysFind* LeadwaysView() const;
};
