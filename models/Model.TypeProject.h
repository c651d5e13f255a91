// Project types of a tenant: the type every project takes, with the time plan, estimate and
// questionnaire templates and the bonuses a project of that type starts from.
#pragma once

#include "core/Core.DateTime.h"
#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

#include <QtCore/QList>

ERP_EXCEPTION(ETypeProjectError, Exception)
ERP_EXCEPTION(ETypeProjectsError, Exception)

struct TTypeProjectFields
{
  qint64 Id = -1;
  TDateTime Created = TDateTime();  // local time
  TDateTime Updated = TDateTime();  // local time
  qint64 ClientSystemId = -1;
  QString Title{};  // "name" on the service
  bool IsDefault = false;
  bool Visible = false;
  QList<qint64> TimePlanTemplatesId{};
  QList<qint64> EstimateTemplatesId{};
  qint64 InquirerTemplateId = -1;
  double DefaultBonus = 0.0;
  QList<qint64> BonusesId{};
  qint64 AuthorId = -1;
  QString Author{};  // surname, name and patronymic
};

class TTypeProject final : public TEntity<TTypeProject, TTypeProjectFields>
{
  ERP_CLASS(TTypeProject)
 public:
  ERP_FIELD(qint64, Id)
  ERP_FIELD(TDateTime, Created)
  ERP_FIELD(TDateTime, Updated)
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(QString, Title)
  ERP_FIELD(bool, IsDefault)
  ERP_FIELD(bool, Visible)
  // The id lists are copied in and out as values: a list given to a setter is not kept.
  ERP_FIELD(QList<qint64>, TimePlanTemplatesId)
  ERP_FIELD(QList<qint64>, EstimateTemplatesId)
  ERP_FIELD(qint64, InquirerTemplateId)
  ERP_FIELD(double, DefaultBonus)
  ERP_FIELD(QList<qint64>, BonusesId)
  ERP_FIELD(qint64, AuthorId)
  ERP_FIELD(QString, Author)

  bool IsTimePlanTemplatesExists() const { return !TimePlanTemplatesId().isEmpty(); }
  bool IsEstimateTemplatesExists() const { return !EstimateTemplatesId().isEmpty(); }
  bool IsInquirerTemplateExists() const { return InquirerTemplateId() >= 0; }
  bool IsBonusesExists() const { return !BonusesId().isEmpty(); }
};

// One page of project types with its own paging.
class TTypeProjects final : public TOwnedList<TTypeProject, ETypeProjectsError, ETypeProjectError, TPagedRemoteData>
{
  ERP_CLASS(TTypeProjects)
 public:
  // Sorts by Title with CompareListTitles, ascending or descending; equal titles keep their order.
  void SortByTitle(bool AIsByAsc);
};
