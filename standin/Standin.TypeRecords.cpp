#include "Standin.TypeRecords.h"

#include <string_view>

#include "Standin.Dictionaries.h"
#include "Standin.Query.h"
#include "Standin.Resources.h"

namespace standin {

namespace {

std::optional<std::int64_t> typeIdOf(const nlohmann::json& doc, const char* key)
{
    if (!doc.is_object()) return std::nullopt;
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<std::int64_t>();
}

// {"id": N} of every entry of the tenant's collection whose link field names the owner, by id.
nlohmann::json typeNestedIds(App& app, std::int64_t tenant, const std::string& collection, const char* linkField,
                             std::int64_t owner)
{
    nlohmann::json out = nlohmann::json::array();
    const Bucket& bucket = app.store.bucket(tenant, collection);
    for (std::size_t i = 0; i < bucket.docs.size(); ++i)
        if (typeIdOf(bucket.docs[i], linkField) == owner) out.push_back({{"id", bucket.ids[i]}});
    return out;
}

// The first entry of the tenant's collection whose link field names the owner.
const nlohmann::json* typeFirstOwned(App& app, std::int64_t tenant, const std::string& collection,
                                     const char* linkField, std::int64_t owner)
{
    const Bucket& bucket = app.store.bucket(tenant, collection);
    for (const nlohmann::json& doc : bucket.docs)
        if (typeIdOf(doc, linkField) == owner) return &doc;
    return nullptr;
}

// A project type with its time plan and estimate templates, its bonuses and its questionnaire
// template (the entries that name it by "type_project_id"), and its author's name.
nlohmann::json typeProjectView(App& app, std::int64_t tenant, const nlohmann::json& doc)
{
    nlohmann::json out = doc;
    const auto id = typeIdOf(doc, "id");
    if (!id) return out;
    out["time_plan_templates"] = typeNestedIds(app, tenant, "time_plan_templates", "type_project_id", *id);
    out["estimate_templates"] = typeNestedIds(app, tenant, "estimate_templates", "type_project_id", *id);
    out["type_bonus_projects"] = typeNestedIds(app, tenant, "type_bonus_projects", "type_project_id", *id);
    const nlohmann::json* questionnaire =
        typeFirstOwned(app, tenant, "questionnaire_templates", "type_project_id", *id);
    out["questionnaire_template"] = questionnaire ? nlohmann::json{{"id", (*questionnaire)["id"]}} : nlohmann::json();
    out["author"] = nullptr;
    if (const auto author = typeIdOf(doc, "author_id"))
        if (const nlohmann::json* user = app.store.get(tenant, "users", *author); user && user->is_object())
            out["author"] = {{"surname", user->value("surname", std::string())},
                             {"name", user->value("name", std::string())},
                             {"patronymic", user->value("patronymic", std::string())}};
    return out;
}

// The keys of a project type that the service derives: a client never writes them.
void typeDropDerived(nlohmann::json& entity)
{
    for (const char* key : {"time_plan_templates", "estimate_templates", "type_bonus_projects",
                            "questionnaire_template", "author", "author_id"})
        entity.erase(key);
}

int typeProjectBeforeWrite(WriteContext& ctx)
{
    typeDropDerived(ctx.entity);
    if (!ctx.id) ctx.entity["author_id"] = ctx.session.userId;
    ctx.entity["updated_at"] = utcNowText();
    return 0;
}

// 0 when the id names a project type of the tenant, 403 when it names another tenant's, else 404.
int typeProjectOwnership(App& app, std::int64_t tenant, std::int64_t typeId)
{
    if (app.store.get(tenant, "type_projects", typeId)) return 0;
    return app.store.tenantOf("type_projects", typeId) ? 403 : 404;
}

// A bonus row belongs to one project type of the session's tenant.
int typeBonusBeforeWrite(WriteContext& ctx)
{
    ctx.entity["updated_at"] = utcNowText();
    auto it = ctx.entity.find("type_project_id");
    if (it == ctx.entity.end()) return ctx.id ? 0 : 422;
    if (!it->is_number_integer()) return 422;
    auto lock = ctx.app.store.lock();
    const int owned = typeProjectOwnership(ctx.app, ctx.session.tenant, it->get<std::int64_t>());
    return owned == 404 ? 422 : owned;
}

// A questionnaire template belongs to one project type of the session's tenant, and a type has at
// most one template (a second one 422). The service keeps its own stamps: the client's
// "created_at" and "updated_at" (null for a new template) and its "template" flag are not stored.
// "body" holds the questions: an object whose "questions" is an array.
int typeQuestionnaireBeforeWrite(WriteContext& ctx)
{
    ctx.entity.erase("template");
    ctx.entity.erase("created_at");
    ctx.entity["updated_at"] = utcNowText();
    if (auto body = ctx.entity.find("body"); body != ctx.entity.end()) {
        if (!body->is_object()) return 422;
        auto questions = body->find("questions");
        if (questions != body->end() && !questions->is_array()) return 422;
    }
    auto it = ctx.entity.find("type_project_id");
    if (it == ctx.entity.end()) return ctx.id ? 0 : 422;
    if (!it->is_number_integer()) return 422;
    const std::int64_t typeId = it->get<std::int64_t>();
    auto lock = ctx.app.store.lock();
    if (const int owned = typeProjectOwnership(ctx.app, ctx.session.tenant, typeId); owned != 0)
        return owned == 404 ? 422 : owned;
    const nlohmann::json* other =
        typeFirstOwned(ctx.app, ctx.session.tenant, "questionnaire_templates", "type_project_id", typeId);
    if (other && typeIdOf(*other, "id") != ctx.id) return 422;
    return 0;
}

// GET /type_projects/:id/duplicate: stores a copy of the type (its bonus rows copied with it, its
// author the caller) and answers the copy. It changes data, so it needs the write right.
void typeProjectDuplicate(App& app, Request& req, Response& res)
{
    const auto id = parseId(req.params.at(0));
    if (!id) {
        res.fail(400, "id must be a decimal number");
        return;
    }
    std::optional<nlohmann::json> schema;
    if (auto error = parseSchema(req, schema)) {
        res.fail(error->status, error->text);
        return;
    }
    const Session& s = *req.session;
    auto lock = app.store.lock();
    if (!mayWrite(app, s, "type_projects")) {
        res.fail(403);
        return;
    }
    const nlohmann::json* source = app.store.get(s.tenant, "type_projects", *id);
    if (!source) {
        res.fail(app.store.tenantOf("type_projects", *id) ? 403 : 404);
        return;
    }
    nlohmann::json copy = *source;
    copy.erase("id");
    typeDropDerived(copy);
    copy["author_id"] = s.userId;
    copy["created_at"] = copy["updated_at"] = utcNowText();
    const nlohmann::json stored = app.store.create(s.tenant, "type_projects", copy);
    const std::int64_t copyId = stored["id"].get<std::int64_t>();
    std::vector<nlohmann::json> rows;
    for (const nlohmann::json& row : app.store.bucket(s.tenant, "type_bonus_projects").docs)
        if (typeIdOf(row, "type_project_id") == *id) rows.push_back(row);
    for (nlohmann::json& row : rows) {
        row.erase("id");
        row["type_project_id"] = copyId;
        row["created_at"] = row["updated_at"] = stored["created_at"];
        app.store.create(s.tenant, "type_bonus_projects", row);
    }
    const nlohmann::json shown = typeProjectView(app, s.tenant, stored);
    res.ok(schema ? project(shown, *schema) : shown);
}

void typeAnswerPage(Response& res, const ListPage& page, nlohmann::json data)
{
    res.setHeader("Total-Count", std::to_string(page.total));
    res.setHeader("Total-Pages", std::to_string(page.pages));
    res.setHeader("Current-Page", std::to_string(page.page));
    res.ok(data);
}

// GET /type_bonus_projects?type_project_id=N: the bonus rows of one project type of the session's
// tenant, paged; another tenant's type is refused, and no type (an empty item) lists nothing.
void typeBonusList(App& app, Request& req, Response& res)
{
    if (!req.hasQuery("type_project_id")) {
        res.fail(400, "type_project_id is required");
        return;
    }
    const std::string text = req.queryValue("type_project_id");
    std::optional<std::int64_t> typeId;
    if (!text.empty()) {
        typeId = parseId(text);
        if (!typeId) {
            res.fail(400, "type_project_id must be a decimal number");
            return;
        }
    }
    ListQuery query;
    if (auto error = parseListQuery(req, query)) {
        res.fail(error->status, error->text);
        return;
    }
    const std::int64_t tenant = req.session->tenant;
    nlohmann::json data = nlohmann::json::array();
    ListPage page;
    {
        auto lock = app.store.lock();
        if (typeId) {
            if (const int owned = typeProjectOwnership(app, tenant, *typeId); owned == 403) {
                res.fail(403);
                return;
            }
        }
        const Bucket& all = app.store.bucket(tenant, "type_bonus_projects");
        Bucket rows;
        if (typeId)
            for (std::size_t i = 0; i < all.docs.size(); ++i)
                if (typeIdOf(all.docs[i], "type_project_id") == *typeId) {
                    rows.ids.push_back(all.ids[i]);
                    rows.docs.push_back(all.docs[i]);
                }
        page = runList(rows, query);
        for (const nlohmann::json* doc : page.items) data.push_back(query.schema ? project(*doc, *query.schema) : *doc);
    }
    typeAnswerPage(res, page, std::move(data));
}

// "name_ru" of a nested record, its "name" when it has none.
std::string typeRuName(const nlohmann::json& doc)
{
    if (auto it = doc.find("name_ru"); it != doc.end() && it->is_string()) return it->get<std::string>();
    if (auto it = doc.find("name"); it != doc.end() && it->is_string()) return it->get<std::string>();
    return {};
}

// A city with its "state" and, inside it, its "country", as the city lookups read them. A city
// that carries its own "state" object keeps it; otherwise the state is made of its "region" and
// the tenant's country that "country_id" names.
nlohmann::json typeCityView(App& app, std::int64_t tenant, const nlohmann::json& doc)
{
    if (!doc.is_object()) return doc;
    if (auto it = doc.find("state"); it != doc.end() && it->is_object()) return doc;
    nlohmann::json out = doc;
    nlohmann::json country;
    if (const auto countryId = typeIdOf(doc, "country_id"))
        if (const nlohmann::json* c = app.store.get(tenant, "countries", *countryId); c && c->is_object())
            country = {{"id", *countryId},
                       {"code", c->value("code", std::string())},
                       {"name_ru", typeRuName(*c)},
                       {"name_en", c->value("name_en", std::string())}};
    const std::string region = doc.value("region", std::string());
    out["state"] = {{"id", doc.contains("state_id") ? doc["state_id"] : nlohmann::json()},
                    {"name_ru", region},
                    {"name_en", doc.value("region_en", std::string())},
                    {"country", country}};
    return out;
}

// Freelancer types name themselves once per language ("name_ru", "name_en", ...); "name" holds
// them all, so that "filter_name" finds a type by any of its names and "order_by=name" sorts.
int typeFreelancerBeforeWrite(WriteContext& ctx)
{
    ctx.entity["updated_at"] = utcNowText();
    nlohmann::json names = nlohmann::json::object();
    if (ctx.id) {
        auto lock = ctx.app.store.lock();
        if (const nlohmann::json* stored = ctx.app.store.get(ctx.session.tenant, ctx.collection, *ctx.id))
            for (const auto& [key, value] : stored->items())
                if (key.rfind("name_", 0) == 0) names[key] = value;
    }
    for (const auto& [key, value] : ctx.entity.items())
        if (key.rfind("name_", 0) == 0) names[key] = value;
    std::string joined;
    for (const auto& [key, value] : names.items())
        if (value.is_string() && !value.get_ref<const std::string&>().empty())
            joined += (joined.empty() ? "" : " / ") + value.get<std::string>();
    ctx.entity["name"] = joined;
    return 0;
}

// Freelancer type templates live in template tenants only (client systems with "template" true):
// every call made in a working tenant is refused.
int typeTemplateAdmit(App& app, const Session& session)
{
    const nlohmann::json* tenant = app.store.get(session.tenant, "client_systems", session.tenant);
    const bool isTemplate = tenant && tenant->is_object() && tenant->value("template", false) == true;
    return isTemplate ? 0 : 403;
}

// A template is named per language like a freelancer type and is always a template.
int typeTemplateBeforeWrite(WriteContext& ctx)
{
    ctx.entity["is_template"] = true;
    return typeFreelancerBeforeWrite(ctx);
}

// A motivation type with its setup record nested as "setup_motivation" (null without one).
nlohmann::json typeMotivationView(App& app, std::int64_t tenant, const nlohmann::json& doc)
{
    nlohmann::json out = doc;
    const auto id = typeIdOf(doc, "id");
    const nlohmann::json* setup =
        id ? typeFirstOwned(app, tenant, "setup_motivations", "type_motivation_id", *id) : nullptr;
    out["setup_motivation"] = setup ? *setup : nlohmann::json();
    return out;
}

// A setup belongs to one motivation type of the tenant, and a type has at most one setup.
int typeSetupBeforeWrite(WriteContext& ctx)
{
    ctx.entity["updated_at"] = utcNowText();
    auto it = ctx.entity.find("type_motivation_id");
    if (it == ctx.entity.end()) return ctx.id ? 0 : 422;
    if (!it->is_number_integer()) return 422;
    const std::int64_t typeId = it->get<std::int64_t>();
    auto lock = ctx.app.store.lock();
    if (!ctx.app.store.get(ctx.session.tenant, "type_motivations", typeId))
        return ctx.app.store.tenantOf("type_motivations", typeId) ? 403 : 422;
    const nlohmann::json* other =
        typeFirstOwned(ctx.app, ctx.session.tenant, "setup_motivations", "type_motivation_id", typeId);
    if (other && typeIdOf(*other, "id") != ctx.id) return 422;
    return 0;
}

// A setup write answers the motivation type that the setup belongs to, with the setup nested.
nlohmann::json typeSetupWritten(App& app, std::int64_t tenant, const nlohmann::json& stored)
{
    const auto typeId = typeIdOf(stored, "type_motivation_id");
    const nlohmann::json* type = typeId ? app.store.get(tenant, "type_motivations", *typeId) : nullptr;
    if (!type) return stored;
    return typeMotivationView(app, tenant, *type);
}

}  // namespace

void registerTypeRecordRoutes(App& app)
{
    CollectionRules& types = app.rules["type_projects"];
    types.before = typeProjectBeforeWrite;
    types.view = typeProjectView;
    app.rules["type_bonus_projects"].before = typeBonusBeforeWrite;
    CollectionRules& questionnaires = app.rules["questionnaire_templates"];
    questionnaires.rightKey = "type_projects";
    questionnaires.before = typeQuestionnaireBeforeWrite;
    app.rules["cities"].view = typeCityView;
    app.rules["type_freelancers"].before = typeFreelancerBeforeWrite;
    CollectionRules& templates = app.rules["type_freelancer_templates"];
    templates.admit = typeTemplateAdmit;
    templates.before = typeTemplateBeforeWrite;
    templates.tenantFromBody = true;
    app.rules["type_motivations"].view = typeMotivationView;
    CollectionRules& setups = app.rules["setup_motivations"];
    setups.before = typeSetupBeforeWrite;
    setups.written = typeSetupWritten;

    app.router.add("GET", "/type_projects/:id/duplicate", Access::Session,
                   [&app](Request& q, Response& r) { typeProjectDuplicate(app, q, r); });
    app.router.add("GET", "/type_bonus_projects", Access::Session,
                   [&app](Request& q, Response& r) { typeBonusList(app, q, r); });
}

}  // namespace standin
