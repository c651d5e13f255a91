// The outcomes of the older generation's dictionary operations against the stand-in, one table
// for contract types and work procedures: refusals, broken answers, dropped connections and the
// local refusals of a missing id; each row states the status it ends in, the new sign-ins it
// started and the requests it sent.
#include "controllers/Dictionary.TestSupport.h"
#include "controllers/type_contract/Controller.TypeContract.h"
#include "controllers/work_procedure/Controller.WorkProcedure.h"

#include <gtest/gtest.h>
#include <string>
#include <type_traits>

namespace ControllerDictionaryOutcomesTest {

using M = TBrokerLegacyMember;

// The operation a row starts; the item sent has id 5, the unstored one none.
enum class TOp { Retrieve, Add, Update, UpdateUnstored, Check, Delete };

// The dictionaries a row is for.
enum TFor : unsigned { ForTypeContracts = 1, ForWorkProcedures = 2, ForBoth = 3 };

// A fault the stand-in serves once: at the dictionary's path + Suffix, only for Method when one is
// given, of Kind ("answer", "html", "malformed", "drop"); the Body of an answer; the Status when
// one is given.
struct TFault
{
  const char* Suffix = nullptr;  // nullptr: no fault
  const char* Method = nullptr;
  const char* Kind = "answer";
  QJsonValue Body;
  int Status = 0;
};

struct TCase
{
  const char* Name;
  unsigned For;
  TFault Fault;
  TOp Op;
  qint64 Id;  // of a check or delete
  TDataState State;
  TRemoteDataState Remote;
  const char* Error;
  int SignIns;
  int Requests;
};

const QString Greeting = QStringLiteral("Привет");
const QString GreetingBase64 = QStringLiteral("0J/RgNC40LLQtdGC");

const QJsonObject Refused{{"success", false}};

// clang-format off
const TCase Cases[] = {
    {"retrieve refused", ForBoth, {"", "GET", "answer", Refused, 422}, TOp::Retrieve, 5,
     TDataState::Failed, TRemoteDataState::Success, "422", 1, 1},
    {"retrieve element not an object", ForWorkProcedures,
     {"", "GET", "answer", QJsonObject{{"success", true}, {"data", QJsonArray{7}}}, 200}, TOp::Retrieve, 5,
     TDataState::Failed, TRemoteDataState::ParseFailed, "", 0, 1},
    {"add refused", ForTypeContracts, {"", "POST", "answer", Refused, 422}, TOp::Add, 5,
     TDataState::Failed, TRemoteDataState::Success, "422", 1, 1},
    {"add empty object", ForWorkProcedures, {"", "POST", "answer", QJsonObject{}, 200}, TOp::Add, 5,
     TDataState::Failed, TRemoteDataState::ParseFailed, "", 1, 1},
    {"add without data", ForBoth, {"", "POST", "answer", QJsonObject{{"success", true}}, 200}, TOp::Add, 5,
     TDataState::Failed, TRemoteDataState::ParseFailed, "", 0, 1},
    {"add with a list as data", ForTypeContracts,
     {"", "POST", "answer", QJsonObject{{"success", true}, {"data", QJsonArray{}}}, 200}, TOp::Add, 5,
     TDataState::Failed, TRemoteDataState::ParseFailed, "", 0, 1},
    {"update empty object", ForTypeContracts, {"/5", "PUT", "answer", QJsonObject{}, 200}, TOp::Update, 5,
     TDataState::Failed, TRemoteDataState::ParseFailed, "", 1, 1},
    {"update not JSON", ForWorkProcedures, {"/5", "PUT", "html", {}, 200}, TOp::Update, 5,
     TDataState::Failed, TRemoteDataState::ParseFailed, "", 1, 1},
    {"update without data", ForWorkProcedures, {"/5", "PUT", "answer", QJsonObject{{"success", true}}, 200},
     TOp::Update, 5, TDataState::Failed, TRemoteDataState::ParseFailed, "", 0, 1},
    {"update stored", ForWorkProcedures,
     {"/5", "PUT", "answer",
      QJsonObject{{"success", true}, {"data", QJsonObject{{"id", 5}, {"description", GreetingBase64}}}}, 200},
     TOp::Update, 5, TDataState::Success, TRemoteDataState::Success, "", 0, 1},
    {"update of an unstored entry", ForBoth, {}, TOp::UpdateUnstored, 5,
     TDataState::Failed, TRemoteDataState::ConnectFailed, "", 0, 0},
    {"check not an object", ForTypeContracts, {"/entity_link_check", "GET", "answer", QString(), 200}, TOp::Check, 5,
     TDataState::Failed, TRemoteDataState::ParseFailed, "", 1, 1},
    {"check cut short", ForTypeContracts, {"/entity_link_check", nullptr, "malformed", {}, 0}, TOp::Check, 5,
     TDataState::Failed, TRemoteDataState::ParseFailed, "", 1, 1},
    {"check FALSE", ForTypeContracts, {"/entity_link_check", "GET", "answer", QJsonObject{{"success", "FALSE"}}, 200},
     TOp::Check, 5, TDataState::Success, TRemoteDataState::Success, "", 0, 1},
    {"check maybe", ForTypeContracts, {"/entity_link_check", "GET", "answer", QJsonObject{{"success", "maybe"}}, 200},
     TOp::Check, 5, TDataState::Failed, TRemoteDataState::ParseFailed, "", 0, 1},
    {"check in use refused", ForTypeContracts, {"/entity_link_check", "GET", "answer", Refused, 409}, TOp::Check, 5,
     TDataState::Failed, TRemoteDataState::Success, "409", 1, 1},
    {"check of id -1", ForTypeContracts, {}, TOp::Check, -1,
     TDataState::Failed, TRemoteDataState::ConnectFailed, "", 0, 0},
    {"delete not JSON", ForTypeContracts, {"/5", "DELETE", "html", {}, 200}, TOp::Delete, 5,
     TDataState::Failed, TRemoteDataState::ParseFailed, "", 1, 1},
    {"delete refused", ForWorkProcedures, {"/5", "DELETE", "answer", Refused, 404}, TOp::Delete, 5,
     TDataState::Failed, TRemoteDataState::Success, "404", 1, 1},
    {"delete cut short", ForWorkProcedures, {"/5", "DELETE", "malformed", {}, 0}, TOp::Delete, 5,
     TDataState::Failed, TRemoteDataState::ParseFailed, "", 1, 1},
    // A dropped connection fails before any answer.
    {"delete dropped", ForBoth, {"/5", nullptr, "drop", {}, 0}, TOp::Delete, 5,
     TDataState::Failed, TRemoteDataState::ConnectFailed, "", 1, 1},
    {"delete of id -1", ForBoth, {}, TOp::Delete, -1, TDataState::Failed, TRemoteDataState::ConnectFailed, "", 0, 0},
    {"delete of id -2", ForBoth, {}, TOp::Delete, -2, TDataState::Failed, TRemoteDataState::ConnectFailed, "", 0, 0},
};
// clang-format on

// What a row's dictionary brings: its path, the start of each operation, the member it ends in,
// the previous results set before a start (they must not survive it), the checks of its own after
// the outcome, and a local refusal the worker runs after any new sign-in the row started.
struct TTypeContracts
{
  using Item = TTypeContract;
  using Filter = TFilterTypeContracts;
  static constexpr unsigned For = ForTypeContracts;
  static constexpr int Rows = 16;
  static constexpr const char* Path = "/type_contracts";

  static void PrepareFilter(Filter& AFilter, qint64 ATenant) { AFilter.SetClientSystemId(ATenant); }
  static void Start(TBroker* ABroker, TOp AOp, Item& AItem, Item& AUnstored, Filter& AFilter, qint64 AId)
  {
    switch (AOp) {
      case TOp::Retrieve: StartTypeContractsRetrieve(ABroker, &AFilter); break;
      case TOp::Add: StartTypeContractAdd(ABroker, &AUnstored); break;
      case TOp::Update: StartTypeContractUpdate(ABroker, &AItem); break;
      case TOp::UpdateUnstored: StartTypeContractUpdate(ABroker, &AUnstored); break;
      case TOp::Check: StartTypeContractCheck(ABroker, AId); break;
      case TOp::Delete: StartTypeContractDelete(ABroker, AId); break;
    }
  }
  static M Member(TOp AOp)
  {
    switch (AOp) {
      case TOp::Retrieve: return M::TypeContracts;
      case TOp::Add: return M::StatusTypeContractAdd;
      case TOp::Update:
      case TOp::UpdateUnstored: return M::StatusTypeContractUpdate;
      case TOp::Check: return M::StatusTypeContractCheck;
      case TOp::Delete: break;
    }
    return M::StatusTypeContractDelete;
  }
  static void SetPrevious(TBroker* ABroker, const Item& AItem)
  {
    ASSERT_EQ(BrokerStatusTypeContractAdd(ABroker)->SetTypeContract(&AItem), 0);
  }
  // The start cleared the previous result: a failed add shows no entry, a "false" check "in use".
  static void CheckOwn(TBroker* ABroker, const TCase& ACase)
  {
    if (ACase.Op == TOp::Add) {
      EXPECT_EQ(BrokerStatusTypeContractAdd(ABroker)->TypeContract()->Id(), -1);
    }
    if (ACase.Op == TOp::Check && ACase.State == TDataState::Success) {
      EXPECT_TRUE(dynamic_cast<TStatusTypeContractCheck*>(ABroker->LegacyMember(M::StatusTypeContractCheck))->IsUsed());
    }
  }
  static TRemoteData* StartLocalRefusal(TBroker* ABroker)
  {
    StartTypeContractCheck(ABroker, -1);
    return ABroker->LegacyMember(M::StatusTypeContractCheck);
  }
};

struct TWorkProcedures
{
  using Item = TWorkProcedure;
  using Filter = TFilterWorkProcedures;
  static constexpr unsigned For = ForWorkProcedures;
  static constexpr int Rows = 13;
  static constexpr const char* Path = "/work_procedures";

  static void PrepareFilter(Filter&, qint64) {}
  static void Start(TBroker* ABroker, TOp AOp, Item& AItem, Item& AUnstored, Filter& AFilter, qint64 AId)
  {
    switch (AOp) {
      case TOp::Retrieve: StartWorkProceduresRetrieve(ABroker, &AFilter); break;
      case TOp::Add: StartWorkProcedureAdd(ABroker, &AUnstored); break;
      case TOp::Update: StartWorkProcedureUpdate(ABroker, &AItem); break;
      case TOp::UpdateUnstored: StartWorkProcedureUpdate(ABroker, &AUnstored); break;
      case TOp::Check: FAIL() << "work procedures have no check"; break;
      case TOp::Delete: StartWorkProcedureDelete(ABroker, AId); break;
    }
  }
  static M Member(TOp AOp)
  {
    switch (AOp) {
      case TOp::Retrieve: return M::WorkProcedures;
      case TOp::Add: return M::StatusWorkProcedureAdd;
      case TOp::Update:
      case TOp::UpdateUnstored: return M::StatusWorkProcedureUpdate;
      case TOp::Check:
      case TOp::Delete: break;
    }
    return M::StatusWorkProcedureDelete;
  }
  static void SetPrevious(TBroker* ABroker, const Item& AItem)
  {
    ASSERT_EQ(BrokerStatusWorkProcedureAdd(ABroker)->SetWorkProcedure(&AItem), 0);
    ASSERT_EQ(BrokerStatusWorkProcedureUpdate(ABroker)->SetWorkProcedure(&AItem), 0);
  }
  // A failed add shows no entry; an update shows the stored entry only when it succeeded.
  static void CheckOwn(TBroker* ABroker, const TCase& ACase)
  {
    if (ACase.Op == TOp::Add) {
      EXPECT_EQ(BrokerStatusWorkProcedureAdd(ABroker)->WorkProcedure()->Id(), -1);
    }
    if (ACase.Op == TOp::Update || ACase.Op == TOp::UpdateUnstored) {
      EXPECT_EQ(BrokerStatusWorkProcedureUpdate(ABroker)->WorkProcedure()->Document(),
                ACase.State == TDataState::Success ? Greeting : QString());
    }
  }
  static TRemoteData* StartLocalRefusal(TBroker* ABroker)
  {
    StartWorkProcedureDelete(ABroker, -1);
    return ABroker->LegacyMember(M::StatusWorkProcedureDelete);
  }
};

QJsonObject FaultObject(const char* APath, const TFault& AFault)
{
  QJsonObject result{{"path", QLatin1String(APath) + QLatin1String(AFault.Suffix)}, {"kind", AFault.Kind}};
  if (AFault.Method) result.insert(QStringLiteral("method"), AFault.Method);
  if (AFault.Status != 0) result.insert(QStringLiteral("status"), AFault.Status);
  if (qstrcmp(AFault.Kind, "answer") == 0) result.insert(QStringLiteral("body"), AFault.Body);
  return result;
}

template <class TDictionary>
class DictionaryOutcomes : public DictionaryTest::TDictionaryFixture
{
};

class TDictionaryNames
{
 public:
  template <class T>
  static std::string GetName(int)
  {
    return std::is_same_v<T, TTypeContracts> ? "TypeContracts" : "WorkProcedures";
  }
};

using TDictionaries = ::testing::Types<TTypeContracts, TWorkProcedures>;

}  // namespace ControllerDictionaryOutcomesTest

using namespace ControllerDictionaryOutcomesTest;

TYPED_TEST_SUITE(DictionaryOutcomes, TDictionaries, TDictionaryNames);

TYPED_TEST(DictionaryOutcomes, RefusalsBrokenAnswersAndLocalRefusalsEndAsTheTableSays)
{
  using D = TypeParam;
  ASSERT_TRUE(this->SignIn());
  TBroker* broker = this->Broker;
  typename D::Item item;
  item.SetFields({.Id = 5, .ClientSystemId = this->TenantId(), .Title = QStringLiteral("x")});
  typename D::Item unstored = item;
  unstored.SetId(-1);
  typename D::Filter filter;
  D::PrepareFilter(filter, this->TenantId());
  int rows = 0;
  for (const TCase& c : Cases) {
    if ((c.For & D::For) == 0) continue;
    ++rows;
    SCOPED_TRACE(c.Name);
    this->Standin.ClearRequestLog();
    if (c.Fault.Suffix) {
      ASSERT_TRUE(this->Standin.AddFault(FaultObject(D::Path, c.Fault)));
    }
    D::SetPrevious(broker, item);
    D::Start(broker, c.Op, item, unstored, filter, c.Id);
    TRemoteData* status = broker->LegacyMember(D::Member(c.Op));
    ASSERT_TRUE(status);
    WaitUntil([&] { return status->State() != TDataState::Waiting; }, 15000);
    EXPECT_EQ(status->State(), c.State);
    EXPECT_EQ(status->RemoteState(), c.Remote);
    EXPECT_EQ(status->RemoteError(), QString::fromLatin1(c.Error));
    D::CheckOwn(broker, c);
    TRemoteData* probe = D::StartLocalRefusal(broker);
    WaitUntil([&] { return probe->State() != TDataState::Waiting; }, 15000);
    EXPECT_EQ(this->SettledSignInCount(c.SignIns), c.SignIns);
    EXPECT_EQ(this->Lines(QString::fromLatin1(D::Path)).size(), c.Requests);
  }
  EXPECT_EQ(rows, D::Rows);  // a row lost for one dictionary would pass unseen
}
