// Motivation types and the service: the primary record ("/type_motivations": id, tenant, name,
// visibility) and its settings record ("/setup_motivations"), which the service nests in every
// motivation type it returns under "setup_motivation". The JSON of both in both directions is
// declared once, in TypeMotivationFormat(); the newer tasks below read and write it.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "controllers/Controller.Entity.Tasks.h"
#include "filters/Filter.TypeMotivations.h"
#include "models/Model.TypeMotivation.h"

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <array>

ERP_EXCEPTION(ETaskTypeMotivationAddError, Exception)
ERP_EXCEPTION(ETaskTypeMotivationDeleteError, Exception)
ERP_EXCEPTION(ETaskTypeMotivationRetrieveError, Exception)
ERP_EXCEPTION(ETaskTypeMotivationsRetrieveError, Exception)
ERP_EXCEPTION(ETaskTypeMotivationUpdateError, Exception)

using TTypeMotivationStatus = TBrokerTaskStatus<TTypeMotivation>;
using TTypeMotivationStatusPtr = TBrokerTaskStatusPtr<TTypeMotivation>;
using TTypeMotivationsStatus = TBrokerTaskStatus<TTypeMotivations>;
using TTypeMotivationsStatusPtr = TBrokerTaskStatusPtr<TTypeMotivations>;

// ---- the settings format: JSON keys and the fields they carry ------------------------------

// One bonus kind of the settings' "type_motivations" array. The director's kinds (6, 7, 11, 12)
// have no leader and float switches (nullptr): they are written false and never read.
struct TTypeMotivationKindFormat
{
  const char* Name;   // the kind's name in the JSON
  const char* Alias;  // also read in place of the name, exactly as written; nullptr: none
  bool TTypeMotivationFields::*IsFixedPercent;  // "fixed_precent"
  double TTypeMotivationFields::*Percent;       // "precent"
  bool TTypeMotivationFields::*IsLeaderPercent; // "customizable_leader_project"
  bool TTypeMotivationFields::*IsFloatPercent;  // "float_project_type_size_profit"
  bool TTypeMotivationFields::*IsSatisfaction;  // "customer_satisfaction"
  bool TTypeMotivationFields::*IsDeadline;      // "project_completion_deadlines"
};

// One step of a correction table: the step (written as text) and the share paid at it.
struct TTypeMotivationStepFormat
{
  int Step;
  double TTypeMotivationFields::*Value;  // "percent_settlement_bonus"
};

// A correction table: its key, the key of its step, and the ten steps in writing order.
struct TTypeMotivationTableFormat
{
  const char* Key;
  const char* StepKey;
  std::array<TTypeMotivationStepFormat, 10> Steps;
};

// A scheme-wide switch of the settings' "data".
struct TTypeMotivationSwitchFormat
{
  const char* Key;
  bool TTypeMotivationFields::*Value;
};

// Every setting of "setup_motivation" "data" with its key, in writing order. With the identity
// (Id, ClientSystemId, Title, Visible in the primary part; ExtendedId as the settings' "id") it
// covers every field of TypeMotivationFieldTable().
struct TTypeMotivationFormat
{
  std::array<TTypeMotivationKindFormat, 11> Kinds;
  std::array<TTypeMotivationTableFormat, 3> Tables;
  std::array<TTypeMotivationSwitchFormat, 5> Switches;
};
const TTypeMotivationFormat& TypeMotivationFormat();

// ---- JSON ----------------------------------------------------------------------------------

// The primary part: "id" (only 0 or more), "client_system_id" (null below 0), "name" (null when
// empty), "visible"; with AIsWithSetup the settings nested under "setup_motivation". An empty
// object for no item.
QJsonObject TypeMotivationToJson(const TTypeMotivation* AItem, bool AIsWithSetup);
// The settings part: "type_motivation_id" (the type's Id, null below 0; the settings' own id
// travels in the address), "structures" and "companies" ({"id" (null below 0), "name"}), "data"
// with the eleven kinds, the three tables of ten steps and the five switches. Raises
// EConvertError for a percentage that is not a finite number. An empty object for no item.
QJsonObject TypeMotivationExtendedToJson(const TTypeMotivation* AItem);
// {"type_motivation": primary part} and {"setup_motivation": settings part} as UTF-8 JSON text. A
// failure is logged at level Info and raised, so the task that needs the body sends nothing.
QByteArray MakeTypeMotivationBody(const TTypeMotivation& AItem);
QByteArray MakeTypeMotivationExtendedBody(const TTypeMotivation& AItem);
// Clears AItem and reads a motivation type with its nested settings into it. Ids read as 64 bits
// (default -1); the name as received; switches true for a JSON true or the text "TRUE", "ON" or
// "1" in any letter case. A value that is not an object leaves the item cleared. False only for
// no item.
bool ParseTypeMotivation(const QJsonValue& AValue, TTypeMotivation* AItem);
// Reads a "setup_motivation" object into AItem's settings: nothing for a value that is not an
// object; only the id when it is missing, null or below 0 (the rest stays as it was). Kinds match
// by name (blanks trimmed, letter case ignored) or alias; a step that is not one of its table's
// ten is dropped; structures and companies keep the elements with an id of 0 or more.
void ParseTypeMotivationExtended(const QJsonValue& AValue, TTypeMotivation* AItem);
// Clears AList and adds every element of an array read as a motivation type (a value that is
// not an array gives an empty list); false for no list or a failed append.
bool ParseTypeMotivations(const QJsonValue& AValue, TTypeMotivations* AList);

// ---- tasks: results go into status objects the screens own ---------------------------------

struct TTypeMotivationEntity
{
  using Item = TTypeMotivation;
  using List = TTypeMotivations;
  using Filter = TFilterTypeMotivations;
  static constexpr const char* Path = "/type_motivations";
  static constexpr TEntitySuccess Success = TEntitySuccess::TrueText;
  static constexpr TEntityListStore ListStore = TEntityListStore::MergeById;
  // The primary part; a motivation type has no field mask.
  static QByteArray WriteBody(const TTypeMotivation& AItem, const QString&) { return MakeTypeMotivationBody(AItem); }
  static bool ReadItem(const QJsonValue& AValue, TTypeMotivation* AItem) { return ParseTypeMotivation(AValue, AItem); }
  static bool ReadList(const QJsonValue& AValue, TTypeMotivations* AList) { return ParseTypeMotivations(AValue, AList); }
  // &filter_client_system (empty below 0), &page, &count (always), &filter_name (trimmed, when
  // not blank), &filter_visible=true, the sort by name.
  static void WriteQuery(QString& AUrl, const TFilterTypeMotivations& AFilter);
  // &client_system_id=<tenant> (empty below 0) after the locale of a delete and a retrieve.
  static void WriteDeleteQuery(QString& AUrl, const TTypeMotivation& AItem);
  static void WriteRetrieveQuery(QString& AUrl, const TTypeMotivation& AItem) { WriteDeleteQuery(AUrl, AItem); }
};

ERP_DICTIONARY_TASK(TBrokerTaskTypeMotivationAdd, TEntityAddTask, TTypeMotivationEntity)
ERP_DICTIONARY_TASK(TBrokerTaskTypeMotivationDelete, TEntityDeleteTask, TTypeMotivationEntity)
ERP_DICTIONARY_TASK(TBrokerTaskTypeMotivationRetrieve, TEntityRetrieveTask, TTypeMotivationEntity)
ERP_DICTIONARY_TASK(TBrokerTaskTypeMotivationsRetrieve, TEntityListRetrieveTask, TTypeMotivationEntity)

// Writes the primary part (PUT /type_motivations/<Id>), the settings part, or both in that order:
// the settings go as a POST to /setup_motivations while the item has no settings record
// (ExtendedId below 0), else as a PUT to /setup_motivations/<ExtendedId>; each address ends
// with "&filter_client_system=<tenant>". The settings are sent only after the primary part (when
// asked for) was accepted; the task succeeds only when every part asked for was accepted, and
// the status then holds the last answer's motivation type. A refused part ends the task with its
// status code. An item without an id, or neither part asked for, is refused before anything is
// sent.
class TBrokerTaskTypeMotivationUpdate final
    : public TEntityItemTask<TBrokerTaskTypeMotivationUpdate, TTypeMotivationEntity, true>
{
  ERP_CLASS(TBrokerTaskTypeMotivationUpdate)
  using Base = TEntityItemTask<TBrokerTaskTypeMotivationUpdate, TTypeMotivationEntity, true>;

 public:
  TBrokerTaskTypeMotivationUpdate(TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
                                  TTypeMotivationStatusPtr AStatus, const TTypeMotivation* AItem, bool AIsPrimaryUpdate,
                                  bool AIsExtendedUpdate);
  // A clone starts from the first part again.
  TBrokerTaskTypeMotivationUpdate(const TBrokerTaskTypeMotivationUpdate& ASource);
  bool IsPrimaryUpdate() const noexcept { return FIsPrimaryUpdate; }
  bool IsExtendedUpdate() const noexcept { return FIsExtendedUpdate; }

 protected:
  bool CheckInputs() const override;
  TBrokerHttpMethod Method() const override;
  QString BuildUrl() const override;
  QByteArray BuildBody() const override;
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages) override;
  bool NextRequest() override;
  // A failure after an accepted primary part leaves no half result in the status.
  void ReportStates(TDataState AState, TRemoteDataState ARemoteState, const QString& ARemoteError) override;

 private:
  bool FIsPrimaryUpdate;
  bool FIsExtendedUpdate;
  bool FIsExtendedPart;  // the request being sent is the settings part
};

// Start routines (user-interface thread): see StartEntityTask. A delete, retrieve or update of an
// item without an id, and an update asking for neither part, are refused (-5, nothing sent).
int StartTypeMotivationAdd(TBroker* ABroker, const TTypeMotivationStatusPtr& AStatus, const TTypeMotivation* AItem);
int StartTypeMotivationDelete(TBroker* ABroker, const TTypeMotivationStatusPtr& AStatus, const TTypeMotivation* AItem);
int StartTypeMotivationRetrieve(TBroker* ABroker, const TTypeMotivationStatusPtr& AStatus, const TTypeMotivation* AItem);
int StartTypeMotivationsRetrieve(TBroker* ABroker, const TTypeMotivationsStatusPtr& AStatus,
                                 const TFilterTypeMotivations* AFilter);
int StartTypeMotivationUpdate(TBroker* ABroker, const TTypeMotivationStatusPtr& AStatus, const TTypeMotivation* AItem,
                              bool AIsPrimaryUpdate, bool AIsExtendedUpdate);
