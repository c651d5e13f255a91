// Document, expense, contract and property types, structures and work procedures on erp-standin:
// the seeded lists with the query items the client sends, writes as bracket items or JSON bodies,
// "entity_link_check", the sign-up property types, the tenant item of work procedures and rights.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Test.Standin.Server.h"

using namespace standintest;

namespace {

struct Dictionary {
    std::string collection;
    std::string root;        // root key of a JSON body, prefix of a bracket item
    bool bracket;            // writes go as "root[field]=" items with an empty body
    std::string tenantItem;  // the query item that names the tenant in a list
    int seededFirst;         // seeded entries of the first tenant
    int seededSecond;        // and of the second one
    nlohmann::json add;      // fields of a new entry
    nlohmann::json change;   // fields an update changes
};

const std::string kTitle = "A&B #1 Ёлка + 50% = ?";
// "{\rtf1 \b Привет\b0}" in Base64.
const std::string kRtfBase64 = "e1xydGYxIFxiINCf0YDQuNCy0LXRglxiMH0=";

std::vector<Dictionary> dictionaries()
{
    return {
        {"type_documents", "type_document", false, "filter_client_system", 8, 3,
         {{"client_system_id", 1}, {"name", kTitle}, {"mandatory", true}, {"visible", true},
          {"creation_by_department_request", false}, {"created_lawyer_request", true},
          {"creation_by_user_request", false}, {"approval_by_department", true}, {"approval_lawyer", false},
          {"control_process_signing_original_company", true}, {"control_transfer_counterparty", false},
          {"control_receipt_counterparty", true}, {"control_receipt_original_counterparty", true},
          {"control_return_signed_original_counterparty", false}, {"control_transfer_original_department", true},
          {"control_receipt_original_department", false}},
         {{"client_system_id", 1}, {"name", "Акт"}, {"mandatory", false},
          {"control_receipt_original_counterparty", false}}},
        {"structures", "structure", false, "filter_client_system", 7, 3,
         {{"client_system_id", 1}, {"name", kTitle}, {"visible", true}},
         {{"client_system_id", 1}, {"name", "Отдел качества"}, {"visible", false}}},
        {"type_expenses", "type_expense", true, "filter_client_system", 9, 3,
         {{"client_system_id", 1}, {"mandatory", false}, {"name", kTitle}, {"project", true}, {"office", false},
          {"visible", true}},
         {{"client_system_id", 1}, {"mandatory", true}, {"name", "Rent"}, {"project", false}, {"office", true},
          {"visible", false}}},
        {"type_contracts", "type_contract", false, "filter_client_system", 6, 3,
         {{"client_system_id", 1}, {"name", kTitle}, {"is_default", false}, {"visible", true}},
         {{"client_system_id", 1}, {"name", ""}, {"is_default", true}, {"visible", false}}},
        {"type_properties", "type_property", true, "filter_client_system", 6, 12,
         {{"client_system_id", -1}, {"name", kTitle}, {"visible", true}},
         {{"client_system_id", 1}, {"name", "ООО «Ромашка»"}, {"visible", false}}},
        {"work_procedures", "work_procedure", false, "client_system_id", 6, 3,
         {{"client_system_id", nullptr}, {"name", kTitle}, {"description", kRtfBase64}, {"visible", true}},
         {{"client_system_id", 1}, {"name", "Сдача объекта"}, {"description", ""}, {"visible", false}}},
    };
}

std::string textOf(const nlohmann::json& value)
{
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

// "?type_expense[client_system_id]=1&type_expense[name]=..." as the older tasks write it.
std::string bracketQuery(const Dictionary& d, const nlohmann::json& fields)
{
    std::string q;
    for (const auto& [name, value] : fields.items())
        q += (q.empty() ? "?" : "&") + encode(d.root + "[" + name + "]") + "=" + encode(textOf(value));
    return q;
}

// The fields as the service stores them: "client_system_id" becomes the session's tenant.
void expectStored(const nlohmann::json& stored, const nlohmann::json& sent, std::int64_t tenant)
{
    EXPECT_EQ(stored["client_system_id"], tenant);
    for (const auto& [name, value] : sent.items())
        if (name != "client_system_id" && name != "id") {
            EXPECT_EQ(stored[name], value) << name;
        }
}

std::set<std::int64_t> idsOf(const HttpAnswer& answer)
{
    std::set<std::int64_t> ids;
    const auto body = answer.json();
    for (const auto& item : body["data"]) ids.insert(item.value("id", std::int64_t{-1}));
    return ids;
}

// Only what the seed holds: entries other tests add carry a time stamp of today.
const std::string kSeeded = "&filter_created_at=2026-01-15";

class StandinWorkDictionaries : public StandinThreeSessions<StandinWorkDictionaries> {
protected:
    // A write as the client's tasks send it: bracket items with an empty body, or a JSON body.
    static HttpAnswer write(ApiSession& session, const std::string& method, const Dictionary& d,
                            const std::string& path, const nlohmann::json& fields)
    {
        if (d.bracket)
            return session.send(method, path + bracketQuery(d, fields), "", "application/x-www-form-urlencoded");
        return session.send(method, path, nlohmann::json{{d.root, fields}}.dump(), "application/json");
    }
};

TEST_F(StandinWorkDictionaries, SeededListsPageWithinTheSessionTenantAndRefuseAForeignOne)
{
    for (const auto& d : dictionaries()) {
        SCOPED_TRACE(d.collection);
        struct Case {
            ApiSession* session;
            std::string tenant;  // the value of the tenant item
            std::int64_t own;
            int seeded;
        } cases[] = {
            {admin, "", 1, d.seededFirst},
            {admin, "1", 1, d.seededFirst},
            {north, "", 2, d.seededSecond},
            {north, "2", 2, d.seededSecond},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(d.tenantItem + "=" + c.tenant + " as tenant " + std::to_string(c.own));
            const std::string list = "/" + d.collection + "?" + d.tenantItem + "=" + c.tenant;
            std::set<std::int64_t> seen;
            for (int page = 1; page <= (c.seeded + 1) / 2; ++page) {
                const auto answer = c.session->get(list + "&page=" + std::to_string(page) + "&count=2" + kSeeded);
                ASSERT_EQ(answer.status, 200) << answer.body;
                EXPECT_EQ(answer.header("total-pages"), std::to_string((c.seeded + 1) / 2));
                EXPECT_EQ(answer.header("current-page"), std::to_string(page));
                const auto body = answer.json();
                EXPECT_EQ(body["success"], true);
                EXPECT_EQ(body["data"].size(), page * 2 <= c.seeded ? 2u : 1u);
                for (const auto& item : body["data"]) {
                    EXPECT_EQ(item["client_system_id"], c.own);
                    EXPECT_TRUE(seen.insert(item["id"].get<std::int64_t>()).second) << "listed twice: " << item;
                }
            }
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.seeded));
        }
        EXPECT_EQ(clerk->get("/" + d.collection + "?" + d.tenantItem + "=2&page=1&count=50").status, 403);
        EXPECT_EQ(north->get("/" + d.collection + "?" + d.tenantItem + "=1&page=1&count=50").status, 403);
        EXPECT_EQ(admin->get("/" + d.collection + "/101").status, 404) << "an entry of the second tenant";
    }
}

TEST_F(StandinWorkDictionaries, AddReadBackUpdateAndDeleteAsTheClientSendsThem)
{
    for (const auto& d : dictionaries()) {
        SCOPED_TRACE(d.collection);
        const auto added = write(*admin, "POST", d, "/" + d.collection, d.add);
        ASSERT_EQ(added.status, 200) << added.body;
        const auto id = added.json()["data"]["id"].get<std::int64_t>();
        expectStored(added.json()["data"], d.add, 1);
        const std::string one = "/" + d.collection + "/" + std::to_string(id);
        const auto read = admin->get(one);
        ASSERT_EQ(read.status, 200);
        expectStored(read.json()["data"], d.add, 1);
        const auto found = admin->get("/" + d.collection + "?" + d.tenantItem + "=&page=1&count=50&filter_name=" +
                                      encode("a&b #1 ёлка"));
        EXPECT_EQ(idsOf(found), std::set<std::int64_t>{id}) << found.body;

        // The newer tasks send the entry's own id in the body; it never moves the entry.
        nlohmann::json change = d.change;
        if (!d.bracket) change["id"] = id;
        const auto updated = write(*admin, "PUT", d, one, change);
        ASSERT_EQ(updated.status, 200) << updated.body;
        auto stored = admin->get(one).json()["data"];
        expectStored(stored, change, 1);
        for (const auto& [name, value] : d.add.items())
            if (!change.contains(name)) {
                EXPECT_EQ(stored[name], value) << name << " is kept by an update without it";
            }
        EXPECT_TRUE(stored.contains("updated_at"));

        const auto gone = admin->del(one + "?id=" + std::to_string(id));
        EXPECT_EQ(gone.status, 200) << gone.body;
        EXPECT_EQ(gone.json()["success"], true);
        EXPECT_EQ(admin->get(one).status, 404);
    }
}

TEST_F(StandinWorkDictionaries, LinkCheckAnswersInUseWhileAStoredEntityNamesTheType)
{
    struct Case {
        ApiSession* session;
        std::string collection;
        std::string id;
        long status;
        bool success;
    } cases[] = {
        {admin, "type_documents", "1", 200, false},  // a seeded document is of this type
        {admin, "type_documents", "2", 200, true},
        {admin, "type_expenses", "1", 200, false},   // a seeded expense
        {admin, "type_expenses", "3000000000", 200, true},
        {admin, "type_contracts", "1", 200, false},  // the seeded document's contract
        {admin, "type_contracts", "2", 200, true},
        {admin, "type_properties", "1", 200, false}, // a seeded counterparty
        {admin, "type_properties", "2", 200, true},
        {north, "type_documents", "101", 200, false},
        {north, "type_documents", "102", 200, true},
        {admin, "type_documents", "101", 404, false},
        {admin, "type_properties", "x", 400, false},
    };
    for (const auto& c : cases) {
        const std::string check = "/" + c.collection + "/entity_link_check?id=" + c.id;
        const auto answer = c.session->get(check);
        ASSERT_EQ(answer.status, c.status) << check << ": " << answer.body;
        EXPECT_EQ(answer.json()["success"], c.success) << check;
        if (c.status == 200) {
            EXPECT_EQ(answer.json()["data"]["is_used"], !c.success) << check;
        }
    }

    // A free type is in use while a document names it, and free again once that is gone.
    const std::pair<std::string, std::string> referred[] = {{"type_documents", "type_document_id"},
                                                            {"type_expenses", "type_expense_id"},
                                                            {"type_contracts", "type_contract_id"},
                                                            {"type_properties", "type_property_id"}};
    for (const auto& [collection, field] : referred) {
        SCOPED_TRACE(collection);
        const std::string check = "/" + collection + "/entity_link_check?id=2";
        ASSERT_EQ(admin->get(check).json()["success"], true);
        const auto document = admin->post("/documents", {{"document", {{"name", "Черновик"}, {field, 2}}}});
        ASSERT_EQ(document.status, 200) << document.body;
        EXPECT_EQ(admin->get(check).json()["success"], false);
        const std::string documentId = std::to_string(document.json()["data"]["id"].get<std::int64_t>());
        ASSERT_EQ(admin->del("/documents/" + documentId + "?id=" + documentId).status, 200);
        EXPECT_EQ(admin->get(check).json()["success"], true);
    }
}

TEST_F(StandinWorkDictionaries, SignUpPropertyTypesAnswerWithoutSessionOnlyThoseOfTheCountry)
{
    struct Case {
        std::string query;
        long status;
        std::set<std::int64_t> ids;
    } cases[] = {
        {"?page=1&count=50&country_id=1", 200, {901, 902, 903, 904}},
        {"?page=1&count=50&country_id=2", 200, {905, 906, 907}},
        {"?page=1&count=50&country_id=0", 200, {}},
        {"?page=1&count=50", 200, {901, 902, 903, 904, 905, 906, 907, 908}},
        {"?page=2&count=3&country_id=1", 200, {904}},
        {"?page=1&count=50&country_id=2&filter_name=" + encode("тоо"), 200, {905}},
        {"?page=1&count=50&country_id=1&order_by=id&sort_direction=DESC", 200, {901, 902, 903, 904}},
        {"?filter_client_system=&page=1&count=50&country_id=2", 200, {905, 906, 907}},
        {"?filter_client_system=1&page=1&count=50&country_id=1", 403, {}},
        {"?page=1&count=50&country_id=x", 400, {}},
    };
    for (const auto& c : cases) {
        const auto answer = httpRequest("GET", server->url("/sign_up/type_properties" + c.query));
        ASSERT_EQ(answer.status, c.status) << c.query << ": " << answer.body;
        EXPECT_TRUE(answer.header("access-token").empty());
        if (c.status != 200) continue;
        EXPECT_EQ(idsOf(answer), c.ids) << c.query;
        const auto body = answer.json();
        for (const auto& item : body["data"]) EXPECT_TRUE(item["client_system_id"].is_null());
    }
    const auto paged = httpRequest("GET", server->url("/sign_up/type_properties?page=2&count=3&country_id=1"));
    EXPECT_EQ(paged.header("total-pages"), "2");
    EXPECT_EQ(paged.header("current-page"), "2");
    const auto sorted = httpRequest("GET", server->url("/sign_up/type_properties?page=1&count=50&country_id=1"
                                                       "&order_by=id&sort_direction=DESC"));
    EXPECT_EQ(sorted.json()["data"][0]["id"], 904);

    // Read only: nothing without a session writes into the catalogue.
    for (const std::string method : {"POST", "PUT", "DELETE"}) {
        const auto refused = httpRequest(method, server->url("/sign_up/type_properties/901?" +
                                                             encode("type_property[name]") + "=X"));
        EXPECT_EQ(refused.status, 401) << method;
    }
    const auto kept = httpRequest("GET", server->url("/sign_up/type_properties?page=1&count=50&country_id=1"));
    EXPECT_EQ(kept.json()["data"][0]["name"], "ООО");
}

TEST_F(StandinWorkDictionaries, WritesWithoutTheRightOfTheCollectionAreRefused)
{
    for (const auto& d : dictionaries()) {
        SCOPED_TRACE(d.collection);
        const std::string list = "/" + d.collection + "?" + d.tenantItem + "=&page=1&count=50" + kSeeded;
        ASSERT_EQ(clerk->get(list).status, 200) << "reading needs no right";
        EXPECT_EQ(write(*clerk, "POST", d, "/" + d.collection, d.add).status, 403);
        EXPECT_EQ(write(*clerk, "PUT", d, "/" + d.collection + "/2", d.change).status, 403);
        EXPECT_EQ(clerk->del("/" + d.collection + "/2?id=2").status, 403);
        const auto kept = admin->get("/" + d.collection + "/2").json()["data"];
        EXPECT_EQ(kept["updated_at"], "2026-01-15T09:00:00");
        EXPECT_EQ(admin->get(list).header("total-count"), std::to_string(d.seededFirst));
    }
}

TEST_F(StandinWorkDictionaries, WorkProceduresFilterByTheirFlagsNameAndSort)
{
    struct Case {
        ApiSession* session;
        std::string items;
        std::set<std::int64_t> ids;
    } cases[] = {
        {admin, "&filter_mandatory=true", {1, 2, 3}},
        {admin, "&filter_mandatory=false", {4, 5, 6}},
        {admin, "&filter_project=true", {1, 2, 5}},
        {admin, "&filter_office=true", {3, 4, 6}},
        {admin, "&filter_visible=true", {1, 2, 3, 4, 5}},
        {admin, "&filter_office=true&filter_visible=true", {3, 4}},
        {admin, "&filter_visible=true&filter_name=" + encode("приёмка"), {1}},
        {north, "&filter_office=true", {102, 103}},
        {north, "&filter_mandatory=true&filter_project=true", {101}},
    };
    for (const auto& c : cases) {
        const auto answer = c.session->get("/work_procedures?client_system_id=&page=1&count=50" + c.items + kSeeded);
        ASSERT_EQ(answer.status, 200) << c.items << ": " << answer.body;
        EXPECT_EQ(idsOf(answer), c.ids) << c.items;
    }
    const auto sorted =
        admin->get("/work_procedures?client_system_id=1&page=1&count=2&filter_visible=true&order_by=name"
                   "&sort_direction=DESC" + kSeeded);
    ASSERT_EQ(sorted.status, 200);
    EXPECT_EQ(sorted.header("total-pages"), "3");
    const auto body = sorted.json();
    ASSERT_EQ(body["data"].size(), 2u);
    EXPECT_EQ(body["data"][0]["name"], "Согласование сметы");
    EXPECT_EQ(body["data"][1]["name"], "Приёмка выполненных работ");
}

TEST_F(StandinWorkDictionaries, SeededWorkProcedureCarriesAnRtfDocumentInBase64)
{
    const auto answer = admin->get("/work_procedures/1");
    ASSERT_EQ(answer.status, 200);
    const std::string description = answer.json()["data"]["description"];
    // "{\rtf1" encoded; Base64 of the standard alphabet without line breaks, padded.
    EXPECT_EQ(description.rfind("e1xydGYx", 0), 0u) << description;
    EXPECT_EQ(description.size() % 4, 0u);
    EXPECT_EQ(description.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(admin->get("/work_procedures/2").json()["data"]["description"], "");
}

TEST_F(StandinWorkDictionaries, ExpenseTypeIdsGoBeyondThirtyTwoBits)
{
    const auto seeded = admin->get("/type_expenses/3000000000");
    ASSERT_EQ(seeded.status, 200) << seeded.body;
    EXPECT_EQ(seeded.json()["data"]["id"], 3000000000LL);
    const auto newest = admin->get("/type_expenses?locale=ru&page=1&count=1&order_by=id&sort_direction=DESC" + kSeeded);
    EXPECT_EQ(newest.json()["data"][0]["id"], 3000000000LL);

    const auto added = admin->send("POST", "/type_expenses?" + encode("type_expense[name]") + "=Z", "",
                                   "application/x-www-form-urlencoded");
    ASSERT_EQ(added.status, 200) << added.body;
    const auto id = added.json()["data"]["id"].get<std::int64_t>();
    EXPECT_GT(id, 3000000000LL);
    const std::string one = "/type_expenses/" + std::to_string(id);
    EXPECT_EQ(admin->get("/type_expenses/entity_link_check?id=" + std::to_string(id)).json()["success"], true);
    EXPECT_EQ(admin->del(one + "?id=" + std::to_string(id)).status, 200);
}

}  // namespace
