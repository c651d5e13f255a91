#include "Standin.Storage.h"

#include <algorithm>
#include <stdexcept>

#include <sqlite3.h>

#include "Standin.Http.h"

namespace standin {

// ---- FieldKey / Bucket ----

FieldKey FieldKey::of(const nlohmann::json* value)
{
    FieldKey key;
    if (!value) return key;
    switch (value->type()) {
    case nlohmann::json::value_t::null:
        key.kind = Null;
        break;
    case nlohmann::json::value_t::boolean:
        key.kind = Bool;
        key.number = value->get<bool>() ? 1 : 0;
        break;
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
        key.kind = Number;
        key.number = value->get<double>();
        break;
    case nlohmann::json::value_t::string:
        key.kind = Text;
        key.text = foldCase(value->get_ref<const std::string&>());
        break;
    case nlohmann::json::value_t::array:
        key.kind = Array;
        for (const auto& item : *value)
            if (!item.is_array() && !item.is_object()) key.items.push_back(of(&item));
        break;
    default:
        // An embedded entity (a bet's "town") filters and sorts by its name.
        if (auto name = value->find("name_ru"); name != value->end() && name->is_string())
            return of(&*name);
        if (auto name = value->find("name"); name != value->end() && name->is_string()) return of(&*name);
        key.kind = Object;
        break;
    }
    return key;
}

const std::vector<FieldKey>& Bucket::column(const std::string& field)
{
    auto it = columns.find(field);
    if (it != columns.end()) return it->second;
    std::vector<FieldKey> keys;
    keys.reserve(docs.size());
    // "town_ids" asked of entities that hold "town_id": list filters are named in the plural.
    const bool plural = field.size() > 4 && field.compare(field.size() - 4, 4, "_ids") == 0;
    const std::string singular = plural ? field.substr(0, field.size() - 1) : std::string();
    for (const auto& doc : docs) {
        const nlohmann::json* value = nullptr;
        if (doc.is_object()) {
            auto f = doc.find(field);
            if (f != doc.end()) value = &*f;
            else if (plural) {
                auto s = doc.find(singular);
                if (s != doc.end()) value = &*s;
            }
        }
        keys.push_back(FieldKey::of(value));
    }
    return columns.emplace(field, std::move(keys)).first->second;
}

std::optional<std::size_t> Bucket::indexOf(std::int64_t id) const
{
    auto it = std::lower_bound(ids.begin(), ids.end(), id);
    if (it == ids.end() || *it != id) return std::nullopt;
    return static_cast<std::size_t>(it - ids.begin());
}

void Bucket::changed()
{
    columns.clear();
    orders.clear();
    results.clear();
}

// ---- Database ----

Database::Database(const std::filesystem::path& file)
{
    if (sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string error = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
        throw std::runtime_error("cannot open database: " + error);
    }
    sqlite3_busy_timeout(m_db, 5000);
}

Database::~Database()
{
    for (auto& [sql, stmt] : m_cache) sqlite3_finalize(stmt);
    sqlite3_close(m_db);
}

Database::Statement Database::prepare(const char* sql)
{
    auto it = m_cache.find(sql);
    sqlite3_stmt* stmt = nullptr;
    if (it == m_cache.end()) {
        if (sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("prepare failed: ") + sqlite3_errmsg(m_db));
        m_cache.emplace(sql, stmt);
    } else {
        stmt = it->second;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    return Statement(m_db, stmt);
}

void Database::exec(const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string text = error ? error : "unknown";
        sqlite3_free(error);
        throw std::runtime_error("sql failed: " + text);
    }
}

std::int64_t Database::changes() const { return sqlite3_changes(m_db); }

Database::Statement& Database::Statement::bind(int index, std::int64_t value)
{
    sqlite3_bind_int64(m_stmt, index, value);
    return *this;
}

Database::Statement& Database::Statement::bind(int index, const std::string& value)
{
    sqlite3_bind_text(m_stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
}

Database::Statement& Database::Statement::bindBlob(int index, const std::string& value)
{
    sqlite3_bind_blob(m_stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
}

Database::Statement& Database::Statement::bindNull(int index)
{
    sqlite3_bind_null(m_stmt, index);
    return *this;
}

bool Database::Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) {
        sqlite3_reset(m_stmt);
        return false;
    }
    const std::string error = sqlite3_errmsg(m_db);
    sqlite3_reset(m_stmt);
    throw std::runtime_error("step failed: " + error);
}

void Database::Statement::run()
{
    while (step()) {
    }
}

std::int64_t Database::Statement::int64(int column) const { return sqlite3_column_int64(m_stmt, column); }

std::string Database::Statement::text(int column) const
{
    const void* data = sqlite3_column_blob(m_stmt, column);
    const int size = sqlite3_column_bytes(m_stmt, column);
    return data ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size)) : std::string();
}

bool Database::Statement::isNull(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }

Database::Transaction::Transaction(Database& db) : m_db(db) { m_db.exec("BEGIN IMMEDIATE"); }

Database::Transaction::~Transaction()
{
    if (!m_done) {
        try {
            m_db.exec("ROLLBACK");
        } catch (...) {
        }
    }
}

void Database::Transaction::commit()
{
    m_db.exec("COMMIT");
    m_done = true;
}

// ---- Store ----

namespace {
constexpr std::int64_t kMaxTokensPerSession = 16;
}  // namespace

Store::Store(const std::filesystem::path& dataDir) : m_db(dataDir / "standin.sqlite3")
{
    m_db.exec("PRAGMA journal_mode=WAL");
    m_db.exec("PRAGMA synchronous=NORMAL");
    m_db.exec("PRAGMA foreign_keys=ON");
    m_db.exec(
        "CREATE TABLE IF NOT EXISTS entities ("
        "  collection TEXT NOT NULL, id INTEGER NOT NULL, tenant INTEGER NOT NULL, doc TEXT NOT NULL,"
        "  PRIMARY KEY (collection, id)) WITHOUT ROWID;"
        "CREATE INDEX IF NOT EXISTS entities_by_tenant ON entities (tenant, collection, id);"
        "CREATE TABLE IF NOT EXISTS sequences (collection TEXT PRIMARY KEY, last_id INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS logins ("
        "  id INTEGER PRIMARY KEY, email TEXT, phone TEXT, hash TEXT NOT NULL);"
        "CREATE UNIQUE INDEX IF NOT EXISTS logins_email ON logins (email) WHERE email IS NOT NULL;"
        "CREATE UNIQUE INDEX IF NOT EXISTS logins_phone ON logins (phone) WHERE phone IS NOT NULL;"
        "CREATE TABLE IF NOT EXISTS user_logins ("
        "  user_id INTEGER PRIMARY KEY, login_id INTEGER NOT NULL REFERENCES logins(id) ON DELETE CASCADE);"
        "CREATE TABLE IF NOT EXISTS sessions ("
        "  client TEXT PRIMARY KEY, uid TEXT NOT NULL, login_id INTEGER NOT NULL, user_id INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS session_tokens ("
        "  client TEXT NOT NULL REFERENCES sessions(client) ON DELETE CASCADE, token_hash BLOB NOT NULL,"
        "  expires_ms INTEGER, PRIMARY KEY (client, token_hash)) WITHOUT ROWID;"
        "CREATE TABLE IF NOT EXISTS restore_codes ("
        "  login_id INTEGER PRIMARY KEY, code_hash BLOB NOT NULL, expires_ms INTEGER NOT NULL,"
        "  attempts INTEGER NOT NULL DEFAULT 0);");
}

bool Store::isEmpty()
{
    auto st = m_db.prepare("SELECT (SELECT COUNT(*) FROM entities) + (SELECT COUNT(*) FROM logins)");
    const bool empty = st.step() && st.int64(0) == 0;
    while (st.step()) {
    }
    return empty;
}

Bucket& Store::bucket(std::int64_t tenant, const std::string& collection)
{
    const auto key = std::make_pair(tenant, collection);
    auto it = m_buckets.find(key);
    if (it != m_buckets.end()) return it->second;
    Bucket b;
    auto st = m_db.prepare("SELECT id, doc FROM entities WHERE tenant = ?1 AND collection = ?2 ORDER BY id");
    st.bind(1, tenant).bind(2, collection);
    while (st.step()) {
        b.ids.push_back(st.int64(0));
        b.texts.push_back(st.text(1));
        b.docs.push_back(nlohmann::json::parse(b.texts.back(), nullptr, false));
    }
    return m_buckets.emplace(key, std::move(b)).first->second;
}

std::vector<std::string> Store::collectionsOf(std::int64_t tenant)
{
    std::vector<std::string> names;
    auto st = m_db.prepare("SELECT DISTINCT collection FROM entities WHERE tenant = ?1 ORDER BY collection");
    st.bind(1, tenant);
    while (st.step()) names.push_back(st.text(0));
    return names;
}

const nlohmann::json* Store::get(std::int64_t tenant, const std::string& collection, std::int64_t id)
{
    Bucket& b = bucket(tenant, collection);
    const auto index = b.indexOf(id);
    return index ? &b.docs[*index] : nullptr;
}

std::int64_t Store::nextId(const std::string& collection, std::optional<std::int64_t> wanted)
{
    std::int64_t last = 0;
    {
        auto st = m_db.prepare("SELECT last_id FROM sequences WHERE collection = ?1");
        st.bind(1, collection);
        if (st.step()) last = st.int64(0);
        while (st.step()) {
        }
    }
    const std::int64_t id = wanted ? *wanted : last + 1;
    if (id > last) {
        m_db.prepare("INSERT INTO sequences (collection, last_id) VALUES (?1, ?2) "
                     "ON CONFLICT (collection) DO UPDATE SET last_id = excluded.last_id")
            .bind(1, collection)
            .bind(2, id)
            .run();
    }
    return id;
}

nlohmann::json Store::create(std::int64_t tenant, const std::string& collection, nlohmann::json doc,
                             std::optional<std::int64_t> id)
{
    Bucket& b = bucket(tenant, collection);
    Database::Transaction tx(m_db);
    const std::int64_t newId = nextId(collection, id);
    doc["id"] = newId;
    std::string text = doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    m_db.prepare("INSERT INTO entities (collection, id, tenant, doc) VALUES (?1, ?2, ?3, ?4)")
        .bind(1, collection)
        .bind(2, newId)
        .bind(3, tenant)
        .bind(4, text)
        .run();
    tx.commit();
    auto pos = std::lower_bound(b.ids.begin(), b.ids.end(), newId);
    const auto index = pos - b.ids.begin();
    b.ids.insert(pos, newId);
    b.docs.insert(b.docs.begin() + index, doc);
    b.texts.insert(b.texts.begin() + index, std::move(text));
    b.changed();
    return doc;
}

std::optional<nlohmann::json> Store::update(std::int64_t tenant, const std::string& collection, std::int64_t id,
                                            const nlohmann::json& fields)
{
    Bucket& b = bucket(tenant, collection);
    const auto index = b.indexOf(id);
    if (!index) return std::nullopt;
    nlohmann::json doc = b.docs[*index];
    for (auto it = fields.begin(); it != fields.end(); ++it) doc[it.key()] = it.value();
    doc["id"] = id;
    std::string text = doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    m_db.prepare("UPDATE entities SET doc = ?3 WHERE collection = ?1 AND id = ?2")
        .bind(1, collection)
        .bind(2, id)
        .bind(3, text)
        .run();
    b.docs[*index] = doc;
    b.texts[*index] = std::move(text);
    b.changed();
    return doc;
}

bool Store::remove(std::int64_t tenant, const std::string& collection, std::int64_t id)
{
    Bucket& b = bucket(tenant, collection);
    const auto index = b.indexOf(id);
    if (!index) return false;
    m_db.prepare("DELETE FROM entities WHERE collection = ?1 AND id = ?2 AND tenant = ?3")
        .bind(1, collection)
        .bind(2, id)
        .bind(3, tenant)
        .run();
    b.ids.erase(b.ids.begin() + static_cast<std::ptrdiff_t>(*index));
    b.docs.erase(b.docs.begin() + static_cast<std::ptrdiff_t>(*index));
    b.texts.erase(b.texts.begin() + static_cast<std::ptrdiff_t>(*index));
    b.changed();
    return true;
}

std::optional<std::int64_t> Store::tenantOf(const std::string& collection, std::int64_t id)
{
    auto st = m_db.prepare("SELECT tenant FROM entities WHERE collection = ?1 AND id = ?2");
    st.bind(1, collection).bind(2, id);
    std::optional<std::int64_t> tenant;
    if (st.step()) tenant = st.int64(0);
    while (st.step()) {
    }
    return tenant;
}

namespace {
std::optional<Login> storageReadLogin(Database::Statement st)
{
    std::optional<Login> login;
    if (st.step()) {
        login = Login{st.int64(0), st.text(1), st.text(2), st.text(3)};
    }
    while (st.step()) {
    }
    return login;
}
}  // namespace

std::optional<Login> Store::loginByEmail(const std::string& email)
{
    auto st = m_db.prepare("SELECT id, email, phone, hash FROM logins WHERE email = ?1");
    st.bind(1, asciiLower(email));
    return storageReadLogin(st);
}

std::optional<Login> Store::loginByPhone(const std::string& phone)
{
    auto st = m_db.prepare("SELECT id, email, phone, hash FROM logins WHERE phone = ?1");
    st.bind(1, phone);
    return storageReadLogin(st);
}

std::optional<Login> Store::loginById(std::int64_t id)
{
    auto st = m_db.prepare("SELECT id, email, phone, hash FROM logins WHERE id = ?1");
    st.bind(1, id);
    return storageReadLogin(st);
}

std::optional<Login> Store::loginOfUser(std::int64_t userId)
{
    auto st = m_db.prepare("SELECT l.id, l.email, l.phone, l.hash FROM logins l "
                           "JOIN user_logins u ON u.login_id = l.id WHERE u.user_id = ?1");
    st.bind(1, userId);
    return storageReadLogin(st);
}

std::int64_t Store::createLogin(const std::string& email, const std::string& phone, const std::string& hash)
{
    auto st = m_db.prepare("INSERT INTO logins (email, phone, hash) VALUES (?1, ?2, ?3) RETURNING id");
    if (email.empty()) st.bindNull(1); else st.bind(1, asciiLower(email));
    if (phone.empty()) st.bindNull(2); else st.bind(2, phone);
    st.bind(3, hash);
    std::int64_t id = -1;
    if (st.step()) id = st.int64(0);
    while (st.step()) {
    }
    return id;
}

void Store::setLoginHash(std::int64_t loginId, const std::string& hash)
{
    m_db.prepare("UPDATE logins SET hash = ?2 WHERE id = ?1").bind(1, loginId).bind(2, hash).run();
}

void Store::linkUser(std::int64_t userId, std::int64_t loginId)
{
    m_db.prepare("INSERT INTO user_logins (user_id, login_id) VALUES (?1, ?2) "
                 "ON CONFLICT (user_id) DO UPDATE SET login_id = excluded.login_id")
        .bind(1, userId)
        .bind(2, loginId)
        .run();
}

std::vector<std::int64_t> Store::usersOfLogin(std::int64_t loginId)
{
    std::vector<std::int64_t> ids;
    auto st = m_db.prepare("SELECT u.user_id FROM user_logins u JOIN entities e "
                           "ON e.collection = 'users' AND e.id = u.user_id WHERE u.login_id = ?1 ORDER BY u.user_id");
    st.bind(1, loginId);
    while (st.step()) ids.push_back(st.int64(0));
    return ids;
}

std::vector<std::int64_t> Store::tenantsOfLogin(std::int64_t loginId)
{
    std::vector<std::int64_t> ids;
    auto st = m_db.prepare("SELECT DISTINCT e.tenant FROM user_logins u JOIN entities e "
                           "ON e.collection = 'users' AND e.id = u.user_id WHERE u.login_id = ?1 ORDER BY e.tenant");
    st.bind(1, loginId);
    while (st.step()) ids.push_back(st.int64(0));
    return ids;
}

std::vector<std::int64_t> Store::allTenants()
{
    std::vector<std::int64_t> ids;
    auto st = m_db.prepare("SELECT id FROM entities WHERE collection = 'client_systems' AND id = tenant ORDER BY id");
    while (st.step()) ids.push_back(st.int64(0));
    return ids;
}

void Store::createSession(const StoredSession& s, const std::string& tokenHash)
{
    Database::Transaction tx(m_db);
    m_db.prepare("INSERT INTO sessions (client, uid, login_id, user_id) VALUES (?1, ?2, ?3, ?4)")
        .bind(1, s.client)
        .bind(2, s.uid)
        .bind(3, s.loginId)
        .bind(4, s.userId)
        .run();
    m_db.prepare("INSERT INTO session_tokens (client, token_hash, expires_ms) VALUES (?1, ?2, NULL)")
        .bind(1, s.client)
        .bindBlob(2, tokenHash)
        .run();
    tx.commit();
}

std::optional<StoredSession> Store::session(const std::string& client)
{
    auto st = m_db.prepare("SELECT client, uid, login_id, user_id FROM sessions WHERE client = ?1");
    st.bind(1, client);
    std::optional<StoredSession> s;
    if (st.step()) s = StoredSession{st.text(0), st.text(1), st.int64(2), st.int64(3)};
    while (st.step()) {
    }
    return s;
}

bool Store::rotateToken(const std::string& client, const std::string& tokenHash, std::int64_t nowMs,
                        std::int64_t graceUntilMs, const std::string& newTokenHash)
{
    Database::Transaction tx(m_db);
    bool valid = false;
    bool newest = false;
    {
        auto st = m_db.prepare("SELECT expires_ms FROM session_tokens WHERE client = ?1 AND token_hash = ?2");
        st.bind(1, client).bindBlob(2, tokenHash);
        if (st.step()) {
            newest = st.isNull(0);
            valid = newest || st.int64(0) > nowMs;
        }
        while (st.step()) {
        }
    }
    if (!valid) return false;
    m_db.prepare("DELETE FROM session_tokens WHERE client = ?1 AND expires_ms IS NOT NULL AND expires_ms <= ?2")
        .bind(1, client)
        .bind(2, nowMs)
        .run();
    // Using a newest token starts the batch window of every newest token; a token inside its window
    // gets a new one without cutting the window of the others short.
    if (newest) {
        m_db.prepare("UPDATE session_tokens SET expires_ms = ?2 WHERE client = ?1 AND expires_ms IS NULL")
            .bind(1, client)
            .bind(2, graceUntilMs)
            .run();
    }
    m_db.prepare("INSERT INTO session_tokens (client, token_hash, expires_ms) VALUES (?1, ?2, NULL)")
        .bind(1, client)
        .bindBlob(2, newTokenHash)
        .run();
    // A batch window needs only the last few tokens; a busy client does not pile them up.
    m_db.prepare("DELETE FROM session_tokens WHERE client = ?1 AND token_hash IN ("
                 " SELECT token_hash FROM session_tokens WHERE client = ?1"
                 " ORDER BY expires_ms IS NULL DESC, expires_ms DESC LIMIT -1 OFFSET ?2)")
        .bind(1, client)
        .bind(2, kMaxTokensPerSession)
        .run();
    tx.commit();
    return true;
}

void Store::setSessionUser(const std::string& client, std::int64_t userId)
{
    m_db.prepare("UPDATE sessions SET user_id = ?2 WHERE client = ?1").bind(1, client).bind(2, userId).run();
}

void Store::dropSessionsOfLogin(std::int64_t loginId, const std::string& exceptClient)
{
    m_db.prepare("DELETE FROM sessions WHERE login_id = ?1 AND client <> ?2").bind(1, loginId).bind(2, exceptClient).run();
}

void Store::setRestoreCode(std::int64_t loginId, const std::string& codeHash, std::int64_t expiresMs)
{
    m_db.prepare("INSERT INTO restore_codes (login_id, code_hash, expires_ms, attempts) VALUES (?1, ?2, ?3, 0) "
                 "ON CONFLICT (login_id) DO UPDATE SET code_hash = excluded.code_hash, "
                 "expires_ms = excluded.expires_ms, attempts = 0")
        .bind(1, loginId)
        .bindBlob(2, codeHash)
        .bind(3, expiresMs)
        .run();
}

int Store::checkRestoreCode(std::int64_t loginId, const std::string& codeHash, std::int64_t nowMs)
{
    std::string stored;
    std::int64_t expires = 0;
    std::int64_t attempts = 0;
    bool found = false;
    {
        auto st = m_db.prepare("SELECT code_hash, expires_ms, attempts FROM restore_codes WHERE login_id = ?1");
        st.bind(1, loginId);
        if (st.step()) {
            found = true;
            stored = st.text(0);
            expires = st.int64(1);
            attempts = st.int64(2);
        }
        while (st.step()) {
        }
    }
    constexpr std::int64_t maxAttempts = 5;
    if (!found || expires <= nowMs || attempts >= maxAttempts) return -1;
    if (stored == codeHash) return 1;
    m_db.prepare("UPDATE restore_codes SET attempts = attempts + 1 WHERE login_id = ?1").bind(1, loginId).run();
    return 0;
}

void Store::dropRestoreCode(std::int64_t loginId)
{
    m_db.prepare("DELETE FROM restore_codes WHERE login_id = ?1").bind(1, loginId).run();
}

}  // namespace standin
