// Invoice types: the defaults that differ from the rest (expense, for projects and office months)
// and a copy that carries the opposite values.
#include "models/Model.TypeInvoice.h"

#include <gtest/gtest.h>

namespace ModelTypeInvoiceTest {

TEST(TypeInvoiceItem, NewItemIsAnExpenseTypeForProjectsAndOfficeMonths)
{
  TTypeInvoice item;
  EXPECT_EQ(item.Id(), -1);
  EXPECT_EQ(item.ClientSystemId(), -1);
  EXPECT_EQ(item.InvoiceType(), TTypeInvoiceType::Expense);
  EXPECT_FALSE(item.IsMandatory());
  EXPECT_TRUE(item.IsProject());
  EXPECT_TRUE(item.IsOfficeMonth());
  EXPECT_FALSE(item.Visible());
  TTypeInvoices list;
  ASSERT_EQ(list.Add(nullptr), 0);
  EXPECT_TRUE(list.GetItem(0)->IsProject());
}

TEST(TypeInvoiceItem, AssignCopiesIncomeAndClearedFlagsAndClearRestoresTheDefaults)
{
  TTypeInvoice source;
  source.SetFields({.Id = 4, .Created = TDateTime(45000.5), .Updated = TDateTime(45001.5), .ClientSystemId = 1,
                    .Title = QStringLiteral("Аренда"), .InvoiceType = TTypeInvoiceType::Income, .IsMandatory = true,
                    .IsProject = false, .IsOfficeMonth = false, .Visible = true});
  TTypeInvoice target;
  ASSERT_EQ(target.Assign(&source), 0);
  EXPECT_TRUE(target.Snapshot() == source.Snapshot());
  EXPECT_EQ(target.InvoiceType(), TTypeInvoiceType::Income);
  EXPECT_FALSE(target.IsProject());
  target.Clear();
  EXPECT_TRUE(target.Snapshot() == TTypeInvoiceFields{});
  EXPECT_TRUE(target.IsOfficeMonth());
}

}  // namespace ModelTypeInvoiceTest
