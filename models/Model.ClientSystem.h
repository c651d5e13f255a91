// Client systems: the tenants of the service (one customer company's account, to which its users,
// roles and records belong) and the templates from which new tenants are made at sign-up.
#pragma once

#include "core/Core.DateTime.h"
#include "models/Model.OwnedList.h"

#include <QtCore/QString>

ERP_EXCEPTION(EClientSystemError, Exception)
ERP_EXCEPTION(EClientSystemsError, Exception)

// One tenant or template. Every property access takes the object's lock.
class TClientSystem : public TRemoteData
{
  ERP_CLASS(TClientSystem)
 public:
  TClientSystem();
  ~TClientSystem() override;

  // Copies the states and every property of a TClientSystem (nullptr clears): 0, -1, -2.
  int Assign(const TData* ASource) override;
  void Clear() override;

  qint64 Id() const;
  void SetId(qint64 AValue);
  // Registration and last change, local time; 0 when none.
  TDateTime Created() const;
  void SetCreated(TDateTime AValue);
  TDateTime Updated() const;
  void SetUpdated(TDateTime AValue);
  bool Visible() const;
  void SetVisible(bool AValue);
  bool IsTemplate() const;
  void SetIsTemplate(bool AValue);
  // The template the tenant was made from.
  qint64 TemplateId() const;
  void SetTemplateId(qint64 AValue);
  QString Template() const;
  void SetTemplate(const QString& AValue);
  QString Title() const;
  void SetTitle(const QString& AValue);
  // The user shown with the client system (no answer fills these; they are copied along).
  qint64 UserId() const;
  void SetUserId(qint64 AValue);
  QString UserLastName() const;
  void SetUserLastName(const QString& AValue);
  QString UserFirstName() const;
  void SetUserFirstName(const QString& AValue);
  QString UserPhone() const;
  void SetUserPhone(const QString& AValue);
  int Users() const;
  void SetUsers(int AValue);
  qint64 CountryId() const;
  void SetCountryId(qint64 AValue);
  QString Country() const;
  void SetCountry(const QString& AValue);
  // The structure and company the service made when the tenant registered.
  qint64 StructureId() const;
  void SetStructureId(qint64 AValue);
  qint64 CompanyId() const;
  void SetCompanyId(qint64 AValue);
  // Default validity of a contractor's accreditation, in months (24 after Clear).
  int AccreditationDefault() const;
  void SetAccreditationDefault(int AValue);
  // Calendar dates of the salary calculation; 0 when none.
  TDateTime FirstDateSalaryCalc() const;
  void SetFirstDateSalaryCalc(TDateTime AValue);
  TDateTime LastDateSalaryCalc() const;
  void SetLastDateSalaryCalc(TDateTime AValue);

 private:
  qint64 FId = -1;
  TDateTime FCreated = 0.0;
  TDateTime FUpdated = 0.0;
  bool FVisible = false;
  bool FIsTemplate = false;
  qint64 FTemplateId = -1;
  QString FTemplate;
  QString FTitle;
  qint64 FUserId = -1;
  QString FUserLastName;
  QString FUserFirstName;
  QString FUserPhone;
  int FUsers = 0;
  qint64 FCountryId = -1;
  QString FCountry;
  qint64 FStructureId = -1;
  qint64 FCompanyId = -1;
  int FAccreditationDefault = 24;
  TDateTime FFirstDateSalaryCalc = 0.0;
  TDateTime FLastDateSalaryCalc = 0.0;
};

// A page of client systems; owns its items. Every operation takes the list's lock.
class TClientSystems : public TOwnedList<TClientSystem, EClientSystemsError, EClientSystemError>
{
  ERP_CLASS(TClientSystems)
 public:
  TClientSystems() = default;
};
