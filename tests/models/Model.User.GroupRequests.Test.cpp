// The count-by-kind lists of the home screen: items keyed by kind, copies and the merge of an
// answer into a list.
#include "models/Model.User.GroupRequests.h"
#include "models/Model.User.GroupSystemMessages.h"

#include <gtest/gtest.h>

namespace ModelUserGroupRequestsTest {

TUserGroupRequests Kind(const QString& AKind, int AExpired, int AToday = 0, int AOther = 0, int ARejected = 0)
{
  TUserGroupRequests item;
  item.Kind = AKind;
  item.Title = AKind.toUpper();
  item.Expired = AExpired;
  item.Today = AToday;
  item.Other = AOther;
  item.Rejected = ARejected;
  return item;
}

QStringList Rows(const TUserGroupsRequests& AList)
{
  QStringList rows;
  for (int i = 0; i < AList.Count(); ++i) {
    const TUserGroupRequests* item = AList.GetItem(i);
    rows << QStringLiteral("%1:%2/%3/%4/%5").arg(item->Kind).arg(item->Expired).arg(item->Today).arg(item->Other).arg(item->Rejected);
  }
  return rows;
}

}  // namespace ModelUserGroupRequestsTest

using namespace ModelUserGroupRequestsTest;

TEST(UserGroupsRequests, ItemsAreCopiesKeptInOrderAndFoundByKindRegardlessOfCase)
{
  TUserGroupsRequests list;
  const QStringList kinds = {QStringLiteral("advance"), QStringLiteral("bonus"), QStringLiteral("credit"),
                             QStringLiteral("payment"), QStringLiteral("refund"), QStringLiteral("salary_fine"),
                             QStringLiteral("transfer")};
  for (int i = 0; i < kinds.size(); ++i) {
    const TUserGroupRequests item = Kind(kinds.at(i), i);
    ASSERT_EQ(list.Add(&item), 0);
  }
  ASSERT_EQ(list.Add(nullptr), 0);  // a cleared item
  EXPECT_EQ(list.GetItem(7)->Id, -1);
  EXPECT_TRUE(list.GetItem(7)->Kind.isEmpty());
  ASSERT_EQ(list.Delete(7), 0);
  EXPECT_EQ(list.Delete(7), -4);
  EXPECT_THROW(list.GetItem(7), EUserGroupsRequestsError);
  EXPECT_THROW(list.GetItem(-1), EUserGroupsRequestsError);

  // The plain scan and the halving search (list sorted by kind) agree.
  for (const bool quick : {false, true}) {
    for (int i = 0; i < kinds.size(); ++i) EXPECT_EQ(list.IndexOfByKind(kinds.at(i).toUpper(), quick), i) << quick;
    EXPECT_EQ(list.IndexOfByKind(QStringLiteral("missing"), quick), -5);
    EXPECT_EQ(list.IndexOfByKind(QString(), quick), -5);
  }
  EXPECT_EQ(TUserGroupsRequests().IndexOfByKind(QStringLiteral("bonus"), false), -5);

  // A copy is deep and a different class copies no items.
  TUserGroupsRequests copy;
  list.SetTotalPages(3);
  list.SetState(TDataState::Success);
  ASSERT_EQ(copy.Assign(&list), 0);
  EXPECT_EQ(Rows(copy), Rows(list));
  EXPECT_EQ(copy.TotalPages(), 3);
  EXPECT_EQ(copy.State(), TDataState::Success);
  list.GetItem(0)->Expired = 99;
  EXPECT_EQ(copy.GetItem(0)->Expired, 0);
  TUserGroupsSystemMessages other;
  ASSERT_EQ(copy.Assign(&other), 0);
  EXPECT_EQ(copy.Count(), 0);
}

TEST(UserGroupsRequests, MergeKeepsTheFirstPlaceAndTakesTheLastValues)
{
  TUserGroupsRequests answer;
  for (const TUserGroupRequests& item : {Kind(QStringLiteral("payment"), 1, 1, 1, 1), Kind(QStringLiteral("bonus"), 2),
                                         Kind(QStringLiteral("Payment"), 5, 0, 7, 0)})
    ASSERT_EQ(answer.Add(&item), 0);
  answer.SetTotalPages(1);
  answer.SetCurrentPage(1);

  TUserGroupsRequests target;
  ASSERT_EQ(target.MergeByKey(&answer), 0);
  EXPECT_EQ(Rows(target), (QStringList{QStringLiteral("Payment:5/0/7/0"), QStringLiteral("bonus:2/0/0/0")}));
  EXPECT_EQ(target.TotalPages(), 1);
  EXPECT_EQ(target.CurrentPage(), 1);

  // An empty answer into an empty list leaves no paging behind.
  TUserGroupsRequests empty;
  empty.SetTotalPages(4);
  TUserGroupsRequests none;
  none.SetTotalPages(9);
  ASSERT_EQ(none.MergeByKey(&empty), 0);
  EXPECT_EQ(none.TotalPages(), 0);
  EXPECT_EQ(none.CurrentPage(), 0);
}

TEST(UserGroupsSystemMessages, TheNotificationListKeysByMessageType)
{
  TUserGroupsSystemMessages list;
  TUserGroupSystemMessages item;
  item.MessageType = QStringLiteral("invoice_completion");
  item.Count = 3;
  ASSERT_EQ(list.Add(&item), 0);
  item.MessageType = QStringLiteral("INVOICE_COMPLETION");
  item.Count = 4;
  TUserGroupsSystemMessages answer;
  ASSERT_EQ(answer.Add(&item), 0);
  ASSERT_EQ(list.MergeByKey(&answer), 0);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.GetItem(0)->Count, 4);
  EXPECT_EQ(list.IndexOfByMessageType(QStringLiteral("Invoice_Completion"), false), 0);
  EXPECT_THROW(list.GetItem(1), EUserGroupsSystemMessagesError);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}
