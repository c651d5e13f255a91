// A user of a tenant and lists of users. Holds data only; every property access takes the
// object's own lock. Assign copies every field of another user (the password and the local file
// names too); any other source leaves the defaults.
#pragma once

#include "core/Core.DateTime.h"
#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

#include <QtCore/QString>

ERP_EXCEPTION(EUsersError, Exception)

// Overwrites the characters of a secret text before it is emptied, so that the memory it held
// does not keep it (copies held elsewhere are their owners' to wipe).
void WipeSecretText(QString& AText) noexcept;

// Every field of a user, with the defaults of Clear.
struct TUserFields
{
  qint64 Id = -1;
  qint64 BaseClientSystemId = -1;
  qint64 ClientSystemId = -1;
  qint64 TimePlanId = -1;
  bool IsAdmin = false;
  bool IsSupport = false;
  bool IsOnline = false;
  QString LastName;
  QString FirstName;
  QString MiddleName;
  QString Phone;
  QString Email;
  QString Password;
  bool IsPasswordTemporarily = false;
  qint64 RoleId = -1;
  QString Role;
  TDateTime Actived = 0.0;
  TDateTime Signed = 0.0;
  TDateTime Dissmised = 0.0;
  qint64 JobId = -1;
  QString Job;
  qint64 StructureId = -1;
  QString Structure;
  qint64 CompanyId = -1;
  QString Company;
  qint64 DepartmentId = -1;
  QString Department;
  QString LocaleId = QStringLiteral("en");
  QString Locale = QStringLiteral("English");
  QString Education;
  qint64 CityId = -1;
  QString City;
  QString HomeAddress;
  qint64 LeaderId = -1;
  QString Leader;
  bool IsLeaderForMe = false;
  bool IsSubordinateForMe = false;
  qint64 TypeContractId = -1;
  QString TypeContract;
  int GradeId = -1;
  QString Grade;
  int GradeSalary = 0;
  double Salary = 0.0;
  double SalaryShedule = 0.0;
  qint64 TypeMotivationId = -1;
  QString TypeMotivation;
  QString PhotoUrl;
  QString PhotoFileName;
  QString PreviewPhotoUrl;
  QString CVUrl;
  QString CVFileName;
  QString CharacteristicsUrl;
  QString CharacteristicsFileName;
  QString CertificateUrl;
  QString CertificateFileName;
  QString Languages;
  TDateTime Birthday = 0.0;
  int Vacation = 0;
  double Debt = 0.0;
};

class TUser : public TEntity<TUser, TUserFields>
{
  ERP_CLASS(TUser)
 public:
  TUser() = default;
  // The password is wiped, not only released.
  ~TUser() override;

  ERP_FIELD(qint64, Id)
  ERP_FIELD(qint64, BaseClientSystemId)
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(qint64, TimePlanId)
  ERP_FIELD(bool, IsAdmin)
  ERP_FIELD(bool, IsSupport)
  ERP_FIELD(bool, IsOnline)
  ERP_FIELD(QString, LastName)
  ERP_FIELD(QString, FirstName)
  ERP_FIELD(QString, MiddleName)
  ERP_FIELD(QString, Phone)
  ERP_FIELD(QString, Email)
  // Sent when a user is created or given a new password; empty in every user read from the service.
  // The old password is wiped before the new one is stored.
  QString Password() const { return Read(&Fields::Password); }
  void SetPassword(const QString& AValue);
  ERP_FIELD(bool, IsPasswordTemporarily)
  ERP_FIELD(qint64, RoleId)
  ERP_FIELD(QString, Role)
  ERP_FIELD(TDateTime, Actived)
  ERP_FIELD(TDateTime, Signed)
  ERP_FIELD(TDateTime, Dissmised)
  ERP_FIELD(qint64, JobId)
  ERP_FIELD(QString, Job)
  ERP_FIELD(qint64, StructureId)
  ERP_FIELD(QString, Structure)
  ERP_FIELD(qint64, CompanyId)
  ERP_FIELD(QString, Company)
  ERP_FIELD(qint64, DepartmentId)
  ERP_FIELD(QString, Department)
  ERP_FIELD(QString, LocaleId)
  ERP_FIELD(QString, Locale)
  ERP_FIELD(QString, Education)
  ERP_FIELD(qint64, CityId)
  ERP_FIELD(QString, City)
  ERP_FIELD(QString, HomeAddress)
  ERP_FIELD(qint64, LeaderId)
  ERP_FIELD(QString, Leader)
  ERP_FIELD(bool, IsLeaderForMe)
  ERP_FIELD(bool, IsSubordinateForMe)
  ERP_FIELD(qint64, TypeContractId)
  ERP_FIELD(QString, TypeContract)
  ERP_FIELD(int, GradeId)
  ERP_FIELD(QString, Grade)
  ERP_FIELD(int, GradeSalary)
  ERP_FIELD(double, Salary)
  ERP_FIELD(double, SalaryShedule)
  ERP_FIELD(qint64, TypeMotivationId)
  ERP_FIELD(QString, TypeMotivation)
  ERP_FIELD(QString, PhotoUrl)
  ERP_FIELD(QString, PhotoFileName)
  ERP_FIELD(QString, PreviewPhotoUrl)
  ERP_FIELD(QString, CVUrl)
  ERP_FIELD(QString, CVFileName)
  ERP_FIELD(QString, CharacteristicsUrl)
  ERP_FIELD(QString, CharacteristicsFileName)
  ERP_FIELD(QString, CertificateUrl)
  ERP_FIELD(QString, CertificateFileName)
  ERP_FIELD(QString, Languages)
  ERP_FIELD(TDateTime, Birthday)
  ERP_FIELD(int, Vacation)
  ERP_FIELD(double, Debt)
  // Surname, given name and patronymic joined by single blanks, trimmed.
  // The login of a user is its phone.
  // Whole months from employment to dismissal (or to now); 0 without an employment date.

  // Surname, given name and patronymic joined by single blanks, trimmed.
  QString Title() const;
  // The login of a user is its phone.
  QString Login() const { return Phone(); }
  // Whole months from employment to dismissal (or to now); 0 without an employment date.
  int ExperienceWork() const;

 protected:
  void ClearParts() override;
};

// A list of users: one page of the service's list, the accounts offered for one login, or a
// selection. The list owns its items; they enter only as copies.
class TUsers : public TOwnedList<TUser, EUsersError, EUsersError, TPagedRemoteData>
{
  ERP_CLASS(TUsers)
 public:
  TUsers() : TOwnedList({.DeleteStep = "Delete.2", .IsLockRaised = true}) {}

  TUser* Items(int AIndex) const { return GetItem(AIndex); }
  int Exchange(int AIndex1, int AIndex2);
  int Move(int ACurrIndex, int ANewIndex);
  // Stable sort by Title; Latin letters compare without regard to case, ties keep their order.
  void SortByTitle(bool AIsByAsc);
  // The ids of the items (those of 0 or more) in list order, joined by ",".
  QString IdsToText() const { return IdsText(); }

  // Compares two titles the way SortByTitle does (CompareListTitles): -1, 0 or 1.
  static int CompareTitles(const QString& A, const QString& B) noexcept { return CompareListTitles(A, B); }

 private:
  bool IsValidIndex(int AIndex) const;
};
