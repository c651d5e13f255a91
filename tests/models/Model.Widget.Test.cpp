#include "models/Model.Url.h"
#include "models/Model.Widget.h"

#include <gtest/gtest.h>

TEST(ModelWidgetTest, JustifyTextIgnoresCaseAndDefaultsToLeft)
{
  const struct { const char* Text; TWidgetJustify Expected; } cases[] = {
      {"left", TWidgetJustify::Left},   {"LEFTFIT", TWidgetJustify::LeftFit}, {"Center", TWidgetJustify::Center},
      {"centerFit", TWidgetJustify::CenterFit}, {"middle", TWidgetJustify::Left}, {"", TWidgetJustify::Left}};
  for (const auto& c : cases) EXPECT_EQ(StrToWidgetJustify(QString::fromLatin1(c.Text)), c.Expected) << c.Text;
}

TEST(ModelWidgetTest, AreaDefaultsCopyAndForeignSource)
{
  TWidgetArea area;
  EXPECT_EQ(area.Justify(), TWidgetJustify::Left);
  EXPECT_EQ(area.Top(), -1);
  EXPECT_EQ(area.Height(), -1);
  TWidgetArea source;
  source.SetJustify(TWidgetJustify::CenterFit);
  source.SetTop(1);
  source.SetLeft(2);
  source.SetWidth(3);
  source.SetHeight(4);
  ASSERT_EQ(area.Assign(&source), 0);
  EXPECT_EQ(area.Justify(), TWidgetJustify::CenterFit);
  EXPECT_EQ(area.Left() + area.Top() + area.Width() + area.Height(), 10);
  TUrl other;
  EXPECT_EQ(area.Assign(&other), 0);
  EXPECT_EQ(area.Justify(), TWidgetJustify::Left);
  EXPECT_EQ(area.Width(), -1);
}

TEST(ModelWidgetTest, UrlCopiesBothTexts)
{
  TUrl url;
  EXPECT_TRUE(url.RemoteUrl().isEmpty());
  EXPECT_TRUE(url.LocalName().isEmpty());
  TUrl source;
  source.SetRemoteUrl(QStringLiteral("https://h/a.zip"));
  source.SetLocalName(QStringLiteral("/tmp/a.zip"));
  ASSERT_EQ(url.Assign(&source), 0);
  EXPECT_EQ(url.RemoteUrl(), QStringLiteral("https://h/a.zip"));
  EXPECT_EQ(url.LocalName(), QStringLiteral("/tmp/a.zip"));
  url.Clear();
  EXPECT_TRUE(url.LocalName().isEmpty());
}
