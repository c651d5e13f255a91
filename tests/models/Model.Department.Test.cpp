// Departments: the defaults and a whole copy.
#include "models/Model.Department.h"

#include <gtest/gtest.h>

namespace ModelDepartmentTest {

TEST(DepartmentItem, ClearGivesTheDefaultsAndAssignCopiesEveryField)
{
  TDepartment source;
  source.SetFields({.Id = 3'000'000'000, .Created = TDateTime(45000.25), .Updated = TDateTime(45002.5),
                    .ClientSystemId = 2, .Title = QStringLiteral("Отдел продаж"), .Visible = true});
  TDepartment target;
  ASSERT_EQ(target.Assign(&source), 0);
  EXPECT_TRUE(target.Snapshot() == source.Snapshot());
  EXPECT_EQ(target.Id(), 3'000'000'000);
  EXPECT_EQ(target.Title(), QStringLiteral("Отдел продаж"));

  target.Clear();
  EXPECT_EQ(target.Id(), -1);
  EXPECT_EQ(target.ClientSystemId(), -1);
  EXPECT_EQ(target.Created().Value(), 0.0);
  EXPECT_EQ(target.Updated().Value(), 0.0);
  EXPECT_TRUE(target.Title().isEmpty());
  EXPECT_FALSE(target.Visible());
}

}  // namespace ModelDepartmentTest
