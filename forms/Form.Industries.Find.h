// The industry search dialog: the modal host of TViewIndustriesFind.
//
//   TFormIndustriesFind form(nullptr, broker);
//   if (form.StartModal(QStringLiteral("Выберите отрасль:"), clientSystemId, &current, -1))
//     keep(form.SelectedIndustry());
#pragma once

#include "forms/Form.Base.Find.h"

class TIndustry;
class TViewIndustriesFind;

class TFormIndustriesFind final : public TFormBaseFind
{
  Q_OBJECT

 public:
  TFormIndustriesFind(QWidget* AParent, TBroker* ABroker);
  ~TFormIndustriesFind() override;

  using TFormBaseFind::StartModal;
  // Hands the screen the client system, the chosen industry (nothing: none) and the sign-up
  // country (-1: none), then runs the dialog. True when it closed with OK.
  bool StartModal(const QString& ATitle, bool AIsUnselectEnable, qint64 AClientSystemId,
                  const TIndustry* ASelectedIndustry, qint64 ARegistrationCountryId);
  // The same with OK needing a choice.
  bool StartModal(const QString& ATitle, qint64 AClientSystemId, const TIndustry* ASelectedIndustry,
                  qint64 ARegistrationCountryId);

  // The chosen industry, owned by the dialog (callers copy it); nullptr when none is chosen or
  // there is no screen.
  TIndustry* SelectedIndustry() const;
  TViewIndustriesFind* IndustriesView() const;
};
