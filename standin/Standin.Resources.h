// Generic collections: GET list and one, POST, PUT and DELETE of JSON documents per tenant,
// and the tenants themselves under "/client_systems".
#pragma once

#include <string>

#include "Standin.App.h"

namespace standin {

void registerResourceRoutes(App& app);

// The role right a write on the collection needs, as the collection's rules name it.
std::string rightKeyOf(const App& app, const std::string& collection);
// Super administrators, administrator roles and roles with data access to the right may write.
// Call under the store lock.
bool mayWrite(App& app, const Session& session, const std::string& collection);

// 0 when every tenant item of the query names the session's tenant, else 403.
int checkTenantItems(const Request& request, const Session& session);
// The tenant a request acts in. Tenant items naming the session's tenant (or empty) change
// nothing; a service administrator may name one other existing tenant, which the request's
// session then takes; anything else is 403. Also sets the session's serviceAdmin. 0 or 403.
int resolveTenantItems(App& app, Request& request);
// The tenants a session may read as client systems: every tenant for a service administrator,
// else those of the login's own accounts. The caller holds the store's lock.
std::vector<std::int64_t> visibleTenants(App& app, const Session& session);
// Whether a tenant list shows the tenant: template tenants only when the query names "filter_template"
// (the template pickers ask "filter_template=true"); a list that does not name it shows working tenants.
bool tenantListed(const Request& request, const nlohmann::json& tenant);

}  // namespace standin
