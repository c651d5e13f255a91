// The query of the taxation types list: the tenant, the name and VAT rate typed, visibility and sort.
#pragma once

#include "filters/Filter.ListBase.h"

enum class TFilterResponseTypeTaxations { ComboBoxList, List };

struct TFilterTypeTaxationsFields
{
  qint64 ClientSystemId = -1;  // below 0: any tenant
  TFilterResponseTypeTaxations Response = TFilterResponseTypeTaxations::ComboBoxList;  // not sent
  QString Title;
  QString VAT;  // as the user typed it
  bool Visible = false;
  bool IsSortByTitle = true;
  bool IsSortByVAT = false;  // when not sorting by name
  bool IsSortAsc = true;
};

class TFilterTypeTaxations final : public TFilterListBase
{
  ERP_CLASS(TFilterTypeTaxations)
 public:
  TFilterTypeTaxations() = default;

  int Assign(const TFilterListBase* ASource) override;
  void Clear() override;

  const TFilterTypeTaxationsFields& Fields() const noexcept { return FFields; }
  TFilterTypeTaxationsFields& Fields() noexcept { return FFields; }

  qint64 ClientSystemId() const noexcept { return FFields.ClientSystemId; }
  void SetClientSystemId(qint64 AValue) noexcept { FFields.ClientSystemId = AValue; }
  TFilterResponseTypeTaxations Response() const noexcept { return FFields.Response; }
  void SetResponse(TFilterResponseTypeTaxations AValue) noexcept { FFields.Response = AValue; }
  const QString& Title() const noexcept { return FFields.Title; }
  void SetTitle(const QString& AValue) { FFields.Title = AValue; }
  const QString& VAT() const noexcept { return FFields.VAT; }
  void SetVAT(const QString& AValue) { FFields.VAT = AValue; }
  bool Visible() const noexcept { return FFields.Visible; }
  void SetVisible(bool AValue) noexcept { FFields.Visible = AValue; }
  bool IsSortByTitle() const noexcept { return FFields.IsSortByTitle; }
  void SetIsSortByTitle(bool AValue) noexcept { FFields.IsSortByTitle = AValue; }
  bool IsSortByVAT() const noexcept { return FFields.IsSortByVAT; }
  void SetIsSortByVAT(bool AValue) noexcept { FFields.IsSortByVAT = AValue; }
  bool IsSortAsc() const noexcept { return FFields.IsSortAsc; }
  void SetIsSortAsc(bool AValue) noexcept { FFields.IsSortAsc = AValue; }

 private:
  TFilterTypeTaxationsFields FFields;
};
