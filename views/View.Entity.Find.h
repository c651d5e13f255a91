// The search screen of one entity's list on the service, declared on its traits: the page of found
// entries and the chosen ones are lists of the entity, the search is the entity's list retrieve
// with the caller's filter and the typed name, and the choice is kept as copies of the page's
// entries in the order they were picked. TViewBaseFindV2 owns the look and the flow.
//
//   struct TTypeInvoicesFindTraits
//   {
//     using Item = TTypeInvoice;
//     using List = TTypeInvoices;
//     using Filter = TFilterTypeInvoices;
//     using Options = TTypeInvoicesFindOptions;
//     static int StartRetrieve(TBroker*, const TBrokerTaskStatusPtr<List>&, const Filter*);
//     // Optional: the filter's Response of every search (none: as the caller set it).
//     static constexpr auto SearchResponse = TFilterResponseTypeInvoices::ComboBoxList;
//     // Optional: where the typed text (trimmed; empty: no name condition) and the sort go,
//     // instead of Title, IsSortAsc and IsSortByTitle.
//     static void SearchIntoFilter(Filter&, const QString& AText, const Options&);
//     // Optional: what the options add to every search, after the typed name.
//     static void PrepareSearch(Filter&, const Options&);
//     // Optional: an entry's title in the rows and the cards, and in the rows alone.
//     static QString Title(const Item&);
//     static QString FoundTitle(const Item&, const Options&);
//   };
//   class TViewTypeInvoicesFind final : public TViewEntityFind<TTypeInvoicesFindTraits> { Q_OBJECT ... };
//
// Without Title, an item's Title() is shown as it is stored, or, when it is a TLocaleValue, in the
// screen's Locale.
#pragma once

#include "controllers/Controller.Broker.Http.h"
#include "core/Core.Common.h"
#include "core/Core.LocaleManager.h"
#include "models/Model.Data.h"
#include "models/Model.OwnedList.h"
#include "views/View.Base.FindV2.h"

#include <QtWidgets/QLineEdit>
#include <memory>
#include <type_traits>

template <class TTraits>
class TViewEntityFind : public TViewBaseFindV2
{
 public:
  using Item = typename TTraits::Item;
  using List = typename TTraits::List;
  using Filter = typename TTraits::Filter;
  using Options = typename TTraits::Options;

  TViewEntityFind(QWidget* AParent, TBroker* ABroker)
      : TViewBaseFindV2(AParent, ABroker),
        FStatusListRetrieve(std::make_shared<TBrokerTaskStatus<List>>()),
        FOptions(std::make_unique<Options>()),
        FSelectedItems(std::make_unique<List>()),
        FItems(std::make_unique<List>())
  {
  }
  // A search still running may write its answer for a moment longer; the task holds its own
  // reference to the status object, so the screen never waits long for it.
  ~TViewEntityFind() override { TData::WaitAndFree(FStatusListRetrieve, 1); }

  // ---- the caller's settings and the choice
  // The options the screen holds (owned by it).
  Options* GetOptions() const noexcept { return FOptions.get(); }
  // A copy of AValue; nothing given: the default options.
  void SetOptions(const Options* AValue)
  {
    if (AValue)
      FOptions->Assign(AValue);
    else
      FOptions->Clear();
  }
  // The first chosen entry, nullptr when nothing is chosen.
  Item* SelectedItem() const { return FSelectedItems->Count() > 0 ? FSelectedItems->GetItem(0) : nullptr; }
  // Only a copy of AValue is chosen afterwards (nothing given: nothing is).
  void SetSelectedItem(const Item* AValue)
  {
    FSelectedItems->Clear();
    if (AValue) FSelectedItems->Add(AValue);
  }
  // The chosen list itself (owned by the screen).
  List* SelectedItems() const noexcept { return FSelectedItems.get(); }
  void SetSelectedItems(const List* AValue)
  {
    if (AValue)
      FSelectedItems->Assign(AValue);
    else
      FSelectedItems->Clear();
  }
  // The page of found entries shown in the grid.
  List* Items() const noexcept { return FItems.get(); }
  const TBrokerTaskStatusPtr<List>& StatusListRetrieve() const noexcept { return FStatusListRetrieve; }

  // ---- the answers to the base
  TRemoteData* GetStatusListRetrieve() override { return FStatusListRetrieve.get(); }
  QString RetrieveSearchTitle() override { return FOptions->SearchTitle(); }
  bool RetrieveIsMultiSelect() override { return FOptions->IsMultiSelect(); }
  bool RetrieveIsUnselect() override { return FOptions->IsUnselect(); }
  int RetrieveCurrentPage() override { return FItems->CurrentPage(); }
  int RetrieveItemsCount() override { return FItems->Count(); }
  int RetrieveTotalPages() override { return FItems->TotalPages(); }
  qint64 RetrieveItemId(int AIndex) override { return ItemId(*FItems, AIndex); }
  QString RetrieveItemTitle(int AIndex) override
  {
    if constexpr (requires(const Item& AItem, const Options& AOptions) { TTraits::FoundTitle(AItem, AOptions); }) {
      if (AIndex < 0 || AIndex >= FItems->Count()) return QString();
      return TTraits::FoundTitle(*FItems->GetItem(AIndex), *FOptions);
    } else {
      return ItemTitle(*FItems, AIndex);
    }
  }
  TData* GetSelectedItems() override { return FSelectedItems.get(); }
  int RetrieveSelectedItemsCount() override { return FSelectedItems->Count(); }
  qint64 RetrieveSelectedItemId(int AIndex) override { return ItemId(*FSelectedItems, AIndex); }
  QString RetrieveSelectedItemTitle(int AIndex) override { return ItemTitle(*FSelectedItems, AIndex); }

  using TViewBaseFindV2::AddItemToSelected;
  // A copy of the page's entry joins the choice: 0, -5 when AId is not on the page, -3 when it is
  // chosen already, -1 when the page could not be locked. A failure is logged and gives 0.
  int AddItemToSelected(qint64 AId) override
  {
    try {
      TDataLock lock(FItems.get());
      if (!lock) return ListFailure;
      const int index = FItems->IndexOfById(AId);
      if (index < 0) return ListNotFound;
      if (FSelectedItems->IndexOfById(AId) >= 0) return -3;
      FSelectedItems->Add(FItems->GetItem(index));
    } catch (...) {
      LogFailure(QStringLiteral("AddItemToSelected"));
    }
    return ListSuccess;
  }
  void ClearSelectedItems() override { FSelectedItems->Clear(); }
  using TViewBaseFindV2::DeleteItemFromSelected;
  // The chosen list's Delete code; -5 when AId is not chosen.
  int DeleteItemFromSelected(qint64 AId) override
  {
    try {
      const int index = FSelectedItems->IndexOfById(AId);
      return index < 0 ? ListNotFound : FSelectedItems->Delete(index);
    } catch (...) {
      LogFailure(QStringLiteral("DeleteItemFromSelected"));
      return ListFailure;
    }
  }
  bool IsItemExists(qint64 AId) override { return FItems->IndexOfById(AId) >= 0; }
  bool IsItemSelected(qint64 AId) override { return FSelectedItems->IndexOfById(AId) >= 0; }
  // The answer's page moves into the page list, paging numbers included, and leaves the status
  // object empty: a retrieve that merges its pages then starts every search from nothing.
  void ApplyListRetrieve() override
  {
    FItems->Assign(FStatusListRetrieve->Entity());
    FStatusListRetrieve->Entity()->Clear();
  }
  // The page list only; there is no description to clear.
  void ClearList() override { FItems->Clear(); }
  // The options' filter with the page, the page size, the answer form the traits ask for and the
  // typed text (trimmed), sorted by name ascending unless the traits place text and sort
  // themselves. A failure is logged and no search runs.
  void StartListRetrieve(int APage, int ACount) override
  {
    TViewBaseFindV2::StartListRetrieve(APage, ACount);
    try {
      Filter filter;
      filter.Assign(FOptions->Filter());
      filter.SetPage(APage > 0 ? APage : SelectedPage());
      filter.SetCount(ACount > 0 ? ACount : ItemsPerPage());
      if constexpr (requires { TTraits::SearchResponse; }) filter.SetResponse(TTraits::SearchResponse);
      const QString text = TrimText(EditFilter->text());
      if constexpr (requires(const Options& AOptions) { TTraits::SearchIntoFilter(filter, text, AOptions); }) {
        TTraits::SearchIntoFilter(filter, text, *FOptions);
      } else {
        filter.SetTitle(text);
        filter.SetIsSortAsc(true);
        filter.SetIsSortByTitle(true);
      }
      if constexpr (requires { TTraits::PrepareSearch(filter, *FOptions); }) TTraits::PrepareSearch(filter, *FOptions);
      TTraits::StartRetrieve(Broker(), FStatusListRetrieve, &filter);
    } catch (...) {
      LogFailure(QStringLiteral("StartListRetrieve"));
    }
  }
  // The base's set-up, then the default options and nothing chosen.
  void InitializeView() override
  {
    TViewBaseFindV2::InitializeView();
    SetOptions(nullptr);
    SetSelectedItems(nullptr);
  }

 private:
  static qint64 ItemId(const List& AList, int AIndex)
  {
    return AIndex >= 0 && AIndex < AList.Count() ? AList.GetItem(AIndex)->Id() : -1;
  }
  QString ItemTitle(const List& AList, int AIndex) const
  {
    if (AIndex < 0 || AIndex >= AList.Count()) return QString();
    const Item* item = AList.GetItem(AIndex);
    if constexpr (requires { TTraits::Title(*item); })
      return TTraits::Title(*item);
    else if constexpr (std::is_same_v<std::remove_cvref_t<decltype(item->Title())>, TLocaleValue*>)
      return item->Title()->GetValue(Locale());
    else
      return item->Title();
  }

  TBrokerTaskStatusPtr<List> FStatusListRetrieve;
  std::unique_ptr<Options> FOptions;
  std::unique_ptr<List> FSelectedItems;
  std::unique_ptr<List> FItems;
};
