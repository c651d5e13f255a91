// The screen of the client system search dialog (the older search dialogs): the visible client
// systems whose names hold the typed text, sorted by name, one page at a time, through the
// screen's own status object and filter. A box in the list header switches between working client
// systems and the templates new ones are made from; the sign-up wizard hides it and lists the
// templates its filter names.
#pragma once

#include "controllers/client_system/Controller.ClientSystem.h"
#include "views/View.Base.Find.h"

#include <memory>

class QCheckBox;
class QLabel;

class TViewClientSystemsFind final : public TViewBaseFind
{
  Q_OBJECT

 public:
  TViewClientSystemsFind(QWidget* AParent, TBroker* ABroker);
  ~TViewClientSystemsFind() override;

  // The query every search starts from (owned by the screen).
  TFilterClientSystems* Filter() const noexcept { return FFilter.get(); }
  // A copy of AValue; nothing given: the filter's defaults.
  void SetFilter(const TFilterClientSystems* AValue);
  // The sign-up wizard's mode: the template box is hidden and the filter's IsTemplate decides.
  bool IsRegistration() const;
  void SetIsRegistration(bool AValue);
  // The chosen client system when it is on the page shown, else nullptr. Writing chooses its id
  // (nothing given: none).
  TClientSystem* SelectedClientSystem() const;
  void SetSelectedClientSystem(const TClientSystem* AValue);
  // The page shown and the status object of its search.
  TClientSystems* ClientSystems() const noexcept { return FClientSystems.get(); }
  const TClientSystemsStatusPtr& Status() const noexcept { return FStatus; }

  // ---- the answers to the base
  TRemoteData* GetStatusListRetrieve() override;
  int RetrieveCurrentPage() override;
  int RetrieveItemsCount() override;
  int RetrieveTotalPages() override;
  qint64 RetrieveItemId(int AIndex) override;
  // The name; a working client system adds its phone, a template its country.
  QString RetrieveItemTitle(int AIndex) override;
  void ApplyListRetrieve() override;
  void ClearList() override;
  void StartListRetrieve(int APage, int ACount) override;

  void AfterSwitchToView() override;
  void BeforeSwitchToView() override;
  void InitializeView() override;
  void ResizeView() override;

  // The template box changed by hand: the title follows and the search runs again after the
  // typing pause.
  void CheckBoxIsTemplateChange();

 private:
  void LogFailure(const char* AStep) const;

  QLabel* LabelIsTemplate = nullptr;
  QCheckBox* CheckBoxIsTemplate = nullptr;
  TClientSystemsStatusPtr FStatus;
  std::unique_ptr<TFilterClientSystems> FFilter;
  std::unique_ptr<TClientSystems> FClientSystems;
};
