// The lead source search dialog: the modal host of TViewLeadsourcesFind.
//
//   TFormLeadsourcesFind form(nullptr, broker);
//   if (form.StartModal(QStringLiteral("Выберите источник заявки:"), clientSystemId, &current))
//     keep(form.SelectedLeadsource());
#pragma once

#include "forms/Form.Base.Find.h"

class TLeadsource;
class TViewLeadsourcesFind;

class TFormLeadsourcesFind final : public TFormBaseFind
{
  Q_OBJECT

 public:
  TFormLeadsourcesFind(QWidget* AParent, TBroker* ABroker);
  ~TFormLeadsourcesFind() override;

  using TFormBaseFind::StartModal;
  // Hands the screen the client system, the chosen lead source (nothing: none), then runs the
  // dialog. True when it closed with OK.
  bool StartModal(const QString& ATitle, bool AIsUnselectEnable, qint64 AClientSystemId,
                  const TLeadsource* ASelectedLeadsource);
  // The same with OK needing a choice.
  bool StartModal(const QString& ATitle, qint64 AClientSystemId, const TLeadsource* ASelectedLeadsource);

  // The chosen lead source, owned by the dialog (callers copy it); nullptr when none is chosen or
  // there is no screen.
  TLeadsource* SelectedLeadsource() const;
  TViewLeadsourcesFind* LeadsourcesView() const;
};
