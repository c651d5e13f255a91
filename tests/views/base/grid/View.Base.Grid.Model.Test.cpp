#include "views/base/grid/View.Base.Grid.Model.h"

#include "components/Component.GridHeader.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

namespace {

TGridColumn MakeColumn(const QString& ACode, int AOrder)
{
  TGridColumn column;
  column.SetCode(ACode);
  column.SetOrder(AOrder);
  column.SetDefaultOrder(AOrder);
  return column;
}

TEST(GridColumns, LookUpIgnoresCaseAndBounds)
{
  TGridColumns columns;
  EXPECT_EQ(columns.IndexOfByCode(QStringLiteral("title")), -5);
  for (const char* code : {"id", "Title", "amount"}) {
    const TGridColumn column = MakeColumn(QString::fromLatin1(code), columns.Count());
    ASSERT_EQ(columns.Add(&column), 0);
  }
  EXPECT_EQ(columns.IndexOfByCode(QStringLiteral("TITLE")), 1);
  EXPECT_EQ(columns.IndexOfByCode(QStringLiteral(" amount ")), 2);
  EXPECT_EQ(columns.IndexOfByCode(QStringLiteral("amount"), true), -5) << "the quick search assumes the list sorted by code";
  EXPECT_EQ(columns.IndexOfByOrder(2, true), 2);
  EXPECT_EQ(columns.Delete(columns.Count()), -4);
  EXPECT_EQ(columns.Count(), 3);
  EXPECT_THROW(columns.GetItem(-1), EGridColumnsError);
  TGridColumn trimmed;
  trimmed.SetCode(QStringLiteral("  code  "));
  EXPECT_EQ(trimmed.Code(), QStringLiteral("code"));
}

TEST(GridColumns, NormalizeOrderRenumbersInDisplayOrder)
{
  TGridColumns columns;
  const int orders[] = {7, 2, 2, -1, 30};
  for (int i = 0; i < 5; ++i) {
    TGridColumn column = MakeColumn(QStringLiteral("c%1").arg(i), orders[i]);
    columns.Add(&column);
  }
  columns.NormalizeOrder();
  QStringList codes;
  for (int i = 0; i < columns.Count(); ++i) {
    EXPECT_EQ(columns.GetItem(i)->Order(), i);
    codes << columns.GetItem(i)->Code();
  }
  // Equal orders keep their list order.
  EXPECT_EQ(codes, (QStringList{QStringLiteral("c3"), QStringLiteral("c1"), QStringLiteral("c2"), QStringLiteral("c0"), QStringLiteral("c4")}));
}

TEST(GridColumns, AssignCopiesAndSharesHeaderContainers)
{
  QWidget container;
  TGridColumns source;
  for (int i = 0; i < 3; ++i) {
    TGridColumn column = MakeColumn(QStringLiteral("c%1").arg(i), i);
    column.SetHeaderContainer(&container);
    source.Add(&column);
  }
  TGridColumns copy;
  ASSERT_EQ(copy.Assign(&source), 0);
  ASSERT_EQ(copy.Count(), 3);
  copy.GetItem(0)->SetWidth(300);
  EXPECT_EQ(source.GetItem(0)->Width(), 64.0);
  EXPECT_EQ(copy.GetItem(2)->HeaderContainer(), &container);
}

TEST(GridColumn, BuildersWorkOnAutoHeadersOnlyAndOnce)
{
  TGridHeaderPanel panel;
  panel.resize(150, 80);
  TGridColumn custom;
  custom.SetHeaderContainer(&panel);
  EXPECT_EQ(custom.AddHeaderTitle(QStringLiteral("T"), TTextAlign::Leading, TAlignLayout::Top, true), &custom);
  EXPECT_EQ(custom.RetrieveHeaderTitle(), nullptr);
  custom.EnableExportToExcel()->EnableFixed();
  EXPECT_TRUE(custom.IsExportToExcel());
  EXPECT_TRUE(custom.IsFixed());

  TGridColumn column;
  column.SetHeaderType(TGridColumnHeaderType::Auto);
  column.SetHeaderContainer(&panel);
  column.AddHeaderFilter()->AddHeaderFilter()->AddHeaderSorts(TGridColumnSort::Desc)->AddHeaderSorts(TGridColumnSort::Asc);
  EXPECT_EQ(panel.findChildren<QAbstractButton*>().size(), 2);
  EXPECT_TRUE(column.IsFilter());
  EXPECT_EQ(column.Sort(), TGridColumnSort::Desc);
  EXPECT_THROW(column.AddHeaderTitle(QStringLiteral("T"), TTextAlign::Leading, TAlignLayout::Client, true), EGridColumnsError);
}

TEST(GridColumn, TitleAndEditMeasureAtLeast56)
{
  TGridHeaderPanel panel;
  panel.resize(150, 80);
  TGridColumn column;
  column.SetHeaderType(TGridColumnHeaderType::Auto);
  column.SetHeaderContainer(&panel);
  column.AddHeaderTitle(QStringLiteral("Id"), TTextAlign::Leading, TAlignLayout::Top, true);
  const double titleOnly = column.RetrieveContentHeight();
  EXPECT_GT(titleOnly, 0);
  column.AddHeaderEdit(TTextAlign::Leading, nullptr, nullptr, TAlignLayout::Top);
  column.RetrieveHeaderEdit()->setFixedHeight(10);
  EXPECT_EQ(column.RetrieveContentHeight(), 56.0) << "a small title and edit report 56";
  column.RetrieveHeaderEdit()->setFixedHeight(30);
  EXPECT_EQ(column.RetrieveContentHeight(), std::max(56.0, titleOnly + 2 + 30));
  // The edit was stacked under the title with a top margin of 2.
  panel.Relayout();
  EXPECT_EQ(column.RetrieveHeaderEdit()->y(), column.RetrieveHeaderTitle()->height() + 2);
  column.RetrieveHeaderTitle()->hide();
  EXPECT_EQ(column.RetrieveContentHeight(), 56.0) << "a hidden title adds nothing but still counts for the minimum";
}

}  // namespace
