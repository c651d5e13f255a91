#include "controllers/type_motivation/Controller.TypeMotivation.h"

#include "controllers/Controller.Broker.h"
#include "controllers/Controller.Entity.Json.h"
#include "core/Core.Common.h"

#include <QtCore/QJsonArray>
#include <cmath>

// ---- the settings format ---------------------------------------------------------------------

const TTypeMotivationFormat& TypeMotivationFormat()
{
  using F = TTypeMotivationFields;
#define ERP_KIND(N, Name, Alias)                                                                                  \
  TTypeMotivationKindFormat{Name, Alias, &F::TM##N##IsFixedPercent, &F::TM##N##Percent, &F::TM##N##IsLeaderPercent, \
                            &F::TM##N##IsFloatPercent, &F::TM##N##IsSatisfaction, &F::TM##N##IsDeadline}
#define ERP_DIRECTOR_KIND(N, Name, Alias)                                                          \
  TTypeMotivationKindFormat{Name, Alias, &F::TM##N##IsFixedPercent, &F::TM##N##Percent, nullptr, nullptr, \
                            &F::TM##N##IsSatisfaction, &F::TM##N##IsDeadline}
  static const TTypeMotivationFormat format{
      .Kinds = {{
          ERP_KIND(1, "percent_project_profit_of_implemented_project", "1"),
          ERP_KIND(2, "percent_clear_profit_of_implemented_project", "2"),
          ERP_KIND(3, "percent_planned_project_profit_of_attracted_client", "3"),
          ERP_KIND(4, "percent_fact_project_profit_of_attracted_client", "4"),
          ERP_KIND(5, "percent_clear_profit_of_attracted_client", "5"),
          ERP_DIRECTOR_KIND(6, "director_percent_planned_project_profit_of_company_or_department", "6"),
          ERP_DIRECTOR_KIND(7, "director_percent_planned_clear_profit_of_company_or_department", "7"),
          ERP_DIRECTOR_KIND(11, "director_percent_fact_project_profit_of_company_or_department", nullptr),
          ERP_DIRECTOR_KIND(12, "director_percent_fact_clear_profit_of_company_or_department", nullptr),
          ERP_KIND(13, "percentage_of_actual_turnover_without_vat", nullptr),
          ERP_KIND(14, "percentage_of_actual_turnover_without_vat_by_project", nullptr),
      }},
      .Tables = {{
          {"percent_customer_satisfaction",
           "percent",
           {{{10, &F::TM8_10Percents},
             {20, &F::TM8_20Percents},
             {30, &F::TM8_30Percents},
             {40, &F::TM8_40Percents},
             {50, &F::TM8_50Percents},
             {60, &F::TM8_60Percents},
             {70, &F::TM8_70Percents},
             {80, &F::TM8_80Percents},
             {90, &F::TM8_90Percents},
             {100, &F::TM8_100Percents}}}},
          {"completion_deadlines",
           "fail_months",
           {{{1, &F::TM9_1Month},
             {2, &F::TM9_2Months},
             {3, &F::TM9_3Months},
             {4, &F::TM9_4Months},
             {5, &F::TM9_5Months},
             {6, &F::TM9_6Months},
             {7, &F::TM9_7Months},
             {8, &F::TM9_8Months},
             {9, &F::TM9_9Months},
             {10, &F::TM9_10Months}}}},
          {"customer_acquisition",
           "start_coop_months",
           {{{6, &F::TM10_6Months},
             {12, &F::TM10_12Months},
             {18, &F::TM10_18Months},
             {24, &F::TM10_24Months},
             {30, &F::TM10_30Months},
             {36, &F::TM10_36Months},
             {42, &F::TM10_42Months},
             {48, &F::TM10_48Months},
             {54, &F::TM10_54Months},
             {60, &F::TM10_60Months}}}},
      }},
      .Switches = {{
          {"monthly_kpi", &F::IsMonthlyKPI},
          {"quarterly_kpi", &F::IsQuarterlyKPI},
          {"annual_kpi", &F::IsAnnualKPI},
          {"motivation_deadlines", &F::IsDeadline},
          {"headhunt_and_implementation_project", &F::IsDisableComplexBonus},
      }},
  };
#undef ERP_KIND
#undef ERP_DIRECTOR_KIND
  return format;
}

namespace ControllerTypeMotivation {

QJsonValue IdOrNull(qint64 AId)
{
  return AId >= 0 ? QJsonValue(AId) : QJsonValue(QJsonValue::Null);
}

QJsonValue Percent(double AValue, const char* AKey)
{
  if (!std::isfinite(AValue)) throw EConvertError(QStringLiteral("The value of %1 is not a number.").arg(QLatin1String(AKey)));
  return AValue;
}

QJsonArray ItemsToJson(const TSimpleItems* AItems)
{
  QJsonArray result;
  for (int i = 0; i < AItems->Count(); ++i) {
    const TSimpleItem* item = AItems->GetItem(i);
    result.append(QJsonObject{{QStringLiteral("id"), IdOrNull(item->Id())}, {QStringLiteral("name"), item->Title()}});
  }
  return result;
}

// A switch of the settings: the text of the value (FALSE when absent), true for TRUE, ON or 1.
bool ReadSwitch(const QJsonObject& AObject, const char* AKey)
{
  return IsTrueText(SafeJsonString(AObject.value(QLatin1String(AKey)), QStringLiteral("FALSE")));
}

// Empties AItems, then appends every object of an array with an id of 0 or more.
void ReadItems(const QJsonValue& AValue, TSimpleItems* AItems)
{
  AItems->Clear();
  for (const QJsonValue& value : AValue.toArray()) {
    if (!value.isObject()) continue;
    const QJsonObject o = value.toObject();
    const qint64 id = SafeJsonInteger(o.value(QStringLiteral("id")), qint64(-1));
    if (id >= 0) AItems->Add(id, SafeJsonString(o.value(QStringLiteral("name"))));
  }
}

const TTypeMotivationKindFormat* FindKind(const QString& AName)
{
  const QString name = TrimText(AName);
  for (const TTypeMotivationKindFormat& kind : TypeMotivationFormat().Kinds)
    if (name.compare(QLatin1String(kind.Name), Qt::CaseInsensitive) == 0 || (kind.Alias && name == QLatin1String(kind.Alias)))
      return &kind;
  return nullptr;
}

// The settings "data" into AFields.
void ReadData(const QJsonObject& AData, TTypeMotivationFields& AFields)
{
  const TTypeMotivationFormat& format = TypeMotivationFormat();
  for (const QJsonValue& value : AData.value(QStringLiteral("type_motivations")).toArray()) {
    if (!value.isObject()) continue;
    const QJsonObject entry = value.toObject();
    const TTypeMotivationKindFormat* kind = FindKind(SafeJsonString(entry.value(QStringLiteral("name"))));
    if (!kind) continue;
    AFields.*kind->IsFixedPercent = ReadSwitch(entry, "fixed_precent");
    AFields.*kind->Percent = SafeJsonNumber(entry.value(QStringLiteral("precent")), 0.0);
    if (kind->IsLeaderPercent) AFields.*kind->IsLeaderPercent = ReadSwitch(entry, "customizable_leader_project");
    if (kind->IsFloatPercent) AFields.*kind->IsFloatPercent = ReadSwitch(entry, "float_project_type_size_profit");
    AFields.*kind->IsSatisfaction = ReadSwitch(entry, "customer_satisfaction");
    AFields.*kind->IsDeadline = ReadSwitch(entry, "project_completion_deadlines");
  }
  for (const TTypeMotivationTableFormat& table : format.Tables) {
    for (const QJsonValue& value : AData.value(QLatin1String(table.Key)).toArray()) {
      if (!value.isObject()) continue;
      const QJsonObject entry = value.toObject();
      const int step = SafeJsonInteger(entry.value(QLatin1String(table.StepKey)), -1);
      for (const TTypeMotivationStepFormat& s : table.Steps)
        if (s.Step == step) AFields.*s.Value = SafeJsonNumber(entry.value(QStringLiteral("percent_settlement_bonus")), 0.0);
    }
  }
  for (const TTypeMotivationSwitchFormat& s : format.Switches) AFields.*s.Value = ReadSwitch(AData, s.Key);
}

// The settings object into AFields and the two lists of AItem; nothing without an id.
void ReadExtended(const QJsonValue& AValue, TTypeMotivationFields& AFields, TTypeMotivation* AItem)
{
  if (!AValue.isObject()) return;
  const QJsonObject o = AValue.toObject();
  AFields.ExtendedId = SafeJsonInteger(o.value(QStringLiteral("id")), qint64(-1));
  if (AFields.ExtendedId < 0) return;
  ReadItems(o.value(QStringLiteral("structures")), AItem->Structures());
  ReadItems(o.value(QStringLiteral("companies")), AItem->Companies());
  if (const QJsonValue data = o.value(QStringLiteral("data")); data.isObject()) ReadData(data.toObject(), AFields);
}

}  // namespace ControllerTypeMotivation

QJsonObject TypeMotivationToJson(const TTypeMotivation* AItem, bool AIsWithSetup)
{
  QJsonObject result;
  if (!AItem) return result;
  const TTypeMotivationFields f = AItem->Snapshot();
  if (f.Id >= 0) result.insert(QStringLiteral("id"), f.Id);
  result.insert(QStringLiteral("client_system_id"), ControllerTypeMotivation::IdOrNull(f.ClientSystemId));
  result.insert(QStringLiteral("name"), f.Title.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(f.Title));
  result.insert(QStringLiteral("visible"), f.Visible);
  if (AIsWithSetup) result.insert(QStringLiteral("setup_motivation"), TypeMotivationExtendedToJson(AItem));
  return result;
}

QJsonObject TypeMotivationExtendedToJson(const TTypeMotivation* AItem)
{
  QJsonObject result;
  if (!AItem) return result;
  const TTypeMotivationFormat& format = TypeMotivationFormat();
  QJsonArray structures;
  QJsonArray companies;
  TTypeMotivationFields f;
  {
    TDataLock lock(AItem);
    if (!lock) throw ELockTimeoutError(QStringLiteral("The motivation type is locked."));
    f = AItem->Snapshot();
    structures = ControllerTypeMotivation::ItemsToJson(AItem->Structures());
    companies = ControllerTypeMotivation::ItemsToJson(AItem->Companies());
  }
  QJsonArray kinds;
  for (const TTypeMotivationKindFormat& kind : format.Kinds)
    kinds.append(QJsonObject{
        {QStringLiteral("name"), QLatin1String(kind.Name)},
        {QStringLiteral("fixed_precent"), f.*kind.IsFixedPercent},
        {QStringLiteral("precent"), ControllerTypeMotivation::Percent(f.*kind.Percent, kind.Name)},
        {QStringLiteral("customizable_leader_project"), kind.IsLeaderPercent && f.*kind.IsLeaderPercent},
        {QStringLiteral("float_project_type_size_profit"), kind.IsFloatPercent && f.*kind.IsFloatPercent},
        {QStringLiteral("customer_satisfaction"), f.*kind.IsSatisfaction},
        {QStringLiteral("project_completion_deadlines"), f.*kind.IsDeadline},
    });
  QJsonObject data{{QStringLiteral("type_motivations"), kinds}};
  for (const TTypeMotivationTableFormat& table : format.Tables) {
    QJsonArray steps;
    for (const TTypeMotivationStepFormat& s : table.Steps)
      steps.append(QJsonObject{
          {QLatin1String(table.StepKey), QString::number(s.Step)},
          {QStringLiteral("percent_settlement_bonus"), ControllerTypeMotivation::Percent(f.*s.Value, table.Key)}});
    data.insert(QLatin1String(table.Key), steps);
  }
  for (const TTypeMotivationSwitchFormat& s : format.Switches) data.insert(QLatin1String(s.Key), f.*s.Value);
  result.insert(QStringLiteral("type_motivation_id"), ControllerTypeMotivation::IdOrNull(f.Id));
  result.insert(QStringLiteral("structures"), structures);
  result.insert(QStringLiteral("companies"), companies);
  result.insert(QStringLiteral("data"), data);
  return result;
}

QByteArray MakeTypeMotivationBody(const TTypeMotivation& AItem)
{
  return WriteEntityBody("MakeTypeMotivationBody", "type_motivation", [&] { return TypeMotivationToJson(&AItem, false); });
}

QByteArray MakeTypeMotivationExtendedBody(const TTypeMotivation& AItem)
{
  return WriteEntityBody("MakeTypeMotivationExtendedBody", "setup_motivation",
                         [&] { return TypeMotivationExtendedToJson(&AItem); });
}

bool ParseTypeMotivation(const QJsonValue& AValue, TTypeMotivation* AItem)
{
  if (!AItem) return false;
  AItem->Clear();
  if (!AValue.isObject()) return true;
  const QJsonObject o = AValue.toObject();
  TTypeMotivationFields f;
  f.Id = SafeJsonInteger(o.value(QStringLiteral("id")), f.Id);
  f.ClientSystemId = SafeJsonInteger(o.value(QStringLiteral("client_system_id")), f.ClientSystemId);
  f.Title = SafeJsonString(o.value(QStringLiteral("name")));
  f.Visible = SafeJsonBoolean(o.value(QStringLiteral("visible")), false);
  ControllerTypeMotivation::ReadExtended(o.value(QStringLiteral("setup_motivation")), f, AItem);
  AItem->SetFields(std::move(f));
  return true;
}

void ParseTypeMotivationExtended(const QJsonValue& AValue, TTypeMotivation* AItem)
{
  if (!AItem) return;
  TTypeMotivationFields f = AItem->Snapshot();
  ControllerTypeMotivation::ReadExtended(AValue, f, AItem);
  AItem->SetFields(std::move(f));
}

bool ParseTypeMotivations(const QJsonValue& AValue, TTypeMotivations* AList)
{
  return ReadEntityList(AValue, AList, &ParseTypeMotivation, TEntityListFault::ClearAndFail, TEntityListElements::All);
}

// ---- tasks -----------------------------------------------------------------------------------

void TTypeMotivationEntity::WriteQuery(QString& AUrl, const TFilterTypeMotivations& AFilter)
{
  using Q = TBrokerHttpTask<>;
  const TFilterTypeMotivationsFields& f = AFilter.Values();
  // Page and count always go, whatever the filter's IsPages says.
  Q::AddIdItem(AUrl, QStringLiteral("filter_client_system"), f.ClientSystemId);
  Q::AddQueryItem(AUrl, QStringLiteral("page"), QString::number(AFilter.Page()));
  Q::AddQueryItem(AUrl, QStringLiteral("count"), QString::number(AFilter.Count()));
  if (const QString title = TrimText(f.Title); !title.isEmpty()) Q::AddQueryItem(AUrl, QStringLiteral("filter_name"), title);
  if (f.Visible) Q::AddQueryItem(AUrl, QStringLiteral("filter_visible"), QStringLiteral("true"));
  if (f.IsSortByTitle) Q::AddSortItems(AUrl, QStringLiteral("name"), f.IsSortAsc);
}

void TTypeMotivationEntity::WriteDeleteQuery(QString& AUrl, const TTypeMotivation& AItem)
{
  TBrokerHttpTask<>::AddIdItem(AUrl, QStringLiteral("client_system_id"), AItem.ClientSystemId());
}

TBrokerTaskTypeMotivationUpdate::TBrokerTaskTypeMotivationUpdate(TObject* AOwner, const QString& ALocale,
                                                                 const QString& AUrlBase, TTypeMotivationStatusPtr AStatus,
                                                                 const TTypeMotivation* AItem, bool AIsPrimaryUpdate,
                                                                 bool AIsExtendedUpdate)
    : Base((TBrokerHttpTask<>::CheckOwner(AOwner), AOwner), ALocale, AUrlBase, std::move(AStatus), AItem),
      FIsPrimaryUpdate(AIsPrimaryUpdate),
      FIsExtendedUpdate(AIsExtendedUpdate),
      FIsExtendedPart(!AIsPrimaryUpdate)
{
}

TBrokerTaskTypeMotivationUpdate::TBrokerTaskTypeMotivationUpdate(const TBrokerTaskTypeMotivationUpdate& ASource)
    : Base(ASource),
      FIsPrimaryUpdate(ASource.FIsPrimaryUpdate),
      FIsExtendedUpdate(ASource.FIsExtendedUpdate),
      FIsExtendedPart(!ASource.FIsPrimaryUpdate)
{
}

bool TBrokerTaskTypeMotivationUpdate::CheckInputs() const
{
  return Base::CheckInputs() && (FIsPrimaryUpdate || FIsExtendedUpdate);
}

TBrokerHttpMethod TBrokerTaskTypeMotivationUpdate::Method() const
{
  return FIsExtendedPart && Entity()->ExtendedId() < 0 ? TBrokerHttpMethod::Post : TBrokerHttpMethod::Put;
}

QString TBrokerTaskTypeMotivationUpdate::BuildUrl() const
{
  QString url;
  if (!FIsExtendedPart)
    url = ItemUrl(Entity()->Id(), true);
  else
    url = BaseUrlOrBroker() + ExpandPath(Entity()->ExtendedId() < 0 ? QStringLiteral("/setup_motivations?#locale#")
                                                                    : QStringLiteral("/setup_motivations/#id#?#locale#"),
                                         Entity()->ExtendedId());
  AddIdItem(url, QStringLiteral("filter_client_system"), Entity()->ClientSystemId());
  return url;
}

QByteArray TBrokerTaskTypeMotivationUpdate::BuildBody() const
{
  return FIsExtendedPart ? MakeTypeMotivationExtendedBody(*Entity()) : MakeTypeMotivationBody(*Entity());
}

bool TBrokerTaskTypeMotivationUpdate::ParseData(const QJsonValue& AData, const TBrokerPagesInfo&)
{
  return StoreAnswerItem(AData, false);
}

bool TBrokerTaskTypeMotivationUpdate::NextRequest()
{
  if (FIsExtendedPart || !FIsExtendedUpdate) return false;
  FIsExtendedPart = true;
  return true;
}

void TBrokerTaskTypeMotivationUpdate::ReportStates(TDataState AState, TRemoteDataState ARemoteState,
                                                   const QString& ARemoteError)
{
  if (AState == TDataState::Failed && FIsPrimaryUpdate && FIsExtendedPart) WriteEntity(nullptr);
  Base::ReportStates(AState, ARemoteState, ARemoteError);
}

int StartTypeMotivationAdd(TBroker* ABroker, const TTypeMotivationStatusPtr& AStatus, const TTypeMotivation* AItem)
{
  return StartEntityTask<TBrokerTaskTypeMotivationAdd>(ABroker, AStatus, AItem, "Empty data", false, QString());
}

int StartTypeMotivationDelete(TBroker* ABroker, const TTypeMotivationStatusPtr& AStatus, const TTypeMotivation* AItem)
{
  return StartEntityTask<TBrokerTaskTypeMotivationDelete>(ABroker, AStatus, AItem, "Empty data", AItem && AItem->Id() < 0);
}

int StartTypeMotivationRetrieve(TBroker* ABroker, const TTypeMotivationStatusPtr& AStatus, const TTypeMotivation* AItem)
{
  return StartEntityTask<TBrokerTaskTypeMotivationRetrieve>(ABroker, AStatus, AItem, "Empty data", AItem && AItem->Id() < 0);
}

int StartTypeMotivationsRetrieve(TBroker* ABroker, const TTypeMotivationsStatusPtr& AStatus,
                                 const TFilterTypeMotivations* AFilter)
{
  return StartEntityTask<TBrokerTaskTypeMotivationsRetrieve>(ABroker, AStatus, AFilter, "Empty filter", false);
}

int StartTypeMotivationUpdate(TBroker* ABroker, const TTypeMotivationStatusPtr& AStatus, const TTypeMotivation* AItem,
                              bool AIsPrimaryUpdate, bool AIsExtendedUpdate)
{
  const bool isRefused = AItem && (AItem->Id() < 0 || (!AIsPrimaryUpdate && !AIsExtendedUpdate));
  return StartEntityTask<TBrokerTaskTypeMotivationUpdate>(ABroker, AStatus, AItem, "Empty data", isRefused,
                                                          AIsPrimaryUpdate, AIsExtendedUpdate);
}
