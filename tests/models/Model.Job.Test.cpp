// Jobs: the plain item and its list on the paged-list base.
#include "models/Model.Job.h"

#include <gtest/gtest.h>

TEST(Jobs, AnItemCopiesWholeAndAListCopiesItsItemsAndTheFourPagingValues)
{
  TJob job;
  EXPECT_EQ(job.Id(), -1);
  EXPECT_EQ(job.ClientSystemId(), -1);
  EXPECT_TRUE(job.Brief().isEmpty());
  EXPECT_FALSE(job.BriefVisible() || job.IsDefault() || job.Visible());
  job.SetFields({.Id = 7, .ClientSystemId = 1, .Title = QStringLiteral("Юрист"), .Brief = QStringLiteral("{\\rtf1 Договоры}"),
                 .BriefVisible = true, .IsDefault = true, .Visible = true});

  TJobs source;
  ASSERT_EQ(source.Add(&job), 0);
  source.SetCurrentPage(1);
  source.SetItemsPerPage(50);
  source.SetTotalItems(51);
  source.SetTotalPages(2);
  EXPECT_TRUE(source.IsSwitchToNextPageAvailable());

  TJobs target;
  ASSERT_EQ(target.Assign(&source), 0);
  ASSERT_EQ(target.Count(), 1);
  const TJob* copy = target.GetItem(0);
  EXPECT_EQ(copy->Title(), QStringLiteral("Юрист"));
  EXPECT_EQ(copy->Brief(), QStringLiteral("{\\rtf1 Договоры}"));
  EXPECT_TRUE(copy->BriefVisible() && copy->IsDefault() && copy->Visible());
  EXPECT_EQ(target.TotalItems(), 51);
  EXPECT_EQ(target.TotalPages(), 2);
  EXPECT_EQ(target.ItemsPerPage(), 50);

  TJob cleared;
  ASSERT_EQ(cleared.Assign(copy), 0);
  ASSERT_EQ(cleared.Assign(nullptr), 0);
  EXPECT_EQ(cleared.Id(), -1);
  EXPECT_TRUE(cleared.Title().isEmpty());
  EXPECT_THROW(target.GetItem(1), EJobsError);
}
