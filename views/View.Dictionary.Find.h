// The search dialogs of the reference lists (industries, grades, currencies, ...) on the older
// search base, declared as two templates over a common one:
//
// - TViewDictionaryFind<Item, List>: the page shown (a copy of the answer), the status object the
//   dialog's own searches report into, the rows' ids and titles and the choice. The choice is kept
//   as a copy of the chosen entry (or of the preselected one until the user chooses another), so
//   an entry chosen on one page is still handed back after the user paged away from it.
// - TViewSharedListFind<Item, List>: the dictionaries whose list the broker keeps for the
//   dictionary screens as well (industries, bets, jobs, ...). The dialog asks with the
//   dictionary's own retrieve but as its own requester: the page goes into the dialog's status
//   object, never into the broker's list, so a list screen polling that list never takes the
//   dialog's page and the dialog never shows the screen's. Searches of one client system.
// - TViewStatusListFind<Traits>: the dictionaries searched through a start routine with a filter
//   (currencies, motivation types, document types): the caller's filter is kept by the screen,
//   and every search starts from a copy of it.
//
// A member is a short final class with Q_OBJECT: it says how a page is asked for (StartPage or
// PrepareFilter), how a row is titled (ItemTitle, the entry's Title by default) and names its
// typed properties. Example (industries):
//
//   class TViewIndustriesFind final : public TViewSharedListFind<TIndustry, TIndustries>
//   {
//     Q_OBJECT
//    public:
//     using TViewSharedListFind::TViewSharedListFind;
//     TIndustry* SelectedIndustry() const { return SelectedItem(); }
//    protected:
//     void StartPage(int APage, int ACount, const QString& AText) override;  // StartDictionaryFor
//   };
#pragma once

#include "controllers/Controller.Broker.Http.h"
#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "models/Model.Data.h"
#include "views/View.Base.Find.h"

#include <QtWidgets/QLineEdit>
#include <concepts>
#include <memory>

template <class TItem, class TList>
class TViewDictionaryFind : public TViewBaseFind
{
 public:
  using Item = TItem;
  using List = TList;
  using StatusClass = TBrokerTaskStatus<TList>;
  using StatusPtr = TBrokerTaskStatusPtr<TList>;

  // How long freeing the screen waits for a search that still writes its status object.
  static constexpr int FreeWaitSeconds = 10;

  TViewDictionaryFind(QWidget* AParent, TBroker* ABroker)
      : TViewBaseFind(AParent, ABroker),
        FStatus(std::make_shared<StatusClass>()),
        FItems(std::make_unique<TList>()),
        FSelected(std::make_unique<TItem>())
  {
  }
  ~TViewDictionaryFind() override { TData::WaitAndFree(FStatus, FreeWaitSeconds); }

  // The page shown and the status object of the dialog's searches.
  TList* Items() const noexcept { return FItems.get(); }
  const StatusPtr& Status() const noexcept { return FStatus; }

  // The chosen entry (owned by the screen; callers copy it): the entry of the page shown with the
  // selected id, or the copy kept since it was chosen or preselected. nullptr when nothing is chosen.
  TItem* SelectedItem() const
  {
    if (SelectedItemId() < 0 || !FIsSelectedKept || FSelected->Id() != SelectedItemId()) return nullptr;
    return FSelected.get();
  }
  // Chooses a copy of AValue (nothing given: nothing is chosen).
  void SetSelectedItem(const TItem* AValue)
  {
    FIsSelectedKept = AValue && FSelected->Assign(AValue) == 0;
    SetSelectedItemId(FIsSelectedKept ? FSelected->Id() : -1);
    UpdateGridRows();
    EditFilterTyping();
  }

  // ---- the answers to the base
  TRemoteData* GetStatusListRetrieve() override { return FStatus.get(); }
  int RetrieveCurrentPage() override { return FItems->CurrentPage(); }
  int RetrieveItemsCount() override { return FItems->Count(); }
  int RetrieveTotalPages() override { return FItems->TotalPages(); }
  qint64 RetrieveItemId(int AIndex) override
  {
    return AIndex >= 0 && AIndex < FItems->Count() ? FItems->GetItem(AIndex)->Id() : -1;
  }
  QString RetrieveItemTitle(int AIndex) override
  {
    return AIndex >= 0 && AIndex < FItems->Count() ? ItemTitle(*FItems->GetItem(AIndex)) : QString();
  }
  // The answer's page becomes the page shown (called under the status object's lock).
  void ApplyListRetrieve() override { FItems->Assign(FStatus->Entity()); }
  void ClearList() override
  {
    TViewBaseFind::ClearList();
    FItems->Clear();
  }
  // Also keeps a copy of the chosen entry while it is on the page shown.
  void UpdateGridRows() override
  {
    TViewBaseFind::UpdateGridRows();
    KeepSelectedItem();
  }
  void InitializeView() override
  {
    TViewBaseFind::InitializeView();
    FStatus->Entity()->Clear();
    FStatus->SetState(TDataState::Idle);
    FItems->Clear();
    FIsSelectedKept = false;
    SetSelectedItemId(-1);
  }

 protected:
  // The text of the row of AItem: its Title where that is a text.
  virtual QString ItemTitle(const TItem& AItem) const
  {
    if constexpr (requires { { AItem.Title() } -> std::convertible_to<QString>; })
      return AItem.Title();
    else
      return QString();
  }
  // Asks for page APage (1 or more) of ACount entries (1 or more) found by the trimmed search
  // text AText, into the status object. Raises on a refused start.
  virtual void StartPage(int APage, int ACount, const QString& AText) = 0;
  // The exception boundary of a search: the base's pending search is cleared, the page asked for
  // and any failure logged as "[<class>.StartListRetrieve] exception: "; the list keeps its rows.
  void RunStartPage(int APage, int ACount)
  {
    try {
      StartPage(APage > 0 ? APage : 1, ACount > 0 ? ACount : ItemsPerPage(), TrimText(EditGridHeaderFilter->text()));
    } catch (...) {
      LogCurrentException(QStringLiteral("[") + QString::fromLatin1(metaObject()->className()) +
                          QStringLiteral(".StartListRetrieve] exception: "));
    }
  }

 private:
  void KeepSelectedItem()
  {
    const qint64 id = SelectedItemId();
    if (id < 0) return;
    const int index = FItems->IndexOfById(id);
    if (index >= 0) FIsSelectedKept = FSelected->Assign(FItems->GetItem(index)) == 0;
  }

  StatusPtr FStatus;
  std::unique_ptr<TList> FItems;
  std::unique_ptr<TItem> FSelected;
  bool FIsSelectedKept = false;
};

// A dictionary that the broker also lists for its screen; the dialog asks as its own requester.
template <class TItem, class TList>
class TViewSharedListFind : public TViewDictionaryFind<TItem, TList>
{
  using Base = TViewDictionaryFind<TItem, TList>;

 public:
  using Base::Base;

  // The client system whose entries are listed; -1: none.
  qint64 ClientSystemId() const noexcept { return FClientSystemId; }
  void SetClientSystemId(qint64 AValue) noexcept { FClientSystemId = AValue; }

  // Without a broker there is no list: the base takes that for a finished, empty one.
  TRemoteData* GetStatusListRetrieve() override { return this->Broker() ? Base::GetStatusListRetrieve() : nullptr; }
  // Nothing is asked for without a broker.
  void StartListRetrieve(int APage, int ACount) override
  {
    TViewBaseFind::StartListRetrieve(APage, ACount);
    if (this->Broker()) this->RunStartPage(APage, ACount);
  }
  // The wait overlay stays while the first page loads.
  void AfterSwitchToView() override
  {
    const TRemoteData* list = GetStatusListRetrieve();
    if (list && (list->State() == TDataState::Idle || list->State() == TDataState::Waiting)) {
      this->ShowWait();
      this->DisableClicks();
    } else {
      this->CheckListRetrieve();
      this->HideWait();
      this->EnableClicks();
    }
    Base::AfterSwitchToView();
  }
  void InitializeView() override
  {
    Base::InitializeView();
    FClientSystemId = -1;
  }

 private:
  qint64 FClientSystemId = -1;
};

// A dictionary searched through a start routine with a filter. Traits:
//   using Item = TCurrency; using List = TCurrencies; using Filter = TFilterCurrencies;
//   static constexpr auto StartRetrieve = &StartCurrenciesRetrieve;
template <class TTraits>
class TViewStatusListFind : public TViewDictionaryFind<typename TTraits::Item, typename TTraits::List>
{
  using Base = TViewDictionaryFind<typename TTraits::Item, typename TTraits::List>;

 public:
  using FilterClass = typename TTraits::Filter;

  TViewStatusListFind(QWidget* AParent, TBroker* ABroker)
      : Base(AParent, ABroker), FFilter(std::make_unique<FilterClass>())
  {
  }

  // The query every search starts from (owned by the screen).
  FilterClass* Filter() const noexcept { return FFilter.get(); }
  // A copy of AValue; nothing given: the filter's defaults.
  void SetFilter(const FilterClass* AValue) { FFilter->Assign(AValue); }

  void StartListRetrieve(int APage, int ACount) override
  {
    TViewBaseFind::StartListRetrieve(APage, ACount);
    this->RunStartPage(APage, ACount);
  }
  // The first page may be in already; no wait overlay while it loads.
  void AfterSwitchToView() override
  {
    this->CheckListRetrieve();
    this->ApplyWaitState();
    Base::AfterSwitchToView();
  }
  void InitializeView() override
  {
    Base::InitializeView();
    SetFilter(nullptr);
  }

 protected:
  // The member's query from the trimmed search text, on the copy of the screen's filter.
  virtual void PrepareFilter(FilterClass& AFilter, const QString& AText) = 0;
  void StartPage(int APage, int ACount, const QString& AText) override
  {
    FilterClass filter;
    filter.Assign(FFilter.get());
    filter.SetPage(APage);
    filter.SetCount(ACount);
    PrepareFilter(filter, AText);
    TTraits::StartRetrieve(this->Broker(), this->Status(), &filter);
  }

 private:
  std::unique_ptr<FilterClass> FFilter;
};
