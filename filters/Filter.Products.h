// The query of the products search: the tenant, the name typed, visibility and sort.
#pragma once

#include "filters/Filter.ListBase.h"

enum class TFilterResponseProducts { ComboBoxList, List };

struct TFilterProductsFields
{
  qint64 ClientSystemId = -1;  // below 0: any tenant
  TFilterResponseProducts Response = TFilterResponseProducts::ComboBoxList;  // not sent
  QString Title;
  bool Visible = true;
  bool IsSortByTitle = true;  // else by id
  bool IsSortAsc = false;
};

class TFilterProducts final : public TFilterListBase
{
  ERP_CLASS(TFilterProducts)
 public:
  TFilterProducts() = default;

  int Assign(const TFilterListBase* ASource) override;
  void Clear() override;

  const TFilterProductsFields& Fields() const noexcept { return FFields; }
  TFilterProductsFields& Fields() noexcept { return FFields; }

  qint64 ClientSystemId() const noexcept { return FFields.ClientSystemId; }
  void SetClientSystemId(qint64 AValue) noexcept { FFields.ClientSystemId = AValue; }
  TFilterResponseProducts Response() const noexcept { return FFields.Response; }
  void SetResponse(TFilterResponseProducts AValue) noexcept { FFields.Response = AValue; }
  const QString& Title() const noexcept { return FFields.Title; }
  void SetTitle(const QString& AValue) { FFields.Title = AValue; }
  bool Visible() const noexcept { return FFields.Visible; }
  void SetVisible(bool AValue) noexcept { FFields.Visible = AValue; }
  bool IsSortByTitle() const noexcept { return FFields.IsSortByTitle; }
  void SetIsSortByTitle(bool AValue) noexcept { FFields.IsSortByTitle = AValue; }
  bool IsSortAsc() const noexcept { return FFields.IsSortAsc; }
  void SetIsSortAsc(bool AValue) noexcept { FFields.IsSortAsc = AValue; }

 private:
  TFilterProductsFields FFields;
};
