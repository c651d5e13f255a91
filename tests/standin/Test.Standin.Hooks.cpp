// Test hooks of erp-standin: scripted faults, the masked request log, and data across a restart.
#include <gtest/gtest.h>

#include <chrono>

#include "Test.Standin.Server.h"

using namespace standintest;

namespace {

class StandinHooks : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new Standin(); }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    void SetUp() override
    {
        httpRequest("DELETE", server->url("/__standin/faults"));
        httpRequest("DELETE", server->url("/__standin/log"));
    }
    static HttpAnswer script(const nlohmann::json& fault)
    {
        return httpRequest("POST", server->url("/__standin/faults"), fault.dump(), {{"Content-Type", "application/json"}});
    }
    static Standin* server;
};

Standin* StandinHooks::server = nullptr;

TEST_F(StandinHooks, EveryScriptedFaultThenNormalService)
{
    ApiSession s(*server);
    ASSERT_EQ(s.signIn("admin@demo.local", "demo-admin-1").status, 200);
    struct Case {
        nlohmann::json fault;
        long status;          // 0: the connection drops
        bool jsonBody;
    } cases[] = {
        {{{"kind", "html"}, {"status", 502}}, 502, false},
        {{{"kind", "html"}}, 500, false},
        {{{"kind", "malformed"}}, 200, false},
        {{{"kind", "malformed"}, {"status", 422}}, 422, false},
        {{{"kind", "drop"}}, 0, false},
        {{{"kind", "delay"}, {"delay_ms", 300}}, 200, true},
        {{{"kind", "empty"}}, 200, false},
        {{{"kind", "empty"}, {"status", 202}}, 202, false},
    };
    for (auto c : cases) {
        c.fault["path"] = "/roles";
        c.fault["times"] = 2;
        ASSERT_EQ(script(c.fault).status, 200) << c.fault;
        for (int i = 0; i < 2; ++i) {
            ApiSession keep = s;
            const auto started = std::chrono::steady_clock::now();
            const auto answer = s.get("/roles?page=1&count=5");
            EXPECT_EQ(answer.status, c.status) << c.fault;
            EXPECT_EQ(!answer.json().is_discarded(), c.jsonBody) << c.fault << answer.body;
            if (c.fault["kind"] == "html") {
                EXPECT_NE(answer.body.find("<html>"), std::string::npos);
            }
            if (c.fault["kind"] == "empty") {
                EXPECT_TRUE(answer.body.empty()) << answer.body;
                EXPECT_EQ(answer.header("content-length"), "0");
            }
            if (c.fault["kind"] == "delay") {
                EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
            }
            if (!c.jsonBody) s = keep;  // a fault page carries no triple; the sent one is still the newest
        }
        const auto normal = s.get("/roles?page=1&count=5");
        EXPECT_EQ(normal.status, 200) << "after " << c.fault;
        EXPECT_EQ(normal.json()["success"], true);
    }
    // Faults match their path and method only.
    ASSERT_EQ(script({{"path", "/things*"}, {"method", "POST"}, {"kind", "html"}, {"status", 503}}).status, 200);
    EXPECT_EQ(s.get("/things?page=1&count=1").status, 200);
    ApiSession keep = s;
    EXPECT_EQ(s.post("/things/sub", {{"t", {{"a", 1}}}}).status, 503);
    s = keep;
    EXPECT_EQ(s.post("/things/sub", {{"t", {{"a", 1}}}}).status, 200);
}

TEST_F(StandinHooks, BadFaultScriptsAreRefused)
{
    for (const nlohmann::json& bad : {nlohmann::json{{"path", "/x"}, {"kind", "explode"}},
                                      nlohmann::json{{"path", "x"}, {"kind", "html"}},
                                      nlohmann::json{{"path", "/x"}, {"kind", "html"}, {"status", 42}},
                                      nlohmann::json{{"path", "/x"}, {"kind", "delay"}, {"delay_ms", -1}},
                                      nlohmann::json{{"path", "/x"}, {"kind", "html"}, {"times", 0}},
                                      nlohmann::json{{"path", "/x"}, {"kind", "empty"}, {"status", 500}}})
        EXPECT_EQ(script(bad).status, 400) << bad;
    EXPECT_EQ(httpRequest("GET", server->url("/__standin/faults")).json()["data"].size(), 0u);
}

TEST_F(StandinHooks, RequestLogMasksSecrets)
{
    ApiSession s(*server);
    ASSERT_EQ(s.signIn("user@demo.local", "demo-user-1").status, 200);
    const std::string token = s.token;
    s.put("/things/1?locale=ru&password=qwerty-42", {{"thing", {{"name", "n"}, {"password", "body-pass-9"}}}});
    const auto log = httpRequest("GET", server->url("/__standin/log"));
    ASSERT_EQ(log.status, 200);
    const auto entries = log.json()["data"];
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]["method"], "POST");
    EXPECT_EQ(entries[0]["path"], "/login/sign_in");
    EXPECT_EQ(entries[0]["body"], "email=user@demo.local&password=***");
    EXPECT_EQ(entries[1]["method"], "PUT");
    EXPECT_EQ(entries[1]["path"], "/things/1");
    EXPECT_EQ(entries[1]["query"], "locale=ru&password=***");
    EXPECT_EQ(entries[1]["headers"]["access-token"], "***");
    EXPECT_EQ(entries[1]["headers"]["uid"], "user@demo.local");
    EXPECT_EQ(nlohmann::json::parse(entries[1]["body"].get<std::string>())["thing"]["password"], "***");
    for (const char* secret : {"demo-user-1", "qwerty-42", "body-pass-9"})
        EXPECT_EQ(log.body.find(secret), std::string::npos) << secret;
    EXPECT_EQ(log.body.find(token), std::string::npos);

    EXPECT_EQ(httpRequest("DELETE", server->url("/__standin/log")).status, 200);
    EXPECT_EQ(httpRequest("GET", server->url("/__standin/log")).json()["data"].size(), 0u);
}

TEST(StandinRestart, DataAndSessionsSurviveARestart)
{
    Standin server;
    ApiSession s(server);
    ASSERT_EQ(s.signIn("admin@demo.local", "demo-admin-1").status, 200);
    const auto created = s.post("/notes", {{"note", {{"text", "kept"}}}});
    ASSERT_EQ(created.status, 200);
    const std::int64_t id = created.json()["data"]["id"];

    server.stop();
    server.start();  // the same data folder; the seed is not loaded over existing data

    const auto again = s.get("/notes/" + std::to_string(id));
    ASSERT_EQ(again.status, 200) << "the stored triple still works";
    EXPECT_EQ(again.json()["data"]["text"], "kept");
    EXPECT_EQ(s.get("/users?skip_pagination=true").header("total-count"), "34");  // the seed's users of the tenant, once
    const auto next = s.post("/notes", {{"note", {{"text", "second"}}}});
    EXPECT_GT(next.json()["data"]["id"].get<std::int64_t>(), id) << "ids are never reused";
    ApiSession other(server);
    EXPECT_EQ(other.signIn("user@demo.local", "demo-user-1").status, 200);
}

}  // namespace
