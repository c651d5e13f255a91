// Generic collections of erp-standin: paging headers, filters, sorting, schema, writes and hostile input.
#include <gtest/gtest.h>

#include <set>

#include "Test.Standin.Server.h"

using namespace standintest;

namespace {

class StandinLists : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        StandinOptions options;
        options.maxBodyBytes = 64 * 1024;
        server = new Standin(options);
        admin = new ApiSession(*server);
        ASSERT_EQ(admin->signIn("admin@demo.local", "demo-admin-1").status, 200);
        // 30 things: number 1..30, names with mixed case and Cyrillic, three statuses, two towns.
        static const char* statuses[] = {"open", "closed", "draft"};
        for (int i = 1; i <= 30; ++i) {
            nlohmann::json thing = {{"number", i},
                                    {"name", (i % 2 ? "Alpha " : "Бета ") + std::to_string(i)},
                                    {"status", statuses[i % 3]},
                                    {"visible", i % 5 != 0},
                                    {"town_id", i <= 10 ? 7 : 8}};
            const auto answer = admin->post("/things", {{"thing", thing}});
            ASSERT_EQ(answer.status, 200) << answer.body;
            ids.push_back(answer.json()["data"]["id"]);
        }
    }
    static void TearDownTestSuite()
    {
        delete admin;
        delete server;
    }

    static std::vector<std::int64_t> numbersOf(const HttpAnswer& answer)
    {
        std::vector<std::int64_t> out;
        const auto body = answer.json();
        for (const auto& item : body["data"]) out.push_back(item.value("number", -1));
        return out;
    }

    static Standin* server;
    static ApiSession* admin;
    static std::vector<std::int64_t> ids;
};

Standin* StandinLists::server = nullptr;
ApiSession* StandinLists::admin = nullptr;
std::vector<std::int64_t> StandinLists::ids;

TEST_F(StandinLists, PagingAnswersPageAndHeaders)
{
    struct Case {
        std::string query;
        std::vector<std::int64_t> numbers;
        std::string total, pages, current;
    } cases[] = {
        {"page=1&count=4&order_by=number&sort_direction=ASC", {1, 2, 3, 4}, "30", "8", "1"},
        {"page=8&count=4&order_by=number&sort_direction=ASC", {29, 30}, "30", "8", "8"},
        {"page=9&count=4", {}, "30", "8", "9"},
        {"page=2&count=10&order_by=number&sort_direction=DESC", {20, 19, 18, 17, 16, 15, 14, 13, 12, 11}, "30", "3", "2"},
        {"skip_pagination=true&filter_town_id=7&order_by=number", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "10", "1", "1"},
        {"page=1&count=5&filter_status=nothing", {}, "0", "0", "1"},
    };
    for (const auto& c : cases) {
        const auto answer = admin->get("/things?locale=ru&filter_client_system=1&" + c.query);
        ASSERT_EQ(answer.status, 200) << c.query << answer.body;
        EXPECT_EQ(answer.json()["success"], true);
        EXPECT_EQ(numbersOf(answer), c.numbers) << c.query;
        EXPECT_EQ(answer.header("total-count"), c.total) << c.query;
        EXPECT_EQ(answer.header("total-pages"), c.pages) << c.query;
        EXPECT_EQ(answer.header("current-page"), c.current) << c.query;
    }
}

TEST_F(StandinLists, PagesPastTheEndAreEmptyWhateverTheirNumber)
{
    // Page numbers whose offset (page - 1) * count passes 2^63, and pages just past the end.
    struct Case {
        std::string path;
        std::size_t items;
        std::string pages;
    } cases[] = {
        {"/things?page=92233720368549&count=100000", 0, "1"},
        {"/things?page=9223372036854775807&count=100000", 0, "1"},
        {"/things?page=9223372036854775807&count=1", 0, "30"},
        {"/things?page=4611686018427387905&count=2", 0, "15"},
        {"/things?page=2&count=100000", 0, "1"},
        {"/things?page=4&count=10", 0, "3"},
        {"/things?page=3&count=10", 10, "3"},
        {"/things?page=1&count=100000", 30, "1"},
        {"/main/my_requests?page=92233720368549&count=100000", 0, ""},
        {"/main/subordinates_requests?page=9223372036854775807&count=3", 0, ""},
    };
    for (const auto& c : cases) {
        const auto answer = admin->get(c.path);
        ASSERT_EQ(answer.status, 200) << c.path << answer.body;
        EXPECT_EQ(answer.json()["data"].size(), c.items) << c.path;
        if (!c.pages.empty()) {
            EXPECT_EQ(answer.header("total-pages"), c.pages) << c.path;
        }
        EXPECT_EQ(answer.header("current-page"), c.path.substr(c.path.find("page=") + 5,
                                                               c.path.find('&') - c.path.find("page=") - 5))
            << c.path;
    }
    // Nonsense values are refused, never served.
    for (const char* q : {"page=-92233720368549&count=100000", "page=1&count=100001", "page=1&count=-1",
                          "page=1&count=18446744073709551616", "page=1e9&count=5", "page=&count=5"}) {
        EXPECT_EQ(admin->get(std::string("/things?") + q).status, 400) << q;
    }
    EXPECT_EQ(admin->get("/things?page=1&count=1").header("total-count"), "30");
}

TEST_F(StandinLists, FiltersAndSorting)
{
    struct Case {
        std::string query;
        std::vector<std::int64_t> numbers;
    } cases[] = {
        // Text: a part, without regard to case, Cyrillic included.
        {"filter_name=ALPHA%202", {21, 23, 25, 27, 29}},
        {"filter_name=" + encode("бЕтА 1"), {10, 12, 14, 16, 18}},
        // Lists in both bracket forms; whole values then.
        {"filter_status[]=open&filter_status[]=draft&filter_number[]=3&filter_number[]=4&filter_number[]=5", {3, 5}},
        {"filter_status%5b%5d=closed&filter_town_id=7", {1, 4, 7, 10}},
        {"filter_status%5B%5D=clos", {}},
        // Numbers as numbers, flags, plural list names over a singular field.
        {"filter_number=12", {12}},
        {"filter_number=12.0", {12}},
        {"filter_visible=false", {5, 10, 15, 20, 25, 30}},
        {"filter_town_ids%5B%5D=8&filter_number=11", {11}},
        // Unknown fields match nothing.
        {"filter_colour=red", {}},
    };
    for (const auto& c : cases) {
        const auto answer = admin->get("/things?skip_pagination=true&order_by=number&" + c.query);
        ASSERT_EQ(answer.status, 200) << c.query << answer.body;
        EXPECT_EQ(numbersOf(answer), c.numbers) << c.query;
    }
    // Sorting numbers as numbers (10 after 9) and text by text, ties by id.
    const auto byNumber = numbersOf(admin->get("/things?page=1&count=3&order_by=number&sort_direction=DESC"));
    EXPECT_EQ(byNumber, (std::vector<std::int64_t>{30, 29, 28}));
    const auto byStatus = numbersOf(admin->get("/things?page=1&count=4&order_by=status&sort_direction=ASC"));
    EXPECT_EQ(byStatus, (std::vector<std::int64_t>{1, 4, 7, 10}));  // "closed" first, in id order
}

TEST_F(StandinLists, HostileNamesAre400AndHostileValuesAreJustValues)
{
    const char* badQueries[] = {
        "order_by=name%3B%20DROP%20TABLE%20entities",
        "order_by=%24.name",
        "order_by=name)--",
        "order_by=",
        "sort_direction=sideways",
        "sort_direction=ASC%3B",
        "filter_na%27me=1",
        "filter_%24.x=1",
        "filter_a.b=1",
        "filter_=1",
        "page=0",
        "page=-1",
        "count=abc",
        "count=0",
        "page=99999999999999999999999",
        "response_schema=%7Bnot%20json",
    };
    for (const char* q : badQueries) {
        const auto answer = admin->get(std::string("/things?") + q);
        EXPECT_EQ(answer.status, 400) << q;
        EXPECT_EQ(answer.json()["success"], false) << q;
    }
    const char* values[] = {"%27%20OR%201%3D1%20--", "%22)%20OR%20(%221%22%3D%221", "%00", "%FF%FE", "%25", "null"};
    for (const char* v : values) {
        const auto answer = admin->get(std::string("/things?skip_pagination=true&filter_name=") + v);
        EXPECT_EQ(answer.status, 200) << v;
        EXPECT_EQ(answer.header("total-count"), "0") << v;
    }
    const char* badPaths[] = {"/th%27ings", "/things;drop/1", "/%2e%2e/things", "/things/1/..", "/1"};
    for (const char* p : badPaths) EXPECT_EQ(admin->get(p).status, 404) << p;
    // Everything is still there.
    EXPECT_EQ(admin->get("/things?page=1&count=1").header("total-count"), "30");
}

TEST_F(StandinLists, OneEntityByPathOrByIdItemWithSchema)
{
    const std::int64_t id = ids[2];
    const auto byPath = admin->get("/things/" + std::to_string(id) + "?locale=ru");
    const auto byItem = admin->get("/things/?locale=ru&id=" + std::to_string(id));
    ASSERT_EQ(byPath.status, 200);
    EXPECT_EQ(byPath.json()["data"], byItem.json()["data"]);
    EXPECT_EQ(byPath.json()["data"]["number"], 3);
    EXPECT_EQ(byPath.json()["data"]["client_system_id"], 1);

    const std::string schema = encode(R"({"only":["id","name"],"include":{"town":{"only":["name"]}}})");
    const auto shaped = admin->get("/things/" + std::to_string(id) + "?response_schema=" + schema);
    EXPECT_EQ(shaped.json()["data"], (nlohmann::json{{"id", id}, {"name", "Alpha 3"}}));

    EXPECT_EQ(admin->get("/things/?id=").status, 400) << "an empty id never reads the collection";
    EXPECT_EQ(admin->get("/things?id=-5").status, 400);
    EXPECT_EQ(admin->get("/things/999999").status, 404);
    EXPECT_EQ(admin->put("/things/", {{"thing", {{"name", "x"}}}}).status, 400);
    EXPECT_EQ(admin->put("/things/?id=", {{"thing", {{"name", "x"}}}}).status, 400);
    EXPECT_EQ(admin->del("/things/").status, 400);
}

TEST_F(StandinLists, CreateUpdateDelete)
{
    const auto created = admin->post("/gadgets?locale=ru", {{"gadget", {{"name", "First"}, {"id", 777}, {"weight", 2}}}});
    ASSERT_EQ(created.status, 200);
    const auto data = created.json()["data"];
    const std::int64_t id = data["id"];
    EXPECT_NE(id, 777) << "the service gives the id";
    EXPECT_EQ(data["client_system_id"], 1);

    // A partial update changes the named fields only.
    const auto updated = admin->put("/gadgets/" + std::to_string(id), {{"gadget", {{"name", "Second"}}}});
    ASSERT_EQ(updated.status, 200);
    EXPECT_EQ(updated.json()["data"]["name"], "Second");
    EXPECT_EQ(updated.json()["data"]["weight"], 2);
    EXPECT_EQ(admin->put("/gadgets?id=" + std::to_string(id), {{"whatever_root", {{"weight", 3}}}}).json()["data"]["weight"], 3);

    // A bodiless POST takes its fields from the query.
    const auto fromQuery = admin->send("POST", "/gadgets?locale=ru&name=" + encode("Via query") + "&town_id=4", {}, {});
    ASSERT_EQ(fromQuery.status, 200);
    EXPECT_EQ(fromQuery.json()["data"]["name"], "Via query");
    EXPECT_EQ(fromQuery.json()["data"]["town_id"], 4);
    EXPECT_FALSE(fromQuery.json()["data"].contains("locale"));

    EXPECT_EQ(admin->del("/gadgets/" + std::to_string(id)).status, 200);
    EXPECT_EQ(admin->get("/gadgets/" + std::to_string(id)).status, 404);
    EXPECT_EQ(admin->del("/gadgets/" + std::to_string(id)).status, 404);
}

TEST_F(StandinLists, BadBodiesAre400And413)
{
    struct Case {
        std::string body;
        int status;
    } cases[] = {
        {"{\"thing\": {\"name\": ", 400},
        {"[1, 2]", 400},
        {"{\"a\": {}, \"b\": {}}", 400},
        {"{\"thing\": 5}", 400},
        {"\xff\xfe{", 400},
        {std::string(5000, '[') + std::string(5000, ']'), 400},
        {"{\"thing\": {\"name\": \"" + std::string(70 * 1024, 'x') + "\"}}", 413},
    };
    for (const auto& c : cases) {
        const ApiSession before = *admin;
        const auto answer = admin->send("POST", "/things", c.body, "application/json");
        EXPECT_EQ(answer.status, c.status) << c.body.substr(0, 40);
        EXPECT_EQ(answer.json()["success"], false) << c.body.substr(0, 40);
        if (c.status == 413) {
            // Refused before the session was read: no triple comes back and the sent one stays the newest.
            EXPECT_TRUE(answer.header("access-token").empty());
            *admin = before;
        }
    }
    // The session goes on, and nothing was stored.
    EXPECT_EQ(admin->get("/things?page=1&count=1").header("total-count"), "30");
}

}  // namespace
