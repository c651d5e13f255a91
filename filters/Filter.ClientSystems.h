// The query of one page of the client systems list: working tenants or templates, visible only
// or all, by number or name, the answer form, the page and the order.
#pragma once

#include "filters/Filter.ListBase.h"

#include <QtCore/QString>

// ComboBoxList: the short answer for pick-lists; List: the full answer; TemplateList: the answer
// of template lists (with the country).
enum class TFilterResponseClientSystems { ComboBoxList, List, TemplateList };

class TFilterClientSystems : public TFilterListBase
{
  ERP_CLASS(TFilterClientSystems)
 public:
  TFilterClientSystems();

  int Assign(const TFilterListBase* ASource) override;
  void Clear() override;

  TFilterResponseClientSystems Response() const noexcept { return FResponse; }
  void SetResponse(TFilterResponseClientSystems AValue) noexcept { FResponse = AValue; }
  bool Visible() const noexcept { return FVisible; }
  void SetVisible(bool AValue) noexcept { FVisible = AValue; }
  bool IsTemplate() const noexcept { return FIsTemplate; }
  void SetIsTemplate(bool AValue) noexcept { FIsTemplate = AValue; }
  // The templates offered at sign-up (for the country CountryId).
  bool IsRegistration() const noexcept { return FIsRegistration; }
  void SetIsRegistration(bool AValue) noexcept { FIsRegistration = AValue; }
  const QString& Number() const noexcept { return FNumber; }
  void SetNumber(const QString& AValue) { FNumber = AValue; }
  const QString& Title() const noexcept { return FTitle; }
  void SetTitle(const QString& AValue) { FTitle = AValue; }
  // Kept for the screens; these three reach no query item.
  const QString& UserLastName() const noexcept { return FUserLastName; }
  void SetUserLastName(const QString& AValue) { FUserLastName = AValue; }
  const QString& UserFirstName() const noexcept { return FUserFirstName; }
  void SetUserFirstName(const QString& AValue) { FUserFirstName = AValue; }
  qint64 CountryId() const noexcept { return FCountryId; }
  void SetCountryId(qint64 AValue) noexcept { FCountryId = AValue; }
  const QString& Country() const noexcept { return FCountry; }
  void SetCountry(const QString& AValue) { FCountry = AValue; }
  bool IsSortByNumber() const noexcept { return FIsSortByNumber; }
  void SetIsSortByNumber(bool AValue) noexcept { FIsSortByNumber = AValue; }
  bool IsSortByTitle() const noexcept { return FIsSortByTitle; }
  void SetIsSortByTitle(bool AValue) noexcept { FIsSortByTitle = AValue; }
  bool IsSortAsc() const noexcept { return FIsSortAsc; }
  void SetIsSortAsc(bool AValue) noexcept { FIsSortAsc = AValue; }

  // The path and query of this filter, to be put after the base URL:
  // "/client_systems?page=1&count=50&response_schema=...&filter_visible=true&filter_template=false&order_by=name&sort_direction=ASC".
  // Without paging (IsPages false) "skip_pagination=true" stands in place of the page and count,
  // so a caller that asks for every client system gets them all. Every value is encoded.
  QString QueryPath() const;

 private:
  TFilterResponseClientSystems FResponse = TFilterResponseClientSystems::ComboBoxList;
  bool FVisible = true;
  bool FIsTemplate = false;
  bool FIsRegistration = false;
  QString FNumber;
  QString FTitle;
  QString FUserLastName;
  QString FUserFirstName;
  qint64 FCountryId = -1;
  QString FCountry;
  bool FIsSortByNumber = false;
  bool FIsSortByTitle = true;
  bool FIsSortAsc = true;
};
