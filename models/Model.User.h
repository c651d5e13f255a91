// A user of a tenant and lists of users. Holds data only; every property access takes the
// object's own lock.
#pragma once

#include "models/Model.RemoteData.h"

#include <QtCore/QString>
#include <memory>
#include <vector>

ERP_EXCEPTION(EUsersError, Exception)

class TUser : public TRemoteData
{
  ERP_CLASS(TUser)
 public:
  TUser();

  int Assign(const TData* ASource) override;
  void Clear() override;

  qint64 Id() const;
  void SetId(qint64 AValue);
  qint64 BaseClientSystemId() const;
  void SetBaseClientSystemId(qint64 AValue);
  qint64 ClientSystemId() const;
  void SetClientSystemId(qint64 AValue);
  qint64 TimePlanId() const;
  void SetTimePlanId(qint64 AValue);
  bool IsAdmin() const;
  void SetIsAdmin(bool AValue);
  QString LastName() const;
  void SetLastName(const QString& AValue);
  QString FirstName() const;
  void SetFirstName(const QString& AValue);
  QString MiddleName() const;
  void SetMiddleName(const QString& AValue);
  QString Phone() const;
  void SetPhone(const QString& AValue);
  QString Email() const;
  void SetEmail(const QString& AValue);
  // Sent when a user is created or given a new password; empty in every user read from the service.
  QString Password() const;
  void SetPassword(const QString& AValue);
  qint64 RoleId() const;
  void SetRoleId(qint64 AValue);
  QString Role() const;
  void SetRole(const QString& AValue);
  QString LocaleId() const;
  void SetLocaleId(const QString& AValue);
  QString Locale() const;
  void SetLocale(const QString& AValue);
  QString PhotoUrl() const;
  void SetPhotoUrl(const QString& AValue);
  QString PreviewPhotoUrl() const;
  void SetPreviewPhotoUrl(const QString& AValue);

  // Surname, given name and patronymic joined by single blanks, trimmed.
  QString Title() const;
  // The login of a user is its phone.
  QString Login() const { return Phone(); }

 private:
  qint64 FId = -1;
  qint64 FBaseClientSystemId = -1;
  qint64 FClientSystemId = -1;
  qint64 FTimePlanId = -1;
  bool FIsAdmin = false;
  QString FLastName;
  QString FFirstName;
  QString FMiddleName;
  QString FPhone;
  QString FEmail;
  QString FPassword;
  qint64 FRoleId = -1;
  QString FRole;
  QString FLocaleId;
  QString FLocale;
  QString FPhotoUrl;
  QString FPreviewPhotoUrl;
};

// A list of users: one page of the service's list, or the accounts offered for one login.
class TUsers : public TRemoteData
{
  ERP_CLASS(TUsers)
 public:
  TUsers() = default;
  ~TUsers() override;

  int Assign(const TData* ASource) override;
  void Clear() override;

  int Count() const;
  int First() const;
  int Last() const;
  // The item itself, owned by the list; raises EUsersError "Out of bounds.".
  TUser* GetItem(int AIndex) const;
  // Appends a copy (nullptr: a user with the defaults); 0 or the copy's code.
  int Add(const TUser* ASource);
  int Delete(int AIndex);
  // The index of the user with AId, -5 when none.
  int IndexOfById(qint64 AId) const;

  int CurrentPage() const;
  void SetCurrentPage(int AValue);
  int ItemsPerPage() const;
  void SetItemsPerPage(int AValue);
  int TotalPages() const;
  void SetTotalPages(int AValue);

 private:
  std::vector<std::unique_ptr<TUser>> FItems;
  int FCurrentPage = 0;
  int FItemsPerPage = 0;
  int FTotalPages = 0;
};
