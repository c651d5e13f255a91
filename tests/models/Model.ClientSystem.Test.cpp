// Client systems and their list: copies, defaults, look-ups and the list's result codes.
#include "models/Model.ClientSystem.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TClientSystem> MakeClientSystem(qint64 AId, const QString& ATitle)
{
  auto result = std::make_unique<TClientSystem>();
  result->SetId(AId);
  result->SetTitle(ATitle);
  return result;
}

TEST(ModelClientSystem, ANewClientSystemHasTheClearedValues)
{
  TClientSystem c;
  EXPECT_EQ(c.Id(), -1);
  EXPECT_EQ(c.AccreditationDefault(), 24);
  EXPECT_EQ(c.TemplateId(), -1);
  EXPECT_EQ(c.CountryId(), -1);
  EXPECT_EQ(double(c.FirstDateSalaryCalc()), 0.0);
  EXPECT_FALSE(c.Visible());
  EXPECT_EQ(c.Users(), 0);
}

TEST(ModelClientSystem, AssignCopiesEveryPropertyAndTheStates)
{
  TClientSystem source;
  source.SetId(3000000000LL);
  source.SetCreated(TDateTime(45000.5));
  source.SetUpdated(TDateTime(45001.25));
  source.SetVisible(true);
  source.SetIsTemplate(true);
  source.SetTemplateId(7);
  source.SetTemplate(QStringLiteral("Шаблон"));
  source.SetTitle(QStringLiteral("Демо"));
  source.SetUserId(9);
  source.SetUserLastName(QStringLiteral("Иванов"));
  source.SetUserFirstName(QStringLiteral("Иван"));
  source.SetUserPhone(QStringLiteral("70000000001"));
  source.SetUsers(12);
  source.SetCountryId(1);
  source.SetCountry(QStringLiteral("Россия"));
  source.SetStructureId(4);
  source.SetCompanyId(5);
  source.SetAccreditationDefault(36);
  source.SetFirstDateSalaryCalc(TDateTime(45000.0));
  source.SetLastDateSalaryCalc(TDateTime(45030.0));
  source.SetState(TDataState::Success);
  source.SetRemoteError(QStringLiteral("422"));

  TClientSystem copy;
  ASSERT_EQ(copy.Assign(&source), 0);
  EXPECT_EQ(copy.Id(), 3000000000LL);
  EXPECT_EQ(double(copy.Created()), 45000.5);
  EXPECT_EQ(double(copy.Updated()), 45001.25);
  EXPECT_TRUE(copy.Visible() && copy.IsTemplate());
  EXPECT_EQ(copy.TemplateId(), 7);
  EXPECT_EQ(copy.Template(), QStringLiteral("Шаблон"));
  EXPECT_EQ(copy.Title(), QStringLiteral("Демо"));
  EXPECT_EQ(copy.UserId(), 9);
  EXPECT_EQ(copy.UserLastName(), QStringLiteral("Иванов"));
  EXPECT_EQ(copy.UserFirstName(), QStringLiteral("Иван"));
  EXPECT_EQ(copy.UserPhone(), QStringLiteral("70000000001"));
  EXPECT_EQ(copy.Users(), 12);
  EXPECT_EQ(copy.CountryId(), 1);
  EXPECT_EQ(copy.Country(), QStringLiteral("Россия"));
  EXPECT_EQ(copy.StructureId(), 4);
  EXPECT_EQ(copy.CompanyId(), 5);
  EXPECT_EQ(copy.AccreditationDefault(), 36);
  EXPECT_EQ(double(copy.FirstDateSalaryCalc()), 45000.0);
  EXPECT_EQ(double(copy.LastDateSalaryCalc()), 45030.0);
  EXPECT_EQ(copy.State(), TDataState::Success);
  EXPECT_EQ(copy.RemoteError(), QStringLiteral("422"));

  // nullptr clears.
  ASSERT_EQ(copy.Assign(nullptr), 0);
  EXPECT_EQ(copy.Id(), -1);
  EXPECT_EQ(copy.AccreditationDefault(), 24);
  EXPECT_EQ(copy.State(), TDataState::Idle);
}

TEST(ModelClientSystems, GetItemAddDeleteAndTheirCodes)
{
  TClientSystems list;
  EXPECT_EQ(list.IndexOfById(1, false), -5);
  EXPECT_THROW(list.GetItem(0), EClientSystemsError);
  ASSERT_EQ(list.Add(nullptr), 0);
  EXPECT_EQ(list.GetItem(0)->Id(), -1);
  const auto second = MakeClientSystem(2, QStringLiteral("Два"));
  ASSERT_EQ(list.Add(second.get()), 0);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetItem(1)->Title(), QStringLiteral("Два"));
  EXPECT_NE(list.GetItem(1), second.get());  // the list keeps its own copy
  try {
    list.GetItem(list.Count());
    FAIL() << "no exception";
  } catch (const EClientSystemsError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Out of bounds."));
  }
  EXPECT_EQ(list.Delete(-1), -4);
  EXPECT_EQ(list.Delete(2), -4);
  EXPECT_EQ(list.Delete(0), 0);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.IndexOfById(2, false), 0);
  list.SetCapacity(0);
  EXPECT_GE(list.Capacity(), list.Count());
}

TEST(ModelClientSystems, QuickFindHalvesSortedListsAndScansShortOnes)
{
  TClientSystems sorted;
  for (qint64 id = 10; id < 40; ++id) {
    sorted.Add(MakeClientSystem(id, QString()).get());
  }
  for (qint64 id = 10; id < 40; ++id) {
    EXPECT_EQ(sorted.IndexOfById(id, true), int(id - 10));
    EXPECT_EQ(sorted.IndexOfById(id, false), int(id - 10));
  }
  EXPECT_EQ(sorted.IndexOfById(5, true), -5);
  EXPECT_EQ(sorted.IndexOfById(41, true), -5);

  // Five or fewer: a plain scan finds an unsorted item too.
  TClientSystems shortList;
  for (qint64 id : {5, 3, 9, 1, 7}) {
    shortList.Add(MakeClientSystem(id, QString()).get());
  }
  EXPECT_EQ(shortList.IndexOfById(1, true), 3);

  // An unsorted long list: quick find may miss what the plain search finds.
  TClientSystems unsorted;
  for (qint64 id : {50, 1, 2, 3, 4, 5, 6, 7, 8, 9}) {
    unsorted.Add(MakeClientSystem(id, QString()).get());
  }
  EXPECT_EQ(unsorted.IndexOfById(50, false), 0);
  EXPECT_EQ(unsorted.IndexOfById(50, true), -5);
}

TEST(ModelClientSystems, AssignCopiesItemsAndPagingAndClearReleasesThem)
{
  TClientSystems source;
  for (qint64 id : {3, 1}) {
    source.Add(MakeClientSystem(id, QString::number(id)).get());
  }
  source.SetTotalPages(4);
  source.SetCurrentPage(2);
  TClientSystems copy;
  copy.Add(MakeClientSystem(99, QString()).get());
  ASSERT_EQ(copy.Assign(&source), 0);
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy.GetItem(0)->Id(), 3);
  EXPECT_EQ(copy.GetItem(1)->Title(), QStringLiteral("1"));
  EXPECT_EQ(copy.TotalPages(), 4);
  EXPECT_EQ(copy.CurrentPage(), 2);
  copy.Clear();
  EXPECT_EQ(copy.Count(), 0);
  EXPECT_EQ(copy.TotalPages(), 0);
}

}  // namespace
