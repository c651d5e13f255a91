// Users, user lists and the login data as pure models.
#include "models/Model.Auth.h"
#include "models/Model.Country.h"
#include "models/Model.User.h"

#include <gtest/gtest.h>

namespace ModelUserTest {

TDateTime Day(int AYear, int AMonth, int ADay)
{
  return TDateTime::EncodeDate(AYear, AMonth, ADay);
}

std::unique_ptr<TUser> MakeUser(qint64 AId, const QString& ALastName, const QString& AFirstName = QString())
{
  auto user = std::make_unique<TUser>();
  user->SetId(AId);
  user->SetLastName(ALastName);
  user->SetFirstName(AFirstName);
  return user;
}

QStringList Titles(const TUsers& AUsers)
{
  QStringList titles;
  for (int i = 0; i < AUsers.Count(); ++i) titles << AUsers.GetItem(i)->Title();
  return titles;
}

}  // namespace ModelUserTest

using namespace ModelUserTest;

TEST(User, NewAndClearedUsersCarryTheDefaults)
{
  TUser user;
  user.SetId(5);
  user.SetLocaleId(QStringLiteral("ru"));
  user.SetPassword(QStringLiteral("secret"));
  user.Clear();
  EXPECT_EQ(user.Id(), -1);
  EXPECT_EQ(user.GradeId(), -1);
  EXPECT_EQ(user.LocaleId(), QStringLiteral("en"));
  EXPECT_EQ(user.Locale(), QStringLiteral("English"));
  EXPECT_TRUE(user.Password().isEmpty());
  EXPECT_EQ(user.State(), TDataState::Idle);
}

TEST(User, TitleTrimsTheNamesAndKeepsInnerBlanks)
{
  struct TCase
  {
    QString Last, First, Middle, Title;
  };
  const TCase cases[] = {
      {QStringLiteral(" Ivanov "), QStringLiteral("Ivan"), QStringLiteral("Petrovich"), QStringLiteral("Ivanov Ivan Petrovich")},
      {QStringLiteral("Ivanov"), QString(), QStringLiteral("Petrovich"), QStringLiteral("Ivanov  Petrovich")},
      {QString(), QString(), QString(), QString()},
      {QStringLiteral("\tIvanov"), QStringLiteral("\nIvan "), QString(), QStringLiteral("Ivanov Ivan")},
  };
  for (const TCase& c : cases) {
    TUser user;
    user.SetLastName(c.Last);
    user.SetFirstName(c.First);
    user.SetMiddleName(c.Middle);
    EXPECT_EQ(user.Title(), c.Title) << c.Last.toStdString();
  }
  TUser user;
  user.SetEmail(QStringLiteral("a@b.cd"));
  EXPECT_TRUE(user.Login().isEmpty());
  user.SetPhone(QStringLiteral("79990001122"));
  EXPECT_EQ(user.Login(), QStringLiteral("79990001122"));
}

TEST(User, ExperienceWorkCountsWholeMonths)
{
  struct TCase
  {
    TDateTime Signed, Dismissed;
    int Months;
  };
  const TCase cases[] = {
      {Day(2020, 1, 15), Day(2021, 1, 15), 12},
      {Day(2020, 1, 31), Day(2020, 2, 29), 0},
      {Day(2020, 3, 10), Day(2020, 5, 9), 1},
      {TDateTime(0.0), Day(2020, 5, 9), 0},
      {Day(2020, 5, 9), Day(2020, 3, 10), 0},
      {TDateTime(1.0), Day(2021, 1, 1), 0},
      {Day(2999, 1, 1), TDateTime(0.0), 0},
  };
  for (const TCase& c : cases) {
    TUser user;
    user.SetSigned(c.Signed);
    user.SetDissmised(c.Dismissed);
    EXPECT_EQ(user.ExperienceWork(), c.Months) << double(c.Signed) << " " << double(c.Dismissed);
  }
  // Without a dismissal date it counts up to today.
  TUser user;
  const QDate today = TDateTime::Today().ToDate();
  user.SetSigned(TDateTime::FromDate(today.addMonths(-7)));
  user.SetDissmised(TDateTime(1.0));
  EXPECT_EQ(user.ExperienceWork(), 7);
}

TEST(User, AssignCopiesEveryFieldOnlyFromAUser)
{
  TUser source;
  source.SetId(7);
  source.SetPassword(QStringLiteral("pw"));
  source.SetCVFileName(QStringLiteral("/tmp/cv.pdf"));
  source.SetClientSystemId(3);
  source.SetBaseClientSystemId(2);
  source.SetSalary(1234.5);
  source.SetBirthday(Day(1990, 2, 3));
  source.SetRemoteState(TRemoteDataState::Success);
  TUser copy;
  ASSERT_EQ(copy.Assign(&source), 0);
  EXPECT_EQ(copy.Id(), 7);
  EXPECT_EQ(copy.Password(), QStringLiteral("pw"));
  EXPECT_EQ(copy.CVFileName(), QStringLiteral("/tmp/cv.pdf"));
  EXPECT_EQ(copy.ClientSystemId(), 3);
  EXPECT_EQ(copy.BaseClientSystemId(), 2);
  EXPECT_DOUBLE_EQ(copy.Salary(), 1234.5);
  EXPECT_DOUBLE_EQ(double(copy.Birthday()), double(Day(1990, 2, 3)));
  EXPECT_EQ(copy.RemoteState(), TRemoteDataState::Success);

  TCountry other;
  EXPECT_EQ(copy.Assign(&other), 0);
  EXPECT_EQ(copy.Id(), -1);
  EXPECT_TRUE(copy.Password().isEmpty());
}

TEST(User, WipeSecretTextOverwritesOnlyItsOwnCopy)
{
  QString secret = QStringLiteral("p&#=w");
  const QString kept = secret;  // shared until the wipe detaches
  WipeSecretText(secret);
  EXPECT_TRUE(secret.isEmpty());
  EXPECT_EQ(kept, QStringLiteral("p&#=w"));
}

TEST(Users, AddDeleteExchangeMoveAndBounds)
{
  TUsers users;
  EXPECT_EQ(users.First(), -1);
  EXPECT_EQ(users.Last(), -1);
  EXPECT_THROW(users.GetItem(0), EUsersError);
  ASSERT_EQ(users.Add(nullptr), 0);
  EXPECT_EQ(users.GetItem(0)->Id(), -1);
  for (int id = 1; id <= 3; ++id) ASSERT_EQ(users.Add(MakeUser(id, QStringLiteral("U%1").arg(id)).get()), 0);
  EXPECT_EQ(users.Delete(0), 0);
  EXPECT_EQ(users.IdsToText(), QStringLiteral("1,2,3"));
  EXPECT_EQ(users.Delete(3), -4);
  EXPECT_EQ(users.Exchange(0, 2), 0);
  EXPECT_EQ(users.IdsToText(), QStringLiteral("3,2,1"));
  EXPECT_EQ(users.Exchange(1, 1), 0);
  EXPECT_EQ(users.Exchange(0, 5), -4);
  EXPECT_EQ(users.Move(0, 2), 0);
  EXPECT_EQ(users.IdsToText(), QStringLiteral("2,1,3"));
  EXPECT_EQ(users.Move(2, 0), 0);
  EXPECT_EQ(users.IdsToText(), QStringLiteral("3,2,1"));
  EXPECT_EQ(users.Move(-1, 0), -4);
  users.SetCapacity(1);
  EXPECT_GE(users.Capacity(), users.Count());
  EXPECT_THROW(users.GetItem(3), EUsersError);
}

TEST(Users, IndexOfByIdFindsTheFirstOrByHalving)
{
  TUsers users;
  EXPECT_EQ(users.IndexOfById(1), -5);
  for (int id : {5, 5, 7}) users.Add(MakeUser(id, QString()).get());
  EXPECT_EQ(users.IndexOfById(5), 0);
  EXPECT_EQ(users.IndexOfById(8), -5);
  TUsers sorted;
  for (int id = 0; id < 40; ++id) sorted.Add(MakeUser(id * 2, QString()).get());
  for (int id = 0; id < 40; ++id) EXPECT_EQ(sorted.IndexOfById(id * 2, true), id);
  EXPECT_EQ(sorted.IndexOfById(3, true), -5);
  EXPECT_EQ(sorted.IndexOfById(1000, true), -5);
}

TEST(Users, SortByTitleFoldsOnlyLatinLettersAndIsStable)
{
  TUsers users;
  users.Add(MakeUser(1, QStringLiteral("beta")).get());
  users.Add(MakeUser(2, QStringLiteral("Alpha")).get());
  users.Add(MakeUser(3, QStringLiteral("BETA")).get());
  users.Add(MakeUser(4, QStringLiteral("alp")).get());
  users.Add(MakeUser(5, QStringLiteral("иванов")).get());
  users.Add(MakeUser(6, QStringLiteral("Иванов")).get());
  users.SortByTitle(true);
  // Equal titles (beta, BETA) keep their order; a leading part comes first; Cyrillic capitals first.
  EXPECT_EQ(users.IdsToText(), QStringLiteral("4,2,1,3,6,5"));
  users.SortByTitle(false);
  EXPECT_EQ(users.IdsToText(), QStringLiteral("5,6,1,3,2,4"));
  EXPECT_EQ(TUsers::CompareTitles(QStringLiteral("abc"), QStringLiteral("ABC")), 0);
}

TEST(Users, AssignCopiesItemsAndPagingAndIdsToTextSkipsNegativeIds)
{
  TUsers source;
  for (int id : {5, -1, 7}) source.Add(MakeUser(id, QStringLiteral("N")).get());
  source.SetCurrentPage(2);
  source.SetTotalPages(3);
  source.SetItemsPerPage(50);
  EXPECT_EQ(source.IdsToText(), QStringLiteral("5,7"));
  TUsers copy;
  ASSERT_EQ(copy.Assign(&source), 0);
  EXPECT_EQ(copy.Count(), 3);
  EXPECT_NE(copy.GetItem(0), source.GetItem(0));
  EXPECT_EQ(copy.TotalPages(), 3);
  EXPECT_EQ(copy.CurrentPage(), 2);
  copy.Clear();
  EXPECT_EQ(copy.Count(), 0);
  EXPECT_EQ(copy.TotalPages(), 0);
  EXPECT_EQ(copy.CurrentPage(), 0);
  EXPECT_EQ(copy.ItemsPerPage(), 0);
}

TEST(Auth, NewClearedAndCopiedLoginData)
{
  TAuth auth;
  EXPECT_TRUE(auth.Login().isEmpty());
  EXPECT_EQ(auth.Country()->Id(), -1);
  EXPECT_EQ(auth.User()->Id(), -1);
  EXPECT_EQ(auth.User()->LocaleId(), QStringLiteral("en"));
  EXPECT_EQ(auth.Registrations()->Count(), 0);

  TAuth source;
  source.SetLogin(QStringLiteral("a@b.cd"));
  source.SetPassword(QStringLiteral("pw"));
  TCountry country;
  country.SetId(2);
  country.SetCode(QStringLiteral("KZ"));
  source.SetCountry(&country);
  source.User()->SetId(9);
  source.User()->SetCVFileName(QStringLiteral("cv.pdf"));
  source.Registrations()->Add(MakeUser(9, QStringLiteral("A")).get());
  source.Registrations()->Add(MakeUser(10, QStringLiteral("B")).get());
  ASSERT_EQ(auth.Assign(&source), 0);
  EXPECT_EQ(auth.Login(), QStringLiteral("a@b.cd"));
  EXPECT_EQ(auth.Password(), QStringLiteral("pw"));
  EXPECT_EQ(auth.Country()->Code(), QStringLiteral("KZ"));
  EXPECT_EQ(auth.User()->CVFileName(), QStringLiteral("cv.pdf"));
  EXPECT_EQ(auth.Registrations()->IdsToText(), QStringLiteral("9,10"));
  EXPECT_NE(auth.Registrations()->GetItem(0), source.Registrations()->GetItem(0));

  // The owned objects survive a reset; a reference taken earlier sees the reset.
  TUser* user = auth.User();
  auth.SetUser(nullptr);
  EXPECT_EQ(user, auth.User());
  EXPECT_EQ(user->Id(), -1);
  auth.Clear();
  EXPECT_TRUE(auth.Password().isEmpty());
  EXPECT_EQ(auth.Registrations()->Count(), 0);
  EXPECT_EQ(auth.Country()->Id(), -1);

  ASSERT_EQ(auth.Assign(&source), 0);
  TUser notAuth;
  EXPECT_EQ(auth.Assign(&notAuth), 0);
  EXPECT_TRUE(auth.Login().isEmpty());
  EXPECT_TRUE(auth.Password().isEmpty());
  EXPECT_EQ(auth.Registrations()->Count(), 0);
}
