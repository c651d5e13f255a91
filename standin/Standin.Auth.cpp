#include "Standin.Auth.h"

#include <algorithm>
#include <stdexcept>

#include <sodium.h>

namespace standin {

void initCrypto()
{
    if (sodium_init() < 0) throw std::runtime_error("libsodium failed to start");
}

std::string hashPassword(const std::string& password)
{
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw std::runtime_error("password hashing ran out of memory");
    return out;
}

bool verifyPassword(const std::string& hash, const std::string& password)
{
    if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string randomToken(std::size_t bytes)
{
    std::string raw(bytes, '\0');
    randombytes_buf(raw.data(), raw.size());
    std::string out(sodium_base64_ENCODED_LEN(bytes, sodium_base64_VARIANT_URLSAFE_NO_PADDING), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(raw.data()), raw.size(),
                      sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    out.resize(std::char_traits<char>::length(out.c_str()));
    sodium_memzero(raw.data(), raw.size());
    return out;
}

std::string secretDigest(const std::string& secret)
{
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    return std::string(reinterpret_cast<const char*>(hash), sizeof hash);
}

namespace {

void authPutTriple(Response& res, const std::string& token, const std::string& client, const std::string& uid)
{
    res.setHeader("access-token", token);
    res.setHeader("client", client);
    res.setHeader("uid", uid);
    res.setHeader("token-type", "Bearer");
}

std::string authTrim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

const std::string& authDummyHash()
{
    // Verified for unknown logins too, so that the answer time tells nothing.
    static const std::string hash = hashPassword(randomToken(16));
    return hash;
}

bool authIsSuperAdmin(App& app, const Session& s)
{
    const nlohmann::json* user = app.store.get(s.tenant, "users", s.userId);
    return user && user->is_object() && user->value("super_admin", false) == true;
}

std::optional<std::string> authJsonText(const nlohmann::json& doc, const char* key)
{
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_string() || it->get<std::string>().empty()) return std::nullopt;
    return authTrim(it->get<std::string>());
}

}  // namespace

bool authenticate(App& app, Request& request, Response& response)
{
    const std::string token = request.header("access-token");
    const std::string client = request.header("client");
    const std::string uid = request.header("uid");
    if (token.empty() || client.empty() || uid.empty() || token.size() > 256 || client.size() > 256) return false;
    const std::string fresh = randomToken();
    auto lock = app.store.lock();
    const auto s = app.store.session(client);
    if (!s || s->uid != uid) return false;
    const std::int64_t now = wallMs();
    if (!app.store.rotateToken(client, secretDigest(token), now, now + app.options.tokenGraceMs, secretDigest(fresh)))
        return false;
    const auto tenant = app.store.tenantOf("users", s->userId);
    if (!tenant) return false;  // the account is gone
    request.session = Session{s->loginId, s->userId, *tenant, client, uid};
    authPutTriple(response, fresh, client, uid);
    return true;
}

nlohmann::json userView(App& app, std::int64_t tenant, const nlohmann::json& user)
{
    nlohmann::json out = user;
    auto role = user.find("role_id");
    if (role != user.end() && role->is_number_integer()) {
        if (const nlohmann::json* r = app.store.get(tenant, "roles", role->get<std::int64_t>()); r && r->is_object())
            out["role"] = {{"name", r->value("name", nlohmann::json())}};
    }
    out.erase("password");
    return out;
}

void attachCredentials(App& app, std::int64_t userId, const std::string& email, const std::string& phone,
                       const std::string& passwordHash)
{
    std::optional<Login> login;
    if (!email.empty()) login = app.store.loginByEmail(email);
    if (!login && !phone.empty()) login = app.store.loginByPhone(phone);
    if (login) {
        app.store.linkUser(userId, login->id);
        return;
    }
    if (passwordHash.empty()) return;
    const std::int64_t id = app.store.createLogin(email, phone, passwordHash);
    if (id >= 0) app.store.linkUser(userId, id);
}

namespace {

// The account choice of a login is kept beside the tenants' data, under no tenant (0), so that
// the next sign-in of that login acts for the same account.
constexpr const char* kChoices = "login_choices";

std::optional<std::int64_t> authChosenAccount(App& app, std::int64_t loginId)
{
    const nlohmann::json* doc = app.store.get(0, kChoices, loginId);
    if (!doc || !doc->is_object()) return std::nullopt;
    auto it = doc->find("user_id");
    if (it == doc->end() || !it->is_number_integer()) return std::nullopt;
    return it->get<std::int64_t>();
}

void authRememberAccount(App& app, std::int64_t loginId, std::int64_t userId)
{
    const nlohmann::json fields = {{"user_id", userId}};
    if (!app.store.update(0, kChoices, loginId, fields)) app.store.create(0, kChoices, fields, loginId);
}

void authSignIn(App& app, Request& req, Response& res, bool byEmail)
{
    std::string login;
    std::string password;
    for (const auto& [name, value] : parseQuery(req.body)) {
        if (name == (byEmail ? "email" : "phone")) login = authTrim(value);
        else if (name == "password") password = value;
    }
    std::optional<Login> found;
    if (!login.empty()) {
        auto lock = app.store.lock();
        found = byEmail ? app.store.loginByEmail(login) : app.store.loginByPhone(login);
    }
    const bool good = found ? verifyPassword(found->hash, password) : (verifyPassword(authDummyHash(), password), false);
    // A failed sign-in ends the session the client had.
    res.headers.clear();
    if (!good) {
        authPutTriple(res, "", "", "");
        res.fail(401);
        return;
    }
    auto lock = app.store.lock();
    const auto users = app.store.usersOfLogin(found->id);
    if (users.empty()) {
        authPutTriple(res, "", "", "");
        res.fail(401);
        return;
    }
    // The account chosen last time for this login, while it is still one of its accounts.
    std::int64_t selected = users.front();
    if (const auto chosen = authChosenAccount(app, found->id);
        chosen && std::find(users.begin(), users.end(), *chosen) != users.end())
        selected = *chosen;
    StoredSession s{randomToken(18), byEmail ? found->email : found->phone, found->id, selected};
    const std::string token = randomToken();
    app.store.createSession(s, secretDigest(token));
    authPutTriple(res, token, s.client, s.uid);

    nlohmann::json list = nlohmann::json::array();
    nlohmann::json selectedView;
    for (const std::int64_t id : users) {
        const auto tenant = app.store.tenantOf("users", id);
        const nlohmann::json* doc = tenant ? app.store.get(*tenant, "users", id) : nullptr;
        if (!doc) continue;
        auto view = userView(app, *tenant, *doc);
        if (id == selected) selectedView = view;
        list.push_back(std::move(view));
    }
    if (byEmail)
        res.ok({{"selected_user", selectedView}, {"users", list}});
    else
        res.ok(selectedView);
}

void authCurrentUser(App& app, Request& req, Response& res)
{
    const Session& s = *req.session;
    auto lock = app.store.lock();
    const nlohmann::json* user = app.store.get(s.tenant, "users", s.userId);
    if (!user) {
        res.fail(404);
        return;
    }
    nlohmann::json data = userView(app, s.tenant, *user);
    const nlohmann::json* tenant = app.store.get(s.tenant, "client_systems", s.tenant);
    data["client_system"] = tenant ? *tenant : nlohmann::json();
    res.ok(data);
}

void authSelectAccount(App& app, Request& req, Response& res)
{
    const Session& s = *req.session;
    const auto wanted = parseId(req.queryValue("selected_user_id"));
    if (!wanted) {
        res.fail(400, "selected_user_id is required");
        return;
    }
    auto lock = app.store.lock();
    const auto users = app.store.usersOfLogin(s.loginId);
    if (std::find(users.begin(), users.end(), *wanted) == users.end()) {
        res.fail(403);
        return;
    }
    app.store.setSessionUser(s.client, *wanted);
    authRememberAccount(app, s.loginId, *wanted);
    const auto tenant = app.store.tenantOf("users", *wanted);
    const nlohmann::json* doc = tenant ? app.store.get(*tenant, "users", *wanted) : nullptr;
    res.ok(doc ? userView(app, *tenant, *doc) : nlohmann::json());
}

constexpr std::int64_t kRestoreCodeLifeMs = 15 * 60 * 1000;
constexpr std::size_t kMinPasswordLength = 6;

void authForgot(App& app, Request& req, Response& res)
{
    const std::string email = authTrim(req.queryValue("email"));
    if (email.empty()) {
        res.fail(422);
        return;
    }
    // The answer is the same for unknown addresses: it must not reveal who has an account.
    char digits[8];
    std::snprintf(digits, sizeof digits, "%06u", static_cast<unsigned>(randombytes_uniform(1000000)));
    const std::string code = digits;
    {
        auto lock = app.store.lock();
        if (const auto login = app.store.loginByEmail(email)) {
            app.store.setRestoreCode(login->id, secretDigest(code), wallMs() + kRestoreCodeLifeMs);
            app.outbox.add(Mail{login->email, "Password restore code", code});
        }
    }
    res.ok(nlohmann::json());
}

// The login whose restore code the request proves, or nullopt after answering 422.
std::optional<Login> authProveCode(App& app, const Request& req, Response& res)
{
    const std::string email = authTrim(req.queryValue("email"));
    const std::string code = req.queryValue("token");
    auto lock = app.store.lock();
    const auto login = email.empty() ? std::nullopt : app.store.loginByEmail(email);
    if (!login || code.empty() || app.store.checkRestoreCode(login->id, secretDigest(code), wallMs()) != 1) {
        res.fail(422);
        return std::nullopt;
    }
    return login;
}

void authCheck(App& app, Request& req, Response& res)
{
    if (authProveCode(app, req, res)) res.ok(nlohmann::json());
}

void authReset(App& app, Request& req, Response& res)
{
    const std::string password = req.queryValue("password");
    if (password.size() < kMinPasswordLength) {
        res.fail(422, "password too short");
        return;
    }
    const auto login = authProveCode(app, req, res);
    if (!login) return;
    const std::string hash = hashPassword(password);
    auto lock = app.store.lock();
    app.store.setLoginHash(login->id, hash);
    app.store.dropRestoreCode(login->id);
    // Every other session of this login ends; the one that asked (if any) stays.
    app.store.dropSessionsOfLogin(login->id, req.session ? req.session->client : std::string());
    res.ok(nlohmann::json());
}

int authUsersBefore(WriteContext& ctx)
{
    {
        auto lock = ctx.app.store.lock();
        if (!authIsSuperAdmin(ctx.app, ctx.session)) ctx.entity.erase("super_admin");
        if (ctx.id && ctx.entity.contains("password")) {
            // Only the person, or an administrator of the only tenant the person works in, sets it.
            if (const auto login = ctx.app.store.loginOfUser(*ctx.id); login && *ctx.id != ctx.session.userId) {
                const auto tenants = ctx.app.store.tenantsOfLogin(login->id);
                if (tenants.size() != 1 || tenants.front() != ctx.session.tenant) return 403;
            }
        }
    }
    auto pw = ctx.entity.find("password");
    if (pw != ctx.entity.end()) {
        if (pw->is_string() && !pw->get<std::string>().empty()) {
            if (pw->get<std::string>().size() < kMinPasswordLength) return 422;
            ctx.state["hash"] = hashPassword(pw->get<std::string>());
        }
        ctx.entity.erase(pw);
    }
    return 0;
}

void authUsersAfter(WriteContext& ctx, const nlohmann::json& stored)
{
    const std::string hash = ctx.state.value("hash", std::string());
    const std::int64_t userId = stored.value("id", std::int64_t{-1});
    if (userId < 0) return;
    try {
        if (ctx.id && !hash.empty()) {
            if (const auto login = ctx.app.store.loginOfUser(userId)) {
                ctx.app.store.setLoginHash(login->id, hash);
                return;
            }
        }
        if (ctx.id && hash.empty()) return;
        attachCredentials(ctx.app, userId, authJsonText(stored, "email").value_or(""),
                          authJsonText(stored, "phone").value_or(""), hash);
    } catch (const std::exception&) {
        // An e-mail or phone that another login holds: the account stays without its own login.
    }
}

int authRolesBefore(WriteContext& ctx)
{
    auto lock = ctx.app.store.lock();
    if (!authIsSuperAdmin(ctx.app, ctx.session)) ctx.entity.erase("is_admin");
    return 0;
}

}  // namespace

void registerAuthRoutes(App& app)
{
    app.router.add("POST", "/login/sign_in", Access::Public,
                   [&app](Request& q, Response& r) { authSignIn(app, q, r, true); });
    app.router.add("POST", "/auth/sign_in", Access::Public,
                   [&app](Request& q, Response& r) { authSignIn(app, q, r, false); });
    app.router.add("GET", "/current_user", Access::Session,
                   [&app](Request& q, Response& r) { authCurrentUser(app, q, r); });
    app.router.add("GET", "/login/select_user_account", Access::Session,
                   [&app](Request& q, Response& r) { authSelectAccount(app, q, r); });
    app.router.add("POST", "/passwords/forgot", Access::Public,
                   [&app](Request& q, Response& r) { authForgot(app, q, r); });
    app.router.add("POST", "/passwords/check", Access::Public,
                   [&app](Request& q, Response& r) { authCheck(app, q, r); });
    app.router.add("POST", "/passwords/reset", Access::Public,
                   [&app](Request& q, Response& r) { authReset(app, q, r); });

    app.rules["users"].before = authUsersBefore;
    app.rules["users"].after = authUsersAfter;
    app.rules["roles"].before = authRolesBefore;
}

}  // namespace standin
