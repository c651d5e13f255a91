#include "Standin.ClientSystems.h"

#include <algorithm>

#include "Standin.Query.h"
#include "Standin.Resources.h"

namespace standin {

namespace {

// The tenant as a list answer shows it: "template" false unless the document sets it.
nlohmann::json clientSystemListed(const nlohmann::json& doc)
{
    nlohmann::json listed = doc;
    if (listed.is_object() && (!listed.contains("template") || listed["template"].is_null())) listed["template"] = false;
    return listed;
}

void clientSystemsListOrOne(App& app, Request& req, Response& res)
{
    if (req.hasQuery("id")) {
        const auto id = parseId(req.queryValue("id"));
        if (!id) {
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
        const nlohmann::json listed = clientSystemListed(*doc);
        res.ok(schema ? project(listed, *schema) : listed);
        return;
    }
    ListQuery query;
    if (auto error = parseListQuery(req, query)) {
        res.fail(error->status, error->text);
        return;
    }
    nlohmann::json data = nlohmann::json::array();
    ListPage page;
    {
        auto lock = app.store.lock();
        // The tenants of the login's own accounts; every tenant for a service administrator.
        Bucket visible;
        for (const std::int64_t t : visibleTenants(app, *req.session))
            if (const nlohmann::json* doc = app.store.get(t, "client_systems", t); doc && tenantListed(req, *doc)) {
                visible.ids.push_back(t);
                visible.docs.push_back(clientSystemListed(*doc));
            }
        page = runList(visible, query);
        for (const nlohmann::json* doc : page.items) data.push_back(query.schema ? project(*doc, *query.schema) : *doc);
    }
    res.setHeader("Total-Count", std::to_string(page.total));
    res.setHeader("Total-Pages", std::to_string(page.pages));
    res.setHeader("Current-Page", std::to_string(page.page));
    res.ok(data);
}

}  // namespace

void registerClientSystemRoutes(App& app)
{
    app.router.add("GET", "/client_systems", Access::Session,
                   [&app](Request& q, Response& r) { clientSystemsListOrOne(app, q, r); });
}

}  // namespace standin
