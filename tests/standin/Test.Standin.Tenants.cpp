// Tenant isolation and write rights of erp-standin.
#include <gtest/gtest.h>

#include <fstream>

#include "Test.Standin.Server.h"

using namespace standintest;

namespace {

// Two tenants; in tenant 1 an administrator and a clerk whose role may write "requests" only.
nlohmann::json tenantsSeed()
{
    const auto role = [](int id, int tenant, bool admin, nlohmann::json accesses) {
        return nlohmann::json{{"id", id}, {"client_system_id", tenant}, {"name", "r" + std::to_string(id)},
                              {"is_admin", admin}, {"screen", {{"accesses", accesses}}}};
    };
    const auto user = [](int id, int tenant, int roleId, const std::string& email) {
        return nlohmann::json{{"id", id}, {"client_system_id", tenant}, {"role_id", roleId}, {"email", email}};
    };
    return {
        {"client_systems", {{{"id", 1}, {"name", "One"}, {"visible", true}}, {{"id", 2}, {"name", "Two"}, {"visible", true}}}},
        {"entities",
         {{"roles",
           {role(1, 1, true, nlohmann::json::array()),
            role(2, 1, false, {{{"name", "REQUESTS"}, {"standart", true}, {"visible", true}},
                               {{"name", "projects"}, {"standart", false}, {"visible", true}}}),
            role(3, 2, true, nlohmann::json::array())}},
          {"users",
           {user(1, 1, 1, "a@one.local"), user(2, 1, 2, "clerk@one.local"), user(3, 2, 3, "b@two.local")}},
          {"requests",
           {{{"id", 10}, {"client_system_id", 1}, {"title", "mine"}},
            {{"id", 20}, {"client_system_id", 2}, {"title", "theirs"}}}}}},
        {"accounts",
         {{{"user_id", 1}, {"email", "a@one.local"}, {"password", "secret-a1"}},
          {{"user_id", 2}, {"email", "clerk@one.local"}, {"password", "secret-c1"}},
          {{"user_id", 3}, {"email", "b@two.local"}, {"password", "secret-b2"}}}}};
}

class StandinTenants : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = new TempDir();
        std::ofstream(dir->path() / "seed.json") << tenantsSeed().dump();
        StandinOptions options;
        options.seed = dir->path() / "seed.json";
        server = new Standin(options);
    }
    static void TearDownTestSuite()
    {
        delete server;
        delete dir;
    }
    static ApiSession signedIn(const std::string& email, const std::string& password)
    {
        ApiSession s(*server);
        EXPECT_EQ(s.signIn(email, password).status, 200);
        return s;
    }
    static TempDir* dir;
    static Standin* server;
};

TempDir* StandinTenants::dir = nullptr;
Standin* StandinTenants::server = nullptr;

TEST_F(StandinTenants, ListsHoldOnlyTheSessionTenant)
{
    auto a = signedIn("a@one.local", "secret-a1");
    struct Case {
        std::string query;
        int status;
    } cases[] = {
        {"", 200},
        {"filter_client_system=1", 200},
        {"filter_client_system=", 200},
        {"client_system_id=1&filter_client_system_id=1", 200},
        {"filter_client_system=2", 403},
        {"client_system_id=2", 403},
        {"filter_client_system_id=2", 403},
        {"filter_client_system%5B%5D=1&filter_client_system%5B%5D=2", 403},
        {"filter_client_system=1%20OR%201", 403},
        {"filter_client_system=-1", 403},
    };
    for (const auto& c : cases) {
        const auto answer = a.get("/requests?skip_pagination=true&" + c.query);
        EXPECT_EQ(answer.status, c.status) << c.query;
        if (c.status == 200) {
            const auto data = answer.json()["data"];
            ASSERT_EQ(data.size(), 1u) << c.query;
            EXPECT_EQ(data[0]["title"], "mine");
        } else {
            EXPECT_EQ(answer.json(), nlohmann::json({{"success", false}}));
        }
    }
}

TEST_F(StandinTenants, ForeignEntitiesCannotBeReadOrChanged)
{
    auto a = signedIn("a@one.local", "secret-a1");
    EXPECT_EQ(a.get("/requests/20").status, 404);
    EXPECT_EQ(a.get("/requests?id=20").status, 404);
    EXPECT_EQ(a.put("/requests/20", {{"request", {{"title", "hacked"}}}}).status, 404);
    EXPECT_EQ(a.del("/requests/20").status, 404);
    EXPECT_EQ(a.post("/requests", {{"request", {{"title", "x"}, {"client_system_id", 2}}}}).status, 403);
    EXPECT_EQ(a.put("/requests/10", {{"request", {{"client_system_id", 2}}}}).status, 403);
    EXPECT_EQ(a.get("/client_systems/2").status, 403);
    EXPECT_EQ(a.put("/client_systems/2", {{"client_system", {{"name", "mine now"}}}}).status, 403);
    EXPECT_EQ(a.post("/client_systems", {{"client_system", {{"name", "new"}}}}).status, 403);
    const auto tenants = a.get("/client_systems?skip_pagination=true&filter_visible=true&order_by=name");
    ASSERT_EQ(tenants.status, 200);
    ASSERT_EQ(tenants.json()["data"].size(), 1u);
    EXPECT_EQ(tenants.json()["data"][0]["id"], 1);

    auto b = signedIn("b@two.local", "secret-b2");
    const auto theirs = b.get("/requests/20");
    ASSERT_EQ(theirs.status, 200);
    EXPECT_EQ(theirs.json()["data"]["title"], "theirs");
    EXPECT_EQ(b.get("/client_systems/2").json()["data"]["name"], "Two");
    EXPECT_EQ(b.get("/users?skip_pagination=true").header("total-count"), "1");
}

TEST_F(StandinTenants, WritesNeedTheRoleRight)
{
    auto clerk = signedIn("clerk@one.local", "secret-c1");
    const std::string body = R"({"x": {"title": "t"}})";
    // Data access to "requests" (the right's key in any case): the clerk's own request is created,
    // changed and deleted, so the seeded ones stay for the other tests.
    const auto created = clerk.send("POST", "/requests", body, "application/json");
    ASSERT_EQ(created.status, 200);
    const std::string own = "/requests/" + std::to_string(created.json()["data"]["id"].get<std::int64_t>());
    struct Case {
        std::string method, path;
        int status;
    } cases[] = {
        {"PUT", own, 200},
        {"POST", "/projects", 403},        // viewing only
        {"POST", "/roles", 403},           // no such right
        {"PUT", "/users/1", 403},
        {"DELETE", own, 200},
    };
    for (const auto& c : cases) {
        const auto answer = clerk.send(c.method, c.path, body, "application/json");
        EXPECT_EQ(answer.status, c.status) << c.method << " " << c.path;
    }
    EXPECT_EQ(clerk.get("/projects?page=1&count=5").status, 200) << "reading needs no write right";

    // An administrator cannot grant super-administration or an administrator role by a write.
    auto a = signedIn("a@one.local", "secret-a1");
    const auto user = a.put("/users/2", {{"user", {{"super_admin", true}, {"name", "Clerk"}}}});
    ASSERT_EQ(user.status, 200);
    EXPECT_FALSE(user.json()["data"].contains("super_admin"));
    const auto role = a.post("/roles", {{"role", {{"name", "sneaky"}, {"is_admin", true}}}});
    ASSERT_EQ(role.status, 200);
    EXPECT_FALSE(role.json()["data"].contains("is_admin"));
}

TEST_F(StandinTenants, NewUsersSignInWithHashedPasswordsNeverEchoed)
{
    auto a = signedIn("a@one.local", "secret-a1");
    const auto created = a.post("/users", {{"user", {{"email", "new@one.local"}, {"password", "brand-new-1"},
                                                     {"role_id", 2}, {"surname", "New"}}}});
    ASSERT_EQ(created.status, 200);
    EXPECT_FALSE(created.json()["data"].contains("password"));
    EXPECT_EQ(created.body.find("brand-new-1"), std::string::npos);
    ApiSession fresh(*server);
    EXPECT_EQ(fresh.signIn("new@one.local", "brand-new-1").status, 200);
    const std::int64_t id = created.json()["data"]["id"];
    // Another tenant's administrator cannot set this person's password.
    auto b = signedIn("b@two.local", "secret-b2");
    EXPECT_EQ(b.put("/users/" + std::to_string(id), {{"user", {{"password", "taken-over-1"}}}}).status, 404);
    ApiSession thief(*server);
    EXPECT_EQ(thief.signIn("new@one.local", "taken-over-1").status, 401);
}

}  // namespace
