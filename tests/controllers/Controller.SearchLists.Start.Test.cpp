// The list retrieves of the search dialogs (companies, client companies, contact persons,
// contractors, cash boxes) refuse a missing broker, status or filter before anything is queued,
// and a retrieve queued on a broker that never runs it leaves its status Failed.
#include "controllers/cash_box/Controller.CashBox.h"
#include "controllers/client_company/Controller.ClientCompany.h"
#include "controllers/client_people/Controller.ClientPeople.h"
#include "controllers/company/Controller.Company.h"
#include "controllers/contractor/Controller.Contractor.h"
#include "controllers/Controller.Broker.h"

#include <functional>
#include <gtest/gtest.h>

namespace SearchListsStartTest {

// The three refusals and one queued start of a retrieve, as one row of the table.
struct TStarts
{
  const char* Name;
  std::function<void(TBroker*, bool AIsStatus, bool AIsFilter)> Start;
  std::function<TDataState()> State;
};

template <class TList, class TFilter>
TStarts Row(const char* AName, int (*AStart)(TBroker*, const TBrokerTaskStatusPtr<TList>&, const TFilter*))
{
  auto status = std::make_shared<TBrokerTaskStatus<TList>>();
  return {AName,
          [=](TBroker* ABroker, bool AIsStatus, bool AIsFilter) {
            TFilter filter;
            AStart(ABroker, AIsStatus ? status : nullptr, AIsFilter ? &filter : nullptr);
          },
          [=] { return status->State(); }};
}

QString Raised(const std::function<void()>& AStart)
{
  try {
    AStart();
  } catch (const Exception& e) {
    return e.Message();
  }
  return QString();
}

}  // namespace SearchListsStartTest

using namespace SearchListsStartTest;

TEST(SearchListsStart, EachRetrieveRefusesWhatIsMissingAndNeverLeavesItsStatusWaiting)
{
  const TStarts rows[] = {
      Row("companies", &StartCompaniesRetrieve),
      Row("client companies", &StartClientCompaniesRetrieve),
      Row("contact persons", &StartClientPeoplesRetrieve),
      Row("contractors", &StartContractorsRetrieve),
      Row("cash boxes", &StartCashBoxesRetrieve),
  };
  // A broker that is never started: its worker exists but runs nothing.
  TBroker* broker = new TBroker();
  broker->SetBaseUrl(QStringLiteral("http://127.0.0.1:1"));
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    EXPECT_EQ(Raised([&] { row.Start(nullptr, true, true); }), QStringLiteral("Empty broker"));
    EXPECT_EQ(Raised([&] { row.Start(broker, false, true); }), QStringLiteral("Empty status"));
    EXPECT_EQ(Raised([&] { row.Start(broker, true, false); }), QStringLiteral("Empty filter"));
    EXPECT_EQ(row.State(), TDataState::Idle) << "nothing was started";
    row.Start(broker, true, true);
    EXPECT_EQ(row.State(), TDataState::Waiting);
  }
  broker->ChildTerminate();
  for (const auto& row : rows) EXPECT_EQ(row.State(), TDataState::Failed) << row.Name;
  broker->Terminate();
}
