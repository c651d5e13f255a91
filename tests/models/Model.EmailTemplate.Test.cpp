// E-mail templates: the kind codes, the item's owned copy lists, and the list's own paging.
#include "models/Model.EmailTemplate.h"

#include <gtest/gtest.h>

namespace ModelEmailTemplateTest {

struct TKindCase
{
  const char16_t* Text;
  TEmailType Expected;
};

TEST(EmailType, StrToEmailTypeMatchesTheCodesIgnoringOnlyAsciiCase)
{
  const TKindCase cases[] = {
      {u"", TEmailType::Unknow},
      {u"test_message", TEmailType::Test},
      {u"TEST_MESSAGE", TEmailType::Test},
      {u"Test_Message", TEmailType::Test},
      {u"test message", TEmailType::Unknow},
      {u"test", TEmailType::Unknow},
      {u"test_message ", TEmailType::Unknow},
      {u"te\u017Ft_me\u017F\u017Fage", TEmailType::Unknow},  // "ſ" folds onto "s" only under Unicode rules
  };
  for (const TKindCase& c : cases) {
    const QString text = QString::fromUtf16(c.Text);
    EXPECT_EQ(StrToEmailType(text), c.Expected) << text.toStdString();
  }
  EXPECT_STREQ(EmailTypeCodes[size_t(TEmailType::Unknow)], "");
  EXPECT_STREQ(EmailTypeCodes[size_t(TEmailType::Test)], "test_message");
}

TEST(EmailTemplateItem, NewItemHoldsTheDefaults)
{
  TEmailTemplate item;
  EXPECT_EQ(item.Id(), -1);
  EXPECT_EQ(item.ClientSystemId(), -1);
  EXPECT_EQ(item.Created().Value(), 0.0);
  EXPECT_EQ(item.EmailType(), TEmailType::Unknow);
  EXPECT_TRUE(item.Locale().isEmpty());
  EXPECT_TRUE(item.Body().isEmpty());
  EXPECT_FALSE(item.Visible());
  EXPECT_EQ(item.CC()->Count(), 0);
  EXPECT_EQ(item.BCC()->Count(), 0);
}

TEST(EmailTemplateItem, AssignCopiesEveryFieldAndTheTargetsOwnCopyLists)
{
  TEmailTemplate source;
  source.SetFields({.Id = 3'000'000'001, .Created = TDateTime(45000.5), .Updated = TDateTime(45001.75),
                    .ClientSystemId = 2, .EmailType = TEmailType::Test, .Locale = QStringLiteral("ru"),
                    .Title = QStringLiteral("Счёт"), .Subject = QStringLiteral("Ваш счёт & акт"),
                    .Body = QStringLiteral("Здравствуйте!\n"), .Visible = true});
  for (qint64 id : {10, 11, 12}) source.CC()->Add(id, QStringLiteral("user %1").arg(id));
  source.BCC()->Add(20, QStringLiteral("auditor"));
  TEmailTemplate target;
  target.CC()->Add(99, QStringLiteral("earlier"));

  ASSERT_EQ(target.Assign(&source), 0);
  EXPECT_TRUE(target.Snapshot() == source.Snapshot());
  ASSERT_EQ(target.CC()->Count(), 3) << "the copy replaces the earlier entries";
  EXPECT_EQ(target.CC()->GetItem(2)->Id(), 12);
  ASSERT_EQ(target.BCC()->Count(), 1);
  EXPECT_EQ(target.BCC()->GetItem(0)->Title(), QStringLiteral("auditor"));

  source.CC()->Delete(0);
  source.BCC()->GetItem(0)->SetTitle(QStringLiteral("changed"));
  EXPECT_EQ(target.CC()->Count(), 3);
  EXPECT_EQ(target.BCC()->GetItem(0)->Title(), QStringLiteral("auditor"));
}

TEST(EmailTemplateItem, CopyListSettersFillTheOwnedListAndNilEmptiesIt)
{
  TEmailTemplate item;
  TSimpleItems* cc = item.CC();
  TSimpleItems given;
  given.Add(1, QStringLiteral("a"));
  given.Add(2, QStringLiteral("b"));
  item.SetCC(&given);
  item.SetBCC(&given);
  EXPECT_EQ(item.CC(), cc);
  EXPECT_EQ(cc->Count(), 2);
  EXPECT_EQ(item.BCC()->Count(), 2);
  item.SetCC(nullptr);
  EXPECT_EQ(item.CC(), cc);
  EXPECT_EQ(cc->Count(), 0);
  EXPECT_EQ(item.BCC()->Count(), 2) << "each setter touches its own list";
  item.Clear();
  EXPECT_EQ(item.BCC()->Count(), 0);
}

TEST(EmailTemplateList, OwnPagingIsCopiedAndTellsWhichPagesCanBeReached)
{
  TEmailTemplates source;
  source.Add(nullptr);
  source.SetCurrentPage(2);
  source.SetItemsPerPage(50);
  source.SetTotalPages(3);
  TEmailTemplates target;
  ASSERT_EQ(target.Assign(&source), 0);
  EXPECT_EQ(target.CurrentPage(), 2);
  EXPECT_EQ(target.ItemsPerPage(), 50);
  EXPECT_EQ(target.TotalPages(), 3);
  EXPECT_TRUE(target.IsSwitchToPrevPageAvailable());
  EXPECT_TRUE(target.IsSwitchToNextPageAvailable());
  target.SetCurrentPage(3);
  EXPECT_TRUE(target.IsSwitchToPrevPageAvailable());
  EXPECT_FALSE(target.IsSwitchToNextPageAvailable());
  target.Clear();
  EXPECT_EQ(target.ItemsPerPage(), 0);
  EXPECT_EQ(target.Count(), 0);
}

}  // namespace ModelEmailTemplateTest
