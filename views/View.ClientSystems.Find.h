// The screen of the client system search dialog (the older search dialogs): the visible client
// systems whose names hold the typed text, sorted by name, one page at a time, through the
// screen's own status object and filter. A box in the list header switches between working client
// systems and the templates new ones are made from; the sign-up wizard hides it and lists the
// templates its filter names.
#pragma once

#include "controllers/client_system/Controller.ClientSystem.h"
#include "views/View.Dictionary.Find.h"

class QCheckBox;
class QLabel;

struct TClientSystemsFindTraits
{
  using Item = TClientSystem;
  using List = TClientSystems;
  using Filter = TFilterClientSystems;
  static constexpr int (*StartRetrieve)(TBroker*, const TClientSystemsStatusPtr&, const TFilterClientSystems*) =
      &StartClientSystemsRetrieve;
};

class TViewClientSystemsFind final : public TViewStatusListFind<TClientSystemsFindTraits>
{
  Q_OBJECT

 public:
  TViewClientSystemsFind(QWidget* AParent, TBroker* ABroker);

  // The sign-up wizard's mode: the template box is hidden and the filter's IsTemplate decides.
  bool IsRegistration() const;
  void SetIsRegistration(bool AValue);
  // The chosen client system (see SelectedItem). Writing chooses a copy of it (nothing given: none).
  TClientSystem* SelectedClientSystem() const { return SelectedItem(); }
  void SetSelectedClientSystem(const TClientSystem* AValue) { SetSelectedItem(AValue); }
  // The page shown.
  TClientSystems* ClientSystems() const noexcept { return Items(); }

  void BeforeSwitchToView() override;
  void InitializeView() override;
  void ResizeView() override;

  // The template box changed by hand: the title follows and the search runs again after the
  // typing pause.
  void CheckBoxIsTemplateChange();

 protected:
  // The name; a working client system adds its phone, a template its country.
  QString ItemTitle(const TClientSystem& AItem) const override;
  void PrepareFilter(TFilterClientSystems& AFilter, const QString& AText) override;

 private:
  QLabel* LabelIsTemplate = nullptr;
  QCheckBox* CheckBoxIsTemplate = nullptr;
};
