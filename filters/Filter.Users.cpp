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
  return AssignDerived(*this, ASource, QStringLiteral("[TFilterUsers.Assign] exception: "), [this](const TFilterUsers& AFrom) {
    ClientSystemId = AFrom.ClientSystemId;
    Mode = AFrom.Mode;
    ProjectId = AFrom.ProjectId;
    UserId = AFrom.UserId;
    Response = AFrom.Response;
    Id = AFrom.Id;
    Title = AFrom.Title;
    IsDismissed = AFrom.IsDismissed;
    Email = AFrom.Email;
    Phone = AFrom.Phone;
    Role = AFrom.Role;
    Job = AFrom.Job;
    Structure = AFrom.Structure;
    Company = AFrom.Company;
    IsSortById = AFrom.IsSortById;
    IsSortByTitle = AFrom.IsSortByTitle;
    IsSortByEmail = AFrom.IsSortByEmail;
    IsSortByPhone = AFrom.IsSortByPhone;
    IsSortByRole = AFrom.IsSortByRole;
    IsSortByJob = AFrom.IsSortByJob;
    IsSortByStructure = AFrom.IsSortByStructure;
    IsSortByCompany = AFrom.IsSortByCompany;
    IsSortByActived = AFrom.IsSortByActived;
    IsSortBySigned = AFrom.IsSortBySigned;
    IsSortByDismissed = AFrom.IsSortByDismissed;
    IsSortAsc = AFrom.IsSortAsc;
  });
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
