// What the project type, bet and product screens read from erp-standin: questionnaire templates
// as their tasks send and read them, a project type showing its template, bets found and sorted
// by their town's name, products "in use", the demo rows, and the tenant selector of a service
// administrator (every tenant) next to everyone else's own tenant.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Test.Standin.Server.h"

using namespace standintest;

namespace {

// Only what the seed holds: entries other tests add carry a time stamp of today.
const std::string kSeeded = "&filter_created_at=2026-01-15";

std::vector<std::int64_t> idsOf(const HttpAnswer& answer)
{
    std::vector<std::int64_t> ids;
    const auto body = answer.json();
    if (!body.is_object() || !body["data"].is_array()) return ids;
    for (const auto& item : body["data"]) ids.push_back(item.value("id", std::int64_t{-1}));
    return ids;
}

std::vector<std::int64_t> range(std::int64_t first, std::int64_t last)
{
    std::vector<std::int64_t> ids;
    for (std::int64_t id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

// A template as the client's add and update tasks write it.
nlohmann::json questionnaire(const nlohmann::json& typeProjectId, const std::string& firstTitle)
{
    return {{"questionnaire",
             {{"template", true},
              {"created_at", nullptr},
              {"updated_at", nullptr},
              {"type_project_id", typeProjectId},
              {"body",
               {{"questions",
                 {{{"title", firstTitle}, {"type", "single"}, {"values", {{{"value", "Да"}}, {{"value", "Нет"}}}}},
                  {{"title", "Файлы"}, {"type", "files"}}}}}}}}};
}

class StandinTypeScreens : public StandinThreeSessions<StandinTypeScreens> {
protected:
    // A project type of the first tenant that no other test touches.
    static std::int64_t newType(const std::string& name)
    {
        const auto added = admin->post("/type_projects?locale=ru", {{"type_project", {{"name", name}, {"visible", true}}}});
        EXPECT_EQ(added.status, 200) << added.body;
        return added.json()["data"].value("id", std::int64_t{-1});
    }
};

}  // namespace

TEST_F(StandinTypeScreens, QuestionnaireTemplateIsAddedReadAndReplacedAndShownByItsType)
{
    const std::int64_t type = newType("Анкетируемый");
    ASSERT_GE(type, 0);
    const auto added = admin->post("/questionnaire_templates?locale=ru", questionnaire(type, "Нужен выезд?"));
    ASSERT_EQ(added.status, 200) << added.body;
    const auto stored = added.json()["data"];
    const auto id = stored["id"].get<std::int64_t>();
    EXPECT_EQ(stored["type_project_id"], type);
    EXPECT_EQ(stored["body"]["questions"][0]["values"][1]["value"], "Нет");
    EXPECT_EQ(stored["body"]["questions"][1], (nlohmann::json{{"title", "Файлы"}, {"type", "files"}}));
    EXPECT_FALSE(stored.contains("template")) << "a flag of the request, not of the template";
    EXPECT_TRUE(stored["created_at"].is_string()) << "the service stamps a new template, whatever the client sent";
    EXPECT_TRUE(stored["updated_at"].is_string());

    const std::string one = "/questionnaire_templates/" + std::to_string(id) + "?locale=ru";
    EXPECT_EQ(admin->get(one).json()["data"]["body"], stored["body"]);
    EXPECT_EQ(admin->get("/type_projects/" + std::to_string(type) + "?locale=ru").json()["data"]["questionnaire_template"],
              (nlohmann::json{{"id", id}}));

    auto change = questionnaire(type, "Нужен второй выезд?");
    change["questionnaire"]["id"] = id;
    change["questionnaire"]["body"]["questions"].erase(1);
    const auto updated = admin->put(one, change);
    ASSERT_EQ(updated.status, 200) << updated.body;
    const auto read = admin->get(one).json()["data"];
    EXPECT_EQ(read["id"], id);
    EXPECT_EQ(read["body"]["questions"].size(), 1u) << "the questions are replaced, not merged";
    EXPECT_EQ(read["body"]["questions"][0]["title"], "Нужен второй выезд?");
    EXPECT_EQ(read["created_at"], stored["created_at"]);
}

TEST_F(StandinTypeScreens, QuestionnaireTemplateWritesAreRefusedByTypeRightAndShape)
{
    const std::int64_t type = newType("Проверяемый");
    const std::int64_t taken = newType("Занятый");
    ASSERT_EQ(admin->post("/questionnaire_templates?locale=ru", questionnaire(taken, "Первый")).status, 200);
    auto badBody = questionnaire(type, "X");
    badBody["questionnaire"]["body"] = "questions";
    auto badQuestions = questionnaire(type, "X");
    badQuestions["questionnaire"]["body"]["questions"] = nlohmann::json::object();
    auto noType = questionnaire(type, "X");
    noType["questionnaire"].erase("type_project_id");
    struct Case {
        const char* what;
        ApiSession* session;
        nlohmann::json body;
        int status;
    } cases[] = {
        {"a type that has one already", admin, questionnaire(taken, "Второй"), 422},
        {"the second tenant's type", admin, questionnaire(101, "X"), 403},
        {"a type of no tenant", admin, questionnaire(999999, "X"), 422},
        {"no type", admin, noType, 422},
        {"a body that is no object", admin, badBody, 422},
        {"questions that are no array", admin, badQuestions, 422},
        {"without the right of project types", clerk, questionnaire(type, "X"), 403},
        {"another tenant's session", north, questionnaire(type, "X"), 403},
    };
    for (const auto& c : cases) {
        const auto answer = c.session->post("/questionnaire_templates?locale=ru", c.body);
        EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.body;
        EXPECT_EQ(answer.json()["success"], false) << c.what;
    }
    EXPECT_TRUE(admin->get("/type_projects/" + std::to_string(type) + "?locale=ru").json()["data"]["questionnaire_template"].is_null());
    EXPECT_EQ(clerk->get("/questionnaire_templates/2?locale=ru").status, 200) << "reading needs no right";
    EXPECT_EQ(north->get("/questionnaire_templates/2?locale=ru").status, 404) << "the first tenant's";
}

TEST_F(StandinTypeScreens, DemoRowsFeedTheScreens)
{
    // 30 bets over several towns in both tenants, 60 products; the service administrator reads both.
    struct Case {
        std::string path;
        std::string tenant;
        std::vector<std::int64_t> ids;
    } cases[] = {
        {"/bets", "1", range(1, 24)},
        {"/bets", "2", range(101, 106)},
        {"/products", "1", range(1, 54)},
        {"/products", "2", range(101, 106)},
        {"/questionnaire_templates", "1", {1, 2}},
        {"/time_plan_templates", "2", {101, 102}},
        {"/estimate_templates", "2", {101, 102}},
    };
    for (const auto& c : cases) {
        const auto answer =
            admin->get(c.path + "?filter_client_system=" + c.tenant + "&page=1&count=100&order_by=id" + kSeeded);
        ASSERT_EQ(answer.status, 200) << c.path << c.tenant << ": " << answer.body;
        EXPECT_EQ(idsOf(answer), c.ids) << c.path << c.tenant;
    }
    const auto bets = admin->get("/bets?page=1&count=100" + kSeeded).json()["data"];
    std::vector<std::string> towns;
    for (const auto& bet : bets)
        if (bet["town"].is_object()) towns.push_back(bet["town"]["name_ru"]);
    std::sort(towns.begin(), towns.end());
    EXPECT_EQ(std::unique(towns.begin(), towns.end()) - towns.begin(), 3) << "the first tenant's bets lie in three towns";

    const auto audit = admin->get("/type_projects/2?locale=ru").json()["data"];
    EXPECT_EQ(audit["questionnaire_template"], (nlohmann::json{{"id", 2}}));
    const auto questions = admin->get("/questionnaire_templates/2").json()["data"]["body"]["questions"];
    std::vector<std::string> kinds;
    for (const auto& q : questions) kinds.push_back(q["type"]);
    EXPECT_EQ(kinds, (std::vector<std::string>{"integer", "double", "single", "multi", "text", "files"}));
    const auto supply = north->get("/type_projects/102?locale=ru").json()["data"];
    EXPECT_EQ(supply["time_plan_templates"], (nlohmann::json{{{"id", 102}}}));
    EXPECT_EQ(supply["estimate_templates"], (nlohmann::json{{{"id", 102}}}));
    EXPECT_EQ(admin->get("/type_projects/3?locale=ru").json()["data"]["time_plan_templates"], nlohmann::json::array())
        << "a type with nothing linked stays";
}

TEST_F(StandinTypeScreens, BetsAreFoundAndSortedByTheirTownsName)
{
    struct Case {
        std::string query;
        std::vector<std::int64_t> ids;
    } cases[] = {
        // Москва (1), Санкт-Петербург (2), Новосибирск (3); bets without a town have no name to match.
        {"filter_town=" + encode("МОСК"), {1, 5, 9, 13, 17, 21}},
        {"filter_town=" + encode("сиб"), {3, 7, 11, 15, 19, 23}},
        {"filter_town=" + encode("петербург") + "&filter_name=" + encode("Дизайнер"), {6}},
        {"filter_town=" + encode("Астана"), {}},
        {"order_by=town&sort_direction=ASC&filter_town=" + encode("о"), {1, 5, 9, 13, 17, 21, 3, 7, 11, 15, 19, 23}},
        {"order_by=town&sort_direction=DESC&filter_town=" + encode("о"), {3, 7, 11, 15, 19, 23, 1, 5, 9, 13, 17, 21}},
    };
    for (const auto& c : cases) {
        const auto answer = admin->get("/bets?filter_client_system=1&page=1&count=100&" + c.query + kSeeded);
        ASSERT_EQ(answer.status, 200) << c.query << ": " << answer.body;
        EXPECT_EQ(idsOf(answer), c.ids) << c.query;
    }
    // The second tenant's towns, through its own session and through the service administrator's selector.
    EXPECT_EQ(idsOf(north->get("/bets?page=1&count=100&filter_town=" + encode("алматы") + kSeeded)),
              (std::vector<std::int64_t>{102}));
    EXPECT_EQ(idsOf(admin->get("/bets?filter_client_system=2&page=1&count=100&order_by=town&sort_direction=ASC"
                               "&filter_town=" + encode("а") + kSeeded)),
              (std::vector<std::int64_t>{102, 101, 106, 104, 105}));
}

TEST_F(StandinTypeScreens, ProductLinkCheckTellsAReferencedProductFromAFreeOne)
{
    struct Case {
        ApiSession* session;
        std::string query;
        int status;
        bool success;
    } cases[] = {
        {admin, "/products/entity_link_check?id=1", 200, false},  // a row of estimate template 1
        {admin, "/products/entity_link_check?id=2", 200, true},
        {admin, "/products/entity_link_check?id=54", 200, true},
        {north, "/products/entity_link_check?id=101", 200, false},
        {north, "/products/entity_link_check?id=1", 404, false},  // the first tenant's
        {admin, "/products/entity_link_check?id=101&client_system_id=2", 200, false},
        {clerk, "/products/entity_link_check?id=101&client_system_id=2", 403, false},
    };
    for (const auto& c : cases) {
        const auto answer = c.session->get(c.query);
        EXPECT_EQ(answer.status, c.status) << c.query << ": " << answer.body;
        EXPECT_EQ(answer.json()["success"], c.success) << c.query;
    }
}

TEST_F(StandinTypeScreens, OnlyAServiceAdministratorSelectsAnotherTenant)
{
    struct Case {
        const char* who;
        ApiSession* session;
        std::string path;
        int status;
        std::vector<std::int64_t> ids;
    } cases[] = {
        {"admin", admin, "/client_systems?page=1&count=50", 200, {1, 2}},
        {"admin", admin, "/client_systems?id=2", 200, {}},
        {"clerk", clerk, "/client_systems?page=1&count=50", 200, {1, 2}},  // an account in each tenant
        {"north", north, "/client_systems?id=1", 403, {}},
        {"north", north, "/client_systems?page=1&count=50", 200, {2}},
        {"admin", admin, "/bets?filter_client_system=2&page=1&count=3&order_by=id" + kSeeded, 200, {101, 102, 103}},
        {"admin", admin, "/bets?client_system_id=2&filter_client_system=2&page=1&count=1&order_by=id", 200, {101}},
        {"admin", admin, "/bets?filter_client_system=1&page=1&count=1&order_by=id", 200, {1}},
        {"admin", admin, "/bets?filter_client_system=&page=1&count=1&order_by=id", 200, {1}},
        {"admin", admin, "/bets?filter_client_system=3&page=1&count=1", 403, {}},
        {"admin", admin, "/bets?filter_client_system=1&client_system_id=2&page=1&count=1", 403, {}},
        {"admin", admin, "/bets?filter_client_system=x&page=1&count=1", 403, {}},
        {"clerk", clerk, "/bets?filter_client_system=2&page=1&count=1", 403, {}},
        {"north", north, "/bets?filter_client_system=1&page=1&count=1", 403, {}},
        {"north", north, "/products?filter_client_system=2&page=1&count=1&order_by=id", 200, {101}},
    };
    for (const auto& c : cases) {
        const auto answer = c.session->get(c.path);
        EXPECT_EQ(answer.status, c.status) << c.who << " " << c.path << ": " << answer.body;
        if (c.status != 200) continue;
        if (c.path.find("page=") == std::string::npos) {
            EXPECT_EQ(answer.json()["data"]["id"], 2) << c.path;  // "?id=2"
        } else {
            EXPECT_EQ(idsOf(answer), c.ids) << c.who << " " << c.path;
        }
    }
}

TEST_F(StandinTypeScreens, AServiceAdministratorWritesInTheTenantItNames)
{
    const auto added = admin->post("/bets?locale=ru&client_system_id=2",
                                   {{"bet", {{"name", "Вахтовик"}, {"town_id", 103}, {"visible", true}}}});
    ASSERT_EQ(added.status, 200) << added.body;
    const auto bet = added.json()["data"];
    EXPECT_EQ(bet["client_system_id"], 2);
    EXPECT_EQ(bet["town"]["name_ru"], "Караганда") << "the named tenant's city";
    const std::string id = std::to_string(bet["id"].get<std::int64_t>());
    EXPECT_EQ(north->get("/bets/" + id).status, 200) << "the second tenant's own session sees it";
    EXPECT_EQ(admin->get("/bets/" + id).status, 404) << "without the selector the session's own tenant applies";
    EXPECT_EQ(clerk->del("/bets/" + id + "?client_system_id=2").status, 403);
    EXPECT_EQ(admin->del("/bets/" + id + "?client_system_id=2").status, 200);
    EXPECT_EQ(north->get("/bets/" + id).status, 404);
}
