// The taxation types list "ТИПЫ НАЛОГООБЛОЖЕНИЯ": a tenant's taxation types with their VAT rate on
// the list-screen grid base, kept by the steps of TViewTypeGrid.
#pragma once

#include "controllers/type_taxation/Controller.TypeTaxation.h"
#include "views/View.TypeGrid.h"

// What the taxation types list says of its entity.
struct TTypeTaxationGridTraits
{
  using Item = TTypeTaxation;
  using List = TTypeTaxations;
  using Filter = TFilterTypeTaxations;
  static constexpr bool IsVAT = true;
  static constexpr const char* Group = "type_taxations";
  static int StartRetrieve(TBroker* ABroker, const TTypeTaxationsStatusPtr& AStatus, const Filter* AFilter)
  {
    return StartTypeTaxationsRetrieve(ABroker, AStatus, AFilter);
  }
  static int StartAdd(TBroker* ABroker, const TTypeTaxationStatusPtr& AStatus, const Item* AItem, const QString& AFields)
  {
    return StartTypeTaxationAdd(ABroker, AStatus, AItem, AFields);
  }
  static int StartUpdate(TBroker* ABroker, const TTypeTaxationStatusPtr& AStatus, const Item* AItem, const QString& AFields)
  {
    return StartTypeTaxationUpdate(ABroker, AStatus, AItem, AFields);
  }
  static int StartDelete(TBroker* ABroker, const TTypeTaxationStatusPtr& AStatus, const Item* AItem)
  {
    return StartTypeTaxationDelete(ABroker, AStatus, AItem);
  }
};

extern template class TViewTypeGridOf<TTypeTaxationGridTraits>;

class TViewTypeTaxations : public TViewTypeGridOf<TTypeTaxationGridTraits>
{
  Q_OBJECT

 public:
  TViewTypeTaxations(QWidget* AParent, TBroker* ABroker);

  // ---- class operations
  // Registers the group "type_taxations" with its Russian defaults.
  static void LazyRegisterView();
  static QString RetrieveTranslateGroup() { return QStringLiteral("type_taxations"); }
  static QString TranslateTitleItem() { return QStringLiteral("type_taxations_title"); }
  static QString TranslateVideoItem() { return QStringLiteral("type_taxations_video"); }

  qint64 SelectedTypeTaxationId() const noexcept { return SelectedId(); }
  void SetSelectedTypeTaxationId(qint64 AValue) noexcept { SetSelectedId(AValue); }
  const TTypeTaxation* SelectedTypeTaxation() const { return SelectedItem(); }
  const TTypeTaxations* TypeTaxations() const noexcept { return Rows(); }
};
