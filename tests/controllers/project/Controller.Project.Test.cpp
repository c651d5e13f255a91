// The project counters task against the stand-in: the demo seed's counters, the outcomes of
// refused and incomplete answers, and the start routine's checks.
#include "controllers/project/Controller.Project.h"

#include "../Auth.TestSupport.h"

using namespace AuthTest;

namespace ControllerProjectTest {

class ProjectsInfoRetrieve : public StandinBroker
{
 protected:
  void SetUp() override
  {
    StandinBroker::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_EQ(SignIn(AdminEmail, AdminPassword), TDataState::Success);
  }
};

TEST_F(ProjectsInfoRetrieve, ReadsTheThreeCountersWithoutAQuery)
{
  auto status = std::make_shared<TBrokerTaskStatus<TProjectsInfo>>();
  Standin.ClearRequestLog();
  StartProjectsInfoRetrieve(Broker, status);
  ASSERT_TRUE(WaitDone(status));
  EXPECT_EQ(status->State(), TDataState::Success);
  EXPECT_EQ(status->RemoteState(), TRemoteDataState::Success);
  EXPECT_EQ(status->Entity()->ProjectCount(), 5);
  EXPECT_EQ(status->Entity()->CollobrateProjectCount(), 3);
  EXPECT_EQ(status->Entity()->SubordinateProjectCount(), 8);
  const QJsonArray sent = RequestsTo(QStringLiteral("/main/project_info"), QStringLiteral("GET"));
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent.at(0).toObject().value(QStringLiteral("query")).toString(), QString());
}

TEST_F(ProjectsInfoRetrieve, AnswersEndInTheirStates)
{
  struct TCase
  {
    const char* Name;
    QJsonObject Fault;
    TDataState State;
    TRemoteDataState Remote;
    QString Error;
    int Own, Collaborated, Subordinates;
  } cases[] = {
      {"refused", QJsonObject{{"kind", "answer"}, {"status", 403}, {"body", QJsonObject{{"success", false}}}},
       TDataState::Failed, TRemoteDataState::Success, QStringLiteral("403"), -1, -1, -1},
      {"no data", QJsonObject{{"kind", "answer"}, {"body", QJsonObject{{"success", true}}}}, TDataState::Success,
       TRemoteDataState::Success, QString(), -1, -1, -1},
      {"one counter missing",
       QJsonObject{{"kind", "answer"},
                   {"body", QJsonObject{{"success", true},
                                        {"data", QJsonObject{{"projects", 2}, {"projects_colloborated", "4"}}}}}},
       TDataState::Success, TRemoteDataState::Success, QString(), 2, 4, -1},
      {"not json", QJsonObject{{"kind", "html"}, {"status", 502}}, TDataState::Failed, TRemoteDataState::ParseFailed,
       QString(), -1, -1, -1},
  };
  auto status = std::make_shared<TBrokerTaskStatus<TProjectsInfo>>();
  for (const TCase& c : cases) {
    Standin.ClearFaults();
    QJsonObject fault = c.Fault;
    fault.insert(QStringLiteral("path"), QStringLiteral("/main/project_info"));
    ASSERT_TRUE(Standin.AddFault(fault)) << c.Name;
    StartProjectsInfoRetrieve(Broker, status);
    ASSERT_TRUE(WaitDone(status)) << c.Name;
    EXPECT_EQ(status->State(), c.State) << c.Name;
    EXPECT_EQ(status->RemoteState(), c.Remote) << c.Name;
    EXPECT_EQ(status->RemoteError(), c.Error) << c.Name;
    EXPECT_EQ(status->Entity()->ProjectCount(), c.Own) << c.Name;
    EXPECT_EQ(status->Entity()->CollobrateProjectCount(), c.Collaborated) << c.Name;
    EXPECT_EQ(status->Entity()->SubordinateProjectCount(), c.Subordinates) << c.Name;
    WaitUntil([&] { return Broker->Auth()->State() != TDataState::Waiting; }, 3000);
  }
}

TEST(ProjectsInfoStart, ChecksItsArgumentsBeforeQueueing)
{
  auto status = std::make_shared<TBrokerTaskStatus<TProjectsInfo>>();
  try {
    StartProjectsInfoRetrieve(nullptr, status);
    FAIL() << "no broker";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Empty broker"));
  }
  EXPECT_EQ(status->State(), TDataState::Idle);
  TBroker* broker = new TBroker();  // never started: freed by Terminate
  try {
    StartProjectsInfoRetrieve(broker, nullptr);
    FAIL() << "no status";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Empty status"));
  }
  EXPECT_EQ(broker->TaskCount(), 0);
  broker->Terminate();
}

}  // namespace ControllerProjectTest
