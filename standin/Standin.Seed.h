// Loading a JSON fixture into an empty database.
#pragma once

#include <filesystem>
#include <string>

#include "Standin.App.h"

namespace standin {

// {"client_systems": [...], "entities": {"collection": [...]}, "accounts": [{"user_id", "email",
// "phone", "password"}], "sign_up": {"collection": [...]}}. Every entity names its tenant in
// "client_system_id"; "sign_up" holds the lists that "/sign_up/collection" offers without a session.
// Throws on a malformed fixture; does nothing when the database holds data already (returns false then).
bool loadSeed(App& app, const std::filesystem::path& file);

}  // namespace standin
