// The motivation type search dialog: the modal host of TViewTypeMotivationsFind.
//
//   TFormTypeMotivationsFind form(nullptr, broker);
//   if (form.StartModal(QStringLiteral("Выберите тип мотивации:"), false, &filter, &current))
//     keep(form.SelectedTypeMotivation());
#pragma once

#include "forms/Form.Base.Find.h"

class TTypeMotivation;
class TFilterTypeMotivations;
class TViewTypeMotivationsFind;

class TFormTypeMotivationsFind final : public TFormBaseFind
{
  Q_OBJECT

 public:
  TFormTypeMotivationsFind(QWidget* AParent, TBroker* ABroker);
  ~TFormTypeMotivationsFind() override;

  using TFormBaseFind::StartModal;
  // Hands the screen a copy of AFilter (nothing: the defaults) and the chosen motivation type (nothing:
  // none), then runs the dialog. True when it closed with OK.
  bool StartModal(const QString& ATitle, bool AIsUnselectEnable, const TFilterTypeMotivations* AFilter,
                  const TTypeMotivation* ASelectedTypeMotivation);
  // The same with OK needing a choice.
  bool StartModal(const QString& ATitle, const TFilterTypeMotivations* AFilter, const TTypeMotivation* ASelectedTypeMotivation);

  // The chosen motivation type, owned by the dialog (callers copy it); nullptr when none is chosen or
  // there is no screen.
  TTypeMotivation* SelectedTypeMotivation() const;
  TViewTypeMotivationsFind* TypeMotivationsView() const;
};
