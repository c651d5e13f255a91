// Grades: the plain item copies every value, also from a list into a list.
#include "models/Model.Grade.h"

#include <gtest/gtest.h>

TEST(Grade, ACopyTakesEveryValueAndNilLeavesTheDefaults)
{
  TGrade grade;
  EXPECT_EQ(grade.Id(), -1);
  EXPECT_EQ(grade.ClientSystemId(), -1);
  EXPECT_EQ(grade.Level(), -1);
  EXPECT_EQ(grade.Salary(), 0);
  EXPECT_FALSE(grade.Visible());

  TGrade source;
  source.SetFields({.Id = 9, .ClientSystemId = 5, .Level = 2, .Title = QStringLiteral(" A&B "), .Salary = 1500.5,
                    .TravelSum = 0.25, .Visible = true});
  ASSERT_EQ(grade.Assign(&source), 0);
  EXPECT_EQ(grade.Id(), 9);
  EXPECT_EQ(grade.ClientSystemId(), 5);
  EXPECT_EQ(grade.Level(), 2);
  EXPECT_EQ(grade.Title(), QStringLiteral(" A&B ")) << "grades keep their texts as given";
  EXPECT_DOUBLE_EQ(grade.Salary(), 1500.5);
  EXPECT_DOUBLE_EQ(grade.TravelSum(), 0.25);
  EXPECT_TRUE(grade.Visible());

  ASSERT_EQ(grade.Assign(nullptr), 0);
  EXPECT_EQ(grade.Id(), -1);
  EXPECT_TRUE(grade.Title().isEmpty());
  EXPECT_EQ(grade.TravelSum(), 0);
}
