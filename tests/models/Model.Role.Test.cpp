#include "core/Core.Logging.h"
#include "models/Model.Role.h"
#include "models/Model.RoleRights.h"
#include "support/Test.Guards.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(ModelRoleRights, GroupTexts)
{
  EXPECT_EQ(TextToRoleGroup(QStringLiteral("ADMIN")), TRoleGroup::Administration);
  EXPECT_EQ(TextToRoleGroup(QStringLiteral("finances")), TRoleGroup::Unknow);
  EXPECT_EQ(TextToRoleGroup(QStringLiteral("finance")), TRoleGroup::Finances);
  EXPECT_EQ(TextToRoleGroup(QString()), TRoleGroup::Unknow);
  EXPECT_EQ(RoleGroupToText(TRoleGroup::Reports), QStringLiteral("reporting"));
  EXPECT_EQ(RoleGroupToText(TRoleGroup::Unknow), QString());
}

TEST(ModelRoleRights, ReadersFollowTheSpecialFlag)
{
  struct TCase
  {
    const char* Name;
    bool Special, DataAccess, View, Extended;
    bool Granted, Editable;
  };
  const TCase cases[] = {
      {"special, nothing stored", true, false, false, false, true, false},
      {"data access and extended", false, true, false, true, true, true},
      {"data access alone", false, true, false, false, false, false},
      {"view alone", false, false, true, false, true, false},
      {"special with data access", true, true, false, false, true, true},
  };
  for (const TCase& c : cases) {
    TRoleRight right;
    right.SetIsSpecial(c.Special);
    right.SetIsDataAccess(c.DataAccess);
    right.SetIsView(c.View);
    right.SetIsExtended(c.Extended);
    right.SetIsDataAccessVisible(true);
    right.SetIsViewVisible(true);
    right.SetIsFullViewVisible(true);
    right.SetIsExtendedVisible(true);
    right.SetIsAdminVisible(true);
    EXPECT_EQ(right.IsGranted(), c.Granted) << c.Name;
    EXPECT_EQ(right.IsEditable(), c.Editable) << c.Name;
    if (right.IsEditable()) {
      EXPECT_TRUE(right.IsGranted()) << c.Name;
    }
    EXPECT_EQ(right.IsDataAccess(), c.Special || c.DataAccess) << c.Name;
    EXPECT_EQ(right.IsView(), c.Special || c.View) << c.Name;
    EXPECT_EQ(right.IsFullView(), c.Special) << c.Name;
    EXPECT_EQ(right.IsExtended(), c.Special || c.Extended) << c.Name;
    EXPECT_EQ(right.IsAdmin(), c.Special) << c.Name;
    for (bool offered : {right.IsDataAccessVisible(), right.IsViewVisible(), right.IsFullViewVisible(),
                         right.IsExtendedVisible(), right.IsAdminVisible()})
      EXPECT_EQ(offered, !c.Special) << c.Name;
  }
}

std::unique_ptr<TRoleRight> MakeRight(const char* AId, const char* ATitle = "")
{
  auto right = std::make_unique<TRoleRight>();
  right->SetId(QString::fromUtf8(AId));
  right->SetTitle(QString::fromUtf8(ATitle));
  return right;
}

TEST(ModelRoleRights, ListOperations)
{
  TRoleRights list;
  EXPECT_EQ(list.IndexOfById(QStringLiteral("x"), false), -5);
  EXPECT_THROW(list.GetItem(0), ERoleRightsError);
  for (const char* id : {"one", "two", "Three", "four", "five"}) {
    ASSERT_EQ(list.Add(MakeRight(id).get()), 0);
  }
  EXPECT_EQ(list.IndexOfById(QStringLiteral("THREE"), false), 2);
  EXPECT_EQ(list.IndexOfById(QStringLiteral("six"), false), -5);
  EXPECT_EQ(list.Delete(list.Count()), -4);
  EXPECT_EQ(list.Count(), 5);

  TRoleRights three;
  for (const char* id : {"c", "a", "b"}) {
    three.Add(MakeRight(id).get());
  }
  ASSERT_EQ(list.Assign(&three), 0);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.GetItem(0)->Id(), QStringLiteral("c"));
  EXPECT_EQ(list.GetItem(2)->Id(), QStringLiteral("b"));
  EXPECT_EQ(list.GetItem(QStringLiteral("one")), nullptr);
  EXPECT_NE(list.GetItem(QStringLiteral("A")), nullptr);
  list.SetCapacity(1);
  EXPECT_GE(list.Capacity(), 3);
}

TEST(ModelRoleRights, TheIndexAnswersLikeAScanFromTheFirstItem)
{
  TRoleRights list;
  for (const char* id : {"alpha", "beta", "ALPHA", "project_block_сharges"}) {
    list.Add(MakeRight(id).get());
  }
  // The first of two equal keys answers; only the Latin letters are folded.
  EXPECT_EQ(list.IndexOfById(QStringLiteral("Alpha"), false), 0);
  EXPECT_EQ(list.IndexOfById(QStringLiteral("project_block_сharges"), false), 3);
  EXPECT_EQ(list.IndexOfById(QStringLiteral("project_block_charges"), false), -5);
  EXPECT_EQ(list.IndexOfById(QStringLiteral("PROJECT_BLOCK_СHARGES"), false), -5);  // Cyrillic capital: no match
  // Renaming, deleting and sorting keep the answers true.
  list.GetItem(0)->SetId(QStringLiteral("gamma"));
  EXPECT_EQ(list.IndexOfById(QStringLiteral("alpha"), false), 2);
  EXPECT_EQ(list.IndexOfById(QStringLiteral("gamma"), false), 0);
  ASSERT_EQ(list.Delete(0), 0);
  EXPECT_EQ(list.IndexOfById(QStringLiteral("alpha"), false), 1);
  EXPECT_EQ(list.GetItem(QStringLiteral("beta")), list.GetItem(0));
}

TEST(ModelRoleRights, CopyingOrClearingARightInAListKeepsTheIndexTrue)
{
  TRoleRights list;
  for (const char* id : {"alpha", "beta"}) list.Add(MakeRight(id).get());
  ASSERT_EQ(list.IndexOfById(QStringLiteral("alpha"), false), 0);  // the index is built
  const auto delta = MakeRight("delta");
  ASSERT_EQ(list.GetItem(0)->Assign(delta.get()), 0);
  EXPECT_EQ(list.IndexOfById(QStringLiteral("delta"), false), 0);
  EXPECT_EQ(list.IndexOfById(QStringLiteral("alpha"), false), -5);
  list.GetItem(1)->Clear();
  EXPECT_EQ(list.IndexOfById(QStringLiteral("beta"), false), -5);
  EXPECT_EQ(list.IndexOfById(QString(), false), 1);
}

TEST(ModelRoleRights, SortByTitleFoldsLatinLettersOnly)
{
  TRoleRights list;
  for (const char* title : {"b", "A", "c"}) {
    list.Add(MakeRight(title, title).get());
  }
  list.SortByTitle(false);
  EXPECT_EQ(list.GetItem(0)->Title(), QStringLiteral("c"));
  EXPECT_EQ(list.GetItem(1)->Title(), QStringLiteral("b"));
  EXPECT_EQ(list.GetItem(2)->Title(), QStringLiteral("A"));
  list.SortByTitle(true);
  EXPECT_EQ(list.GetItem(0)->Title(), QStringLiteral("A"));
  EXPECT_EQ(list.IndexOfById(QStringLiteral("c"), false), 2);
}

TEST(ModelRoleRights, TheRegistryHoldsTheProgramsRights)
{
  const TRoleRights* rights = TRoleRightsManager::GetRoleRights();
  ASSERT_NE(rights, nullptr);
  const auto definitions = RoleRightDefinitions();
  ASSERT_EQ(definitions.size(), 91u);
  ASSERT_GE(rights->Count(), 91);
  for (size_t i = 0; i < definitions.size(); ++i)
    EXPECT_EQ(rights->GetItem(int(i))->Id(), QString::fromUtf8(definitions[i].Id)) << i;

  struct TCase
  {
    const char* Id;
    TRoleGroup Group;
    bool Special, DataAccessVisible, ViewVisible, FullViewVisible, ExtendedVisible, AdminVisible;
  };
  const TCase cases[] = {
      {"projects", TRoleGroup::Projects, false, true, true, true, true, true},
      {"roles", TRoleGroup::Administration, false, true, true, false, false, false},
      {"cities", TRoleGroup::Administration, true, false, false, false, false, false},
      {"system_locales", TRoleGroup::Administration, true, false, false, false, false, false},
      {"freelancer_users", TRoleGroup::Clients, false, true, true, false, true, true},
      {"client_people_profile", TRoleGroup::Clients, false, false, true, true, false, true},
      {"subordinates", TRoleGroup::Employees, false, true, true, true, false, false},
      {"estimates", TRoleGroup::Projects, false, false, false, false, false, false},
      {"project_block_сharges", TRoleGroup::Projects, false, true, true, true, false, true},
  };
  for (const TCase& c : cases) {
    const TRoleRight* right = rights->GetItem(QString::fromUtf8(c.Id));
    ASSERT_NE(right, nullptr) << c.Id;
    EXPECT_EQ(right->Group(), c.Group) << c.Id;
    EXPECT_EQ(right->IsSpecial(), c.Special) << c.Id;
    EXPECT_EQ(right->IsDataAccessVisible(), c.DataAccessVisible) << c.Id;
    EXPECT_EQ(right->IsViewVisible(), c.ViewVisible) << c.Id;
    EXPECT_EQ(right->IsFullViewVisible(), c.FullViewVisible) << c.Id;
    EXPECT_EQ(right->IsExtendedVisible(), c.ExtendedVisible) << c.Id;
    EXPECT_EQ(right->IsAdminVisible(), c.AdminVisible) << c.Id;
    // The registry grants nothing; specials read granted anyway.
    EXPECT_EQ(right->IsView(), c.Special) << c.Id;
  }
  EXPECT_EQ(rights->GetItem(QStringLiteral("project_block_charges")), nullptr);
  for (TRoleGroup none : {TRoleGroup::Freelancers, TRoleGroup::MaterialValues, TRoleGroup::Educations, TRoleGroup::Unknow})
    for (const auto& d : definitions) EXPECT_NE(d.Group, none) << d.Id;
}

TEST(ModelRoleRights, TheFirstRegistrationWins)
{
  const TestGuards::TRoleRightsGuard registry;
  const TRoleRights* rights = TRoleRightsManager::GetRoleRights();
  const int count = rights->Count();
  TRoleRightsManager::Register(QStringLiteral("ROLES"), TRoleGroup::Common);
  EXPECT_EQ(rights->Count(), count);
  EXPECT_EQ(rights->GetItem(QStringLiteral("roles"))->Group(), TRoleGroup::Administration);
  TRoleRightsManager::Register(QStringLiteral("test_model_role_extra"), TRoleGroup::Office);
  TRoleRightsManager::Register(QStringLiteral("test_model_role_extra"), TRoleGroup::Finances);
  ASSERT_EQ(rights->Count(), count + 1);
  EXPECT_EQ(rights->GetItem(count)->Group(), TRoleGroup::Office);
  // Registering the table again changes nothing.
  RegisterRoleRightDefinitions();
  EXPECT_EQ(rights->Count(), count + 1);
}

TEST(ModelRoleRights, UnregisteredKeysAreNotGrantedAndNotLogged)
{
  const qint64 before = TLogger::Count();
  const TRoleRights* rights = TRoleRightsManager::GetRoleRights();
  EXPECT_FALSE(rights->GetIsView(QStringLiteral("never_registered_key")));
  EXPECT_FALSE(rights->GetIsAdmin(QStringLiteral("never_registered_key")));
  EXPECT_TRUE(rights->GetIsView(QStringLiteral("cities")));  // special
  EXPECT_EQ(TLogger::Count(), before);
}

TEST(ModelRole, NewAssignAndLists)
{
  TRole role;
  EXPECT_EQ(role.Id(), -1);
  EXPECT_EQ(role.ClientSystemId(), -1);
  EXPECT_EQ(role.Number(), -1);
  EXPECT_EQ(role.AuthorId(), -1);
  EXPECT_TRUE(role.Title().isEmpty());
  EXPECT_TRUE(role.Author().isEmpty());
  EXPECT_FALSE(role.IsDefault() || role.Visible() || role.IsAdmin());
  EXPECT_EQ(role.Rights()->Count(), 0);

  TRole full;
  full.SetId(12);
  full.SetTitle(QStringLiteral("Менеджер"));
  full.SetIsAdmin(true);
  full.SetAuthor(QStringLiteral("Иванов Иван"));
  full.SetRights(TRoleRightsManager::GetRoleRights());
  TRole small;
  TRoleRights three;
  for (const char* id : {"x", "y", "z"}) {
    three.Add(MakeRight(id).get());
  }
  small.SetRights(&three);
  ASSERT_EQ(small.Assign(&full), 0);
  EXPECT_EQ(small.Rights()->Count(), full.Rights()->Count());
  EXPECT_EQ(small.Id(), 12);
  EXPECT_TRUE(small.IsAdmin());
  // Writing Rights copies: later changes of the given list do not reach the role.
  three.GetItem(0)->SetId(QStringLiteral("changed"));
  role.SetRights(&three);
  three.GetItem(0)->SetId(QStringLiteral("again"));
  EXPECT_EQ(role.Rights()->GetItem(0)->Id(), QStringLiteral("changed"));

  EXPECT_EQ(small.Assign(nullptr), 0);
  EXPECT_EQ(small.Id(), -1);
  EXPECT_EQ(small.Rights()->Count(), 0);
  TRoles roles;
  EXPECT_EQ(full.Assign(&roles), 0);
  EXPECT_EQ(full.Id(), -1);

  TRole a;
  a.SetId(5);
  a.SetRights(&three);
  ASSERT_EQ(roles.Add(&a), 0);
  a.SetTitle(QStringLiteral("second"));
  ASSERT_EQ(roles.Add(&a), 0);
  EXPECT_EQ(roles.IndexOfById(5, false), 0);
  EXPECT_EQ(roles.IndexOfById(6, false), -5);
  EXPECT_EQ(roles.GetItem(1)->Rights()->Count(), 3);
  EXPECT_EQ(roles.Delete(-1), -4);
  EXPECT_THROW(roles.GetItem(2), ERolesError);
  TRoles copy;
  ASSERT_EQ(copy.Assign(&roles), 0);
  EXPECT_EQ(copy.GetItem(1)->Title(), QStringLiteral("second"));
}

}  // namespace
