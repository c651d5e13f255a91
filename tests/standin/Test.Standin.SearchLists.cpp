// What the search dialogs and the type screens read from erp-standin: the companies, client
// companies, contact persons, contractors and cash boxes with their filters, sorts and short
// answers; freelancer type templates, kept in template tenants only; the tenants' seed rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Test.Standin.Server.h"

using namespace standintest;

namespace {

// Only what the seed holds: entries other tests add carry a time stamp of today.
const std::string kSeeded = "&filter_created_at=2026-01-15";
// The template tenants of the seed.
constexpr std::int64_t kTemplates = 31;
constexpr std::int64_t kTemplatesFactory = 32;

std::vector<std::int64_t> idsOf(const HttpAnswer& answer)
{
    std::vector<std::int64_t> ids;
    const auto body = answer.json();
    if (!body.is_object() || !body["data"].is_array()) return ids;
    for (const auto& item : body["data"]) ids.push_back(item.value("id", std::int64_t{-1}));
    return ids;
}

std::vector<std::string> textsOf(const HttpAnswer& answer, const std::string& key)
{
    std::vector<std::string> texts;
    const auto body = answer.json();
    if (!body.is_object() || !body["data"].is_array()) return texts;
    for (const auto& item : body["data"]) texts.push_back(item.value(key, std::string()));
    return texts;
}

std::set<std::string> keysOf(const nlohmann::json& item)
{
    std::set<std::string> keys;
    for (const auto& [key, value] : item.items()) keys.insert(key);
    return keys;
}

std::string lowerAscii(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return text;
}

class StandinSearchLists : public StandinThreeSessions<StandinSearchLists> {};

}  // namespace

TEST_F(StandinSearchLists, CompaniesAnswerTheDialogsQueryWithTheTenantItemsAsSent)
{
    // The golden query of the companies dialog: an empty tenant item is the session's tenant.
    const auto golden = admin->get("/companies?filter_client_system_id=&page=1&count=50&filter_visible=true"
                                   "&filter_name=ab&order_by=name&sort_direction=ASC" + kSeeded);
    ASSERT_EQ(golden.status, 200) << golden.body;
    const auto names = textsOf(golden, "name");
    ASSERT_EQ(names.size(), 28u);
    EXPECT_EQ(golden.header("total-count"), "28");
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    for (const auto& item : golden.json()["data"]) {
        EXPECT_NE(lowerAscii(item["name"].get<std::string>()).find("ab"), std::string::npos) << item;
        EXPECT_EQ(item["visible"], true) << item;
        EXPECT_EQ(item["client_system_id"], 1) << item;
    }

    struct Case {
        const char* name;
        ApiSession* session;
        std::string query;
        long status;
        std::string total;
        std::size_t rows;
    };
    const Case cases[] = {
        {"the last page of 120", admin, "filter_client_system_id=&page=3&count=50", 200, "120", 20},
        {"visible ones", admin, "filter_client_system_id=1&page=1&count=50&filter_visible=true", 200, "108", 50},
        {"the users' companies", admin, "client_system_id=1&page=1&count=50&filter_name=%D0%94%D0%B5%D0%BC%D0%BE", 200,
         "2", 2},
        {"another tenant for the service administrator", admin, "filter_client_system_id=2&page=1&count=50", 200, "5",
         5},
        {"its own tenant", north, "filter_client_system_id=&page=1&count=50", 200, "5", 5},
        {"another tenant for anyone else", north, "filter_client_system_id=1&page=1&count=50", 403, "", 0},
        {"a tenant for anyone else", clerk, "filter_client_system=2&page=1&count=50", 403, "", 0},
        {"a tenant that does not exist", admin, "filter_client_system_id=77&page=1&count=50", 403, "", 0},
    };
    for (const auto& c : cases) {
        const auto answer = c.session->get("/companies?" + c.query + kSeeded);
        EXPECT_EQ(answer.status, c.status) << c.name << ": " << answer.body;
        if (c.status != 200) continue;
        EXPECT_EQ(answer.header("total-count"), c.total) << c.name;
        EXPECT_EQ(idsOf(answer).size(), c.rows) << c.name;
    }
}

TEST_F(StandinSearchLists, ClientCompaniesFilterByTheirNamesAndByAFilledLegalEntity)
{
    struct Case {
        const char* name;
        std::string query;
        std::vector<std::int64_t> ids;
    };
    const Case cases[] = {
        {"filled legal entity", "&filter_only_active_companies=true", {1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15}},
        {"structure name", "&filter_client_structure_name=%D0%BB%D0%B0%D0%B1", {3}},
        {"legal entity name", "&filter_client_entity_name=%D0%BB%D0%B0%D0%B1", {3}},
        {"one id", "&filter_id=7", {7}},
        {"number, newest first", "&filter_number=%D0%9A-00&order_by=number&sort_direction=DESC", {9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {"visible and filled", "&filter_visible=true&filter_only_active_companies=true", {1, 2, 3, 5, 6, 9, 10, 11, 13, 15}},
    };
    for (const auto& c : cases) {
        const auto answer = admin->get("/client_companies?locale=ru&filter_client_system=1&page=1&count=50" + c.query + kSeeded);
        ASSERT_EQ(answer.status, 200) << c.name << ": " << answer.body;
        EXPECT_EQ(idsOf(answer), c.ids) << c.name;
    }
    // By legal entity name: the companies without one come first, then in name order.
    const auto sorted = textsOf(admin->get("/client_companies?locale=ru&page=1&count=50&order_by=client_entity_name"
                                           "&sort_direction=ASC" + kSeeded),
                                "client_entity_name");
    ASSERT_EQ(sorted.size(), 15u);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
    EXPECT_EQ(sorted.front(), "");

    // The filled-entity condition follows a write, also one that sends only the name.
    const auto added = admin->post("/client_companies", {{"client_company", {{"client_structure_name", "Новый клиент"}}}});
    ASSERT_EQ(added.status, 200) << added.body;
    const auto id = added.json()["data"]["id"].get<std::int64_t>();
    const auto activeIds = [&] {
        return idsOf(admin->get("/client_companies?locale=ru&skip_pagination=true&filter_only_active_companies=true"
                                "&filter_client_structure_name=%D0%9D%D0%BE%D0%B2%D1%8B%D0%B9"));
    };
    EXPECT_TRUE(activeIds().empty());
    ASSERT_EQ(admin->put("/client_companies/" + std::to_string(id),
                         {{"client_company", {{"client_entity_name", "ООО «Новый клиент»"}}}})
                  .status,
              200);
    EXPECT_EQ(activeIds(), std::vector<std::int64_t>{id});
    ASSERT_EQ(admin->put("/client_companies/" + std::to_string(id), {{"client_company", {{"client_entity_name", "  "}}}})
                  .status,
              200);
    EXPECT_TRUE(activeIds().empty());
    EXPECT_EQ(clerk->post("/client_companies", {{"client_company", {{"client_structure_name", "X"}}}}).status, 403);
}

TEST_F(StandinSearchLists, ContactPersonsAreFoundByTheirFullNameAndTheirClientCompany)
{
    struct Case {
        const char* name;
        std::string query;
        std::vector<std::int64_t> ids;
    };
    const Case cases[] = {
        // "Попова Мария": last and first name together, in any case.
        {"full name across two parts", "&filter_full_fio=%D0%BF%D0%BE%D0%BF%D0%BE%D0%B2%D0%B0%20%D0%BC%D0%B0%D1%80%D0%B8%D1%8F", {3}},
        {"a client company", "&filter_client_company=1", {1, 16}},
        {"visible of a client company", "&filter_client_company=9&filter_visible=true", {}},
    };
    for (const auto& c : cases) {
        const auto answer = admin->get("/client_people?locale=ru&filter_client_system=1&page=1&count=50" + c.query + kSeeded);
        ASSERT_EQ(answer.status, 200) << c.name << ": " << answer.body;
        EXPECT_EQ(idsOf(answer), c.ids) << c.name;
    }
    const auto sorted = textsOf(admin->get("/client_people?locale=ru&skip_pagination=true&order_by=fio&sort_direction=DESC" +
                                           kSeeded),
                                "fio");
    ASSERT_EQ(sorted.size(), 20u);
    EXPECT_TRUE(std::is_sorted(sorted.rbegin(), sorted.rend()));
    EXPECT_EQ(north->get("/client_people?locale=ru&filter_client_system=1&page=1&count=50").status, 403);

    // The full name is the service's: renaming one of the names moves the person in the search.
    const auto added = admin->post("/client_people", {{"client_people",
                                                       {{"last_name", " Грачёв "}, {"first_name", "Илья"},
                                                        {"middle_name", ""}, {"client_company_id", 2}}}});
    ASSERT_EQ(added.status, 200) << added.body;
    const auto person = added.json()["data"];
    EXPECT_EQ(person["fio"], "Грачёв Илья");
    const std::string path = "/client_people/" + std::to_string(person["id"].get<std::int64_t>());
    ASSERT_EQ(admin->put(path, {{"client_people", {{"first_name", "Олег"}}}}).status, 200);
    const auto found = admin->get("/client_people?skip_pagination=true&filter_full_fio=%D0%B3%D1%80%D0%B0%D1%87%D1%91%D0%B2%20%D0%BE%D0%BB%D0%B5%D0%B3");
    ASSERT_EQ(idsOf(found).size(), 1u) << found.body;
    EXPECT_EQ(found.json()["data"][0]["fio"], "Грачёв Олег");
}

TEST_F(StandinSearchLists, ContractorsAndCashBoxesAnswerTheShortSchemaTheDialogsAskFor)
{
    const std::string contractorSchema =
        encode(R"({"only":["id","name","status"],"include":{"type_taxation":{"only":["vat"]}}})");
    const auto contractors = admin->get("/contractors?filter_client_system=&page=1&count=50&response_schema=" +
                                        contractorSchema + "&filter_name=%D1%81%D1%82%D1%80%D0%BE%D0%B9&order_by=name"
                                        "&sort_direction=ASC" + kSeeded);
    ASSERT_EQ(contractors.status, 200) << contractors.body;
    EXPECT_EQ(textsOf(contractors, "name"), (std::vector<std::string>{"Ремстрой", "Стройподряд"}));
    for (const auto& item : contractors.json()["data"]) {
        EXPECT_EQ(keysOf(item), (std::set<std::string>{"id", "name", "status", "type_taxation"})) << item;
        EXPECT_EQ(keysOf(item["type_taxation"]), std::set<std::string>{"vat"}) << item;
    }

    const std::string boxSchema = encode(
        R"({"only":["id","name","visible","cash_box_type","amount"],"include":{"currency":{"only":["code"]}}})");
    struct Case {
        const char* name;
        std::string query;
        std::vector<std::int64_t> ids;
        double total;  // over every matching entry, not the page
    };
    const Case cases[] = {
        {"bank accounts, first page of two", "&filter_cash_box_type=bank_account&order_by=name&sort_direction=ASC&count=2",
         {5, 4}, 2782500.25},
        {"one company", "&filter_company_id=2&count=50", {2, 6, 7}, 318200},
        {"visible ones", "&filter_visible=true&count=50", {1, 2, 3, 4, 5, 6, 7}, 2915700.75},
        {"nothing", "&filter_name=zzz&count=50", {}, 0},
    };
    for (const auto& c : cases) {
        const auto answer = admin->get("/cash_boxes?locale=ru&filter_client_system=1&page=1&response_schema=" + boxSchema +
                                       c.query + kSeeded);
        ASSERT_EQ(answer.status, 200) << c.name << ": " << answer.body;
        EXPECT_EQ(idsOf(answer), c.ids) << c.name;
        const auto body = answer.json();
        ASSERT_TRUE(body["total_amount"].is_number()) << c.name << ": " << answer.body;
        EXPECT_DOUBLE_EQ(body["total_amount"].get<double>(), c.total) << c.name;
        for (const auto& item : body["data"]) {
            EXPECT_EQ(keysOf(item), (std::set<std::string>{"id", "name", "visible", "cash_box_type", "amount", "currency"}))
                << item;
            EXPECT_EQ(keysOf(item["currency"]), std::set<std::string>{"code"}) << item;
        }
    }
    EXPECT_EQ(north->get("/cash_boxes?locale=ru&filter_client_system=1&page=1&count=50").status, 403);
    EXPECT_EQ(idsOf(north->get("/cash_boxes?locale=ru&filter_client_system=&page=1&count=50" + kSeeded)),
              std::vector<std::int64_t>{101});
}

TEST_F(StandinSearchLists, FreelancerTypeTemplatesLiveInTemplateTenantsOnly)
{
    struct Case {
        const char* name;
        ApiSession* session;
        std::string query;
        long status;
        std::vector<std::int64_t> ids;
    };
    const Case cases[] = {
        {"a template tenant", admin, "filter_client_system=31", 200, {304, 302, 301, 303}},
        {"the other one", admin, "filter_client_system=32", 200, {401, 3000000000, 402, 403}},
        {"the administrator's working tenant", admin, "filter_client_system=", 403, {}},
        {"a working tenant named", admin, "filter_client_system=2", 403, {}},
        {"a template tenant for anyone else", north, "filter_client_system=31", 403, {}},
        {"a working tenant's own user", north, "filter_client_system=", 403, {}},
    };
    for (const auto& c : cases) {
        const auto answer = c.session->get("/type_freelancer_templates?locale=ru&" + c.query +
                                           "&page=1&count=50&order_by=name&sort_direction=ASC" + kSeeded);
        EXPECT_EQ(answer.status, c.status) << c.name << ": " << answer.body;
        if (c.status == 200) {
            EXPECT_EQ(idsOf(answer), c.ids) << c.name;
        }
    }
    // Single entries and writes follow the same rule.
    EXPECT_EQ(admin->get("/type_freelancer_templates/301?client_system_id=31").status, 200);
    EXPECT_EQ(admin->get("/type_freelancer_templates/301").status, 403);
    EXPECT_EQ(admin->post("/type_freelancer_templates", {{"type_freelancer_template", {{"name_ru", "X"}}}}).status, 403);
    EXPECT_EQ(admin->del("/type_freelancer_templates/301?client_system_id=1").status, 403);

    // The template tenants list themselves apart from the working ones.
    const auto templates = admin->get("/client_systems?page=1&count=1000&filter_visible=true&filter_template=true"
                                      "&order_by=name&sort_direction=ASC");
    EXPECT_EQ(idsOf(templates), (std::vector<std::int64_t>{kTemplatesFactory, kTemplates}));
    EXPECT_EQ(idsOf(admin->get("/client_systems?page=1&count=1000&filter_template=false&order_by=name&sort_direction=ASC")),
              (std::vector<std::int64_t>{1, 2}));
    // A list that does not ask about the flag (the older tenant pickers) shows the working tenants.
    EXPECT_EQ(idsOf(admin->get("/client_systems?page=1&count=1000&order_by=name&sort_direction=ASC")),
              (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(admin->get("/client_systems?id=31").json()["data"]["template"], true) << "still read one by one";
    EXPECT_TRUE(idsOf(north->get("/client_systems?page=1&count=1000&filter_template=true")).empty());
}

TEST_F(StandinSearchLists, FreelancerTypeTemplateIsWrittenPerLanguageAndReadBackShort)
{
    // The add as the client writes it: the template tenant in the body only, a blank name as null.
    const nlohmann::json golden = {{"type_freelancer_template",
                                    {{"client_system_id", kTemplates},
                                     {"is_template", false},
                                     {"global_visible", true},
                                     {"visible", false},
                                     {"name_ru", "Курьер-экспедитор"},
                                     {"name_en", nullptr}}}};
    EXPECT_EQ(north->post("/type_freelancer_templates", golden).status, 403) << "a template tenant of no account of its";
    auto foreignTenant = golden;
    foreignTenant["type_freelancer_template"]["client_system_id"] = 77;
    EXPECT_EQ(admin->post("/type_freelancer_templates", foreignTenant).status, 403) << "no such tenant";

    const auto added = admin->post("/type_freelancer_templates", golden);
    ASSERT_EQ(added.status, 200) << added.body;
    const auto stored = added.json()["data"];
    EXPECT_EQ(stored["client_system_id"], kTemplates);
    EXPECT_EQ(stored["is_template"], true) << "a template is always one";
    EXPECT_EQ(stored["global_visible"], true);
    EXPECT_EQ(stored["visible"], false);
    EXPECT_TRUE(stored["name_en"].is_null());
    EXPECT_EQ(stored["name"], "Курьер-экспедитор");
    EXPECT_GT(stored["id"].get<std::int64_t>(), 3000000000) << "ids go on after the seed's 3,000,000,000";
    const std::string id = std::to_string(stored["id"].get<std::int64_t>());

    // The update names the tenant as "filter_client_system"; the other names stay.
    const auto renamed = admin->put("/type_freelancer_templates/" + id + "?filter_client_system=31",
                                    {{"type_freelancer_template", {{"name_en", "Courier"}, {"global_visible", false}}}});
    ASSERT_EQ(renamed.status, 200) << renamed.body;
    EXPECT_EQ(renamed.json()["data"]["name"], "Courier / Курьер-экспедитор");
    EXPECT_EQ(renamed.json()["data"]["name_ru"], "Курьер-экспедитор");

    // The list's short answer: id, the name in the list's language and the visibility.
    const auto list = admin->get("/type_freelancer_templates?locale=en&filter_client_system=31&page=1&count=50"
                                 "&response_schema=" + encode(R"({"only":["id","name_en","visible"]})") +
                                 "&filter_name=courier&order_by=name&sort_direction=ASC");
    ASSERT_EQ(list.status, 200) << list.body;
    const auto data = list.json()["data"];
    ASSERT_EQ(data.size(), 2u) << list.body;
    EXPECT_EQ(data[0], (nlohmann::json{{"id", 301}, {"name_en", "Courier"}, {"visible", true}}));
    EXPECT_EQ(keysOf(data[1]), (std::set<std::string>{"id", "name_en", "visible"}));

    EXPECT_EQ(admin->get("/type_freelancer_templates/" + id + "?client_system_id=31").json()["data"]["global_visible"],
              false);
    EXPECT_EQ(admin->del("/type_freelancer_templates/" + id + "?client_system_id=31").status, 200);
    EXPECT_EQ(admin->get("/type_freelancer_templates/" + id + "?client_system_id=31").status, 404);
}

TEST_F(StandinSearchLists, SecondTenantHoldsADozenOfEachTypeAndTheCasesTheTypeScreensShow)
{
    struct Case {
        const char* path;
        std::size_t count;
    };
    const Case cases[] = {
        {"/type_freelancers?filter_client_system=", 12}, {"/type_invoices?filter_client_system=", 12},
        {"/type_taxations?filter_client_system=", 14},   {"/type_motivations?filter_client_system=", 12},
        {"/type_properties?filter_client_system=", 12},  {"/companies?filter_client_system_id=", 5},
    };
    for (const auto& c : cases) {
        const auto answer = north->get(std::string(c.path) + "&skip_pagination=true" + kSeeded);
        ASSERT_EQ(answer.status, 200) << c.path << ": " << answer.body;
        EXPECT_EQ(idsOf(answer).size(), c.count) << c.path;
    }
    // Motivation types with a setup and without.
    std::vector<std::int64_t> withSetup;
    const auto motivations = north->get("/type_motivations?skip_pagination=true" + kSeeded).json();
    for (const auto& type : motivations["data"])
        if (type["setup_motivation"].is_object()) withSetup.push_back(type["id"].get<std::int64_t>());
    EXPECT_EQ(withSetup, (std::vector<std::int64_t>{102, 104, 106}));
    // A legal status type in use, and one free.
    EXPECT_EQ(north->get("/type_properties/entity_link_check?id=101").json()["data"]["is_used"], true);
    EXPECT_EQ(north->get("/type_properties/entity_link_check?id=104").json()["data"]["is_used"], false);
    // Cities of three countries.
    std::set<std::string> countries;
    const auto cities = north->get("/cities?skip_pagination=true" + kSeeded).json();
    for (const auto& city : cities["data"])
        countries.insert(city["state"]["country"].value("code", std::string()));
    EXPECT_EQ(countries, (std::set<std::string>{"KZ", "RU", "UZ"}));
}
