// The currency search dialog: the modal host of TViewCurrenciesFind.
//
//   TFormCurrenciesFind form(nullptr, broker);
//   if (form.StartModal(QStringLiteral("Выберите валюту:"), false, &filter, &current))
//     keep(form.SelectedCurrency());
#pragma once

#include "forms/Form.Base.Find.h"

class TCurrency;
class TFilterCurrencies;
class TViewCurrenciesFind;

class TFormCurrenciesFind final : public TFormBaseFind
{
  Q_OBJECT

 public:
  TFormCurrenciesFind(QWidget* AParent, TBroker* ABroker);
  ~TFormCurrenciesFind() override;

  using TFormBaseFind::StartModal;
  // Hands the screen a copy of AFilter (nothing: the defaults) and the chosen currency (nothing:
  // none), then runs the dialog. True when it closed with OK.
  bool StartModal(const QString& ATitle, bool AIsUnselectEnable, const TFilterCurrencies* AFilter,
                  const TCurrency* ASelectedCurrency);

  // The chosen currency, owned by the dialog (callers copy it); nullptr when none is chosen or
  // there is no screen.
  TCurrency* SelectedCurrency() const;
  TViewCurrenciesFind* CurrenciesView() const;
};
