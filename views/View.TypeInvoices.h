// The payment types list "ТИПЫ ПЛАТЕЖЕЙ": a tenant's payment types on the list-screen grid base,
// kept by the steps of TViewTypeGrid.
#pragma once

#include "controllers/type_invoice/Controller.TypeInvoice.h"
#include "views/View.TypeGrid.h"

// What the payment types list says of its entity.
struct TTypeInvoiceGridTraits
{
  using Item = TTypeInvoice;
  using List = TTypeInvoices;
  using Filter = TFilterTypeInvoices;
  static constexpr bool IsVAT = false;
  static constexpr const char* Group = "type_invoices";
  static int StartRetrieve(TBroker* ABroker, const TTypeInvoicesStatusPtr& AStatus, const Filter* AFilter)
  {
    return StartTypeInvoicesRetrieve(ABroker, AStatus, AFilter);
  }
  static int StartAdd(TBroker* ABroker, const TTypeInvoiceStatusPtr& AStatus, const Item* AItem, const QString& AFields)
  {
    return StartTypeInvoiceAdd(ABroker, AStatus, AItem, AFields);
  }
  static int StartUpdate(TBroker* ABroker, const TTypeInvoiceStatusPtr& AStatus, const Item* AItem, const QString& AFields)
  {
    return StartTypeInvoiceUpdate(ABroker, AStatus, AItem, AFields);
  }
  static int StartDelete(TBroker* ABroker, const TTypeInvoiceStatusPtr& AStatus, const Item* AItem)
  {
    return StartTypeInvoiceDelete(ABroker, AStatus, AItem);
  }
};

extern template class TViewTypeGridOf<TTypeInvoiceGridTraits>;

class TViewTypeInvoices : public TViewTypeGridOf<TTypeInvoiceGridTraits>
{
  Q_OBJECT

 public:
  TViewTypeInvoices(QWidget* AParent, TBroker* ABroker);

  // ---- class operations
  // Registers the group "type_invoices" with its Russian defaults.
  static void LazyRegisterView();
  static QString RetrieveTranslateGroup() { return QStringLiteral("type_invoices"); }
  static QString TranslateTitleItem() { return QStringLiteral("type_invoices_title"); }
  static QString TranslateVideoItem() { return QStringLiteral("type_invoices_video"); }

  qint64 SelectedTypeInvoiceId() const noexcept { return SelectedId(); }
  void SetSelectedTypeInvoiceId(qint64 AValue) noexcept { SetSelectedId(AValue); }
  const TTypeInvoice* SelectedTypeInvoice() const { return SelectedItem(); }
  const TTypeInvoices* TypeInvoices() const noexcept { return Rows(); }
};
