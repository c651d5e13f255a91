// A user of a tenant and lists of users. Holds data only; every property access takes the
// object's own lock.
#pragma once

#include "core/Core.DateTime.h"
#include "models/Model.OwnedList.h"

#include <QtCore/QString>
#include <memory>

ERP_EXCEPTION(EUsersError, Exception)

// Overwrites the characters of a secret text before it is emptied, so that the memory it held
// does not keep it (copies held elsewhere are their owners' to wipe).
void WipeSecretText(QString& AText) noexcept;

// Declares the getter and setter of one user property.
#define ERP_USER_PROPERTY(Type, Name) \
  Type Name() const;                  \
  void Set##Name(const Type& AValue);

class TUser : public TRemoteData
{
  ERP_CLASS(TUser)
 public:
  TUser();
  ~TUser() override;

  // Copies every field of another user (the password and the local file names too); any other
  // source leaves the defaults. 0, -1 or -2; a failure leaves the user cleared.
  int Assign(const TData* ASource) override;
  void Clear() override;

  ERP_USER_PROPERTY(qint64, Id)
  ERP_USER_PROPERTY(qint64, BaseClientSystemId)
  ERP_USER_PROPERTY(qint64, ClientSystemId)
  ERP_USER_PROPERTY(qint64, TimePlanId)
  ERP_USER_PROPERTY(bool, IsAdmin)
  ERP_USER_PROPERTY(bool, IsSupport)
  ERP_USER_PROPERTY(bool, IsOnline)
  ERP_USER_PROPERTY(QString, LastName)
  ERP_USER_PROPERTY(QString, FirstName)
  ERP_USER_PROPERTY(QString, MiddleName)
  ERP_USER_PROPERTY(QString, Phone)
  ERP_USER_PROPERTY(QString, Email)
  // Sent when a user is created or given a new password; empty in every user read from the service.
  ERP_USER_PROPERTY(QString, Password)
  ERP_USER_PROPERTY(bool, IsPasswordTemporarily)
  ERP_USER_PROPERTY(qint64, RoleId)
  ERP_USER_PROPERTY(QString, Role)
  ERP_USER_PROPERTY(TDateTime, Actived)
  ERP_USER_PROPERTY(TDateTime, Signed)
  ERP_USER_PROPERTY(TDateTime, Dissmised)
  ERP_USER_PROPERTY(qint64, JobId)
  ERP_USER_PROPERTY(QString, Job)
  ERP_USER_PROPERTY(qint64, StructureId)
  ERP_USER_PROPERTY(QString, Structure)
  ERP_USER_PROPERTY(qint64, CompanyId)
  ERP_USER_PROPERTY(QString, Company)
  ERP_USER_PROPERTY(qint64, DepartmentId)
  ERP_USER_PROPERTY(QString, Department)
  ERP_USER_PROPERTY(QString, LocaleId)
  ERP_USER_PROPERTY(QString, Locale)
  ERP_USER_PROPERTY(QString, Education)
  ERP_USER_PROPERTY(qint64, CityId)
  ERP_USER_PROPERTY(QString, City)
  ERP_USER_PROPERTY(QString, HomeAddress)
  ERP_USER_PROPERTY(qint64, LeaderId)
  ERP_USER_PROPERTY(QString, Leader)
  ERP_USER_PROPERTY(bool, IsLeaderForMe)
  ERP_USER_PROPERTY(bool, IsSubordinateForMe)
  ERP_USER_PROPERTY(qint64, TypeContractId)
  ERP_USER_PROPERTY(QString, TypeContract)
  ERP_USER_PROPERTY(int, GradeId)
  ERP_USER_PROPERTY(QString, Grade)
  ERP_USER_PROPERTY(int, GradeSalary)
  ERP_USER_PROPERTY(double, Salary)
  ERP_USER_PROPERTY(double, SalaryShedule)
  ERP_USER_PROPERTY(qint64, TypeMotivationId)
  ERP_USER_PROPERTY(QString, TypeMotivation)
  ERP_USER_PROPERTY(QString, PhotoUrl)
  ERP_USER_PROPERTY(QString, PhotoFileName)
  ERP_USER_PROPERTY(QString, PreviewPhotoUrl)
  ERP_USER_PROPERTY(QString, CVUrl)
  ERP_USER_PROPERTY(QString, CVFileName)
  ERP_USER_PROPERTY(QString, CharacteristicsUrl)
  ERP_USER_PROPERTY(QString, CharacteristicsFileName)
  ERP_USER_PROPERTY(QString, CertificateUrl)
  ERP_USER_PROPERTY(QString, CertificateFileName)
  ERP_USER_PROPERTY(QString, Languages)
  ERP_USER_PROPERTY(TDateTime, Birthday)
  ERP_USER_PROPERTY(int, Vacation)
  ERP_USER_PROPERTY(double, Debt)

  // Surname, given name and patronymic joined by single blanks, trimmed.
  QString Title() const;
  // The login of a user is its phone.
  QString Login() const { return Phone(); }
  // Whole months from employment to dismissal (or to now); 0 without an employment date.
  int ExperienceWork() const;

 private:
  struct TFields;
  std::unique_ptr<TFields> F;
};

#undef ERP_USER_PROPERTY

// A list of users: one page of the service's list, the accounts offered for one login, or a
// selection. The list owns its items; they enter only as copies.
class TUsers : public TOwnedList<TUser, EUsersError, EUsersError, TRemoteData>
{
  ERP_CLASS(TUsers)
 public:
  TUsers() : TOwnedList({.DeleteStep = "Delete.2", .IsLockRaised = true}) {}

  // The base part, the items and the paging.
  void Clear() override;

  int First() const;
  int Last() const;
  TUser* Items(int AIndex) const { return GetItem(AIndex); }
  int Exchange(int AIndex1, int AIndex2);
  int Move(int ACurrIndex, int ANewIndex);
  // Stable sort by Title; Latin letters compare without regard to case, ties keep their order.
  void SortByTitle(bool AIsByAsc);
  // The ids of the items (those of 0 or more) in list order, joined by ",".
  QString IdsToText() const;

  int CurrentPage() const;
  void SetCurrentPage(int AValue);
  int ItemsPerPage() const;
  void SetItemsPerPage(int AValue);
  int TotalPages() const;
  void SetTotalPages(int AValue);

  // Compares two titles the way SortByTitle does: -1, 0 or 1.
  static int CompareTitles(const QString& A, const QString& B) noexcept;

 private:
  void AssignListFields(const TOwnedItems& ASource) override;
  bool IsValidIndex(int AIndex) const;

  int FCurrentPage = 0;
  int FItemsPerPage = 0;
  int FTotalPages = 0;
};
