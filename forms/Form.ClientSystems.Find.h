// The client system search dialog (the older search dialogs): the modal host of
// TViewClientSystemsFind, opened with the caller's filter and the client system chosen so far.
//
//   TFormClientSystemsFind form(nullptr, broker);
//   if (form.StartModal(QStringLiteral("Выберите клиента ERP:"), true, &filter, current, false))
//     keep(form.SelectedClientSystem());   // nullptr: the user cleared the choice
#pragma once

#include "forms/Form.Base.Find.h"

class TClientSystem;
class TFilterClientSystems;
class TViewClientSystemsFind;

class TFormClientSystemsFind final : public TFormBaseFind
{
  Q_OBJECT

 public:
  TFormClientSystemsFind(QWidget* AParent, TBroker* ABroker);
  ~TFormClientSystemsFind() override;

  using TFormBaseFind::StartModal;
  // Hands the screen a copy of AFilter (nothing: the defaults), the chosen client system (only its
  // id counts; nothing: none) and the sign-up mode, then runs the dialog. True when it closed with OK.
  bool StartModal(const QString& ATitle, bool AIsUnselectEnable, const TFilterClientSystems* AFilter,
                  const TClientSystem* ASelectedClientSystem, bool AIsRegistration);
  // The same with OK needing a choice.
  bool StartModal(const QString& ATitle, const TFilterClientSystems* AFilter, const TClientSystem* ASelectedClientSystem,
                  bool AIsRegistration);

  // The chosen client system, owned by the dialog (callers copy it); nullptr when none is chosen
  // or there is no screen.
  TClientSystem* SelectedClientSystem() const;
  TViewClientSystemsFind* ClientSystemsView() const;
};
