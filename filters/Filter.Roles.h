// The query of the roles list: which fields come back, the tenant, text filters and the sort.
#pragma once

#include "filters/Filter.ListBase.h"

// ComboBoxList asks for id, name and visible only; List for the fields the roles list shows.
enum class TFilterResponseRoles { ComboBoxList, List };

class TFilterRoles : public TFilterListBase
{
  ERP_CLASS(TFilterRoles)
 public:
  TFilterRoles();

  int Assign(const TFilterListBase* ASource) override;
  void Clear() override;

  TFilterResponseRoles Response() const noexcept { return FResponse; }
  void SetResponse(TFilterResponseRoles AValue) noexcept { FResponse = AValue; }
  qint64 ClientSystemId() const noexcept { return FClientSystemId; }
  void SetClientSystemId(qint64 AValue) noexcept { FClientSystemId = AValue; }
  const QString& Number() const noexcept { return FNumber; }
  void SetNumber(const QString& AValue) { FNumber = AValue; }
  const QString& Title() const noexcept { return FTitle; }
  void SetTitle(const QString& AValue) { FTitle = AValue; }
  const QString& Author() const noexcept { return FAuthor; }
  void SetAuthor(const QString& AValue) { FAuthor = AValue; }
  bool Visible() const noexcept { return FVisible; }
  void SetVisible(bool AValue) noexcept { FVisible = AValue; }
  bool IsSortByNumber() const noexcept { return FIsSortByNumber; }
  void SetIsSortByNumber(bool AValue) noexcept { FIsSortByNumber = AValue; }
  bool IsSortByTitle() const noexcept { return FIsSortByTitle; }
  void SetIsSortByTitle(bool AValue) noexcept { FIsSortByTitle = AValue; }
  bool IsSortByAuthor() const noexcept { return FIsSortByAuthor; }
  void SetIsSortByAuthor(bool AValue) noexcept { FIsSortByAuthor = AValue; }
  bool IsSortAsc() const noexcept { return FIsSortAsc; }
  void SetIsSortAsc(bool AValue) noexcept { FIsSortAsc = AValue; }

 private:
  TFilterResponseRoles FResponse = TFilterResponseRoles::ComboBoxList;
  qint64 FClientSystemId = -1;
  QString FNumber;
  QString FTitle;
  QString FAuthor;
  bool FVisible = false;
  bool FIsSortByNumber = true;
  bool FIsSortByTitle = false;
  bool FIsSortByAuthor = false;
  bool FIsSortAsc = true;
};
