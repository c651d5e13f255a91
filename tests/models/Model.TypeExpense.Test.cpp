// Expense types: the title is stored trimmed on every path, a cleared item has the designed
// defaults, and the ids text leaves out unstored entries.
#include "models/Model.TypeExpense.h"

#include <gtest/gtest.h>

TEST(TypeExpenseItem, TitleIsStoredWithoutBlanksAndControlsAtEitherEnd)
{
  const struct
  {
    QString Typed;
    QString Stored;
  } cases[] = {
      {QStringLiteral(" \tRent  "), QStringLiteral("Rent")},
      {QStringLiteral("    "), QString()},
      {QStringLiteral("\x01\r\nАренда офиса\x1f"), QStringLiteral("Аренда офиса")},
      {QStringLiteral("a \t b"), QStringLiteral("a \t b")},
      {QStringLiteral("\u00a0Rent\u00a0"), QStringLiteral("\u00a0Rent\u00a0")},  // only codes up to 32 go
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed.toStdString());
    TTypeExpense item;
    item.SetTitle(c.Typed);
    EXPECT_EQ(item.Title(), c.Stored);
    TTypeExpense copy;
    ASSERT_EQ(copy.Assign(&item), 0);
    EXPECT_EQ(copy.Title(), c.Stored);
    TTypeExpense whole;
    whole.SetFields({.Id = 1, .Title = c.Typed});
    EXPECT_EQ(whole.Title(), c.Stored) << "all fields at once";
  }
}

TEST(TypeExpenseItem, ClearGivesTheDefaultsAndAssignCopiesEveryField)
{
  TTypeExpense item;
  item.SetFields({.Id = 3000000000LL, .ClientSystemId = 4, .Title = QStringLiteral("Rent"), .IsMandatory = true,
                  .IsProject = true, .IsOffice = true, .Visible = true});
  TTypeExpense copy;
  ASSERT_EQ(copy.Assign(&item), 0);
  const TTypeExpenseFields f = copy.Snapshot();
  EXPECT_EQ(f.Id, 3000000000LL);
  EXPECT_EQ(f.ClientSystemId, 4);
  EXPECT_TRUE(f.IsMandatory && f.IsProject && f.IsOffice && f.Visible);

  copy.Clear();
  EXPECT_EQ(copy.Id(), -1);
  EXPECT_EQ(copy.ClientSystemId(), -1);
  EXPECT_TRUE(copy.Title().isEmpty());
  EXPECT_FALSE(copy.IsMandatory() || copy.IsProject() || copy.IsOffice() || copy.Visible());
}

TEST(TypeExpenseList, IdsTextLeavesOutUnstoredEntries)
{
  TTypeExpenses list;
  EXPECT_TRUE(list.GetIdsText().isEmpty());
  for (qint64 id : {7LL, -1LL, 12LL}) {
    TTypeExpense item;
    item.SetId(id);
    ASSERT_EQ(list.Add(&item), 0);
  }
  EXPECT_EQ(list.GetIdsText(), QStringLiteral("7,12"));
  EXPECT_EQ(list.Delete(list.Count()), ListOutOfRange);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_THROW(list.GetItem(3), ETypeExpensesError);
}
