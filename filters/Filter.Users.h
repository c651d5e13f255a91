// The query of a user list: which list (the tenant's users, the users a project may be handed
// to, or the possible leaders of a user), the column filters and one sort column.
#pragma once

#include "filters/Filter.ListBase.h"

#include <QtCore/QString>

enum class TFilterModeUsers { Default, ProjectTransfer, Leader };
enum class TFilterResponseUsers { ComboBoxList, List };

class TFilterUsers : public TFilterListBase
{
  ERP_CLASS(TFilterUsers)
 public:
  TFilterUsers();

  // A TFilterUsers copies every field; another filter class copies only the paging.
  int Assign(const TFilterListBase* ASource) override;
  void Clear() override;

  qint64 ClientSystemId = -1;
  TFilterModeUsers Mode = TFilterModeUsers::Default;
  qint64 ProjectId = -1;
  qint64 UserId = -1;
  // Set by the user search dialog; never sent.
  TFilterResponseUsers Response = TFilterResponseUsers::ComboBoxList;
  QString Id;
  QString Title;
  bool IsDismissed = false;
  QString Email;
  QString Phone;
  QString Role;
  QString Job;
  QString Structure;
  QString Company;
  bool IsSortById = false;
  bool IsSortByTitle = true;
  bool IsSortByEmail = false;
  bool IsSortByPhone = false;
  bool IsSortByRole = false;
  bool IsSortByJob = false;
  bool IsSortByStructure = false;
  bool IsSortByCompany = false;
  bool IsSortByActived = false;
  bool IsSortBySigned = false;
  bool IsSortByDismissed = false;
  bool IsSortAsc = true;

  // The service's sort key of the first flag set in priority order; empty when none applies.
  QString SortKey() const;
};
