// The users' own routes beside the generic collection: the list with its name, role, job,
// structure and company filters and sorts, the users a project may be handed to, the possible
// leaders of a user, the mass creation, and the first administrator of a new tenant.
#pragma once

#include <nlohmann/json.hpp>

#include "Standin.App.h"

namespace standin {

void registerUserRoutes(App& app);

// Test hook: gives the login of "email" the restore code "code" (kept as a digest only).
// nullopt on success, else the error text.
std::optional<std::string> plantRestoreCode(App& app, const nlohmann::json& request);

}  // namespace standin
