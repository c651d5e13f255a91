// Project types with their bonus tables, currencies, cities, departments, freelancer, invoice and
// motivation types on erp-standin: the seeded lists and single-item routes as the client's tasks
// address them, the records nested in a project type, its duplicate, the bonus table of one type,
// the public currency and city lists, and the setup nested in a motivation type.
#include <gtest/gtest.h>

#include <set>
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

std::vector<std::int64_t> nestedIds(const nlohmann::json& list)
{
    std::vector<std::int64_t> ids;
    for (const auto& item : list) ids.push_back(item.value("id", std::int64_t{-1}));
    return ids;
}

class StandinTypeDictionaries : public StandinThreeSessions<StandinTypeDictionaries> {
protected:
    static HttpAnswer publicGet(const std::string& pathAndQuery)
    {
        return httpRequest("GET", server->url(pathAndQuery));
    }
};

// One collection as the client's tasks address it: "#t#" is the tenant, "#id#" the entry.
struct Collection {
    std::string name;
    std::string root;      // root key of the JSON body
    std::string list;      // list URL up to the tenant value
    std::string update;    // PUT URL
    std::string remove;    // DELETE URL
    std::string retrieve;  // GET URL of one entry; empty where the client reads none
    std::vector<std::int64_t> seededFirst;
    std::vector<std::int64_t> seededSecond;
    nlohmann::json add;
    nlohmann::json change;
};

std::vector<Collection> collections()
{
    return {
        {"type_projects", "type_project", "/type_projects?locale=ru&filter_client_system=",
         "/type_projects/#id#?locale=ru", "/type_projects/#id#?locale=ru", "/type_projects/#id#?locale=ru",
         {1, 2, 3}, {101, 102},
         {{"client_system_id", nullptr}, {"name", "Тендер"}, {"is_default", false}, {"visible", true},
          {"default_project_bonus", 1.25}},
         {{"id", 0}, {"client_system_id", 1}, {"name", "Тендер 2"}, {"is_default", true}, {"visible", false},
          {"default_project_bonus", 0}}},
        {"departments", "department", "/departments?locale=ru&filter_client_system=",
         "/departments/#id#?locale=ru", "/departments/#id#?locale=ru&id=#id#&client_system_id=#t#", "",
         {1, 2, 3, 4}, {101, 102},
         {{"client_system_id", 1}, {"name", "Юристы"}, {"visible", true}},
         {{"visible", false}}},
        {"type_freelancers", "type_freelancer", "/type_freelancers?locale=ru&filter_client_system=",
         "/type_freelancers/#id#?filter_client_system=#t#", "/type_freelancers/#id#?client_system_id=#t#",
         "/type_freelancers/#id#?client_system_id=#t#",
         {1, 2, 3, 4}, {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112},
         {{"client_system_id", nullptr}, {"visible", true}, {"name_ru", "Монтажник"}, {"name_en", "Fitter"}},
         {{"client_system_id", 1}, {"visible", false}, {"name_ru", "Электрик"}, {"name_en", nullptr}}},
        {"type_invoices", "type_invoice", "/type_invoices?locale=ru&filter_client_system=",
         "/type_invoices/#id#?locale=ru", "/type_invoices/#id#?locale=ru&id=#id#&client_system_id=#t#", "",
         {1, 2, 3}, {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112},
         {{"name", "Счёт-оферта"}, {"visible", true}},
         {{"name", nullptr}}},
        {"type_motivations", "type_motivation", "/type_motivations?locale=ru&filter_client_system=",
         "/type_motivations/#id#?locale=ru&filter_client_system=#t#",
         "/type_motivations/#id#?locale=ru&client_system_id=#t#",
         "/type_motivations/#id#?locale=ru&client_system_id=#t#",
         {1, 2}, {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112},
         {{"client_system_id", nullptr}, {"name", "Снабженцы"}, {"visible", true}},
         {{"id", 0}, {"client_system_id", 1}, {"name", "Снабжение"}, {"visible", false}}},
    };
}

std::string fill(std::string url, std::int64_t id, const std::string& tenant)
{
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"#id#", std::to_string(id)},
                                     std::pair<std::string, std::string>{"#t#", tenant}})
        for (auto at = url.find(key); at != std::string::npos; at = url.find(key))
            url.replace(at, key.size(), value);
    return url;
}

TEST_F(StandinTypeDictionaries, SeededListsAnswerOnlyTheSessionTenantAndRefuseAForeignOne)
{
    for (const auto& c : collections()) {
        SCOPED_TRACE(c.name);
        struct Case {
            ApiSession* session;
            std::string tenant;
            std::int64_t own;
            std::vector<std::int64_t> ids;
        } cases[] = {
            {admin, "1", 1, c.seededFirst},
            {admin, "", 1, c.seededFirst},
            {north, "2", 2, c.seededSecond},
        };
        for (const auto& k : cases) {
            const auto answer = k.session->get(c.list + k.tenant + "&page=1&count=50" + kSeeded);
            ASSERT_EQ(answer.status, 200) << answer.body;
            EXPECT_EQ(answer.json()["success"], true);
            EXPECT_EQ(idsOf(answer), k.ids) << answer.body;
            EXPECT_EQ(answer.header("total-pages"), "1");
            const auto body = answer.json();
            for (const auto& item : body["data"]) {
                EXPECT_EQ(item["client_system_id"], k.own);
            }
        }
        const auto paged = admin->get(c.list + "1&page=2&count=2" + kSeeded);
        EXPECT_EQ(idsOf(paged), std::vector<std::int64_t>(c.seededFirst.begin() + 2, c.seededFirst.end()));
        EXPECT_EQ(clerk->get(c.list + "2&page=1&count=50").status, 403);
        EXPECT_EQ(north->get(c.list + "1&page=1&count=50").status, 403);
        if (!c.retrieve.empty()) {
            EXPECT_EQ(admin->get(fill(c.retrieve, c.seededFirst[0], "1")).status, 200);
            EXPECT_EQ(admin->get(fill(c.retrieve, c.seededSecond[0], "")).status, 404) << "the second tenant's";
        }
    }
}

TEST_F(StandinTypeDictionaries, AddUpdateAndDeleteAtTheAddressesTheClientUses)
{
    for (const auto& c : collections()) {
        SCOPED_TRACE(c.name);
        const auto added = admin->post("/" + c.name + "?locale=ru", {{c.root, c.add}});
        ASSERT_EQ(added.status, 200) << added.body;
        const auto data = added.json()["data"];
        const auto id = data["id"].get<std::int64_t>();
        EXPECT_EQ(data["client_system_id"], 1) << "the session's tenant stands for a null one";
        for (const auto& [key, value] : c.add.items())
            if (key != "client_system_id") {
                EXPECT_EQ(data[key], value) << key;
            }

        nlohmann::json change = c.change;
        if (change.contains("id")) change["id"] = id;
        const auto updated = admin->put(fill(c.update, id, "1"), {{c.root, change}});
        ASSERT_EQ(updated.status, 200) << updated.body;
        for (const auto& [key, value] : c.change.items())
            if (key != "id") {
                EXPECT_EQ(updated.json()["data"][key], value) << key;
            }
        if (!c.retrieve.empty()) {
            const auto read = admin->get(fill(c.retrieve, id, "1"));
            ASSERT_EQ(read.status, 200);
            EXPECT_EQ(read.json()["data"]["id"], id);
        }

        // Without the right, or for another tenant, nothing changes.
        EXPECT_EQ(clerk->post("/" + c.name + "?locale=ru", {{c.root, c.add}}).status, 403);
        EXPECT_EQ(clerk->put(fill(c.update, id, "1"), {{c.root, c.change}}).status, 403);
        EXPECT_EQ(clerk->del(fill(c.remove, id, "1")).status, 403);
        EXPECT_EQ(north->del(fill(c.remove, id, "1")).status, 403);
        EXPECT_EQ(north->del(fill(c.remove, id, "")).status, 403);

        // An entity id of -1 leaves the id segment empty: never an act on the whole collection.
        EXPECT_EQ(admin->put(fill(c.update, -1, "1").replace(c.name.size() + 2, 2, ""), {{c.root, c.change}}).status,
                  400);

        EXPECT_EQ(admin->del(fill(c.remove, id, "1")).status, 200);
        EXPECT_EQ(admin->get("/" + c.name + "/" + std::to_string(id)).status, 404);
    }
}

TEST_F(StandinTypeDictionaries, ProjectTypeNestsTheRecordsThatNameItAndItsAuthor)
{
    const auto first = admin->get("/type_projects/1?locale=ru").json()["data"];
    EXPECT_EQ(nestedIds(first["time_plan_templates"]), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(nestedIds(first["estimate_templates"]), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(nestedIds(first["type_bonus_projects"]), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(first["questionnaire_template"], (nlohmann::json{{"id", 1}}));
    EXPECT_EQ(first["author_id"], 3);
    EXPECT_EQ(first["author"], (nlohmann::json{{"surname", "Иванов"}, {"name", "Иван"}, {"patronymic", "Петрович"}}));

    const auto listed = admin->get("/type_projects?locale=ru&filter_client_system=1&page=1&count=50" + kSeeded);
    const auto second = listed.json()["data"][1];
    EXPECT_EQ(second["id"], 2);
    EXPECT_EQ(nestedIds(second["type_bonus_projects"]), (std::vector<std::int64_t>{4}));
    EXPECT_EQ(second["questionnaire_template"], (nlohmann::json{{"id", 2}}));
    EXPECT_EQ(second["author"]["surname"], "Админов");

    // A new type is its creator's whatever the body says; its lists fill as records name it.
    const auto added = admin->post("/type_projects?locale=ru",
                                   {{"type_project", {{"name", "Новый"}, {"author_id", 3}, {"visible", true}}}});
    ASSERT_EQ(added.status, 200) << added.body;
    const auto type = added.json()["data"];
    const auto id = type["id"].get<std::int64_t>();
    EXPECT_EQ(type["author_id"], 1);
    EXPECT_EQ(type["author"]["surname"], "Админов");
    EXPECT_TRUE(type["type_bonus_projects"].empty());
    EXPECT_TRUE(type["time_plan_templates"].empty());
    const auto row = admin->post("/type_bonus_projects",
                                 {{"type_bonus_project", {{"type_project_id", id}, {"begin_amount", 0},
                                                          {"end_amount", nullptr}, {"bonus_percent", 7.5}}}});
    ASSERT_EQ(row.status, 200) << row.body;
    const auto template_ = admin->post("/time_plan_templates", {{"time_plan_template", {{"type_project_id", id}}}});
    ASSERT_EQ(template_.status, 200);
    const auto read = admin->get("/type_projects/" + std::to_string(id) + "?locale=ru").json()["data"];
    EXPECT_EQ(nestedIds(read["type_bonus_projects"]), (std::vector<std::int64_t>{row.json()["data"]["id"]}));
    EXPECT_EQ(nestedIds(read["time_plan_templates"]),
              (std::vector<std::int64_t>{template_.json()["data"]["id"]}));
}

TEST_F(StandinTypeDictionaries, DuplicateStoresACopyWithItsOwnBonusRowsAndAnswersIt)
{
    const std::string count = "/type_projects?locale=ru&filter_client_system=1&page=1&count=1";
    const auto before = admin->get(count).header("total-count");
    EXPECT_EQ(clerk->get("/type_projects/2/duplicate?locale=ru").status, 403) << "a copy is a write";
    EXPECT_EQ(north->get("/type_projects/2/duplicate?locale=ru").status, 403);
    EXPECT_EQ(admin->get("/type_projects/999999/duplicate?locale=ru").status, 404);
    EXPECT_EQ(admin->get(count).header("total-count"), before);

    const auto copied = admin->get("/type_projects/2/duplicate?locale=ru");
    ASSERT_EQ(copied.status, 200) << copied.body;
    const auto copy = copied.json()["data"];
    const auto id = copy["id"].get<std::int64_t>();
    EXPECT_NE(id, 2);
    EXPECT_EQ(copy["name"], "Аудит");
    EXPECT_EQ(copy["default_project_bonus"], 2.5);
    EXPECT_EQ(copy["client_system_id"], 1);
    EXPECT_EQ(copy["author_id"], 1);
    ASSERT_EQ(copy["type_bonus_projects"].size(), 1u);
    const auto rowId = copy["type_bonus_projects"][0]["id"].get<std::int64_t>();
    EXPECT_NE(rowId, 4);
    const auto row = admin->get("/type_bonus_projects/" + std::to_string(rowId)).json()["data"];
    EXPECT_EQ(row["type_project_id"], id);
    EXPECT_EQ(row["bonus_percent"], 2);
    EXPECT_EQ(std::to_string(std::stoll(before) + 1), admin->get(count).header("total-count"));
    EXPECT_EQ(admin->get("/type_projects/" + std::to_string(id) + "?locale=ru").json()["data"]["name"], "Аудит");
    const auto original = admin->get("/type_projects/2?locale=ru").json()["data"];
    EXPECT_EQ(nestedIds(original["type_bonus_projects"]), (std::vector<std::int64_t>{4}));
}

TEST_F(StandinTypeDictionaries, BonusRowsListOneTypeOfTheSessionTenant)
{
    struct Case {
        ApiSession* session;
        std::string query;
        long status;
        std::vector<std::int64_t> ids;
        std::string pages;
    } cases[] = {
        {admin, "type_project_id=1&page=1&count=25", 200, {1, 2, 3}, "1"},
        {admin, "type_project_id=1&page=2&count=2", 200, {3}, "2"},
        {admin, "type_project_id=2&page=1&count=25", 200, {4}, "1"},
        {admin, "type_project_id=&page=1&count=25", 200, {}, "0"},      // no type: nothing, never all
        {admin, "type_project_id=999999&page=1&count=25", 200, {}, "0"},
        {admin, "type_project_id=101&page=1&count=25", 403, {}, ""},    // the second tenant's type
        {north, "type_project_id=101&page=1&count=25", 200, {101}, "1"},
        {north, "type_project_id=1&page=1&count=25", 403, {}, ""},
        {admin, "page=1&count=25", 400, {}, ""},
        {admin, "type_project_id=x&page=1&count=25", 400, {}, ""},
    };
    for (const auto& c : cases) {
        const auto answer = c.session->get("/type_bonus_projects?" + c.query + kSeeded);
        ASSERT_EQ(answer.status, c.status) << c.query << ": " << answer.body;
        if (c.status != 200) continue;
        EXPECT_EQ(idsOf(answer), c.ids) << c.query;
        EXPECT_EQ(answer.header("total-pages"), c.pages) << c.query;
    }
    const auto seeded = admin->get("/type_bonus_projects?type_project_id=1&page=1&count=25" + kSeeded).json();
    EXPECT_EQ(seeded["data"][1]["end_amount"], 500000.5);
    EXPECT_TRUE(seeded["data"][2]["end_amount"].is_null());

    const auto row = [](std::int64_t type) {
        return nlohmann::json{{"type_bonus_project",
                               {{"type_project_id", type}, {"begin_amount", nullptr}, {"end_amount", nullptr},
                                {"bonus_percent", nullptr}}}};
    };
    EXPECT_EQ(admin->post("/type_bonus_projects", row(101)).status, 403);
    EXPECT_EQ(admin->post("/type_bonus_projects", row(999999)).status, 422);
    EXPECT_EQ(clerk->post("/type_bonus_projects", row(1)).status, 403) << "the right of project types";
    EXPECT_EQ(admin->put("/type_bonus_projects/", row(1)).status, 400);
    EXPECT_EQ(admin->put("/type_bonus_projects/1", row(101)).status, 403);
    const auto added = admin->post("/type_bonus_projects", row(3));
    ASSERT_EQ(added.status, 200) << added.body;
    EXPECT_TRUE(added.json()["data"]["begin_amount"].is_null());
    EXPECT_EQ(added.json()["data"]["client_system_id"], 1);
}

TEST_F(StandinTypeDictionaries, CurrenciesAreOnePublicListFilteredByIdsAndCodes)
{
    const std::string base = "/sign_up/currencies?page=1&count=50";
    const std::string sorted = "&order_by=code&sort_direction=ASC";
    struct Case {
        std::string items;
        std::vector<std::string> codes;
    } cases[] = {
        {"", {"eur", "gbp", "rub", "usd"}},
        {"&filter_id=3", {"eur"}},
        {"&filter_ids%5b%5d=3&filter_ids%5b%5d=4", {"eur", "gbp"}},
        {"&filter_code=rub", {"rub"}},
        {"&filter_code=RUB", {"rub"}},
        {"&filter_code=eu", {}},
        {"&filter_code=-1", {}},
        {"&filter_codes%5b%5d=usd&filter_codes%5b%5d=eur", {"eur", "usd"}},
        {"&filter_id=3&filter_code=usd", {}},
    };
    for (const auto& c : cases) {
        const auto answer = publicGet(base + c.items + sorted);
        ASSERT_EQ(answer.status, 200) << c.items << ": " << answer.body;
        EXPECT_EQ(answer.json()["success"], true);
        std::vector<std::string> codes;
        const auto body = answer.json();
        for (const auto& item : body["data"]) {
            codes.push_back(item["code"]);
            EXPECT_TRUE(item["id"].is_number_integer());
        }
        EXPECT_EQ(codes, c.codes) << c.items;
    }
    // The same list for every tenant, signed in or not; no tenant item narrows or widens it.
    EXPECT_EQ(idsOf(admin->get(base + sorted)), idsOf(north->get(base + sorted)));
    EXPECT_EQ(publicGet(base + "&client_system_id=1").status, 403);
    EXPECT_EQ(httpRequest("POST", server->url("/sign_up/currencies"), R"({"currency":{"code":"xxx"}})",
                          {{"Content-Type", "application/json"}})
                  .status,
              401);
}

TEST_F(StandinTypeDictionaries, CitiesNestTheirStateAndCountry)
{
    // The public list of the sign-up wizard.
    struct Case {
        std::string items;
        std::vector<std::int64_t> ids;
    } cases[] = {
        {"", {901, 902, 903, 904, 905}},
        {"&filter_country_id=2", {904, 905}},
        {"&filter_country_id=1&filter_name=" + encode("каз"), {903}},
        {"&filter_country_id=0", {}},
    };
    for (const auto& c : cases) {
        const auto answer = publicGet("/sign_up/cities?locale=ru&page=1&count=25" + c.items);
        ASSERT_EQ(answer.status, 200) << answer.body;
        EXPECT_EQ(idsOf(answer), c.ids) << c.items;
    }
    const auto kz = publicGet("/sign_up/cities?locale=ru&skip_pagination=true&filter_country_id=2").json()["data"];
    ASSERT_FALSE(kz.empty());
    for (const auto& city : kz) {
        EXPECT_EQ(city["state"]["country"]["id"], 2);
        EXPECT_EQ(city["state"]["country"]["name_en"], "Kazakhstan");
    }
    EXPECT_EQ(kz[0]["state"]["name_ru"], "Алматы");
    EXPECT_EQ(publicGet("/sign_up/cities?locale=ru&client_system_id=1").status, 403);

    // A tenant's city: its region as the state, the tenant's country by its id.
    const auto moscow = admin->get("/cities/1?locale=ru").json()["data"];
    EXPECT_EQ(moscow["state"]["name_ru"], "Москва");
    EXPECT_EQ(moscow["state"]["country"]["id"], 1);
    EXPECT_EQ(moscow["state"]["country"]["name_ru"], "Россия");
    const auto list = admin->get("/cities?locale=ru&page=1&count=50&filter_country_id=2" + kSeeded);
    EXPECT_EQ(idsOf(list), (std::vector<std::int64_t>{4}));
    EXPECT_EQ(list.json()["data"][0]["state"]["country"]["code"], "KZ");
    const auto countries = admin->get("/countries?locale=ru&page=1&count=50&order_by=name&sort_direction=ASC" + kSeeded);
    EXPECT_EQ(idsOf(countries), (std::vector<std::int64_t>{3, 2, 1}));
}

TEST_F(StandinTypeDictionaries, FreelancerTypesAreFoundByTheirNameInAnyLanguage)
{
    const std::string list = "/type_freelancers?locale=ru&filter_client_system=1&page=1&count=50";
    EXPECT_EQ(idsOf(admin->get(list + "&filter_name=design" + kSeeded)), (std::vector<std::int64_t>{2}));
    EXPECT_EQ(idsOf(admin->get(list + "&filter_name=" + encode("дизайн") + kSeeded)), (std::vector<std::int64_t>{2}));

    const std::string schema = R"({"only":["id","name_ru","visible"]})";
    const auto cut = admin->get(list + "&response_schema=" + encode(schema) + "&order_by=name&sort_direction=ASC" +
                                kSeeded);
    ASSERT_EQ(cut.status, 200) << cut.body;
    const auto cutBody = cut.json();
    for (const auto& item : cutBody["data"]) {
        EXPECT_EQ(item.size(), 3u) << item;
        EXPECT_TRUE(item.contains("name_ru"));
    }

    const auto added = admin->post("/type_freelancers", {{"type_freelancer", {{"name_ru", "Кровельщик"},
                                                                              {"name_en", "Roofer"},
                                                                              {"visible", true}}}});
    ASSERT_EQ(added.status, 200) << added.body;
    const auto id = added.json()["data"]["id"].get<std::int64_t>();
    ASSERT_EQ(admin->put("/type_freelancers/" + std::to_string(id) + "?filter_client_system=1",
                         {{"type_freelancer", {{"name_en", "Tiler"}}}})
                  .status,
              200);
    const std::vector<std::int64_t> only{id};
    EXPECT_EQ(idsOf(admin->get(list + "&filter_name=tiler")), only);
    EXPECT_EQ(idsOf(admin->get(list + "&filter_name=" + encode("кровельщик"))), only) << "the kept language";
    EXPECT_TRUE(idsOf(admin->get(list + "&filter_name=roofer")).empty());
    const auto read = admin->get("/type_freelancers/" + std::to_string(id) + "?client_system_id=1").json()["data"];
    EXPECT_EQ(read["name_ru"], "Кровельщик");
    EXPECT_EQ(read["name_en"], "Tiler");
}

TEST_F(StandinTypeDictionaries, MotivationTypeNestsItsSetupAndASetupWriteAnswersTheType)
{
    const auto seeded = admin->get("/type_motivations/1?locale=ru&client_system_id=1").json()["data"];
    EXPECT_EQ(seeded["setup_motivation"]["id"], 1);
    EXPECT_EQ(seeded["setup_motivation"]["type_motivation_id"], 1);
    EXPECT_EQ(seeded["setup_motivation"]["data"]["percent_customer_satisfaction"].size(), 10u);
    EXPECT_TRUE(admin->get("/type_motivations/2?locale=ru&client_system_id=1").json()["data"]["setup_motivation"]
                    .is_null());

    const auto added = admin->post("/type_motivations?locale=ru",
                                   {{"type_motivation", {{"client_system_id", 1}, {"name", "Тендеры"}}}});
    ASSERT_EQ(added.status, 200) << added.body;
    EXPECT_TRUE(added.json()["data"]["setup_motivation"].is_null());
    const auto type = added.json()["data"]["id"].get<std::int64_t>();
    const auto setup = [&](bool monthly) {
        return nlohmann::json{{"setup_motivation", {{"type_motivation_id", type}, {"monthly_kpi", monthly}}}};
    };

    const std::string setups = "/setup_motivations?locale=ru&filter_client_system=1";
    EXPECT_EQ(clerk->post(setups, setup(true)).status, 403) << "the right of motivation types";
    const auto created = admin->post(setups, setup(true));
    ASSERT_EQ(created.status, 200) << created.body;
    const auto answer = created.json()["data"];
    EXPECT_EQ(answer["id"], type) << "the answer is the motivation type";
    EXPECT_EQ(answer["name"], "Тендеры");
    const auto setupId = answer["setup_motivation"]["id"].get<std::int64_t>();
    EXPECT_EQ(answer["setup_motivation"]["monthly_kpi"], true);
    EXPECT_EQ(admin->post(setups, setup(false)).status, 422) << "one setup per type";

    const auto changed = admin->put("/setup_motivations/" + std::to_string(setupId) + "?locale=ru&filter_client_system=1",
                                    setup(false));
    ASSERT_EQ(changed.status, 200) << changed.body;
    EXPECT_EQ(changed.json()["data"]["id"], type);
    EXPECT_EQ(changed.json()["data"]["setup_motivation"]["id"], setupId);
    EXPECT_EQ(changed.json()["data"]["setup_motivation"]["monthly_kpi"], false);

    const auto listed = admin->get("/type_motivations?locale=ru&filter_client_system=1&page=1&count=50");
    bool found = false;
    const auto listedBody = listed.json();
    for (const auto& item : listedBody["data"])
        if (item["id"] == type) {
            found = true;
            EXPECT_EQ(item["setup_motivation"]["id"], setupId);
        }
    EXPECT_TRUE(found) << listed.body;

    // A setup names a motivation type of the session's tenant.
    nlohmann::json foreign = setup(true);
    foreign["setup_motivation"]["type_motivation_id"] = 101;
    EXPECT_EQ(admin->post(setups, foreign).status, 403);
    foreign["setup_motivation"]["type_motivation_id"] = 999999;
    EXPECT_EQ(admin->post(setups, foreign).status, 422);
    foreign["setup_motivation"].erase("type_motivation_id");
    EXPECT_EQ(admin->post(setups, foreign).status, 422);
}

}  // namespace
