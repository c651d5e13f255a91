// The JSON shapes the entities share: a request body written once with its failure line, and a
// list read element by element under each fault policy.
#include "controllers/Controller.Entity.Json.h"
#include "models/Model.Department.h"
#include "support/Test.Json.h"
#include "support/Test.Log.h"

#include <gtest/gtest.h>

namespace ControllerEntityJsonTest {

// Reads "id"; an object with "bad" cannot be read; any other value reads as an item without an id.
bool ReadProbe(const QJsonValue& AValue, TDepartment* AItem)
{
  const QJsonObject o = AValue.toObject();
  if (o.contains(QStringLiteral("bad"))) return false;
  AItem->SetId(o.value(QStringLiteral("id")).toInteger(-1));
  return true;
}

}  // namespace ControllerEntityJsonTest

using namespace ControllerEntityJsonTest;

TEST(EntityJson, TheBodyIsTheBuiltObjectUnderItsKeyWrittenCompact)
{
  TestLog::TLogCapture log;
  const QByteArray body =
      WriteEntityBody("MakeProbeBody", "probe", [] { return QJsonObject{{"name", "Отдел & Co"}, {"id", 3000000000LL}}; });
  EXPECT_EQ(body, QByteArray(R"({"probe":{"id":3000000000,"name":"Отдел & Co"}})"));
  EXPECT_TRUE(log.Lines().isEmpty());
}

TEST(EntityJson, ABuilderThatRaisesIsLoggedAtInfoUnderTheWriterAndRaisedAgain)
{
  TestLog::TLogCapture log;
  const qint64 start = TLogger::Count();
  EXPECT_THROW(WriteEntityBody("MakeProbeBody", "probe",
                               []() -> QJsonObject { throw EConvertError(QStringLiteral("not a number")); }),
               EConvertError);
  ASSERT_EQ(log.Lines(), QStringList({QStringLiteral("[MakeProbeBody] exception: EConvertError, detail: not a number")}));
  for (const TLogMessage& m : TLogger::Logs()) {
    if (m.Id > start) {
      EXPECT_EQ(m.LogLevel, TLogLevel::Info);
    }
  }
}

TEST(EntityJson, AListReaderTakesTheElementsItsPolicyNamesAndAnswersAsItsFaultPolicySays)
{
  using F = TEntityListFault;
  using E = TEntityListElements;
  const char* mixed = R"([{"id":1},7,{"id":2},{"bad":true},{"id":3}])";
  struct TCase
  {
    const char* Json;
    F Fault;
    E Elements;
    bool Result;
    const char* Ids;  // IdsText: items without an id are not named
    int Count;
  };
  const TCase cases[] = {
      {mixed, F::ClearAndFail, E::ObjectsOnly, false, "", 0},
      {mixed, F::StopAndFail, E::ObjectsOnly, false, "1,2", 2},
      {mixed, F::LeaveOut, E::ObjectsOnly, true, "1,2,3", 3},
      {mixed, F::LeaveOut, E::All, true, "1,2,3", 4},  // the 7 is read as an item without an id
      {mixed, F::StopAndFail, E::All, false, "1,2", 3},
      {R"([{"id":1},null,"x",{"id":-1},{"id":3000000000}])", F::ClearAndFail, E::ObjectsOnly, true, "1,3000000000", 3},
      {R"({"id":1})", F::ClearAndFail, E::All, true, "", 0},  // no array: an empty list
      {"[]", F::ClearAndFail, E::All, true, "", 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Json << " fault " << int(c.Fault) << " elements " << int(c.Elements));
    TDepartments list;
    TDepartment old;
    old.SetId(99);
    ASSERT_EQ(list.Add(&old), 0);  // what was there before never survives a read
    EXPECT_EQ(ReadEntityList(TestJson::JsonValue(c.Json), &list, &ReadProbe, c.Fault, c.Elements), c.Result);
    EXPECT_EQ(list.IdsText(), QString::fromLatin1(c.Ids));
    EXPECT_EQ(list.Count(), c.Count);
  }
  EXPECT_FALSE(ReadEntityList(TestJson::JsonValue("[]"), static_cast<TDepartments*>(nullptr), &ReadProbe,
                              F::LeaveOut));
}
