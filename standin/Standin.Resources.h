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

}  // namespace standin
