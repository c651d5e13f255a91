// Grades and the service: the reader of a grade and the five operations of the older generation,
// whose results go into the broker's members.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "models/Model.Grade.h"

ERP_DICTIONARY_STATUS(TStatusGradeAdd, TBrokerLegacyStatusId)
ERP_DICTIONARY_STATUS(TStatusGradeCheck, TBrokerLegacyStatusCheck)
ERP_DICTIONARY_STATUS(TStatusGradeDelete, TRemoteData)
ERP_DICTIONARY_STATUS(TStatusGradeUpdate, TRemoteData)

// Clears AGrade and reads "id", "client_system_id" (64-bit), "lvl", "name", "salary" and
// "travel_sum" ("," or "." as the decimal separator, also as texts) and "visible" ("true", "on"
// or "1" in any letter case, or JSON true); false only for a null grade.
bool ParseGrade(const QJsonValue& AValue, TGrade* AGrade);

struct TGradeDictionary : TDictionaryMembers<TBrokerLegacyMember::Grades>
{
  using Item = TGrade;
  using List = TGrades;
  static constexpr const char* Path = "/grades";
  // An update: grade[client_system_id], grade[lvl] (0 for a negative level), grade[name],
  // grade[salary], grade[travel_sum], grade[visible].
  static void WriteItem(QString& AUrl, const TGrade& AItem);
  // An add: grade[client_system_id], grade[name], grade[visible]; the rest is set by editing the row.
  static void WriteAddItem(QString& AUrl, const TGrade& AItem);
  static bool ReadItem(const QJsonValue& AValue, TGrade* AItem) { return ParseGrade(AValue, AItem); }
};

// The values of a grades retrieve. The filters are texts sent as given; a decimal comma in the
// salary and travel-sum filters goes out as a point. Several sort flags give their keys one after
// another.
struct TGradesRetrieveArgs
{
  qint64 ClientSystemId = -1;
  int Page = 1;
  int Count = 50;
  QString LevelFilter;
  QString TitleFilter;
  QString SalaryFilter;
  QString TravelSumFilter;
  bool VisibleFilter = false;
  bool IsSortById = false;
  bool IsSortByLevel = false;
  bool IsSortByTitle = false;
  bool IsSortBySalary = false;
  bool IsSortByTravelSum = false;
  bool IsSortAsc = true;

  QString Query() const;
};

ERP_DICTIONARY_TASK(TBrokerTaskGradeAdd, TDictionaryAddTask, TGradeDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskGradeCheck, TDictionaryCheckTask, TGradeDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskGradeDelete, TDictionaryDeleteTask, TGradeDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskGradeUpdate, TDictionaryUpdateTask, TGradeDictionary)

class TBrokerTaskGradesRetrieve final
    : public TDictionaryRetrieveTask<TBrokerTaskGradesRetrieve, TGradeDictionary, TGradesRetrieveArgs>
{
  ERP_CLASS(TBrokerTaskGradesRetrieve)
  using TDictionaryRetrieveTask::TDictionaryRetrieveTask;
};

// The broker's list of grades (nullptr when the broker is gone).
TGrades* BrokerGrades(const TBroker* ABroker);

// The start methods: the member is made ready and marked Waiting, the task queued.
void StartGradeAdd(TBroker* ABroker, const TGrade* AGrade);
void StartGradeCheck(TBroker* ABroker, qint64 AGradeId);
void StartGradeDelete(TBroker* ABroker, qint64 AGradeId);
void StartGradeUpdate(TBroker* ABroker, const TGrade* AGrade);
void StartGradesRetrieve(TBroker* ABroker, qint64 AClientSystemId, int APage, int ACount, const QString& ALevelFilter,
                         const QString& ATitleFilter, const QString& ASalaryFilter, const QString& ATravelSumFilter,
                         bool AVisibleFilter, bool AIsSortById, bool AIsSortByLevel, bool AIsSortByTitle,
                         bool AIsSortBySalary, bool AIsSortByTravelSum, bool AIsSortAsc);
