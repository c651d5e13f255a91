#include "Standin.Seed.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Standin.Auth.h"
#include "Standin.Dictionaries.h"
#include "Standin.Router.h"

namespace standin {

namespace {

std::optional<std::int64_t> seedId(const nlohmann::json& doc, const char* key)
{
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_number_integer() || it->get<std::int64_t>() < 0) return std::nullopt;
    return it->get<std::int64_t>();
}

}  // namespace

bool loadSeed(App& app, const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the seed file " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    const auto seed = nlohmann::json::parse(text.str(), nullptr, false);
    if (seed.is_discarded() || !seed.is_object()) throw std::runtime_error("the seed is not a JSON object");

    // Hash outside the store lock: it is slow on purpose.
    struct Account {
        std::int64_t userId;
        std::string email, phone, hash;
    };
    std::vector<Account> accounts;
    if (auto a = seed.find("accounts"); a != seed.end()) {
        if (!a->is_array()) throw std::runtime_error("seed: accounts must be an array");
        for (const auto& acc : *a) {
            const auto userId = acc.is_object() ? seedId(acc, "user_id") : std::nullopt;
            const std::string password = acc.is_object() ? acc.value("password", std::string()) : std::string();
            if (!userId || password.empty()) throw std::runtime_error("seed: an account needs user_id and password");
            accounts.push_back({*userId, acc.value("email", std::string()), acc.value("phone", std::string()),
                                hashPassword(password)});
        }
    }

    auto lock = app.store.lock();
    if (!app.store.isEmpty()) return false;
    std::set<std::int64_t> tenants;
    if (auto cs = seed.find("client_systems"); cs != seed.end()) {
        if (!cs->is_array()) throw std::runtime_error("seed: client_systems must be an array");
        for (auto doc : *cs) {
            const auto id = doc.is_object() ? seedId(doc, "id") : std::nullopt;
            if (!id) throw std::runtime_error("seed: a client system needs an id");
            doc["client_system_id"] = *id;
            app.store.create(*id, "client_systems", doc, *id);
            tenants.insert(*id);
        }
    }
    if (auto ents = seed.find("entities"); ents != seed.end()) {
        if (!ents->is_object()) throw std::runtime_error("seed: entities must be an object");
        for (auto it = ents->begin(); it != ents->end(); ++it) {
            for (const auto& seg : Router::split(it.key()))
                if (!isIdentifier(seg)) throw std::runtime_error("seed: bad collection name " + it.key());
            if (!it->is_array()) throw std::runtime_error("seed: " + it.key() + " must be an array");
            for (auto doc : *it) {
                const auto tenant = doc.is_object() ? seedId(doc, "client_system_id") : std::nullopt;
                if (!tenant || !tenants.count(*tenant))
                    throw std::runtime_error("seed: an entity of " + it.key() + " names no known client_system_id");
                doc.erase("password");
                app.store.create(*tenant, it.key(), doc, seedId(doc, "id"));
            }
        }
    }
    // The catalogue that the sign-up wizard lists before any tenant exists.
    if (auto cat = seed.find("sign_up"); cat != seed.end()) {
        if (!cat->is_object()) throw std::runtime_error("seed: sign_up must be an object");
        for (auto it = cat->begin(); it != cat->end(); ++it) {
            if (!isIdentifier(it.key())) throw std::runtime_error("seed: bad sign_up collection name " + it.key());
            if (!it->is_array()) throw std::runtime_error("seed: sign_up " + it.key() + " must be an array");
            for (auto doc : *it) {
                if (!doc.is_object()) throw std::runtime_error("seed: sign_up " + it.key() + " holds a non-object");
                doc["client_system_id"] = nullptr;
                app.store.create(kSignUpCatalogue, it.key(), doc, seedId(doc, "id"));
            }
        }
    }
    for (const auto& acc : accounts) {
        if (!app.store.tenantOf("users", acc.userId))
            throw std::runtime_error("seed: an account names an unknown user " + std::to_string(acc.userId));
        attachCredentials(app, acc.userId, acc.email, acc.phone, acc.hash);
    }
    return true;
}

}  // namespace standin
