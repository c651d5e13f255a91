// The caller's side of an entity's search dialog: the options of one run (choice mode, captions
// and the filter every search starts from) and the modal host that hands them, with the entries
// already chosen, to its TViewEntityFind screen.
//
//   class TTypeInvoicesFindOptions final : public TEntityFindOptions<TTypeInvoicesFindOptions, TFilterTypeInvoices>
//   {
//     ERP_CLASS(TTypeInvoicesFindOptions)
//   };
//   class TViewTypeInvoicesFind;
//   class TFormTypeInvoicesFind final
//       : public TFormEntityFind<TViewTypeInvoicesFind, TTypeInvoicesFindOptions, TTypeInvoices,
//                                EntityFindByTitleAndFilter>  // the title overloads it offers, if any
//   {
//    public:
//     TFormTypeInvoicesFind(QWidget* AParent, TBroker* ABroker);  // in the source, with ViewClass<TViewTypeInvoicesFind>()
//   };
//
//   TFormTypeInvoicesFind form(parent, broker);
//   form.ApplyTheme(styleBook, theme, fontName, fontSize, locale);
//   if (form.StartModal(&options, chosen)) keep(form.SelectedItems());
#pragma once

#include "core/Core.Logging.h"
#include "core/Core.Object.h"
#include "forms/Form.Base.FindV2.h"

#include <QtCore/QString>
#include <memory>

// A dialog whose options hold more than the common five declares them in TSelf and hides
// ClearOwn (back to its defaults) and AssignOwn (copy from a source of its class: 0, or the code
// of a failing copy, after which the filter is not copied); TSelf befriends this template.
template <class TSelf, class TFilter>
class TEntityFindOptions : public TObject
{
 public:
  using FilterClass = TFilter;

  // TSelf's own members are not made yet: they start from their initialisers.
  TEntityFindOptions() : FFilter(std::make_unique<TFilter>())
  {
    ClearFlags();
    FFilter->Assign(nullptr);
  }

  // Several entries may be picked (check boxes and cards) instead of one.
  bool IsMultiSelect() const noexcept { return FIsMultiSelect; }
  void SetIsMultiSelect(bool AValue) noexcept { FIsMultiSelect = AValue; }
  // OK is allowed with nothing chosen, so the caller can clear its choice.
  bool IsUnselect() const noexcept { return FIsUnselect; }
  void SetIsUnselect(bool AValue) noexcept { FIsUnselect = AValue; }
  // The caption above the search field and the window's caption.
  const QString& SearchTitle() const noexcept { return FSearchTitle; }
  void SetSearchTitle(const QString& AValue) { FSearchTitle = AValue; }
  const QString& Title() const noexcept { return FTitle; }
  void SetTitle(const QString& AValue) { FTitle = AValue; }
  // The query every search starts from; callers fill it in place.
  TFilter* Filter() const noexcept { return FFilter.get(); }
  // A copy of AValue; nothing given: the filter's defaults.
  void SetFilter(const TFilter* AValue) { FFilter->Assign(AValue); }

  void Clear()
  {
    ClearFlags();
    static_cast<TSelf*>(this)->ClearOwn();
    FFilter->Assign(nullptr);
  }
  // A copy of ASource (nothing given: the defaults): 0, or the failing filter copy's code, -2
  // out of memory, -1; a failure leaves the defaults and is logged.
  int Assign(const TSelf* ASource)
  {
    int code = 0;
    try {
      Clear();
      if (!ASource) return 0;
      FIsMultiSelect = ASource->FIsMultiSelect;
      FIsUnselect = ASource->FIsUnselect;
      FSearchTitle = ASource->FSearchTitle;
      FTitle = ASource->FTitle;
      code = static_cast<TSelf*>(this)->AssignOwn(*ASource);
      if (code == 0) code = FFilter->Assign(ASource->FFilter.get());
      if (code != 0) Clear();
      return code;
    } catch (...) {
      const TExceptionInfo e = CurrentExceptionInfo();
      Clear();
      LogException(QStringLiteral("[") + QLatin1String(TSelf::StaticClassName()) + QStringLiteral(".Assign] exception: "), e);
      return code != 0 ? code : (e.IsOutOfMemory ? -2 : -1);
    }
  }

 protected:
  void ClearOwn() {}
  int AssignOwn(const TSelf&) { return 0; }

 private:
  void ClearFlags()
  {
    FIsMultiSelect = false;
    FIsUnselect = true;
    FSearchTitle.clear();
    FTitle.clear();
  }

  bool FIsMultiSelect = false;
  bool FIsUnselect = true;
  QString FSearchTitle;
  QString FTitle;
  std::unique_ptr<TFilter> FFilter;
};

// The title overloads of StartModal a host offers besides those by options: with a tenant id or
// with a whole filter, each with the unselect switch (four arguments) and, where flagged, also
// without it (three arguments, unselect not allowed). Their options are a single choice titled
// "Выбор" (fixed, not translated) with ATitle above the search field.
enum TEntityFindOverloads : unsigned {
  EntityFindByOptions = 0,
  EntityFindByTitleAndTenant = 1,
  EntityFindByTitleAndTenantLocked = 2,
  EntityFindByTitleAndFilter = 4,
  EntityFindByTitleAndFilterLocked = 8,
};

// The modal host of a TViewEntityFind screen of class TView over a list of class TList with
// options of class TOptions. TView may still be incomplete where the host's class is declared;
// the concrete host's constructor, in its source, creates the screen.
template <class TView, class TOptions, class TList, unsigned AOverloads = EntityFindByOptions>
class TFormEntityFind : public TFormBaseFindV2
{
 public:
  using Item = typename TList::ItemClass;
  using Filter = typename TOptions::FilterClass;

  using TFormBaseFindV2::StartModal;
  // Runs the dialog with a copy of AOptions and of the entries already chosen (nothing given:
  // none); true exactly when it closed with OK. Without options it does not run.
  bool StartModal(const TOptions* AOptions, const TList* ASelectedItems)
  {
    TView* view = EntityView();
    if (!view || !AOptions) return false;
    view->SetOptions(AOptions);
    view->SetSelectedItems(ASelectedItems);
    setWindowTitle(AOptions->Title());
    return TFormBaseFindV2::StartModal();
  }
  // The same with one entry chosen; an entry not stored on the service (id below 0) is not.
  bool StartModal(const TOptions* AOptions, const Item* ASelectedItem)
  {
    TList selected;
    if (ASelectedItem && ASelectedItem->Id() >= 0) selected.Add(ASelectedItem);
    return StartModal(AOptions, &selected);
  }
  // A single choice among the entries of tenant AClientSystemId (below 0: no tenant condition),
  // every other filter value at its default.
  bool StartModal(const QString& ATitle, bool AIsUnselectEnable, qint64 AClientSystemId, const Item* ASelectedItem)
    requires((AOverloads & EntityFindByTitleAndTenant) != 0)
  {
    TOptions options;
    options.Filter()->SetClientSystemId(AClientSystemId);
    return StartModalByTitle(options, ATitle, AIsUnselectEnable, ASelectedItem);
  }
  bool StartModal(const QString& ATitle, qint64 AClientSystemId, const Item* ASelectedItem)
    requires((AOverloads & EntityFindByTitleAndTenantLocked) != 0)
  {
    return StartModal(ATitle, false, AClientSystemId, ASelectedItem);
  }
  // A single choice searched with a copy of AFilter (nothing given: the filter's defaults).
  bool StartModal(const QString& ATitle, bool AIsUnselectEnable, const Filter* AFilter, const Item* ASelectedItem)
    requires((AOverloads & EntityFindByTitleAndFilter) != 0)
  {
    TOptions options;
    options.SetFilter(AFilter);
    return StartModalByTitle(options, ATitle, AIsUnselectEnable, ASelectedItem);
  }
  bool StartModal(const QString& ATitle, const Filter* AFilter, const Item* ASelectedItem)
    requires((AOverloads & EntityFindByTitleAndFilterLocked) != 0)
  {
    return StartModal(ATitle, false, AFilter, ASelectedItem);
  }

  // The first chosen entry; nullptr when nothing is chosen or there is no screen.
  Item* SelectedItem() const { return EntityView() ? EntityView()->SelectedItem() : nullptr; }
  // The chosen list, owned by the dialog (a caller keeping the choice copies it first); nullptr
  // without a screen.
  TList* SelectedItems() const { return EntityView() ? EntityView()->SelectedItems() : nullptr; }
  TView* EntityView() const noexcept { return static_cast<TView*>(View()); }

 protected:
  TFormEntityFind(QWidget* AParent, RViewBaseFindV2 ARView, TBroker* ABroker) : TFormBaseFindV2(AParent, ARView, ABroker) {}

 private:
  bool StartModalByTitle(TOptions& AOptions, const QString& ATitle, bool AIsUnselectEnable, const Item* ASelectedItem)
  {
    AOptions.SetTitle(QStringLiteral("Выбор"));
    AOptions.SetSearchTitle(ATitle);
    AOptions.SetIsUnselect(AIsUnselectEnable);
    AOptions.SetIsMultiSelect(false);
    return StartModal(&AOptions, ASelectedItem);
  }
};
