// The calculator function picker: the modal host of TViewFunctionsFind. OK needs no choice.
//
//   TFormFunctionsFind form(nullptr, broker);
//   if (form.StartModal(QStringLiteral("Выберите функцию:")) && !form.SelectedFunction().isEmpty())
//     insert(form.SelectedFunction());
#pragma once

#include "forms/Form.Base.Find.h"

class TViewFunctionsFind;

class TFormFunctionsFind final : public TFormBaseFind
{
  Q_OBJECT

 public:
  // The list needs no service, but the broker is what lets the screen's list check run.
  TFormFunctionsFind(QWidget* AParent, TBroker* ABroker);
  ~TFormFunctionsFind() override;

  using TFormBaseFind::StartModal;
  // True after OK, with or without a choice; False after cancel, Escape or closing the window.
  bool StartModal(const QString& ATitle);

  // The chosen name; empty when nothing is chosen or there is no screen.
  QString SelectedFunction() const;
  TViewFunctionsFind* FunctionsView() const;
};
