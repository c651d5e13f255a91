// The query of a jobs list request: the tenant, the name filter, visible jobs only and the sort.
#pragma once

#include "filters/Filter.ListBase.h"

struct TFilterJobsFields
{
  qint64 ClientSystemId = -1;  // "filter_client_system=", empty below 0
  QString Title;               // "filter_name", trimmed; blanks send nothing
  bool Visible = false;        // "filter_visible=true"
  bool IsSortByTitle = false;  // "order_by=name"
  bool IsSortAsc = false;      // "sort_direction=ASC", else "DESC"
};

class TFilterJobs final : public TFilterListBase
{
  ERP_CLASS(TFilterJobs)
 public:
  TFilterJobs();

  int Assign(const TFilterListBase* ASource) override;
  void Clear() override;

  const TFilterJobsFields& Fields() const noexcept { return FFields; }
  qint64 ClientSystemId() const noexcept { return FFields.ClientSystemId; }
  void SetClientSystemId(qint64 AValue) noexcept { FFields.ClientSystemId = AValue; }
  const QString& Title() const noexcept { return FFields.Title; }
  void SetTitle(const QString& AValue) { FFields.Title = AValue; }
  bool Visible() const noexcept { return FFields.Visible; }
  void SetVisible(bool AValue) noexcept { FFields.Visible = AValue; }
  bool IsSortByTitle() const noexcept { return FFields.IsSortByTitle; }
  void SetIsSortByTitle(bool AValue) noexcept { FFields.IsSortByTitle = AValue; }
  bool IsSortAsc() const noexcept { return FFields.IsSortAsc; }
  void SetIsSortAsc(bool AValue) noexcept { FFields.IsSortAsc = AValue; }

 private:
  TFilterJobsFields FFields;
};
