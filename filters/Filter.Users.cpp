#include "filters/Filter.Users.h"

#include "core/Core.Logging.h"

TFilterUsers::TFilterUsers()
{
  TFilterUsers::Clear();
}

void TFilterUsers::Clear()
{
  TFilterListBase::Clear();
  ClientSystemId = -1;
  Mode = TFilterModeUsers::Default;
  ProjectId = -1;
  UserId = -1;
  Response = TFilterResponseUsers::ComboBoxList;
  Id.clear();
  Title.clear();
  IsDismissed = false;
  Email.clear();
  Phone.clear();
  Role.clear();
  Job.clear();
  Structure.clear();
  Company.clear();
  IsSortById = false;
  IsSortByTitle = true;
  IsSortByEmail = false;
  IsSortByPhone = false;
  IsSortByRole = false;
  IsSortByJob = false;
  IsSortByStructure = false;
  IsSortByCompany = false;
  IsSortByActived = false;
  IsSortBySigned = false;
  IsSortByDismissed = false;
  IsSortAsc = true;
}

int TFilterUsers::Assign(const TFilterListBase* ASource)
{
  if (ASource == this) return 0;
  int result = 0;
  try {
    result = TFilterListBase::Assign(ASource);
    if (result != 0) {
      Clear();
      return result;
    }
    const auto* source = dynamic_cast<const TFilterUsers*>(ASource);
    if (!source) return 0;
    ClientSystemId = source->ClientSystemId;
    Mode = source->Mode;
    ProjectId = source->ProjectId;
    UserId = source->UserId;
    Response = source->Response;
    Id = source->Id;
    Title = source->Title;
    IsDismissed = source->IsDismissed;
    Email = source->Email;
    Phone = source->Phone;
    Role = source->Role;
    Job = source->Job;
    Structure = source->Structure;
    Company = source->Company;
    IsSortById = source->IsSortById;
    IsSortByTitle = source->IsSortByTitle;
    IsSortByEmail = source->IsSortByEmail;
    IsSortByPhone = source->IsSortByPhone;
    IsSortByRole = source->IsSortByRole;
    IsSortByJob = source->IsSortByJob;
    IsSortByStructure = source->IsSortByStructure;
    IsSortByCompany = source->IsSortByCompany;
    IsSortByActived = source->IsSortByActived;
    IsSortBySigned = source->IsSortBySigned;
    IsSortByDismissed = source->IsSortByDismissed;
    IsSortAsc = source->IsSortAsc;
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    if (result == 0) result = e.IsOutOfMemory ? -2 : -1;
    Clear();
    LogException(QStringLiteral("[TFilterUsers.Assign] exception: "), e);
    return result;
  }
}

QString TFilterUsers::SortKey() const
{
  if (Mode == TFilterModeUsers::ProjectTransfer) return IsSortByTitle ? QStringLiteral("fio") : QString();
  if (IsSortById) return QStringLiteral("id");
  if (IsSortByTitle) return QStringLiteral("fio");
  if (IsSortByEmail) return QStringLiteral("email");
  if (IsSortByPhone) return QStringLiteral("phone");
  if (IsSortByRole) return QStringLiteral("role");
  if (IsSortByActived) return QStringLiteral("last_enter");
  if (IsSortBySigned) return QStringLiteral("emp_date");
  if (IsSortByDismissed) return QStringLiteral("dismiss");
  if (IsSortByJob) return QStringLiteral("job");
  if (IsSortByStructure) return QStringLiteral("company");
  if (IsSortByCompany) return QStringLiteral("law_company");
  return QString();
}
