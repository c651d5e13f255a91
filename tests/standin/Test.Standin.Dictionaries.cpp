// The reference dictionaries of erp-standin: seeded lists per tenant, bodiless writes with
// "entity[field]" query items, JSON writes, "entity_link_check", rights and the sign-up lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Test.Standin.Server.h"

using namespace standintest;

namespace {

// One field of a bodiless write: the text sent and the value the service stores.
struct Field {
    std::string name;
    std::string sent;
    nlohmann::json stored;
};

struct Dictionary {
    std::string collection;
    std::string entity;  // the bracket prefix: "industry[name]"
    int seededFirst;     // entries of the first demo tenant
    int seededSecond;    // entries of the second one
    std::vector<Field> add;
    std::vector<Field> update;
    std::string linkField;  // a field by which another entity names an entry
    std::string foreignId = "101";  // an entry of the second tenant
};

const std::string kTitle = "A&B #1 Ёлка + 50% = ?";

std::vector<Dictionary> dictionaries()
{
    const Field title{"name", kTitle, kTitle};
    const Field shown{"visible", "true", true};
    const Field hidden{"visible", "FALSE", false};
    const Field renamed{"name", "Новое имя", "Новое имя"};
    return {
        {"industries", "industry", 5, 3, {title, shown}, {renamed, hidden}, "industry_id"},
        {"countries", "country", 3, 3, {{"code", "AM", "AM"}, title}, {renamed}, "country_id"},
        {"grades", "grade", 4, 3, {title, shown},
         {{"lvl", "3", 3}, renamed, {"salary", "1500,5", 1500.5}, {"travel_sum", "250.25", 250.25}, hidden},
         "grade_id"},
        {"cities", "city", 4, 5,
         {title, {"region", "Тверская область", "Тверская область"}, {"country_id", "1", 1}, shown},
         {renamed, {"country_id", "3", 3}}, "city_id"},
        {"type_taxations", "type_taxation", 4, 14, {title, {"vat", "20", 20}, shown}, {{"vat", "10.5", 10.5}, hidden},
         "type_taxation_id"},
        {"products", "product", 54, 6, {title, shown}, {renamed, hidden}, "product_id"},
        {"clientsdeparts", "clientsdepart", 5, 3,
         {{"department_name", kTitle, kTitle}, {"job_name", "Юрист", "Юрист"}, shown},
         {{"job_name", "Главный юрист", "Главный юрист"}, hidden}, "clientsdepart_id"},
        {"jobs", "job", 5, 3, {title, {"brief", "0J/RgNC+0LXQutGC", "0J/RgNC+0LXQutGC"}, shown}, {renamed, hidden},
         "job_id", "200"},
        {"leadsources", "leadsource", 5, 3, {title, shown}, {renamed, hidden}, "leadsource_id"},
        {"leadways", "leadway", 5, 3, {title, shown}, {renamed, hidden}, "leadway_id"},
        {"bets", "bet", 24, 6,
         {title, shown, {"town_id", "1", 1}, {"external_bid", "2500,75", 2500.75}, {"internal_bid", "1E-6", 1e-6}},
         {{"town_id", "", nullptr}, {"external_bid", "3000", 3000}}, "bet_id"},
    };
}

// "?industry[client_system_id]=1&industry[name]=..." as the older tasks write it.
std::string bracketQuery(const Dictionary& d, const std::vector<Field>& fields, const std::string& tenant = "1")
{
    std::string q = "?" + encode(d.entity + "[client_system_id]") + "=" + tenant;
    for (const auto& f : fields) q += "&" + encode(d.entity + "[" + f.name + "]") + "=" + encode(f.sent);
    return q;
}

std::set<std::int64_t> idsOf(const HttpAnswer& answer)
{
    std::set<std::int64_t> ids;
    const auto body = answer.json();
    for (const auto& item : body["data"]) ids.insert(item.value("id", std::int64_t{-1}));
    return ids;
}

class StandinDictionaries : public StandinThreeSessions<StandinDictionaries> {
protected:
    // A new entry of the first tenant, written as the older tasks write it.
    static std::int64_t addEntry(const Dictionary& d)
    {
        const auto answer = admin->send("POST", "/" + d.collection + bracketQuery(d, d.add), "",
                                        "application/x-www-form-urlencoded");
        EXPECT_EQ(answer.status, 200) << d.collection << ": " << answer.body;
        return answer.json()["data"].value("id", std::int64_t{-1});
    }
};

TEST_F(StandinDictionaries, SeededListsPageWithinTheSessionTenantAlsoForAnEmptyTenantItem)
{
    for (const auto& d : dictionaries()) {
        SCOPED_TRACE(d.collection);
        struct Case {
            ApiSession* session;
            std::string tenantItem;
            std::int64_t tenant;
            int seeded;
        } cases[] = {
            {admin, "filter_client_system=", 1, d.seededFirst},
            {admin, "filter_client_system=1", 1, d.seededFirst},
            {north, "filter_client_system=", 2, d.seededSecond},
            {north, "filter_client_system=2", 2, d.seededSecond},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.tenantItem + " as tenant " + std::to_string(c.tenant));
            // Entries that other tests of this suite add are left out by the seed's time stamp.
            const std::string list = "/" + d.collection + "?" + c.tenantItem + "&filter_created_at=2026-01-15";
            const auto first = c.session->get(list + "&page=1&count=2&order_by=id&sort_direction=ASC");
            ASSERT_EQ(first.status, 200) << first.body;
            EXPECT_EQ(first.header("total-count"), std::to_string(c.seeded));
            EXPECT_EQ(first.header("total-pages"), std::to_string((c.seeded + 1) / 2));
            EXPECT_EQ(first.header("current-page"), "1");
            const auto body = first.json();
            ASSERT_EQ(body["data"].size(), 2u);
            EXPECT_LT(body["data"][0]["id"].get<std::int64_t>(), body["data"][1]["id"].get<std::int64_t>());
            const auto all = c.session->get(list + "&skip_pagination=true").json();
            ASSERT_EQ(all["data"].size(), static_cast<std::size_t>(c.seeded));
            for (const auto& item : all["data"]) EXPECT_EQ(item["client_system_id"], c.tenant);
            const auto past = c.session->get(list + "&page=" + std::to_string((c.seeded + 1) / 2 + 1) + "&count=2");
            EXPECT_EQ(past.status, 200);
            EXPECT_TRUE(past.json()["data"].empty());
        }
    }
}

TEST_F(StandinDictionaries, BracketItemsAddUpdateAndDeleteWithTypedValues)
{
    for (const auto& d : dictionaries()) {
        SCOPED_TRACE(d.collection);
        const std::int64_t id = addEntry(d);
        ASSERT_GE(id, 0);
        const std::string one = "/" + d.collection + "/" + std::to_string(id);
        auto read = admin->get(one).json()["data"];
        EXPECT_EQ(read["client_system_id"], 1);
        for (const auto& f : d.add) EXPECT_EQ(read[f.name], f.stored) << f.name;

        const auto put =
            admin->send("PUT", one + bracketQuery(d, d.update), "", "application/x-www-form-urlencoded");
        ASSERT_EQ(put.status, 200) << put.body;
        read = admin->get(one).json()["data"];
        for (const auto& f : d.update) EXPECT_EQ(read[f.name], f.stored) << f.name;
        for (const auto& f : d.add) {
            const bool changed = std::any_of(d.update.begin(), d.update.end(),
                                             [&](const Field& u) { return u.name == f.name; });
            if (!changed) {
                EXPECT_EQ(read[f.name], f.stored) << f.name << " is kept by an update without it";
            }
        }

        const auto gone = admin->del(one + "?id=" + std::to_string(id));
        EXPECT_EQ(gone.status, 200) << gone.body;
        EXPECT_EQ(admin->get(one).status, 404);
    }
}

TEST_F(StandinDictionaries, BracketWriteWithoutTenantOrWithMinusOneTakesTheSessionTenant)
{
    for (const std::string& tenantItem : {"&" + encode("product[client_system_id]") + "=-1", std::string()}) {
        const auto add = admin->send("POST", "/products?" + encode("product[name]") + "=X" + tenantItem, "",
                                     "application/x-www-form-urlencoded");
        ASSERT_EQ(add.status, 200) << add.body;
        const auto stored = add.json()["data"];
        EXPECT_EQ(stored["client_system_id"], 1);
        EXPECT_EQ(stored["name"], "X");
        const std::string id = std::to_string(stored["id"].get<std::int64_t>());
        EXPECT_EQ(admin->del("/products/" + id + "?id=" + id).status, 200);
    }
}

TEST_F(StandinDictionaries, BetCarriesItsTownAndFiltersAndSortsByIt)
{
    const auto add = admin->send("POST",
                                 "/bets?" + encode("bet[name]") + "=Z&" + encode("bet[town_id]") + "=2&" +
                                     encode("bet[visible]") + "=true",
                                 "", "application/x-www-form-urlencoded");
    ASSERT_EQ(add.status, 200) << add.body;
    const auto id = add.json()["data"]["id"].get<std::int64_t>();
    EXPECT_EQ(add.json()["data"]["town"]["name_ru"], "Санкт-Петербург");
    EXPECT_EQ(add.json()["data"]["town"]["name_en"], "Saint Petersburg");

    const auto byTown = admin->get("/bets?filter_client_system=&page=1&count=50&filter_town=" + encode("петерб"));
    EXPECT_TRUE(idsOf(byTown).count(id)) << byTown.body;
    const auto byTownBody = byTown.json();
    for (const auto& bet : byTownBody["data"]) EXPECT_EQ(bet["town_id"], 2);
    const auto sorted = admin->get("/bets?page=1&count=50&order_by=town&sort_direction=DESC&filter_town=" +
                                   encode("а"));
    std::vector<std::string> towns;
    const auto sortedBody = sorted.json();
    for (const auto& bet : sortedBody["data"]) towns.push_back(bet["town"]["name_ru"]);
    ASSERT_GE(towns.size(), 2u);
    EXPECT_TRUE(std::is_sorted(towns.rbegin(), towns.rend())) << sorted.body;

    // A town that is no city of the tenant is refused; the second tenant's cities are not the first's.
    const auto foreignTown = admin->send("PUT", "/bets/" + std::to_string(id) + "?" + encode("bet[town_id]") + "=101",
                                         "", "application/x-www-form-urlencoded");
    EXPECT_EQ(foreignTown.status, 422);
    EXPECT_EQ(admin->del("/bets/" + std::to_string(id) + "?id=" + std::to_string(id)).status, 200);
}

TEST_F(StandinDictionaries, JsonBodiesOfTheNewerTasksWriteAsTheBracketItemsDo)
{
    struct Case {
        std::string path;
        std::string rootKey;
        nlohmann::json entity;
        nlohmann::json change;
    } cases[] = {
        {"/type_taxations", "type_taxation",
         {{"client_system_id", 1}, {"name", kTitle}, {"vat", 20}, {"visible", true}},
         {{"vat", 12.5}}},
        {"/jobs", "job",
         {{"client_system_id", nullptr}, {"name", kTitle}, {"brief", "0JrRgNGA0LDRgtC60L4="}, {"brief_visible", true},
          {"is_default", false}, {"visible", true}},
         {{"id", 999999}, {"client_system_id", nullptr}, {"is_default", true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto add = admin->post(c.path + "?locale=ru", {{c.rootKey, c.entity}});
        ASSERT_EQ(add.status, 200) << add.body;
        const auto id = add.json()["data"]["id"].get<std::int64_t>();
        const std::string one = c.path + "/" + std::to_string(id);
        auto read = admin->get(one).json()["data"];
        EXPECT_EQ(read["client_system_id"], 1);
        EXPECT_EQ(read["name"], kTitle);
        EXPECT_TRUE(read.contains("created_at") && read.contains("updated_at"));
        ASSERT_EQ(admin->put(one + "?locale=ru", {{c.rootKey, c.change}}).status, 200);
        read = admin->get(one).json()["data"];
        EXPECT_EQ(read["id"], id) << "an id in the body never moves the entry";
        EXPECT_EQ(read["client_system_id"], 1);
        for (const auto& [key, value] : c.change.items())
            if (key != "id" && key != "client_system_id") {
                EXPECT_EQ(read[key], value) << key;
            }
        EXPECT_EQ(read["name"], kTitle);
        EXPECT_EQ(admin->del(one + "?locale=ru&id=" + std::to_string(id) + "&client_system_id=1").status, 200);
    }
}

TEST_F(StandinDictionaries, LinkCheckAnswersFalseOnlyWhileAnotherEntityNamesTheEntry)
{
    for (const auto& d : dictionaries()) {
        SCOPED_TRACE(d.collection);
        const std::int64_t id = addEntry(d);
        ASSERT_GE(id, 0);
        const std::string check = "/" + d.collection + "/entity_link_check?id=" + std::to_string(id);
        auto answer = admin->get(check);
        ASSERT_EQ(answer.status, 200) << answer.body;
        EXPECT_EQ(answer.json()["success"], true);

        // Named by an entity of another collection, once as an id and once in a list of ids.
        for (const nlohmann::json& referrer :
             {nlohmann::json{{d.linkField, id}}, nlohmann::json{{d.linkField + "s", {id + 1000, id}}}}) {
            const auto made = admin->post("/client_requests", {{"client_request", referrer}});
            ASSERT_EQ(made.status, 200) << made.body;
            const auto refId = made.json()["data"]["id"].get<std::int64_t>();
            answer = admin->get(check);
            EXPECT_EQ(answer.status, 200);
            EXPECT_EQ(answer.json()["success"], false) << referrer.dump();
            ASSERT_EQ(admin->del("/client_requests/" + std::to_string(refId)).status, 200);
            EXPECT_EQ(admin->get(check).json()["success"], true);
        }
        ASSERT_EQ(admin->del("/" + d.collection + "/" + std::to_string(id)).status, 200);
        EXPECT_EQ(admin->get(check).status, 404);
    }
}

TEST_F(StandinDictionaries, LinkCheckSeesTheSeededLinksAndRefusesBadIds)
{
    struct Case {
        ApiSession* session;
        std::string query;
        int status;
        nlohmann::json success;
    } cases[] = {
        {admin, "/countries/entity_link_check?id=1", 200, false},   // Moscow lies in it
        {admin, "/countries/entity_link_check?id=3", 200, true},    // no city in Belarus
        {admin, "/cities/entity_link_check?id=1", 200, false},      // a bet in Moscow
        {admin, "/cities/entity_link_check?id=4", 200, true},
        {admin, "/jobs/entity_link_check?id=1", 200, false},        // the users' positions
        {north, "/cities/entity_link_check?id=101", 200, false},
        {admin, "/cities/entity_link_check?id=101", 404, false},    // the second tenant's city
        {admin, "/industries/entity_link_check?id=x", 400, false},
        {admin, "/industries/entity_link_check", 400, false},
        {admin, "/industries/entity_link_check?id=-1", 400, false},
    };
    for (const auto& c : cases) {
        const auto answer = c.session->get(c.query);
        EXPECT_EQ(answer.status, c.status) << c.query << ": " << answer.body;
        EXPECT_EQ(answer.json()["success"], c.success) << c.query;
    }
}

TEST_F(StandinDictionaries, LinkCheckServesEveryCollectionByItsOwnIdField)
{
    struct Case {
        std::string collection;
        std::string rootKey;
        std::string linkField;
    } cases[] = {
        {"project_statuses", "project_status", "project_status_id"},
        {"type_contracts", "type_contract", "type_contract_id"},
        {"boxes", "box", "box_id"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.collection);
        const auto made = admin->post("/" + c.collection, {{c.rootKey, {{"name", "n"}}}});
        ASSERT_EQ(made.status, 200) << made.body;
        const auto id = made.json()["data"]["id"].get<std::int64_t>();
        const std::string check = "/" + c.collection + "/entity_link_check?id=" + std::to_string(id);
        EXPECT_EQ(admin->get(check).json()["success"], true);
        const auto referrer = admin->post("/client_requests", {{"client_request", {{c.linkField, id}}}});
        ASSERT_EQ(referrer.status, 200);
        EXPECT_EQ(admin->get(check).json()["success"], false);
        const std::string refId = std::to_string(referrer.json()["data"]["id"].get<std::int64_t>());
        EXPECT_EQ(admin->del("/client_requests/" + refId).status, 200);
        EXPECT_EQ(admin->del("/" + c.collection + "/" + std::to_string(id)).status, 200);
    }
}

TEST_F(StandinDictionaries, PathAndIdItemNamingDifferentEntriesAreRefused)
{
    EXPECT_EQ(admin->del("/industries/1?id=2").status, 400);
    EXPECT_EQ(admin->send("PUT", "/industries/1?id=2&" + encode("industry[name]") + "=X", "",
                          "application/x-www-form-urlencoded")
                  .status,
              400);
    EXPECT_EQ(admin->get("/industries/1?id=2").status, 400);
    for (const std::string id : {"1", "2"}) {
        const auto kept = admin->get("/industries/" + id + "?id=" + id);
        ASSERT_EQ(kept.status, 200);
        EXPECT_EQ(kept.json()["data"]["updated_at"], "2026-01-15T09:00:00");
    }
}

TEST_F(StandinDictionaries, ForeignTenantIsRefusedAndItsEntriesAreNotFound)
{
    for (const auto& d : dictionaries()) {
        SCOPED_TRACE(d.collection);
        // The service administrator may select the second tenant; a user of the first may not.
        EXPECT_EQ(admin->get("/" + d.collection + "?filter_client_system=2&page=1&count=50").status, 200);
        EXPECT_EQ(clerk->get("/" + d.collection + "?filter_client_system=2&page=1&count=50").status, 403);
        EXPECT_EQ(admin->get("/" + d.collection + "/" + d.foreignId).status, 404);
        EXPECT_EQ(admin->get("/" + d.collection + "/entity_link_check?id=" + d.foreignId).status, 404);
        const auto add = admin->send("POST", "/" + d.collection + bracketQuery(d, d.add, "2"), "",
                                     "application/x-www-form-urlencoded");
        EXPECT_EQ(add.status, 403);
        const auto put = admin->send("PUT", "/" + d.collection + "/1" + bracketQuery(d, d.update, "2"), "",
                                     "application/x-www-form-urlencoded");
        EXPECT_EQ(put.status, 403);
        EXPECT_EQ(admin->del("/" + d.collection + "/" + d.foreignId + "?id=" + d.foreignId).status, 404);
        EXPECT_EQ(north->get("/" + d.collection + "/" + d.foreignId).status, 200) << "the entry is still there";
    }
}

TEST_F(StandinDictionaries, WritesWithoutTheRightAreRefusedAndReadsAreNot)
{
    for (const auto& d : dictionaries()) {
        SCOPED_TRACE(d.collection);
        EXPECT_EQ(clerk->get("/" + d.collection + "?filter_client_system=&page=1&count=5").status, 200);
        EXPECT_EQ(clerk->get("/" + d.collection + "/entity_link_check?id=1").status, 200);
        const auto add = clerk->send("POST", "/" + d.collection + bracketQuery(d, d.add), "",
                                     "application/x-www-form-urlencoded");
        EXPECT_EQ(add.status, 403);
        const auto put = clerk->send("PUT", "/" + d.collection + "/1" + bracketQuery(d, d.update), "",
                                     "application/x-www-form-urlencoded");
        EXPECT_EQ(put.status, 403);
        EXPECT_EQ(clerk->del("/" + d.collection + "/1?id=1").status, 403);
        const auto kept = admin->get("/" + d.collection + "/1").json()["data"];
        EXPECT_EQ(kept["created_at"], "2026-01-15T09:00:00");
        EXPECT_EQ(kept["updated_at"], "2026-01-15T09:00:00");
    }
}

TEST_F(StandinDictionaries, SignUpListsAnswerWithoutSessionByCountry)
{
    struct Case {
        std::string query;
        int status;
        std::set<std::int64_t> ids;
    } cases[] = {
        {"/sign_up/industries?page=1&count=50&country_id=1", 200, {901, 902, 903, 905}},
        {"/sign_up/industries?page=1&count=50&country_id=2", 200, {903, 904, 905}},
        {"/sign_up/industries?page=1&count=50", 200, {901, 902, 903, 904, 905}},
        {"/sign_up/industries?page=1&count=2&country_id=1", 200, {901, 902}},
        {"/sign_up/industries?page=1&count=50&filter_name=" + encode("СТРОИТ"), 200, {902}},
        {"/sign_up/clientsdeparts?filter_client_system=&page=1&count=50&country_id=2", 200, {901, 902, 903}},
        {"/sign_up/clientsdeparts?filter_client_system=&page=1&count=50", 200, {901, 902, 903, 904}},
        {"/sign_up/clientsdeparts?filter_client_system=1&page=1&count=50", 403, {}},
        {"/sign_up/industries?page=1&count=50&country_id=x", 400, {}},
        {"/sign_up/grades?page=1&count=50", 401, {}},
    };
    for (const auto& c : cases) {
        const auto answer = httpRequest("GET", server->url(c.query));
        ASSERT_EQ(answer.status, c.status) << c.query << ": " << answer.body;
        if (c.status != 200) continue;
        EXPECT_EQ(idsOf(answer), c.ids) << c.query;
        const auto body = answer.json();
        for (const auto& item : body["data"]) EXPECT_TRUE(item["client_system_id"].is_null());
        EXPECT_TRUE(answer.header("access-token").empty());
    }
    const auto paged = httpRequest("GET", server->url("/sign_up/industries?page=2&count=2"));
    EXPECT_EQ(paged.header("total-count"), "5");
    EXPECT_EQ(paged.header("total-pages"), "3");
    EXPECT_EQ(paged.header("current-page"), "2");
}

}  // namespace
