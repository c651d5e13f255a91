// Client systems: the tenants of the service (one customer company's account, to which its users,
// roles and records belong) and the templates from which new tenants are made at sign-up.
#pragma once

#include "core/Core.DateTime.h"
#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

#include <QtCore/QString>

ERP_EXCEPTION(EClientSystemError, Exception)
ERP_EXCEPTION(EClientSystemsError, Exception)

struct TClientSystemFields
{
  qint64 Id = -1;
  TDateTime Created = 0.0;
  TDateTime Updated = 0.0;
  bool Visible = false;
  bool IsTemplate = false;
  qint64 TemplateId = -1;
  QString Template;
  QString Title;
  qint64 UserId = -1;
  QString UserLastName;
  QString UserFirstName;
  QString UserPhone;
  int Users = 0;
  qint64 CountryId = -1;
  QString Country;
  qint64 StructureId = -1;
  qint64 CompanyId = -1;
  int AccreditationDefault = 24;
  TDateTime FirstDateSalaryCalc = 0.0;
  TDateTime LastDateSalaryCalc = 0.0;
};

// One tenant or template. Every property access takes the object's lock.
class TClientSystem : public TEntity<TClientSystem, TClientSystemFields>
{
  ERP_CLASS(TClientSystem)
 public:
  ERP_FIELD(qint64, Id)
  // Registration and last change, local time; 0 when none.
  ERP_FIELD(TDateTime, Created)
  ERP_FIELD(TDateTime, Updated)
  ERP_FIELD(bool, Visible)
  ERP_FIELD(bool, IsTemplate)
  // The template the tenant was made from.
  ERP_FIELD(qint64, TemplateId)
  ERP_FIELD(QString, Template)
  ERP_FIELD(QString, Title)
  // The user shown with the client system (no answer fills these; they are copied along).
  ERP_FIELD(qint64, UserId)
  ERP_FIELD(QString, UserLastName)
  ERP_FIELD(QString, UserFirstName)
  ERP_FIELD(QString, UserPhone)
  ERP_FIELD(int, Users)
  ERP_FIELD(qint64, CountryId)
  ERP_FIELD(QString, Country)
  // The structure and company the service made when the tenant registered.
  ERP_FIELD(qint64, StructureId)
  ERP_FIELD(qint64, CompanyId)
  // Default validity of a contractor's accreditation, in months (24 after Clear).
  ERP_FIELD(int, AccreditationDefault)
  // Calendar dates of the salary calculation; 0 when none.
  ERP_FIELD(TDateTime, FirstDateSalaryCalc)
  ERP_FIELD(TDateTime, LastDateSalaryCalc)
};

// A page of client systems; owns its items. Every operation takes the list's lock.
class TClientSystems : public TOwnedList<TClientSystem, EClientSystemsError, EClientSystemError>
{
  ERP_CLASS(TClientSystems)
 public:
  TClientSystems() = default;
};
