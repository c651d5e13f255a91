#include "Standin.Users.h"

#include <algorithm>
#include <set>

#include "Standin.Auth.h"
#include "Standin.Query.h"
#include "Standin.Resources.h"

namespace standin {

namespace {

std::string usersName(const nlohmann::json& doc, const char* key)
{
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_object()) return {};
    auto name = it->find("name");
    return name != it->end() && name->is_string() ? name->get<std::string>() : std::string();
}

std::string usersText(const nlohmann::json& doc, const char* key)
{
    auto it = doc.find(key);
    return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool usersIsDismissed(const nlohmann::json& doc)
{
    auto it = doc.find("dismiss");
    return it != doc.end() && it->is_string() && !it->get<std::string>().empty();
}

// The list query of the users' routes: the client's filter and sort names are mapped onto the
// computed fields of the list rows.
void usersMapQuery(ListQuery& query, std::optional<std::int64_t>& projectId)
{
    static const std::pair<const char*, const char*> filters[] = {
        {"fio", "_fio"}, {"role", "_role"}, {"job", "_job"}, {"structure", "_structure"},
        {"company", "_company"}, {"dismiss", "_dismissed"}};
    static const std::pair<const char*, const char*> sorts[] = {
        {"fio", "_fio"}, {"role", "_role"}, {"job", "_job"}, {"company", "_structure"},
        {"law_company", "_company"}, {"last_enter", "last_seen"}, {"emp_date", "date_employment"}};
    std::vector<ListQuery::Filter> kept;
    for (auto& f : query.filters) {
        if (f.field == "project_id") {
            if (!f.values.empty()) projectId = parseId(f.values.front());
            if (!projectId) projectId = -1;
            continue;
        }
        for (const auto& [from, to] : filters)
            if (f.field == from) f.field = to;
        kept.push_back(f);
    }
    query.filters = std::move(kept);
    for (const auto& [from, to] : sorts)
        if (query.orderBy == from) query.orderBy = to;
}

// The ids of the project's people ("user_ids" and "executor_id"); empty for an unknown project.
std::set<std::int64_t> usersOfProject(App& app, std::int64_t tenant, std::int64_t projectId)
{
    std::set<std::int64_t> ids;
    const nlohmann::json* project = projectId >= 0 ? app.store.get(tenant, "projects", projectId) : nullptr;
    if (!project || !project->is_object()) return ids;
    if (auto it = project->find("user_ids"); it != project->end() && it->is_array())
        for (const auto& id : *it)
            if (id.is_number_integer()) ids.insert(id.get<std::int64_t>());
    if (auto it = project->find("executor_id"); it != project->end() && it->is_number_integer())
        ids.insert(it->get<std::int64_t>());
    return ids;
}

// True when AUser is AId or, through the leaders' chain, one of AId's subordinates.
bool usersIsUnder(App& app, std::int64_t tenant, std::int64_t user, std::int64_t id)
{
    std::set<std::int64_t> seen;
    std::int64_t current = user;
    while (current >= 0 && seen.insert(current).second) {
        if (current == id) return true;
        const nlohmann::json* doc = app.store.get(tenant, "users", current);
        if (!doc) return false;
        auto leader = doc->find("leader_id");
        current = leader != doc->end() && leader->is_number_integer() ? leader->get<std::int64_t>() : -1;
    }
    return false;
}

enum class UsersList { All, Transfer, Leaders };

void usersList(App& app, Request& req, Response& res, UsersList kind)
{
    ListQuery query;
    if (auto error = parseListQuery(req, query)) {
        res.fail(error->status, error->text);
        return;
    }
    std::optional<std::int64_t> projectId;
    if (kind == UsersList::Transfer) {
        // Only the name filter and sort apply to this list.
        query.filters.erase(std::remove_if(query.filters.begin(), query.filters.end(),
                                           [](const ListQuery::Filter& f) { return f.field != "fio"; }),
                            query.filters.end());
        if (query.orderBy != "fio") query.orderBy.clear();
    }
    usersMapQuery(query, projectId);
    const std::int64_t tenant = req.session->tenant;
    nlohmann::json data = nlohmann::json::array();
    ListPage page;
    {
        auto lock = app.store.lock();
        std::optional<std::int64_t> leaderOf;
        if (kind == UsersList::Leaders) {
            leaderOf = parseId(req.params.empty() ? std::string() : req.params[0]);
            if (!leaderOf || !app.store.get(tenant, "users", *leaderOf)) {
                res.fail(404);
                return;
            }
        }
        std::set<std::int64_t> members;
        if (projectId) members = usersOfProject(app, tenant, *projectId);
        Bucket& stored = app.store.bucket(tenant, "users");
        Bucket rows;
        std::vector<nlohmann::json> views;
        for (std::size_t i = 0; i < stored.ids.size(); ++i) {
            const std::int64_t id = stored.ids[i];
            const nlohmann::json& doc = stored.docs[i];
            if (projectId && !members.count(id)) continue;
            if (kind == UsersList::Transfer && usersIsDismissed(doc)) continue;
            if (leaderOf && usersIsUnder(app, tenant, id, *leaderOf)) continue;
            nlohmann::json view = userView(app, tenant, doc);
            nlohmann::json row = view;
            std::string fio = usersText(doc, "surname") + " " + usersText(doc, "name") + " " + usersText(doc, "patronymic");
            row["_fio"] = fio;
            row["_role"] = usersName(view, "role");
            row["_job"] = usersName(doc, "job");
            row["_structure"] = usersName(doc, "structure");
            row["_company"] = usersName(doc, "company");
            row["_dismissed"] = usersIsDismissed(doc);
            rows.ids.push_back(id);
            rows.docs.push_back(std::move(row));
            views.push_back(std::move(view));
        }
        page = runList(rows, query);
        for (const std::uint32_t index : page.indices) {
            const nlohmann::json& view = views[index];
            data.push_back(query.schema ? project(view, *query.schema) : view);
        }
    }
    res.setHeader("Total-Count", std::to_string(page.total));
    res.setHeader("Total-Pages", std::to_string(page.pages));
    res.setHeader("Current-Page", std::to_string(page.page));
    res.ok(data);
}

void usersGetOne(App& app, Request& req, Response& res)
{
    const auto id = parseId(req.params.empty() ? std::string() : req.params[0]);
    if (!id) {
        res.fail(404);
        return;
    }
    auto lock = app.store.lock();
    const nlohmann::json* doc = app.store.get(req.session->tenant, "users", *id);
    if (!doc) {
        res.fail(404);
        return;
    }
    res.ok(userView(app, req.session->tenant, *doc));
}

// A text field of a new user: the text, or null for anything else.
nlohmann::json usersField(const nlohmann::json& item, const char* key)
{
    auto it = item.find(key);
    return it != item.end() && it->is_string() ? *it : nlohmann::json();
}

void usersMassCreate(App& app, Request& req, Response& res)
{
    const auto parsed = parseJsonLimited(req.body);
    if (!parsed || !parsed->is_object() || !parsed->contains("users") || !(*parsed)["users"].is_array()) {
        res.fail(400, "the body must hold the array \"users\"");
        return;
    }
    const Session& s = *req.session;
    nlohmann::json created = nlohmann::json::array();
    auto lock = app.store.lock();
    if (!mayWrite(app, s, "users")) {
        res.fail(403);
        return;
    }
    for (const auto& item : (*parsed)["users"]) {
        if (!item.is_object()) {
            res.fail(422, "a user must be an object");
            return;
        }
    }
    for (const auto& item : (*parsed)["users"]) {
        nlohmann::json doc = {{"client_system_id", s.tenant}, {"surname", usersField(item, "surname")},
                              {"name", usersField(item, "name")}, {"phone", usersField(item, "phone")},
                              {"email", usersField(item, "email")}, {"tmp_pass", true}, {"super_admin", false},
                              {"created_at", utcNowText()}};
        nlohmann::json stored = app.store.create(s.tenant, "users", doc);
        try {
            attachCredentials(app, stored.value("id", std::int64_t{-1}), usersText(stored, "email"),
                              usersText(stored, "phone"), std::string());
        } catch (const std::exception&) {
            // An address that another login holds: the account stays without a login.
        }
        created.push_back(userView(app, s.tenant, stored));
    }
    res.ok(created);
}

// The first administrator of a newly registered tenant: no session yet, so only a tenant that
// has no user at all may get one.
void usersRegisterAdmin(App& app, Request& req, Response& res)
{
    const auto parsed = parseJsonLimited(req.body);
    if (!parsed || !parsed->is_object() || parsed->size() != 1 || !parsed->begin()->is_object()) {
        res.fail(400, "the body must be one root key holding the user");
        return;
    }
    nlohmann::json user = *parsed->begin();
    auto tenantIt = user.find("client_system_id");
    if (tenantIt == user.end() || !tenantIt->is_number_integer()) {
        res.fail(422, "client_system_id is required");
        return;
    }
    const std::int64_t tenant = tenantIt->get<std::int64_t>();
    auto lock = app.store.lock();
    if (!app.store.get(tenant, "client_systems", tenant)) {
        res.fail(404);
        return;
    }
    if (!app.store.bucket(tenant, "users").ids.empty()) {
        res.fail(403, "the tenant has its administrator");
        return;
    }
    user.erase("id");
    user.erase("password");
    user.erase("super_admin");
    user["client_system_id"] = tenant;
    user["tmp_pass"] = true;
    user["created_at"] = utcNowText();
    nlohmann::json stored = app.store.create(tenant, "users", user);
    try {
        attachCredentials(app, stored.value("id", std::int64_t{-1}), usersText(stored, "email"),
                          usersText(stored, "phone"), std::string());
    } catch (const std::exception&) {
    }
    res.ok(userView(app, tenant, stored));
}

}  // namespace

std::optional<std::string> plantRestoreCode(App& app, const nlohmann::json& request)
{
    if (!request.is_object() || !request.contains("email") || !request["email"].is_string() || !request.contains("code")
        || !request["code"].is_string())
        return std::string("email and code are required");
    auto lock = app.store.lock();
    const auto login = app.store.loginByEmail(request["email"].get<std::string>());
    if (!login) return std::string("no such login");
    app.store.setRestoreCode(login->id, secretDigest(request["code"].get<std::string>()), wallMs() + 15 * 60 * 1000);
    return std::nullopt;
}

void registerUserRoutes(App& app)
{
    app.router.add("GET", "/users", Access::Session,
                   [&app](Request& q, Response& r) {
                       if (q.hasQuery("id")) {
                           q.params = {q.queryValue("id")};
                           usersGetOne(app, q, r);
                       } else {
                           usersList(app, q, r, UsersList::All);
                       }
                   });
    app.router.add("GET", "/users/:id", Access::Session, [&app](Request& q, Response& r) { usersGetOne(app, q, r); });
    app.router.add("GET", "/projects/users_for_transfer", Access::Session,
                   [&app](Request& q, Response& r) { usersList(app, q, r, UsersList::Transfer); });
    app.router.add("GET", "/users/:id/select_leader_list", Access::Session,
                   [&app](Request& q, Response& r) { usersList(app, q, r, UsersList::Leaders); });
    app.router.add("POST", "/users/mass_create", Access::Session,
                   [&app](Request& q, Response& r) { usersMassCreate(app, q, r); });
    app.router.add("POST", "/sign_up/register_user_admin", Access::Public,
                   [&app](Request& q, Response& r) { usersRegisterAdmin(app, q, r); });
}

}  // namespace standin
