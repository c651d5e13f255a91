// Sign-in, sessions with rotating access tokens, password restore and user credentials.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "Standin.App.h"

namespace standin {

// Must run once before any other call of this unit.
void initCrypto();
// Salted, slow hash (Argon2id through libsodium) in its text form.
std::string hashPassword(const std::string& password);
bool verifyPassword(const std::string& hash, const std::string& password);
// Random text from the system's random source (URL-safe Base64 of the given number of bytes).
std::string randomToken(std::size_t bytes = 32);
// Digest under which tokens and codes are stored; never the secret itself.
std::string secretDigest(const std::string& secret);

// Checks the "access-token", "client" and "uid" headers. On success sets request.session,
// rotates the token and puts the new triple into the answer's headers.
bool authenticate(App& app, Request& request, Response& response);

// A user as answered: the stored document with the name of its role. Call under the store lock.
nlohmann::json userView(App& app, std::int64_t tenant, const nlohmann::json& user);

// "/login/sign_in", "/auth/sign_in", "/current_user", "/login/select_user_account",
// "/passwords/forgot", "/passwords/check", "/passwords/reset", and the rules of "users".
void registerAuthRoutes(App& app);

// Creates the login of a seeded or new account; call under the store lock.
void attachCredentials(App& app, std::int64_t userId, const std::string& email, const std::string& phone,
                       const std::string& passwordHash);

}  // namespace standin
