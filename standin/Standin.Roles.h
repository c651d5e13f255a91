// Roles of a tenant: reads answer the creator's name parts ("include": {"creator": ...}) and can
// filter and sort by the creator's full name; writes need the caller's role to grant changing
// roles, and a role's "screen"."accesses" must be well formed.
#pragma once

#include <nlohmann/json.hpp>

#include "Standin.App.h"

namespace standin {

// True when the session's account may add, change or delete roles: a super administrator, an
// administrator role, or a role whose "roles" access has data access and (extended or admin).
// Call under the store lock.
bool rolesMayChange(App& app, const Session& session);

// Registers "GET /roles", "GET /roles/:id", "DELETE /roles/:id" and the write rules of "roles".
// Call after registerAuthRoutes (its rules of "roles" stay in force).
void registerRoleRoutes(App& app);

}  // namespace standin
