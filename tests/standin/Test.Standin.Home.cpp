// The home screen's summaries of erp-standin: project counters, tasks by due date, unread
// notifications and the birthday window, each on a fixed service date and within the session's tenant.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "Test.Standin.Server.h"

using namespace standintest;

namespace {

// Tenant 1: boss 1 with direct subordinates 2 and 3 (and 5, dismissed); 4 works under 2; 8 and 9 stand
// apart. Tenant 2: 6 with subordinate 7. Signed-in accounts: 1, 2 and 6.
nlohmann::json homeSeed()
{
    const auto user = [](int id, int tenant, nlohmann::json leader, const std::string& surname, const std::string& birthday) {
        nlohmann::json u = {{"id", id},           {"client_system_id", tenant}, {"role_id", tenant},
                            {"surname", surname}, {"name", "N" + std::to_string(id)}, {"patronymic", ""},
                            {"leader_id", leader}, {"birthday", birthday},  {"job", {{"name", "Job"}}},
                            {"email", "u" + std::to_string(id) + "@home.local"}};
        return u;
    };
    nlohmann::json dismissed = user(5, 1, 1, "Уволенный", "1988-12-25");
    dismissed["dismiss"] = "2024-01-01";
    const auto request = [](int id, int tenant, nlohmann::json fields) {
        fields["id"] = id;
        fields["client_system_id"] = tenant;
        if (!fields.contains("status_state")) fields["status_state"] = "on_approved";
        return fields;
    };
    const auto message = [](int id, int tenant, int receiver, const std::string& kind, nlohmann::json read) {
        nlohmann::json m = {{"id", id}, {"client_system_id", tenant}, {"receiver_id", receiver}, {"kind", kind}};
        if (!read.is_discarded()) m["readed_at"] = read;
        return m;
    };
    const auto project = [](int id, int tenant, const char* ownerKey, int owner, nlohmann::json members) {
        return nlohmann::json{{"id", id}, {"client_system_id", tenant}, {ownerKey, owner}, {"user_ids", members}};
    };
    const nlohmann::json none = nlohmann::json(nlohmann::json::value_t::discarded);
    return {
        {"client_systems", {{{"id", 1}, {"name", "One"}, {"visible", true}}, {{"id", 2}, {"name", "Two"}, {"visible", true}}}},
        {"entities",
         {{"roles",
           {{{"id", 1}, {"client_system_id", 1}, {"name", "r1"}, {"is_admin", true}},
            {{"id", 2}, {"client_system_id", 2}, {"name", "r2"}, {"is_admin", true}}}},
          {"users",
           {user(1, 1, nullptr, "Шеф", "1980-12-21"), user(2, 1, 1, "Альфин", "1990-01-20"),
            user(3, 1, 1, "Борисов", "1992-02-29"), user(4, 1, 2, "Внуков", "1985-12-20"), dismissed,
            user(8, 1, nullptr, "Далёкий", "1999-01-21"), user(9, 1, nullptr, "Январский", "1977-01-06T00:00:00"),
            user(6, 2, nullptr, "Чужой", "1970-12-24"), user(7, 2, 6, "Чужая", "1971-01-01")}},
          {"requests",
           {request(1, 1, {{"executor_id", 1}, {"kind", "payment"}, {"deadline", "2026-03-09"}}),
            request(2, 1, {{"executor_id", 1}, {"kind", "payment"}, {"deadline", "2026-03-10T18:00:00"}}),
            request(3, 1, {{"executor_id", 1}, {"kind", "payment"}}),
            request(4, 1, {{"executor_id", 1}, {"kind", "invoice_order"}, {"kind_name", "Счета"}, {"deadline", "2026-03-11"}}),
            request(5, 1, {{"executor_id", 1}, {"kind", "invoice_order"}, {"deadline", "2026-01-01"}, {"status_state", "completed"}}),
            request(6, 1, {{"author_id", 1}, {"executor_id", 2}, {"kind", "project_tender"}, {"status_state", "rejected"},
                           {"status_at", "2026-03-05T10:00:00"}}),
            request(7, 1, {{"author_id", 1}, {"kind", "project_tender"}, {"status_state", "rejected"}, {"status_at", "2026-02-01"}}),
            request(8, 1, {{"executor_id", 2}, {"kind", "payment"}, {"deadline", "2026-03-01"}}),
            request(9, 1, {{"executor_id", 2}, {"kind", "invoice_order"}, {"deadline_offset_days", 0}}),
            request(10, 1, {{"executor_id", 4}, {"kind", "payment"}, {"deadline", "2026-03-01"}}),
            request(11, 1, {{"executor_id", 5}, {"kind", "payment"}, {"deadline", "2026-03-01"}}),
            request(12, 1, {{"executor_id", 3}, {"kind", "payment"}, {"status_state", "removed"}}),
            request(13, 2, {{"executor_id", 6}, {"kind", "payment"}, {"deadline", "2026-03-01"}})}},
          {"system_messages",
           {message(1, 1, 1, "a_kind", nullptr), message(2, 1, 1, "a_kind", none), message(3, 1, 1, "b_kind", ""),
            message(4, 1, 1, "b_kind", "2026-03-01T10:00:00"), message(5, 1, 2, "a_kind", nullptr),
            message(6, 2, 6, "a_kind", nullptr)}},
          {"projects",
           {project(1, 1, "executor_id", 1, {1, 2}), project(2, 1, "executor_id", 1, nlohmann::json::array()),
            project(3, 1, "executor_id", 2, {1}), project(4, 1, "executor_id", 4, nlohmann::json::array()),
            project(5, 1, "responsible_id", 3, nlohmann::json::array()), project(6, 1, "executor_id", 8, {1}),
            project(7, 2, "executor_id", 6, nlohmann::json::array())}}}},
        {"accounts",
         {{{"user_id", 1}, {"email", "u1@home.local"}, {"password", "home-pass-1"}},
          {{"user_id", 2}, {"email", "u2@home.local"}, {"password", "home-pass-2"}},
          {{"user_id", 6}, {"email", "u6@home.local"}, {"password", "home-pass-6"}}}}};
}

class StandinHome : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = new TempDir();
        std::ofstream(dir->path() / "seed.json") << homeSeed().dump();
        StandinOptions options;
        options.seed = dir->path() / "seed.json";
        server = new Standin(options);
        for (int id : {1, 2, 6}) {
            sessions[id] = new ApiSession(*server);
            ASSERT_EQ(sessions[id]->signIn("u" + std::to_string(id) + "@home.local", "home-pass-" + std::to_string(id)).status, 200);
        }
    }
    static void TearDownTestSuite()
    {
        for (auto& [id, s] : sessions) delete s;
        sessions.clear();
        delete server;
        delete dir;
    }

    // A GET as user AUser on the service date AToday (empty: the machine's date).
    static HttpAnswer homeGet(int AUser, const std::string& APath, const std::string& AToday = "2026-03-10")
    {
        ApiSession& s = *sessions.at(AUser);
        Headers headers = {{"token-type", "Bearer"}, {"access-token", s.token}, {"client", s.client}, {"uid", s.uid}};
        if (!AToday.empty()) headers.emplace_back("X-Standin-Today", AToday);
        HttpAnswer answer = httpRequest("GET", server->url(APath), {}, headers);
        if (answer.status != 0 && !answer.header("access-token").empty()) s.token = answer.header("access-token");
        return answer;
    }
    static nlohmann::json homeData(int AUser, const std::string& APath, const std::string& AToday = "2026-03-10")
    {
        const HttpAnswer answer = homeGet(AUser, APath, AToday);
        EXPECT_EQ(answer.status, 200) << APath << " " << answer.body;
        return answer.json()["data"];
    }
    static std::vector<std::int64_t> ids(const nlohmann::json& AData)
    {
        std::vector<std::int64_t> out;
        for (const auto& item : AData) out.push_back(item["id"].get<std::int64_t>());
        return out;
    }

    static TempDir* dir;
    static Standin* server;
    static std::map<int, ApiSession*> sessions;
};

TempDir* StandinHome::dir = nullptr;
Standin* StandinHome::server = nullptr;
std::map<int, ApiSession*> StandinHome::sessions;

TEST_F(StandinHome, ProjectCountersSplitOwnMemberAndSubordinates)
{
    struct Case {
        int user;
        int own, member, subordinates;
    } cases[] = {
        {1, 2, 2, 2},  // own 1, 2; member of 3 and 6; 3 and 5 belong to direct subordinates (4's is not direct)
        {2, 1, 1, 1},  // own 3; member of 1; 4 is its subordinate's
        {6, 1, 0, 0},  // the other tenant sees only its own project
    };
    for (const Case& c : cases) {
        const auto data = homeData(c.user, "/main/project_info");
        EXPECT_EQ(data, (nlohmann::json{{"projects", c.own}, {"projects_colloborated", c.member},
                                        {"projects_subordinates", c.subordinates}}))
            << "user " << c.user;
    }
}

TEST_F(StandinHome, MyRequestsCountOpenTasksByKindAndDeadline)
{
    const auto data = homeData(1, "/main/my_requests?locale=ru&page=1&count=1000");
    // Closed tasks and other people's tasks are left out; an old rejection is not recent.
    EXPECT_EQ(data, nlohmann::json::parse(R"([
        {"kind": "invoice_order", "name": "Счета", "expired": 0, "today": 0, "other": 1, "rejected": 0},
        {"kind": "payment", "name": "Оплата", "expired": 1, "today": 1, "other": 1, "rejected": 0},
        {"kind": "project_tender", "name": "Тендер по проекту", "expired": 0, "today": 0, "other": 0, "rejected": 1}])"));

    struct Order {
        std::string query;
        std::vector<std::string> kinds;
    } orders[] = {
        {"&order_by=name&sort_direction=ASC", {"payment", "invoice_order", "project_tender"}},
        {"&order_by=name&sort_direction=DESC", {"project_tender", "invoice_order", "payment"}},
        {"&filter_name=" + encode("СЧЕ"), {"invoice_order"}},
        {"&filter_name=" + encode("нет такого"), {}},
    };
    for (const Order& o : orders) {
        std::vector<std::string> kinds;
        for (const auto& item : homeData(1, "/main/my_requests?page=1&count=1000" + o.query)) kinds.push_back(item["kind"]);
        EXPECT_EQ(kinds, o.kinds) << o.query;
    }
}

TEST_F(StandinHome, TasksFollowTheServiceDate)
{
    // The same tasks on other days: deadlines pass, and a rejection stays recent for seven days.
    struct Case {
        std::string today;
        int expired, dueToday, other;
        bool recentRejection;
    } cases[] = {
        {"2026-03-08", 0, 0, 3, true},  {"2026-03-09", 0, 1, 2, true}, {"2026-03-11", 2, 0, 1, true},
        {"2026-03-12", 2, 0, 1, true},  {"2026-03-13", 2, 0, 1, false}, {"2026-03-04", 0, 0, 3, false},
    };
    for (const Case& c : cases) {
        const auto data = homeData(1, "/main/my_requests?page=1&count=1000", c.today);
        nlohmann::json payment, tender;
        for (const auto& item : data) {
            if (item["kind"] == "payment") payment = item;
            if (item["kind"] == "project_tender") tender = item;
        }
        EXPECT_EQ(payment["expired"], c.expired) << c.today;
        EXPECT_EQ(payment["today"], c.dueToday) << c.today;
        EXPECT_EQ(payment["other"], c.other) << c.today;
        EXPECT_EQ(!tender.is_null(), c.recentRejection) << c.today;
    }
    EXPECT_EQ(homeGet(1, "/main/my_requests", "10.03.2026").status, 400);
}

TEST_F(StandinHome, SubordinatesRequestsListDirectSubordinatesWithTheirCounts)
{
    const auto data = homeData(1, "/main/subordinates_requests?page=1&count=1000");
    // 4 works under 2, 5 is dismissed: neither is listed; 3's only task was removed.
    EXPECT_EQ(data, nlohmann::json::parse(R"([
        {"id": 2, "surname": "Альфин", "name": "N2", "patronymic": "", "avatar_small_url": "", "job": {"name": "Job"},
         "expired": 1, "today": 1, "other": 0},
        {"id": 3, "surname": "Борисов", "name": "N3", "patronymic": "", "avatar_small_url": "", "job": {"name": "Job"},
         "expired": 0, "today": 0, "other": 0}])"));
    EXPECT_EQ(ids(homeData(2, "/main/subordinates_requests?page=1&count=1000")), std::vector<std::int64_t>{4});
    EXPECT_EQ(ids(homeData(6, "/main/subordinates_requests?page=1&count=1000")), std::vector<std::int64_t>{7});

    struct Case {
        std::string query;
        std::vector<std::int64_t> ids;
        std::string totalPages, currentPage;
    } cases[] = {
        {"page=1&count=1000&order_by=name&sort_direction=DESC", {3, 2}, "1", "1"},
        {"page=2&count=1", {3}, "2", "2"},
        {"page=1&count=1000&filter_name=" + encode("борисов n3"), {3}, "1", "1"},
        {"page=1&count=1000&filter_name=xyz", {}, "0", "1"},
    };
    for (const Case& c : cases) {
        const HttpAnswer answer = homeGet(1, "/main/subordinates_requests?" + c.query);
        ASSERT_EQ(answer.status, 200) << c.query;
        EXPECT_EQ(ids(answer.json()["data"]), c.ids) << c.query;
        EXPECT_EQ(answer.header("total-pages"), c.totalPages) << c.query;
        EXPECT_EQ(answer.header("current-page"), c.currentPage) << c.query;
    }
    EXPECT_EQ(homeGet(1, "/main/subordinates_requests?page=0").status, 400);
}

TEST_F(StandinHome, UnreadNotificationsByKind)
{
    EXPECT_EQ(homeData(1, "/main/system_message_info?locale=ru"),
              nlohmann::json::parse(R"([{"kind": "a_kind", "count": 2}, {"kind": "b_kind", "count": 1}])"));
    EXPECT_EQ(homeData(2, "/main/system_message_info"), nlohmann::json::parse(R"([{"kind": "a_kind", "count": 1}])"));
    EXPECT_EQ(homeData(6, "/main/system_message_info"), nlohmann::json::parse(R"([{"kind": "a_kind", "count": 1}])"));
}

TEST_F(StandinHome, BirthdayWindowComparesDayAndMonthAcrossTheNewYear)
{
    struct Case {
        int user;
        std::string today, query;
        std::vector<std::int64_t> ids;
    } cases[] = {
        // 21 December .. 20 January, in window order; 20 December, 21 January and the dismissed are out.
        {1, "2026-12-28", "&filter_birthday_begin=2112&filter_birthday_end=2001", {1, 9, 2}},
        {1, "2027-01-03", "&filter_birthday_begin=2112&filter_birthday_end=2001", {1, 9, 2}},
        // Without a window: the last 7 days and the next 23.
        {1, "2026-12-28", "", {1, 9, 2}},
        // 29 February falls on 28 February in a year without it.
        {1, "2027-02-05", "&filter_birthday_begin=2901&filter_birthday_end=2802", {3}},
        {1, "2027-03-05", "&filter_birthday_begin=0103&filter_birthday_end=3103", {}},
        {1, "2028-02-05", "&filter_birthday_begin=2901&filter_birthday_end=2802", {}},
        {1, "2028-02-05", "&filter_birthday_begin=2901&filter_birthday_end=2902", {3}},
        {1, "2026-06-01", "&filter_birthday_begin=0101&filter_birthday_end=3112", {9, 2, 8, 3, 4, 1}},
        // The other tenant's people only.
        {6, "2026-12-28", "&filter_birthday_begin=2112&filter_birthday_end=2001", {6, 7}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ids(homeData(c.user, "/main/birthday_info?locale=ru" + c.query, c.today)), c.ids)
            << c.today << c.query;

    for (const char* bad : {"3202", "0013", "1a01", "291", "00102"})
        EXPECT_EQ(homeGet(1, std::string("/main/birthday_info?filter_birthday_begin=") + bad).status, 400) << bad;
}

TEST_F(StandinHome, EveryRouteKeepsToTheSessionTenant)
{
    for (const char* path : {"/main/project_info", "/main/my_requests", "/main/subordinates_requests",
                             "/main/system_message_info", "/main/birthday_info"}) {
        EXPECT_EQ(homeGet(1, std::string(path) + "?filter_client_system_id=1").status, 200) << path;
        EXPECT_EQ(homeGet(1, std::string(path) + "?filter_client_system_id=2").status, 403) << path;
        EXPECT_EQ(httpRequest("GET", server->url(path)).status, 401) << path;
    }
}

}  // namespace
