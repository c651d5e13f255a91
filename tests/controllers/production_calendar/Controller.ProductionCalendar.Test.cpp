// The calendar against the stand-in: the retrieve's query, the update's path and body, a locked
// month refused by the service, and the requests that must never leave the client.
#include "controllers/production_calendar/Controller.ProductionCalendar.h"
#include "models/Model.User.h"  // before the fixture, which reads the signed-in user
#include "controllers/Dictionary.TestSupport.h"

#include <QtCore/QDate>
#include <gtest/gtest.h>

namespace ControllerProductionCalendarTest {

class ProductionCalendarTasks : public DictionaryTest::TDictionaryFixture
{
 protected:
  // Retrieves a year of the signed-in tenant into AStatus; true on Success.
  bool Retrieve(const TProductionCalendarStatusPtr& AStatus, int AYear, qint64 AClientSystemId)
  {
    TProductionCalendar asked;
    asked.SetYear(quint16(AYear));
    asked.SetClientSystemId(AClientSystemId);
    EXPECT_EQ(StartProductionCalendarRetrieve(Broker, AStatus, &asked), 0);
    return Finished(AStatus.get());
  }
};

}  // namespace ControllerProductionCalendarTest

using namespace ControllerProductionCalendarTest;

TEST_F(ProductionCalendarTasks, ANewYearIsReadChangedAndReadBackWithTheBodyAsSent)
{
  ASSERT_TRUE(SignIn());
  const auto status = std::make_shared<TProductionCalendarStatus>();
  ASSERT_TRUE(Retrieve(status, 2024, TenantId())) << status->RemoteError().toStdString();
  TProductionCalendar calendar;
  ASSERT_EQ(calendar.Assign(status->Entity()), 0);
  ASSERT_GE(calendar.Id(), 0);
  EXPECT_EQ(calendar.Year(), 2024);
  EXPECT_EQ(calendar.ClientSystemId(), TenantId());
  EXPECT_EQ(calendar.Weekends()->ToString(), QStringLiteral("6,7"));
  const TProductionCalendarMonth* january = calendar.Months()->FindByNumber(1);
  ASSERT_NE(january, nullptr);
  EXPECT_EQ(january->Weekends()->ToString(), QStringLiteral("6,7,13,14,20,21,27,28")) << "2024 began on a Monday";
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(calendar.Months()->GetItem(i)->IsEditable()) << "a new year locks nothing";

  january->Holidays()->Add(2);
  january->Holidays()->Add(1);
  const auto update = std::make_shared<TProductionCalendarStatus>();
  ASSERT_EQ(StartProductionCalendarUpdate(Broker, update, &calendar), 0);
  january->Holidays()->Add(3);  // the task sends the copy made at the start
  ASSERT_TRUE(Finished(update.get())) << update->RemoteError().toStdString();
  january->Holidays()->Delete(2);

  ASSERT_TRUE(Retrieve(status, 2024, TenantId()));
  EXPECT_EQ(status->Entity()->Id(), calendar.Id()) << "the same year, not a second one";
  EXPECT_EQ(status->Entity()->Months()->GetItem(0)->Holidays()->ToString(), QStringLiteral("1,2"));

  const QString tenant = QString::number(TenantId());
  const QString id = QString::number(calendar.Id());
  EXPECT_EQ(Lines(QStringLiteral("/production_calendars")),
            (QStringList{QStringLiteral("GET /production_calendars?client_system_id=") + tenant + QStringLiteral("&year=2024"),
                         QStringLiteral("PUT /production_calendars/") + id,
                         QStringLiteral("GET /production_calendars?client_system_id=") + tenant + QStringLiteral("&year=2024")}));
  const QList<QJsonObject> bodies = Bodies(QStringLiteral("/production_calendars"));
  ASSERT_EQ(bodies.size(), 3);
  EXPECT_EQ(bodies[1], (QJsonObject{{QStringLiteral("production_calendar"), ProductionCalendarToJson(&calendar)}}));
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(ProductionCalendarTasks, ALockedMonthChangedIsRefusedAndTheRefusalReadsAsTheServicesAnswer)
{
  ASSERT_TRUE(SignIn());
  const auto status = std::make_shared<TProductionCalendarStatus>();
  const int year = QDate::currentDate().year();
  ASSERT_TRUE(Retrieve(status, year, TenantId()));
  TProductionCalendar calendar;
  ASSERT_EQ(calendar.Assign(status->Entity()), 0);
  EXPECT_EQ(calendar.Id(), 1) << "the seeded calendar of this year";
  for (int i = 0; i < 12; ++i) EXPECT_EQ(calendar.Months()->GetItem(i)->IsEditable(), i >= 3) << i + 1;
  EXPECT_EQ(calendar.Months()->GetItem(0)->Holidays()->ToString(), QStringLiteral("1,2,3,4,5,6,7,8"));

  calendar.Months()->GetItem(0)->Holidays()->Delete(0);
  const auto update = std::make_shared<TProductionCalendarStatus>();
  ASSERT_EQ(StartProductionCalendarUpdate(Broker, update, &calendar), 0);
  ASSERT_FALSE(Finished(update.get()));
  EXPECT_EQ(update->RemoteState(), TRemoteDataState::Success);
  EXPECT_EQ(update->RemoteError(), QStringLiteral("422"));

  ASSERT_TRUE(Retrieve(status, year, -1)) << "no tenant item: the session's tenant";
  EXPECT_EQ(status->Entity()->Months()->GetItem(0)->Holidays()->Count(), 8) << "nothing was stored";
  EXPECT_TRUE(Lines(QStringLiteral("/production_calendars"))
                  .contains(QStringLiteral("GET /production_calendars?client_system_id=&year=") + QString::number(year)));
}

TEST_F(ProductionCalendarTasks, ACalendarWithoutIdOrYearIsNeverSent)
{
  ASSERT_TRUE(SignIn());
  TProductionCalendar calendar;
  calendar.SetYear(2024);
  const auto update = std::make_shared<TProductionCalendarStatus>();
  EXPECT_EQ(StartProductionCalendarUpdate(Broker, update, &calendar), -5);
  EXPECT_EQ(update->State(), TDataState::Failed);
  EXPECT_EQ(update->RemoteState(), TRemoteDataState::ConnectFailed);

  calendar.SetYear(0);
  const auto status = std::make_shared<TProductionCalendarStatus>();
  ASSERT_EQ(StartProductionCalendarRetrieve(Broker, status, &calendar), 0);
  EXPECT_FALSE(Finished(status.get()));
  EXPECT_EQ(status->RemoteError(), QString());
  EXPECT_EQ(status->Entity()->Year(), 0);

  EXPECT_THROW(StartProductionCalendarRetrieve(Broker, status, nullptr), Exception);
  EXPECT_THROW(StartProductionCalendarUpdate(nullptr, update, &calendar), Exception);
  EXPECT_TRUE(Lines(QStringLiteral("/production_calendars")).isEmpty());
  EXPECT_EQ(SettledSignInCount(0), 0) << "a local refusal asks for no new sign-in";
}
