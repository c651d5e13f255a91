// Sign-in, session triple rotation, account choice and password restore of erp-standin.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <thread>

#include "Test.Standin.Server.h"

using namespace standintest;

namespace {

class StandinAuth : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new Standin(); }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    static Standin* server;
};

Standin* StandinAuth::server = nullptr;

TEST_F(StandinAuth, EmailSignInAnswersSelectedUserAccountsAndTriple)
{
    ApiSession s(*server);
    const auto answer = s.signIn("admin@demo.local", "demo-admin-1");
    ASSERT_EQ(answer.status, 200);
    const auto body = answer.json();
    EXPECT_EQ(body["success"], true);
    EXPECT_EQ(body["data"]["selected_user"]["id"], 1);
    EXPECT_EQ(body["data"]["selected_user"]["role_id"], 1);
    EXPECT_EQ(body["data"]["selected_user"]["role"]["name"], "Администратор");
    ASSERT_TRUE(body["data"]["users"].is_array());
    EXPECT_EQ(body["data"]["users"].size(), 1u);
    EXPECT_FALSE(body["data"]["selected_user"].contains("password"));
    EXPECT_FALSE(s.token.empty());
    EXPECT_FALSE(s.client.empty());
    EXPECT_EQ(s.uid, "admin@demo.local");
}

TEST_F(StandinAuth, PhoneSignInAnswersTheUserItself)
{
    ApiSession s(*server);
    const auto answer = s.signInByPhone("70000000002", "demo-user-1");
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(answer.json()["data"]["id"], 2);
    EXPECT_EQ(s.uid, "70000000002");
    EXPECT_EQ(s.get("/current_user").status, 200);
}

TEST_F(StandinAuth, RefusedSignInsAnswer401AndNoSession)
{
    struct Case {
        const char* path;
        std::string body;
    } cases[] = {
        {"/login/sign_in", "email=admin%40demo.local&password=demo-user-1"},
        {"/login/sign_in", "email=nobody%40demo.local&password=demo-admin-1"},
        {"/login/sign_in", "email=&password="},
        {"/login/sign_in", "password=demo-admin-1"},
        {"/auth/sign_in", "phone=70000000001&password=wrong"},
        {"/auth/sign_in", "phone=admin%40demo.local&password=demo-admin-1"},
    };
    for (const auto& c : cases) {
        ApiSession s(*server);
        const auto answer = s.send("POST", c.path, c.body, "application/x-www-form-urlencoded");
        EXPECT_EQ(answer.status, 401) << c.path << " " << c.body;
        EXPECT_EQ(answer.json(), nlohmann::json({{"success", false}})) << c.body;
        EXPECT_TRUE(s.token.empty()) << c.body;
    }
}

TEST_F(StandinAuth, CallsWithoutValidTripleAnswer401)
{
    ApiSession good(*server);
    ASSERT_EQ(good.signIn("user@demo.local", "demo-user-1").status, 200);
    struct Case {
        const char* name;
        Headers headers;
    } cases[] = {
        {"none", {}},
        {"wrong token", {{"access-token", "x" + good.token}, {"client", good.client}, {"uid", good.uid}}},
        {"wrong uid", {{"access-token", good.token}, {"client", good.client}, {"uid", "admin@demo.local"}}},
        {"wrong client", {{"access-token", good.token}, {"client", good.client + "x"}, {"uid", good.uid}}},
        {"no client", {{"access-token", good.token}, {"uid", good.uid}}},
    };
    for (const auto& c : cases) {
        for (const char* path : {"/current_user", "/roles", "/things/1"}) {
            const auto answer = httpRequest("GET", server->url(path), {}, c.headers);
            EXPECT_EQ(answer.status, 401) << c.name << " " << path;
            EXPECT_EQ(answer.json(), nlohmann::json({{"success", false}})) << c.name;
            EXPECT_TRUE(answer.header("access-token").empty()) << c.name;
        }
    }
    // The good triple was never used above, so it still works.
    EXPECT_EQ(good.get("/current_user").status, 200);
}

TEST_F(StandinAuth, TokenChangesWithEveryAnswerAndOldOneDiesAfterTheWindow)
{
    ApiSession s(*server);
    ASSERT_EQ(s.signIn("user@demo.local", "demo-user-1").status, 200);
    const std::string first = s.token;
    const std::string client = s.client;
    const auto rotated = std::chrono::steady_clock::now();
    ASSERT_EQ(s.get("/current_user").status, 200);
    const std::string second = s.token;
    EXPECT_NE(first, second);
    EXPECT_EQ(s.client, client);

    // Inside the batch window (200 ms here) the previous token is still accepted.
    ApiSession old = s;
    old.token = first;
    const long status = old.get("/current_user").status;
    if (std::chrono::steady_clock::now() - rotated < std::chrono::milliseconds(150)) {
        EXPECT_EQ(status, 200);
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(350));
    ApiSession stale = s;
    stale.token = first;
    EXPECT_EQ(stale.get("/current_user").status, 401);
    // The client that kept the newest triple goes on.
    EXPECT_EQ(s.get("/current_user").status, 200);
    EXPECT_EQ(s.get("/current_user").status, 200);
}

TEST_F(StandinAuth, CurrentUserCarriesTheTenantWithCountryAndTimePlan)
{
    ApiSession s(*server);
    ASSERT_EQ(s.signIn("admin@demo.local", "demo-admin-1").status, 200);
    const auto data = s.get("/current_user").json()["data"];
    EXPECT_EQ(data["id"], 1);
    EXPECT_EQ(data["client_system"]["id"], 1);
    EXPECT_EQ(data["client_system"]["time_plan_id"], 1);
    EXPECT_EQ(data["client_system"]["country"]["code"], "RU");
    EXPECT_EQ(data["client_system"]["country"]["name_ru"], "Россия");
}

TEST_F(StandinAuth, SelectUserAccountOnlyAmongOwnAccounts)
{
    ApiSession s(*server);
    ASSERT_EQ(s.signIn("user@demo.local", "demo-user-1").status, 200);
    EXPECT_EQ(s.get("/login/select_user_account?locale=ru&selected_user_id=2").status, 200);
    const auto foreign = s.get("/login/select_user_account?locale=ru&selected_user_id=1");
    EXPECT_EQ(foreign.status, 403);
    EXPECT_EQ(foreign.json()["success"], false);
    EXPECT_EQ(s.get("/current_user").json()["data"]["id"], 2);
}

TEST_F(StandinAuth, PasswordRestoreByMailedCode)
{
    Standin own;  // changes a password: keeps the shared server's demo accounts intact
    httpRequest("DELETE", own.url("/__standin/mails"));
    const auto post = [&](const std::string& pathAndQuery) { return httpRequest("POST", own.url(pathAndQuery)); };

    EXPECT_EQ(post("/passwords/forgot?locale=ru&email=" + encode("user@demo.local")).status, 200);
    // Unknown addresses get the same answer and no mail.
    EXPECT_EQ(post("/passwords/forgot?locale=ru&email=" + encode("ghost@demo.local")).status, 200);
    const auto mails = httpRequest("GET", own.url("/__standin/mails")).json()["data"];
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]["to"], "user@demo.local");
    const std::string code = mails[0]["code"];
    const std::string email = encode("user@demo.local");

    EXPECT_EQ(post("/passwords/check?locale=ru&email=" + email + "&token=000000x").status, 422);
    const auto checked = post("/passwords/check?locale=ru&email=" + email + "&token=" + code);
    EXPECT_EQ(checked.status, 200);
    EXPECT_EQ(checked.json()["success"], true);
    EXPECT_EQ(post("/passwords/reset?locale=ru&email=" + email + "&token=" + code + "&password=abc").status, 422)
        << "too short";
    const std::string fresh = "n3w&p#ss=+word";
    EXPECT_EQ(post("/passwords/reset?locale=ru&email=" + email + "&token=" + code + "&password=" + encode(fresh))
                  .status,
              200);
    // The code is used up.
    EXPECT_EQ(post("/passwords/check?locale=ru&email=" + email + "&token=" + code).status, 422);

    ApiSession s(own);
    EXPECT_EQ(s.signIn("user@demo.local", "demo-user-1").status, 401);
    EXPECT_EQ(s.signIn("user@demo.local", fresh).status, 200);

    // Neither the log nor the database holds the password or the code in the clear.
    const auto log = httpRequest("GET", own.url("/__standin/log")).body;
    EXPECT_EQ(log.find(encode(fresh)), std::string::npos);
    EXPECT_EQ(log.find("demo-user-1"), std::string::npos);
    EXPECT_EQ(log.find("token=" + code), std::string::npos);
    own.stop();
    for (const char* name : {"standin.sqlite3", "standin.sqlite3-wal"}) {
        std::ifstream in(own.dataDir() / name, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find(fresh), std::string::npos) << name;
        EXPECT_EQ(bytes.find("demo-admin-1"), std::string::npos) << name;
    }
}

TEST_F(StandinAuth, RestoreCodeGuessingIsCutOff)
{
    Standin own;
    const std::string email = encode("admin@demo.local");
    ASSERT_EQ(httpRequest("POST", own.url("/passwords/forgot?email=" + email)).status, 200);
    const std::string code = httpRequest("GET", own.url("/__standin/mails")).json()["data"][0]["code"];
    const std::string wrong = code == "000000" ? "000001" : "000000";
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(httpRequest("POST", own.url("/passwords/check?email=" + email + "&token=" + wrong)).status, 422);
    // After five wrong tries even the right code is refused until a new one is asked for.
    EXPECT_EQ(httpRequest("POST", own.url("/passwords/check?email=" + email + "&token=" + code)).status, 422);
}

}  // namespace
