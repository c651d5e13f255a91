// Grades: the tenant's dictionary of employee grades (level, title, salary, travel sum), an item
// and the list that the grades retrieve fills page by page. A grade has no lock: inside a list it
// is guarded by the list's lock, elsewhere it belongs to one thread.
#pragma once

#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

ERP_EXCEPTION(EGradeError, Exception)
ERP_EXCEPTION(EGradesError, Exception)

struct TGradeFields
{
  qint64 Id = -1;
  qint64 ClientSystemId = -1;
  int Level = -1;  // "lvl" on the service
  QString Title;   // "name" on the service
  double Salary = 0;
  double TravelSum = 0;
  bool Visible = false;
};

class TGrade final : public TEntity<TGrade, TGradeFields, TPlainItem>
{
  ERP_CLASS(TGrade)
 public:
  ERP_FIELD(qint64, Id)
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(int, Level)
  ERP_FIELD(QString, Title)
  ERP_FIELD(double, Salary)
  ERP_FIELD(double, TravelSum)
  ERP_FIELD(bool, Visible)
};

// Its own paging (page, page size, pages), without the page-switch tests.
class TGrades final : public TOwnedList<TGrade, EGradesError, EGradeError, TPagedRemoteData>
{
  ERP_CLASS(TGrades)
 private:
  using TPagedRemoteData::IsSwitchToNextPageAvailable;
  using TPagedRemoteData::IsSwitchToPrevPageAvailable;
};
