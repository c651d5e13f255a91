#include "Standin.Resources.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Standin.Query.h"

namespace standin {

int checkTenantItems(const Request& request, const Session& session)
{
    for (const auto& [name, value] : request.query) {
        if (!isTenantItem(name) || value.empty()) continue;
        const auto id = parseId(value);
        if (!id || *id != session.tenant) return 403;
    }
    return 0;
}

int resolveTenantItems(App& app, Request& request)
{
    Session& session = *request.session;
    std::optional<std::int64_t> named;
    for (const auto& [name, value] : request.query) {
        if (!isTenantItem(name) || value.empty()) continue;
        const auto id = parseId(value);
        if (!id || (named && *named != *id)) return 403;
        named = *id;
    }
    auto lock = app.store.lock();
    const nlohmann::json* user = app.store.get(session.tenant, "users", session.userId);
    session.serviceAdmin = user && user->is_object() && user->value("super_admin", false) == true;
    if (!named || *named == session.tenant) return 0;
    if (!session.serviceAdmin || !app.store.get(*named, "client_systems", *named)) return 403;
    session.tenant = *named;
    return 0;
}

std::vector<std::int64_t> visibleTenants(App& app, const Session& session)
{
    return session.serviceAdmin ? app.store.allTenants() : app.store.tenantsOfLogin(session.loginId);
}

bool tenantListed(const Request& request, const nlohmann::json& tenant)
{
    if (request.hasQuery("filter_template")) return true;
    return !(tenant.is_object() && tenant.value("template", false) == true);
}

std::string rightKeyOf(const App& app, const std::string& collection)
{
    auto it = app.rules.find(collection);
    if (it != app.rules.end() && !it->second.rightKey.empty()) return it->second.rightKey;
    const auto slash = collection.rfind('/');
    return slash == std::string::npos ? collection : collection.substr(slash + 1);
}

bool mayWrite(App& app, const Session& session, const std::string& collection)
{
    if (session.serviceAdmin) return true;
    const nlohmann::json* user = app.store.get(session.tenant, "users", session.userId);
    if (!user || !user->is_object()) return false;
    if (user->value("super_admin", false) == true) return true;
    auto roleId = user->find("role_id");
    if (roleId == user->end() || !roleId->is_number_integer()) return false;
    const nlohmann::json* role = app.store.get(session.tenant, "roles", roleId->get<std::int64_t>());
    if (!role || !role->is_object()) return false;
    if (role->value("is_admin", false) == true) return true;
    const std::string key = asciiLower(rightKeyOf(app, collection));
    auto screen = role->find("screen");
    if (screen == role->end() || !screen->is_object()) return false;
    auto accesses = screen->find("accesses");
    if (accesses == screen->end() || !accesses->is_array()) return false;
    for (const auto& a : *accesses) {
        if (!a.is_object()) continue;
        auto name = a.find("name");
        if (name != a.end() && name->is_string() && asciiLower(name->get<std::string>()) == key)
            return a.value("standart", false) == true;
    }
    return false;
}

namespace {

struct Target {
    std::string collection;
    std::optional<std::int64_t> id;
};

// "/things/12", "/things?id=12" and "/things" (and deeper collection paths such as "/a/b/12").
bool resourcesTarget(const Request& req, Response& res, Target& out)
{
    auto parts = Router::split(req.path);
    if (parts.empty()) {
        res.fail(404);
        return false;
    }
    if (parts.size() > 1) {
        if (const auto id = parseId(parts.back())) {
            out.id = id;
            parts.pop_back();
        }
    }
    for (const auto& p : parts)
        if (!isIdentifier(p)) {
            res.fail(404);
            return false;
        }
    out.collection.clear();
    for (const auto& p : parts) out.collection += (out.collection.empty() ? "" : "/") + p;
    if (req.hasQuery("id")) {
        const auto id = parseId(req.queryValue("id"));
        if (!id) {
            // Never act on a whole collection because an id is missing.
            res.fail(400, "id must be a decimal number");
            return false;
        }
        // "/things/5?id=5" names one entry twice; two different ids name none for sure.
        if (out.id && *out.id != *id) {
            res.fail(400, "the path and the id item name different entries");
            return false;
        }
        out.id = id;
    }
    return true;
}

bool resourcesReserved(const std::string& name)
{
    static const char* names[] = {"locale",      "response_schema", "id",      "page", "count", "skip_pagination",
                                  "order_by",    "sort_direction"};
    for (const char* n : names)
        if (name == n) return true;
    return isTenantItem(name) || name.rfind("filter_", 0) == 0;
}

// "industry[name]" -> "name"; empty when the item is not of the bracket form "entity[field]".
std::string resourcesBracketField(const std::string& name)
{
    const auto open = name.find('[');
    if (open == std::string::npos || open == 0 || name.size() < open + 3 || name.back() != ']') return {};
    std::string field = name.substr(open + 1, name.size() - open - 2);
    if (!isIdentifier(std::string_view(name).substr(0, open)) || !isIdentifier(field)) return {};
    return field;
}

// A signed decimal integer that fits 64 bits.
std::optional<std::int64_t> resourcesSignedInteger(const std::string& text)
{
    if (!text.empty() && text[0] == '-') {
        const auto magnitude = parseId(std::string_view(text).substr(1));
        if (!magnitude) return std::nullopt;
        return -*magnitude;
    }
    return parseId(text);
}

// A number written with "." or "," as the decimal separator.
std::optional<double> resourcesDecimal(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    if (text.empty() || text.find_first_not_of("0123456789.-+eE") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The typed value of one bracket item: flags as booleans, ids as integers (empty: null), the
// collection's number fields as numbers, everything else as the text sent.
nlohmann::json resourcesBracketValue(const CollectionRules* rules, const std::string& field, const std::string& value)
{
    const std::string folded = asciiLower(value);
    if (folded == "true" || folded == "false") return folded == "true";
    const bool idLike = field == "id" || (field.size() > 3 && field.compare(field.size() - 3, 3, "_id") == 0);
    if (idLike) {
        if (value.empty()) return nullptr;
        if (const auto id = resourcesSignedInteger(value)) return *id;
        return value;
    }
    if (rules && rules->numberFields.count(field)) {
        if (value.empty()) return nullptr;
        if (const auto number = resourcesDecimal(value)) {
            if (const auto whole = resourcesSignedInteger(value)) return *whole;
            return *number;
        }
    }
    return value;
}

// The entity of a write: the value of the body's one root key, or the query items of a bodiless call.
// Bodiless calls name their fields either plainly ("name=...") or in brackets ("industry[name]=...");
// a bracket item wins over a plain item of the same field.
bool resourcesEntity(const App& app, const std::string& collection, const Request& req, Response& res,
                     nlohmann::json& out)
{
    const bool blank = req.body.find_first_not_of(" \t\r\n") == std::string::npos;
    if (blank) {
        out = nlohmann::json::object();
        const CollectionRules* rules = nullptr;
        if (auto it = app.rules.find(collection); it != app.rules.end()) rules = &it->second;
        for (const auto& [name, value] : req.query) {
            const std::string field = resourcesBracketField(name);
            if (!field.empty()) out[field] = resourcesBracketValue(rules, field, value);
        }
        for (const auto& [name, value] : req.query) {
            if (resourcesReserved(name) || !isIdentifier(name) || out.contains(name)) continue;
            const bool idLike = name == "id" || (name.size() > 3 && name.compare(name.size() - 3, 3, "_id") == 0);
            const auto id = idLike ? parseId(value) : std::nullopt;
            if (id) out[name] = *id;
            else out[name] = value;
        }
        return true;
    }
    const auto parsed = parseJsonLimited(req.body);
    if (!parsed) {
        res.fail(400, "malformed JSON");
        return false;
    }
    const nlohmann::json& json = *parsed;
    if (!json.is_object() || json.size() != 1 || !json.begin()->is_object()) {
        res.fail(400, "the body must be one root key holding the entity");
        return false;
    }
    out = *json.begin();
    return true;
}

// The tenant named in a written entity must be the session's; it is then stored as such.
// A service administrator's write on a collection that takes its tenant from the body, with no tenant
// items in the query, acts in the existing tenant that the body names. Anyone else's body tenant, and
// every body tenant of other collections, is checked against the session as before.
void resourcesBodyTenant(App& app, const CollectionRules* rules, Request& req, const nlohmann::json& entity)
{
    Session& session = *req.session;
    if (!session.serviceAdmin || !rules || !rules->tenantFromBody) return;
    for (const auto& [name, value] : req.query)
        if (isTenantItem(name) && !value.empty()) return;
    auto it = entity.find("client_system_id");
    if (it == entity.end() || !it->is_number_integer()) return;
    const std::int64_t named = it->get<std::int64_t>();
    if (named < 0 || named == session.tenant) return;
    auto lock = app.store.lock();
    if (app.store.get(named, "client_systems", named)) session.tenant = named;
}

bool resourcesStampTenant(const Session& s, nlohmann::json& entity, Response& res)
{
    auto it = entity.find("client_system_id");
    // A negative id names no tenant (clients send -1 before they know theirs): the session's applies.
    const bool none = it == entity.end() || it->is_null() || (it->is_number_integer() && it->get<std::int64_t>() < 0);
    if (!none) {
        if (!it->is_number_integer() || it->get<std::int64_t>() != s.tenant) {
            res.fail(403);
            return false;
        }
    }
    entity["client_system_id"] = s.tenant;
    return true;
}

nlohmann::json resourcesAnswer(const nlohmann::json& doc, const std::optional<nlohmann::json>& schema)
{
    return schema ? project(doc, *schema) : doc;
}

const CollectionRules* resourcesRules(const App& app, const std::string& collection)
{
    auto it = app.rules.find(collection);
    return it == app.rules.end() ? nullptr : &it->second;
}

// 0 when the session's tenant keeps the collection, else the status to answer. Call under the store lock.
int resourcesAdmit(App& app, const CollectionRules* rules, const Session& session)
{
    return rules && rules->admit ? rules->admit(app, session) : 0;
}

// The entity as answered: viewed through the collection's rules, then cut to the schema. Call under
// the store lock.
nlohmann::json resourcesShown(App& app, const CollectionRules* rules, std::int64_t tenant, const nlohmann::json& doc,
                              const std::optional<nlohmann::json>& schema)
{
    if (rules && rules->view) return resourcesAnswer(rules->view(app, tenant, doc), schema);
    return resourcesAnswer(doc, schema);
}

void resourcesList(App& app, Request& req, Response& res, const std::string& collection)
{
    ListQuery query;
    if (auto error = parseListQuery(req, query)) {
        res.fail(error->status, error->text);
        return;
    }
    const CollectionRules* rules = resourcesRules(app, collection);
    if (rules)
        for (ListQuery::Filter& filter : query.filters)
            if (auto alias = rules->filterFields.find(filter.field); alias != rules->filterFields.end())
                filter.field = alias->second;
    // The page is written straight into the answer: no copies of the stored documents.
    std::string body = "{\"success\":true,\"data\":[";
    std::string extras;
    ListPage page;
    {
        auto lock = app.store.lock();
        if (const int refused = resourcesAdmit(app, rules, *req.session); refused != 0) {
            res.fail(refused);
            return;
        }
        Bucket& bucket = app.store.bucket(req.session->tenant, collection);
        if (rules && rules->listExtras) {
            ListQuery whole = query;
            whole.paged = false;
            const nlohmann::json more = rules->listExtras(runList(bucket, whole).items);
            for (const auto& [key, value] : more.items())
                extras += ',' + nlohmann::json(key).dump() + ':' +
                          value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
        page = runList(bucket, query);
        for (std::size_t i = 0; i < page.items.size(); ++i) {
            if (i > 0) body += ',';
            if (rules && rules->view)
                body += resourcesShown(app, rules, req.session->tenant, *page.items[i], query.schema)
                            .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            else if (query.schema)
                body += project(*page.items[i], *query.schema).dump(-1, ' ', false,
                                                                    nlohmann::json::error_handler_t::replace);
            else
                body += bucket.texts[page.indices[i]];
        }
    }
    body += ']' + extras + '}';
    res.setHeader("Total-Count", std::to_string(page.total));
    res.setHeader("Total-Pages", std::to_string(page.pages));
    res.setHeader("Current-Page", std::to_string(page.page));
    res.status = 200;
    res.contentType = "application/json";
    res.body = std::move(body);
}

void resourcesGet(App& app, Request& req, Response& res)
{
    Target t;
    if (!resourcesTarget(req, res, t)) return;
    if (!t.id) {
        resourcesList(app, req, res, t.collection);
        return;
    }
    std::optional<nlohmann::json> schema;
    if (auto error = parseSchema(req, schema)) {
        res.fail(error->status, error->text);
        return;
    }
    auto lock = app.store.lock();
    const CollectionRules* rules = resourcesRules(app, t.collection);
    if (const int refused = resourcesAdmit(app, rules, *req.session); refused != 0) {
        res.fail(refused);
        return;
    }
    const nlohmann::json* doc = app.store.get(req.session->tenant, t.collection, *t.id);
    if (!doc) {
        res.fail(404);
        return;
    }
    res.ok(resourcesShown(app, rules, req.session->tenant, *doc, schema));
}

void resourcesWrite(App& app, Request& req, Response& res, bool create)
{
    Target t;
    if (!resourcesTarget(req, res, t)) return;
    if (create && t.id) {
        res.fail(405, "POST goes to the collection");
        return;
    }
    if (!create && !t.id) {
        res.fail(400, "an id is required");
        return;
    }
    std::optional<nlohmann::json> schema;
    if (auto error = parseSchema(req, schema)) {
        res.fail(error->status, error->text);
        return;
    }
    nlohmann::json entity;
    if (!resourcesEntity(app, t.collection, req, res, entity)) return;
    resourcesBodyTenant(app, resourcesRules(app, t.collection), req, entity);
    const Session& s = *req.session;
    {
        auto lock = app.store.lock();
        if (const int refused = resourcesAdmit(app, resourcesRules(app, t.collection), s); refused != 0) {
            res.fail(refused);
            return;
        }
        if (!mayWrite(app, s, t.collection)) {
            res.fail(403);
            return;
        }
        if (!create && !app.store.get(s.tenant, t.collection, *t.id)) {
            res.fail(404);
            return;
        }
    }
    if (!resourcesStampTenant(s, entity, res)) return;
    entity.erase("id");
    const CollectionRules* rules = nullptr;
    if (auto it = app.rules.find(t.collection); it != app.rules.end()) rules = &it->second;
    WriteContext ctx{app, s, t.collection, t.id, entity, nlohmann::json::object()};
    if (rules && rules->before) {
        if (const int status = rules->before(ctx); status != 0) {
            res.fail(status);
            return;
        }
    }
    auto lock = app.store.lock();
    nlohmann::json stored;
    if (create) {
        if (!entity.contains("created_at")) entity["created_at"] = utcNowText();
        stored = app.store.create(s.tenant, t.collection, entity);
    } else {
        auto updated = app.store.update(s.tenant, t.collection, *t.id, entity);
        if (!updated) {
            res.fail(404);
            return;
        }
        stored = std::move(*updated);
    }
    if (rules && rules->after) rules->after(ctx, stored);
    if (rules && rules->written) res.ok(resourcesAnswer(rules->written(app, s.tenant, stored), schema));
    else res.ok(resourcesShown(app, rules, s.tenant, stored, schema));
}

void resourcesDelete(App& app, Request& req, Response& res)
{
    Target t;
    if (!resourcesTarget(req, res, t)) return;
    if (!t.id) {
        res.fail(400, "an id is required");
        return;
    }
    auto lock = app.store.lock();
    if (const int refused = resourcesAdmit(app, resourcesRules(app, t.collection), *req.session); refused != 0) {
        res.fail(refused);
        return;
    }
    if (!mayWrite(app, *req.session, t.collection)) {
        res.fail(403);
        return;
    }
    if (t.collection == "users" && *t.id == req.session->userId) {
        res.fail(403, "the signed-in account cannot delete itself");
        return;
    }
    if (!app.store.remove(req.session->tenant, t.collection, *t.id)) {
        res.fail(404);
        return;
    }
    res.ok({{"id", *t.id}});
}

// Tenants: a user sees the tenants of their own accounts and changes only the session's one.
void clientSystemsList(App& app, Request& req, Response& res)
{
    ListQuery query;
    if (auto error = parseListQuery(req, query)) {
        res.fail(error->status, error->text);
        return;
    }
    nlohmann::json data = nlohmann::json::array();
    ListPage page;
    {
        auto lock = app.store.lock();
        Bucket visible;
        for (const std::int64_t t : visibleTenants(app, *req.session))
            if (const nlohmann::json* doc = app.store.get(t, "client_systems", t); doc && tenantListed(req, *doc)) {
                visible.ids.push_back(t);
                visible.docs.push_back(*doc);
            }
        page = runList(visible, query);
        for (const nlohmann::json* doc : page.items) data.push_back(resourcesAnswer(*doc, query.schema));
    }
    res.setHeader("Total-Count", std::to_string(page.total));
    res.setHeader("Total-Pages", std::to_string(page.pages));
    res.setHeader("Current-Page", std::to_string(page.page));
    res.ok(data);
}

void clientSystemsGet(App& app, Request& req, Response& res)
{
    const auto id = parseId(req.params.empty() ? req.queryValue("id") : req.params[0]);
    if (!id) {
        if (req.params.empty() && !req.hasQuery("id")) return clientSystemsList(app, req, res);
        res.fail(400, "id must be a decimal number");
        return;
    }
    std::optional<nlohmann::json> schema;
    if (auto error = parseSchema(req, schema)) {
        res.fail(error->status, error->text);
        return;
    }
    auto lock = app.store.lock();
    const auto tenants = visibleTenants(app, *req.session);
    if (std::find(tenants.begin(), tenants.end(), *id) == tenants.end()) {
        res.fail(403);
        return;
    }
    const nlohmann::json* doc = app.store.get(*id, "client_systems", *id);
    if (!doc) {
        res.fail(404);
        return;
    }
    res.ok(resourcesAnswer(*doc, schema));
}

void clientSystemsPut(App& app, Request& req, Response& res)
{
    const auto id = parseId(req.params.empty() ? req.queryValue("id") : req.params[0]);
    if (!id) {
        res.fail(400, "an id is required");
        return;
    }
    nlohmann::json entity;
    if (!resourcesEntity(app, "client_systems", req, res, entity)) return;
    auto lock = app.store.lock();
    if (*id != req.session->tenant || !mayWrite(app, *req.session, "client_systems")) {
        res.fail(403);
        return;
    }
    entity.erase("id");
    entity.erase("client_system_id");
    auto updated = app.store.update(*id, "client_systems", *id, entity);
    if (!updated) {
        res.fail(404);
        return;
    }
    res.ok(*updated);
}

}  // namespace

void registerResourceRoutes(App& app)
{
    app.router.add("GET", "/client_systems", Access::Session,
                   [&app](Request& q, Response& r) { clientSystemsGet(app, q, r); });
    app.router.add("GET", "/client_systems/:id", Access::Session,
                   [&app](Request& q, Response& r) { clientSystemsGet(app, q, r); });
    app.router.add("PUT", "/client_systems/:id", Access::Session,
                   [&app](Request& q, Response& r) { clientSystemsPut(app, q, r); });
    app.router.add("PUT", "/client_systems", Access::Session,
                   [&app](Request& q, Response& r) { clientSystemsPut(app, q, r); });
    const auto refuse = [](Request&, Response& r) { r.fail(403); };
    app.router.add("POST", "/client_systems", Access::Session, refuse);
    app.router.add("DELETE", "/client_systems", Access::Session, refuse);
    app.router.add("DELETE", "/client_systems/:id", Access::Session, refuse);

    app.router.add("GET", "/**", Access::Session, [&app](Request& q, Response& r) { resourcesGet(app, q, r); });
    app.router.add("POST", "/**", Access::Session,
                   [&app](Request& q, Response& r) { resourcesWrite(app, q, r, true); });
    app.router.add("PUT", "/**", Access::Session,
                   [&app](Request& q, Response& r) { resourcesWrite(app, q, r, false); });
    app.router.add("PATCH", "/**", Access::Session,
                   [&app](Request& q, Response& r) { resourcesWrite(app, q, r, false); });
    app.router.add("DELETE", "/**", Access::Session, [&app](Request& q, Response& r) { resourcesDelete(app, q, r); });
}

}  // namespace standin
