// Loading a JSON fixture into an empty database.
#pragma once

#include <filesystem>
#include <string>

#include "Standin.App.h"

namespace standin {

// {"client_systems": [...], "entities": {"collection": [...]}, "accounts": [{"user_id", "email",
// "phone", "password"}]}. Every entity names its tenant in "client_system_id". Throws on a
// malformed fixture; does nothing when the database holds data already (returns false then).
bool loadSeed(App& app, const std::filesystem::path& file);

}  // namespace standin
