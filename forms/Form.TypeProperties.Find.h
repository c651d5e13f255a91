// The property type search dialog: the modal host of TViewTypePropertiesFind.
//
//   TFormTypePropertiesFind form(nullptr, broker);
//   if (form.StartModal(QStringLiteral("Выберите тип собственности:"), clientSystemId, &current, -1))
//     keep(form.SelectedTypeProperty());
#pragma once

#include "forms/Form.Base.Find.h"

class TTypeProperty;
class TViewTypePropertiesFind;

class TFormTypePropertiesFind final : public TFormBaseFind
{
  Q_OBJECT

 public:
  TFormTypePropertiesFind(QWidget* AParent, TBroker* ABroker);
  ~TFormTypePropertiesFind() override;

  using TFormBaseFind::StartModal;
  // Hands the screen the client system, the chosen property type (nothing: none) and the sign-up
  // country (-1: none), then runs the dialog. True when it closed with OK.
  bool StartModal(const QString& ATitle, bool AIsUnselectEnable, qint64 AClientSystemId,
                  const TTypeProperty* ASelectedTypeProperty, qint64 ARegistrationCountryId);
  // The same with OK needing a choice.
  bool StartModal(const QString& ATitle, qint64 AClientSystemId, const TTypeProperty* ASelectedTypeProperty,
                  qint64 ARegistrationCountryId);

  // The chosen property type, owned by the dialog (callers copy it); nullptr when none is chosen or
  // there is no screen.
  TTypeProperty* SelectedTypeProperty() const;
  TViewTypePropertiesFind* TypePropertiesView() const;
};
