// Products: titles are stored trimmed on every path, and the list gives the ids and titles of its
// stored products.
#include "models/Model.Product.h"

#include <gtest/gtest.h>

TEST(ProductItem, TitleIsStoredWithoutBlanksAndControlsAtEitherEnd)
{
  const struct
  {
    QString Typed;
    QString Stored;
  } cases[] = {
      {QStringLiteral("  Bolt  "), QStringLiteral("Bolt")},
      {QStringLiteral("   "), QString()},
      {QStringLiteral("\t\nГайка М8\r"), QStringLiteral("Гайка М8")},
      {QStringLiteral("a  b"), QStringLiteral("a  b")},
  };
  for (const auto& c : cases) {
    TProduct product;
    product.SetTitle(c.Typed);
    EXPECT_EQ(product.Title(), c.Stored) << c.Typed.toStdString();
    TProduct copy;
    ASSERT_EQ(copy.Assign(&product), 0);
    EXPECT_EQ(copy.Title(), c.Stored);
  }
}

TEST(ProductList, IdsAndTitlesTextsLeaveOutUnstoredProducts)
{
  TProducts list;
  EXPECT_TRUE(list.GetIdsText().isEmpty());
  EXPECT_TRUE(list.GetTitlesText().isEmpty());
  const struct
  {
    qint64 Id;
    const char* Title;
  } items[] = {{12, "Bolt"}, {-1, "Draft"}, {7, "Nut"}};
  for (const auto& i : items) {
    TProduct product;
    product.SetId(i.Id);
    product.SetTitle(QString::fromUtf8(i.Title));
    ASSERT_EQ(list.Add(&product), 0);
  }
  EXPECT_EQ(list.GetIdsText(), QStringLiteral("12,7"));
  EXPECT_EQ(list.GetTitlesText(), QStringLiteral("Bolt, Nut"));

  TProducts unstored;
  TProduct draft;
  draft.SetTitle(QStringLiteral("Draft"));
  ASSERT_EQ(unstored.Add(&draft), 0);
  EXPECT_TRUE(unstored.GetIdsText().isEmpty());
  EXPECT_TRUE(unstored.GetTitlesText().isEmpty());
}
