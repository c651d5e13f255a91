// The user JSON and the request addresses of the user tasks, without a service.
#include "controllers/Controller.Broker.h"
#include "controllers/user/Controller.User.h"
#include "core/Core.Common.h"
#include "filters/Filter.Users.h"
#include "models/Model.User.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace UserJsonTest {

QJsonObject Parse(const QByteArray& AText)
{
  return QJsonDocument::fromJson(AText).object();
}

QJsonObject Object(const char* AText)
{
  return QJsonDocument::fromJson(QByteArray(AText)).object();
}

// Exposes the addresses the tasks build.
template <class T>
struct TUrlOf : T
{
  using T::T;
  QString Url() const { return this->BuildUrl(); }
};

// An HTTP worker that never runs, as the tasks' owner.
struct TIdleWorker
{
  TBrokerHttpThread* Worker = new TBrokerHttpThread(nullptr);
  ~TIdleWorker() { delete Worker; }
};

}  // namespace UserJsonTest

using namespace UserJsonTest;

TEST(UserJson, ParseUserReadsTheServiceKeys)
{
  TUser user;
  const QJsonObject o = Object(R"({
    "id": 4294967297, "client_system_id": 3, "locale": "ru", "phone": "7999", "email": "a@b.cd", "tmp_pass": true,
    "role_id": 2, "role": {"name": "Сотрудник"}, "online": true, "last_seen": "2024-01-10T08:00:00",
    "town_id": 5, "town": {"name_en": "Moscow"}, "structure_id": 6, "structure": {"name": "Sales"},
    "company_id": 7, "company": {"name": "Demo"}, "department_id": 8, "department": {"name": "Dep"},
    "date_employment": "2020-01-15", "super_admin": false, "surname": "Ivanov", "name": "Ivan", "patronymic": "P",
    "job_id": 9, "job": {"name": "Manager"}, "leader_id": 10, "leader": {"surname": "Petrov"},
    "is_leader": true, "is_subordinate": false, "type_contract_id": 11, "type_contract": {"name": "TC"},
    "grade_id": 12, "grade": {"name": "G"}, "salary": 1500.5, "staff_salary": 1400, "type_motivation_id": 13,
    "type_motivation": {"name": "TM"}, "home_address": "Street", "education": "High", "cv_url": "/cv",
    "characteristics_url": "/ch", "certificate_url": "/ce", "languages": "en", "birthday": "1990-02-03",
    "dismiss": "2023-12-31", "days_off_vacation": 14, "debt_to_company": 10.5, "avatar_url": "/a",
    "avatar_small_url": "/as", "password": "never"})");
  ASSERT_TRUE(ParseUser(o, &user));
  EXPECT_EQ(user.Id(), 4294967297LL);  // ids are read as 64 bits
  EXPECT_EQ(user.BaseClientSystemId(), 3);
  EXPECT_EQ(user.ClientSystemId(), 3);
  EXPECT_EQ(user.Role(), QStringLiteral("Сотрудник"));
  EXPECT_EQ(user.City(), QStringLiteral("Moscow"));
  EXPECT_EQ(user.Leader(), QStringLiteral("Petrov"));
  EXPECT_DOUBLE_EQ(double(user.Signed()), double(TDateTime::EncodeDate(2020, 1, 15)));
  EXPECT_DOUBLE_EQ(double(user.Dissmised()), double(TDateTime::EncodeDate(2023, 12, 31)));
  EXPECT_DOUBLE_EQ(double(user.Actived()), double(UtcToLocalDateTime(RetrieveDateTime(QStringLiteral("2024-01-10T08:00:00")))));
  EXPECT_EQ(user.GradeId(), 12);
  EXPECT_EQ(user.Vacation(), 14);
  EXPECT_DOUBLE_EQ(user.Salary(), 1500.5);
  EXPECT_EQ(user.PreviewPhotoUrl(), QStringLiteral("/as"));
  EXPECT_TRUE(user.Password().isEmpty());
  EXPECT_EQ(user.TimePlanId(), -1);
  EXPECT_EQ(user.Locale(), QStringLiteral("English"));

  // No "locale": the id is empty, the display name keeps its default.
  ASSERT_TRUE(ParseUser(Object(R"({"id": 1})"), &user));
  EXPECT_TRUE(user.LocaleId().isEmpty());
  EXPECT_EQ(user.Locale(), QStringLiteral("English"));
  // Not an object: a cleared user.
  ASSERT_TRUE(ParseUser(QJsonArray{1}, &user));
  EXPECT_EQ(user.Id(), -1);
  ASSERT_TRUE(ParseUser(QJsonValue(QStringLiteral("x")), &user));
  EXPECT_FALSE(ParseUser(o, nullptr));
}

TEST(UserJson, ParseUsersKeepsOnlyObjects)
{
  TUsers users;
  const QJsonArray items = QJsonDocument::fromJson(R"([{"id": 1}, 5, {"id": 2}, null])").array();
  ASSERT_TRUE(ParseUsers(items, &users));
  EXPECT_EQ(users.IdsToText(), QStringLiteral("1,2"));
  ASSERT_TRUE(ParseUsers(QJsonValue(), &users));
  EXPECT_EQ(users.Count(), 0);
  EXPECT_FALSE(ParseUsers(items, nullptr));
}

TEST(UserJson, RequestBodyOfAddAndUpdate)
{
  TUser user;
  user.SetId(12);
  user.SetClientSystemId(3);
  user.SetLocaleId(QStringLiteral("ru"));
  user.SetPhone(QStringLiteral("7999"));
  user.SetEmail(QStringLiteral("a@b.cd"));
  user.SetLastName(QStringLiteral("Ivanov"));
  user.SetPassword(QStringLiteral("secret-1"));
  user.SetRoleId(2);
  user.SetVacation(14);
  user.SetSalary(100.25);
  user.SetBirthday(TDateTime::EncodeDate(1990, 2, 3));
  user.SetCVFileName(QStringLiteral("   "));
  const QJsonObject create = Parse(MakeUserRequestBody(&user, true)).value(QStringLiteral("user")).toObject();
  const QJsonObject expected = Object(R"({
    "client_system_id": 3, "locale": "ru", "phone": "7999", "tmp_pass": true, "town_id": null,
    "structure_id": null, "company_id": null, "department_id": null, "email": "a@b.cd",
    "date_employment": null, "surname": "Ivanov", "name": "", "patronymic": "", "role_id": 2, "job_id": null,
    "leader_id": null, "type_contract_id": null, "grade_id": null, "salary": 100.25, "staff_salary": 0,
    "type_motivation_id": null, "home_address": null, "education": null, "languages": null,
    "birthday": "1990-02-03", "days_off_vacation": "14"})");
  EXPECT_EQ(create, expected);  // no password on creation, and no "cv" for a blank name

  const QJsonObject update = Parse(MakeUserRequestBody(&user, false)).value(QStringLiteral("user")).toObject();
  EXPECT_FALSE(update.contains(QStringLiteral("client_system_id")));
  EXPECT_EQ(update.value(QStringLiteral("password")).toString(), QStringLiteral("secret-1"));
  EXPECT_EQ(update.value(QStringLiteral("tmp_pass")), QJsonValue(false));
  user.SetPassword(QString());
  const QJsonObject plain = Parse(MakeUserRequestBody(&user, false)).value(QStringLiteral("user")).toObject();
  EXPECT_FALSE(plain.contains(QStringLiteral("password")));
  EXPECT_FALSE(plain.contains(QStringLiteral("tmp_pass")));
}

TEST(UserJson, DocumentsTravelAsDataUrisAndAMissingOneFailsTheBody)
{
  QTemporaryDir folder;
  const QString photo = QDir(folder.path()).filePath(QStringLiteral("me.png"));
  QFile file(photo);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("PNG!");
  file.close();
  TUser user;
  user.SetPhotoFileName(photo);
  const QJsonObject body = Parse(MakeUserRequestBody(&user, true)).value(QStringLiteral("user")).toObject();
  EXPECT_EQ(body.value(QStringLiteral("avatar")).toString(), QStringLiteral("data:image/png;base64,") + QString::fromLatin1(QByteArray("PNG!").toBase64()));
  user.SetCVFileName(QDir(folder.path()).filePath(QStringLiteral("gone.pdf")));
  EXPECT_THROW(MakeUserRequestBody(&user, false), Exception);
}

TEST(UserJson, MassCreationBodyAndMaskedUserBody)
{
  TUsers users;
  EXPECT_EQ(Parse(MakeAddBody(&users)), Object(R"({"users": []})"));
  TUser user;
  user.SetLastName(QStringLiteral("Ivanov"));
  user.SetEmail(QStringLiteral("i@x.io"));
  users.Add(&user);
  EXPECT_EQ(Parse(MakeAddBody(&users)),
            Object(R"({"users": [{"surname": "Ivanov", "name": null, "phone": null, "email": "i@x.io"}]})"));

  EXPECT_EQ(MakeUserBody(nullptr, QString()), QJsonObject());
  EXPECT_EQ(MakeUserBody(&user, QStringLiteral("#Role#")), Object(R"({"role_id": null, "role": {"name": null}})"));
  const QJsonObject all = MakeUserBody(&user, QString());
  EXPECT_FALSE(all.contains(QStringLiteral("id")));
  EXPECT_FALSE(all.contains(QStringLiteral("client_system_id")));
  EXPECT_EQ(all.value(QStringLiteral("locale")).toString(), QStringLiteral("en"));
  EXPECT_EQ(all.value(QStringLiteral("online")), QJsonValue(false));

  // What a body carries reads back into the same user.
  user.SetId(8);
  user.SetRoleId(2);
  user.SetRole(QStringLiteral("R"));
  user.SetJobId(3);
  user.SetJob(QStringLiteral("J"));
  user.SetPreviewPhotoUrl(QStringLiteral("/p"));
  TUser back;
  ASSERT_TRUE(ParseUser(MakeUserBody(&user, QString()), &back));
  for (const auto& field : {&TUser::Id, &TUser::RoleId, &TUser::JobId}) EXPECT_EQ((back.*field)(), (user.*field)());
  for (const auto& field : {&TUser::LastName, &TUser::Email, &TUser::Role, &TUser::Job, &TUser::PreviewPhotoUrl, &TUser::Title})
    EXPECT_EQ((back.*field)(), (user.*field)());
}

TEST(UserTasks, ListAddresses)
{
  TIdleWorker idle;
  const QString base = QStringLiteral("https://s/v1");
  struct TCase
  {
    const char* Name;
    std::function<void(TFilterUsers&)> Set;
    QString Url;
  };
  const std::vector<TCase> cases = {
      {"cleared", [](TFilterUsers& f) { f.ClientSystemId = 3; },
       "/users?locale=ru&filter_client_system=3&page=1&count=50&order_by=fio&sort_direction=ASC"},
      {"leader",
       [](TFilterUsers& f) {
         f.Mode = TFilterModeUsers::Leader;
         f.UserId = 12;
       },
       "/users/12/select_leader_list?locale=ru&page=1&count=50&order_by=fio&sort_direction=ASC"},
      {"transfer ignores the rest",
       [](TFilterUsers& f) {
         f.Mode = TFilterModeUsers::ProjectTransfer;
         f.ProjectId = 4;
         f.Id = QStringLiteral("1");
         f.IsDismissed = true;
         f.Email = f.Phone = f.Role = f.Job = f.Structure = f.Company = QStringLiteral("x");
         f.IsSortById = true;
         f.IsSortAsc = false;
         f.Title = QStringLiteral("Iv");
       },
       "/projects/users_for_transfer?locale=ru&page=1&count=50&filter_fio=Iv&order_by=fio&sort_direction=DESC"},
      {"no pages, trimmed and encoded texts",
       [](TFilterUsers& f) {
         f.SetIsPages(false);
         f.Title = QStringLiteral("  Ivan Ivanov\t");
         f.Email = QStringLiteral("a+b@x.io");
         f.Phone = QStringLiteral("   ");
         f.Role = QStringLiteral("r&d=1");
         f.IsDismissed = true;
         f.ProjectId = 0;
         f.IsSortByTitle = false;
       },
       "/users?locale=ru&skip_pagination=true&filter_project_id=0&filter_fio=Ivan%20Ivanov&filter_dismiss=true"
       "&filter_email=a%2bb%40x.io&filter_role=r%26d%3d1"},
      {"structure and company sorts",
       [](TFilterUsers& f) {
         f.IsSortByTitle = false;
         f.IsSortByStructure = true;
         f.Structure = QStringLiteral("S");
         f.Company = QStringLiteral("C");
         f.Response = TFilterResponseUsers::List;
       },
       "/users?locale=ru&page=1&count=50&filter_structure=S&filter_company=C&order_by=company&sort_direction=ASC"},
  };
  for (const TCase& c : cases) {
    TFilterUsers filter;
    c.Set(filter);
    TUrlOf<TBrokerTaskUsersRetrieve> task(idle.Worker, QStringLiteral("ru"), base, nullptr, &filter);
    EXPECT_EQ(task.Url(), base + c.Url) << c.Name;
  }
}

TEST(UserTasks, EntityAddresses)
{
  TIdleWorker idle;
  const QString base = QStringLiteral("https://s/v1");
  TUser user;
  user.SetId(7);
  user.SetClientSystemId(3);
  EXPECT_EQ((TUrlOf<TBrokerTaskUserDelete>(idle.Worker, QStringLiteral("ru"), base, nullptr, &user).Url()),
            base + QStringLiteral("/users/7?locale=ru&id=7&client_system_id=3"));
  user.SetClientSystemId(-1);
  EXPECT_EQ((TUrlOf<TBrokerTaskUserDelete>(idle.Worker, QStringLiteral("ru"), base, nullptr, &user).Url()),
            base + QStringLiteral("/users/7?locale=ru&id=7"));
  EXPECT_EQ((TUrlOf<TBrokerTaskUserRetrieve>(idle.Worker, QStringLiteral("ru"), base, nullptr, &user).Url()),
            base + QStringLiteral("/users/7?locale=ru"));
  TUsers users;
  EXPECT_EQ((TUrlOf<TBrokerTaskUsersAdd>(idle.Worker, QStringLiteral("ru"), base, nullptr, 3, &users).Url()),
            base + QStringLiteral("/users/mass_create?locale=ru&client_system_id=3"));
  EXPECT_EQ((TUrlOf<TBrokerTaskUsersAdd>(idle.Worker, QStringLiteral("ru"), base, nullptr, -1, &users).Url()),
            base + QStringLiteral("/users/mass_create?locale=ru&client_system_id="));
  TFilterUsers filter;
  EXPECT_THROW(TBrokerTaskUsersRetrieve(nullptr, QString(), base, nullptr, &filter), EBrokerOwnerError);
  EXPECT_THROW(TBrokerTaskUsersAdd(nullptr, QString(), base, nullptr, 1, &users), EBrokerOwnerError);
}
