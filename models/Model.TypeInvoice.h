// Invoice types: the tenant's payment types, named by cash box funds and payment requests.
#pragma once

#include "core/Core.DateTime.h"
#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

#include <cstdint>

ERP_EXCEPTION(ETypeInvoicesError, Exception)

// Whether payments of a type are spent or received; the model holds no text form of it.
enum class TTypeInvoiceType : std::uint8_t { Unknow, Expense, Income };

struct TTypeInvoiceFields
{
  qint64 Id = -1;
  TDateTime Created = TDateTime();  // local time
  TDateTime Updated = TDateTime();  // local time
  qint64 ClientSystemId = -1;
  QString Title;
  TTypeInvoiceType InvoiceType = TTypeInvoiceType::Expense;
  bool IsMandatory = false;
  bool IsProject = true;
  bool IsOfficeMonth = true;
  bool Visible = false;

  bool operator==(const TTypeInvoiceFields&) const = default;
};

class TTypeInvoice final : public TEntity<TTypeInvoice, TTypeInvoiceFields>
{
  ERP_CLASS(TTypeInvoice)
 public:
  ERP_FIELD(qint64, Id)
  ERP_FIELD(TDateTime, Created)
  ERP_FIELD(TDateTime, Updated)
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(QString, Title)
  ERP_FIELD(TTypeInvoiceType, InvoiceType)
  ERP_FIELD(bool, IsMandatory)
  ERP_FIELD(bool, IsProject)
  ERP_FIELD(bool, IsOfficeMonth)
  ERP_FIELD(bool, Visible)
};

class TTypeInvoices final : public TOwnedList<TTypeInvoice, ETypeInvoicesError>
{
  ERP_CLASS(TTypeInvoices)
 public:
  TTypeInvoices() : TOwnedList({.DeleteStep = "Delete.2"}) {}
};
