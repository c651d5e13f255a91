// The birthday query and the task-count queries of the home screen: defaults and copies, and the
// day-and-month text of the birthday window.
#include "filters/Filter.User.GroupsRequests.h"
#include "filters/Filter.User.GroupsSystemMessages.h"
#include "filters/Filter.Users.Birthdays.h"
#include "filters/Filter.Users.h"

#include <gtest/gtest.h>

TEST(FilterUsersBirthdays, DayAndMonthTravelWithoutTheYear)
{
  struct TCase
  {
    TDateTime Date;
    const char* Text;
  };
  const TCase cases[] = {
      {TDateTime::EncodeDate(2024, 3, 1), "0103"},
      {TDateTime::EncodeDate(2026, 12, 21), "2112"},
      {TDateTime::EncodeDate(2027, 1, 20), "2001"},
      {TDateTime::EncodeDate(2028, 2, 29), "2902"},
      {TDateTime(TDateTime::EncodeDate(2024, 5, 3).Value() + 0.75), "0305"},  // the time of day does not count
      {TDateTime(0.0), ""},
      {TDateTime(-3.0), ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(TFilterUsersBirthdays::DayMonthText(c.Date), QString::fromLatin1(c.Text));
}

TEST(FilterUsersBirthdays, ClearAndAssignCoverEveryField)
{
  TFilterUsersBirthdays filter;
  EXPECT_EQ(filter.ClientSystemId, -1);
  EXPECT_EQ(filter.BirthdayStart.Value(), 0.0);
  EXPECT_EQ(filter.Count(), 50);
  filter.ClientSystemId = 4;
  filter.BirthdayStart = TDateTime::EncodeDate(2024, 5, 3);
  filter.BirthdayEnd = TDateTime::EncodeDate(2024, 6, 2);
  filter.SetCount(1000);
  TFilterUsersBirthdays copy;
  ASSERT_EQ(copy.Assign(&filter), 0);
  EXPECT_EQ(copy.ClientSystemId, 4);
  EXPECT_EQ(copy.BirthdayEnd.Value(), filter.BirthdayEnd.Value());
  EXPECT_EQ(copy.Count(), 1000);
  // Another filter class gives only the paging.
  TFilterUsers users;
  users.SetPage(3);
  ASSERT_EQ(copy.Assign(&users), 0);
  EXPECT_EQ(copy.Page(), 3);
  EXPECT_EQ(copy.ClientSystemId, -1);

  TFilterUserGroupsRequests groups;
  groups.Title = QStringLiteral("x");
  groups.IsSortByTitle = true;
  groups.IsSortAsc = false;
  TFilterUserGroupsRequests groupsCopy;
  ASSERT_EQ(groupsCopy.Assign(&groups), 0);
  EXPECT_EQ(groupsCopy.Title, QStringLiteral("x"));
  EXPECT_TRUE(groupsCopy.IsSortByTitle);
  EXPECT_FALSE(groupsCopy.IsSortAsc);
  groupsCopy.Clear();
  EXPECT_TRUE(groupsCopy.IsSortAsc);
  EXPECT_FALSE(groupsCopy.IsSortByTitle);

  TFilterUserGroupsSystemMessages messages;
  messages.IsSortAsc = false;
  TFilterUserGroupsSystemMessages messagesCopy;
  ASSERT_EQ(messagesCopy.Assign(&messages), 0);
  EXPECT_FALSE(messagesCopy.IsSortAsc);
}
