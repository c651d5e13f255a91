#include "Standin.Roles.h"

#include "Standin.Query.h"
#include "Standin.Resources.h"

namespace standin {

namespace {

const char* const kRolesCollection = "roles";
// A field of the read view only: the creator's full name, for the filter and the sort.
const char* const kRolesCreatorFio = "creator_fio";

std::string rolesText(const nlohmann::json& doc, const char* key)
{
    auto it = doc.find(key);
    return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The stored role with its creator's name parts and full name. Call under the store lock.
nlohmann::json rolesView(App& app, std::int64_t tenant, const nlohmann::json& role)
{
    nlohmann::json view = role;
    nlohmann::json creator = nlohmann::json::object();
    std::string fio;
    auto creatorId = role.find("creator_id");
    if (creatorId != role.end() && creatorId->is_number_integer()) {
        if (const nlohmann::json* user = app.store.get(tenant, "users", creatorId->get<std::int64_t>())) {
            for (const char* key : {"surname", "name", "patronymic"}) {
                const std::string part = rolesText(*user, key);
                creator[key] = part;
                if (!part.empty()) fio += (fio.empty() ? "" : " ") + part;
            }
        }
    }
    view["creator"] = creator;
    view[kRolesCreatorFio] = fio;
    return view;
}

nlohmann::json rolesAnswer(nlohmann::json view, const std::optional<nlohmann::json>& schema)
{
    view.erase(kRolesCreatorFio);
    return schema ? project(view, *schema) : view;
}

void rolesGetOne(App& app, Request& req, Response& res, std::int64_t id)
{
    std::optional<nlohmann::json> schema;
    if (auto error = parseSchema(req, schema)) {
        res.fail(error->status, error->text);
        return;
    }
    auto lock = app.store.lock();
    const nlohmann::json* doc = app.store.get(req.session->tenant, kRolesCollection, id);
    if (!doc) {
        res.fail(404);
        return;
    }
    res.ok(rolesAnswer(rolesView(app, req.session->tenant, *doc), schema));
}

void rolesGet(App& app, Request& req, Response& res)
{
    if (!req.params.empty() || req.hasQuery("id")) {
        const auto id = parseId(req.params.empty() ? req.queryValue("id") : req.params[0]);
        if (!id) {
            res.fail(req.params.empty() ? 400 : 404, "id must be a decimal number");
            return;
        }
        rolesGetOne(app, req, res, *id);
        return;
    }
    ListQuery query;
    if (auto error = parseListQuery(req, query)) {
        res.fail(error->status, error->text);
        return;
    }
    // The client filters by "creator_fio" and sorts by "fio_creator": both mean the full name.
    if (query.orderBy == "fio_creator") query.orderBy = kRolesCreatorFio;
    nlohmann::json data = nlohmann::json::array();
    ListPage page;
    {
        auto lock = app.store.lock();
        const std::int64_t tenant = req.session->tenant;
        Bucket& stored = app.store.bucket(tenant, kRolesCollection);
        Bucket view;
        view.ids = stored.ids;
        view.docs.reserve(stored.docs.size());
        for (const nlohmann::json& doc : stored.docs) view.docs.push_back(rolesView(app, tenant, doc));
        page = runList(view, query);
        for (const nlohmann::json* doc : page.items) data.push_back(rolesAnswer(*doc, query.schema));
    }
    res.setHeader("Total-Count", std::to_string(page.total));
    res.setHeader("Total-Pages", std::to_string(page.pages));
    res.setHeader("Current-Page", std::to_string(page.page));
    res.ok(data);
}

// "screen": {"accesses": [{"name": text, "standart"|"visible"|"full_view"|"extended"|"admin": bool}]}
bool rolesAccessesValid(const nlohmann::json& entity)
{
    auto screen = entity.find("screen");
    if (screen == entity.end() || screen->is_null()) return true;
    if (!screen->is_object()) return false;
    auto accesses = screen->find("accesses");
    if (accesses == screen->end()) return true;
    if (!accesses->is_array()) return false;
    for (const auto& access : *accesses) {
        if (!access.is_object()) return false;
        auto name = access.find("name");
        if (name == access.end() || !name->is_string() || name->get<std::string>().empty()) return false;
        for (const char* level : {"standart", "visible", "full_view", "extended", "admin"}) {
            auto value = access.find(level);
            if (value != access.end() && !value->is_boolean()) return false;
        }
    }
    return true;
}

int rolesBefore(WriteContext& ctx)
{
    if (!rolesAccessesValid(ctx.entity)) return 400;
    auto lock = ctx.app.store.lock();
    if (!rolesMayChange(ctx.app, ctx.session)) return 403;
    // The service keeps the number and the creator itself.
    ctx.entity.erase("number");
    ctx.entity.erase("creator_id");
    ctx.entity.erase("creator");
    if (!ctx.id) {
        std::int64_t number = 0;
        for (const auto& doc : ctx.app.store.bucket(ctx.session.tenant, kRolesCollection).docs) {
            auto n = doc.find("number");
            if (n != doc.end() && n->is_number_integer()) number = std::max(number, n->get<std::int64_t>());
        }
        ctx.entity["number"] = number + 1;
        ctx.entity["creator_id"] = ctx.session.userId;
    }
    return 0;
}

void rolesDelete(App& app, Request& req, Response& res)
{
    const auto id = parseId(req.params.empty() ? std::string() : req.params[0]);
    if (!id) {
        res.fail(400, "an id is required");
        return;
    }
    auto lock = app.store.lock();
    if (!mayWrite(app, *req.session, kRolesCollection) || !rolesMayChange(app, *req.session)) {
        res.fail(403);
        return;
    }
    if (!app.store.remove(req.session->tenant, kRolesCollection, *id)) {
        res.fail(404);
        return;
    }
    res.ok({{"id", *id}});
}

}  // namespace

bool rolesMayChange(App& app, const Session& session)
{
    const nlohmann::json* user = app.store.get(session.tenant, "users", session.userId);
    if (!user || !user->is_object()) return false;
    if (user->value("super_admin", false) == true) return true;
    auto roleId = user->find("role_id");
    if (roleId == user->end() || !roleId->is_number_integer()) return false;
    const nlohmann::json* role = app.store.get(session.tenant, kRolesCollection, roleId->get<std::int64_t>());
    if (!role || !role->is_object()) return false;
    if (role->value("is_admin", false) == true) return true;
    auto screen = role->find("screen");
    if (screen == role->end() || !screen->is_object()) return false;
    auto accesses = screen->find("accesses");
    if (accesses == screen->end() || !accesses->is_array()) return false;
    // The first entry of the key decides, as the client reads it.
    for (const auto& access : *accesses) {
        if (!access.is_object() || asciiLower(rolesText(access, "name")) != kRolesCollection) continue;
        const bool dataAccess = access.value("standart", false) == true;
        return dataAccess && (access.value("extended", false) == true || access.value("admin", false) == true);
    }
    return false;
}

void registerRoleRoutes(App& app)
{
    app.router.add("GET", "/roles", Access::Session, [&app](Request& q, Response& r) { rolesGet(app, q, r); });
    app.router.add("GET", "/roles/:id", Access::Session, [&app](Request& q, Response& r) { rolesGet(app, q, r); });
    app.router.add("DELETE", "/roles/:id", Access::Session,
                   [&app](Request& q, Response& r) { rolesDelete(app, q, r); });

    CollectionRules& rules = app.rules[kRolesCollection];
    auto previous = rules.before;
    rules.before = [previous](WriteContext& ctx) {
        if (previous) {
            if (const int status = previous(ctx); status != 0) return status;
        }
        return rolesBefore(ctx);
    };
}

}  // namespace standin
