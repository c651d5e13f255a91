// SQLite storage of the stand-in: entity documents per tenant and collection, sign-in logins,
// sessions and restore codes. Every statement binds its values. Entities are also held in an
// in-memory cache per tenant and collection, which the list queries scan.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

struct sqlite3;
struct sqlite3_stmt;

namespace standin {

// One field of every entity of a bucket, reduced to what filters and sorting compare.
struct FieldKey {
    enum Kind : std::uint8_t { Missing, Null, Bool, Number, Text, Array, Object };
    Kind kind = Missing;
    double number = 0;      // Bool: 0 or 1
    std::string text;       // Text: case-folded
    std::vector<FieldKey> items;  // Array: its scalar elements

    static FieldKey of(const nlohmann::json* value);
};

// The entities of one collection of one tenant, ascending by id.
struct Bucket {
    std::vector<std::int64_t> ids;
    std::vector<nlohmann::json> docs;
    std::vector<std::string> texts;  // each document as stored (compact JSON), for answers
    // Built on first use and dropped on every change.
    std::unordered_map<std::string, std::vector<FieldKey>> columns;
    std::unordered_map<std::string, std::vector<std::uint32_t>> orders;  // field + "\x01" + dir
    std::unordered_map<std::string, std::vector<std::uint32_t>> results;  // whole list queries, in order

    const std::vector<FieldKey>& column(const std::string& field);
    std::optional<std::size_t> indexOf(std::int64_t id) const;
    void changed();
};

class Database {
public:
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    class Statement {
    public:
        Statement(sqlite3* db, sqlite3_stmt* stmt) : m_db(db), m_stmt(stmt) {}
        Statement& bind(int index, std::int64_t value);
        Statement& bind(int index, const std::string& value);
        Statement& bindBlob(int index, const std::string& value);
        Statement& bindNull(int index);
        bool step();  // true while a row is there
        void run();   // steps to the end
        std::int64_t int64(int column) const;
        std::string text(int column) const;
        bool isNull(int column) const;

    private:
        sqlite3* m_db;
        sqlite3_stmt* m_stmt;
    };

    // A cached statement, reset and unbound, ready to bind.
    Statement prepare(const char* sql);
    void exec(const char* sql);
    std::int64_t changes() const;

    class Transaction {
    public:
        explicit Transaction(Database& db);
        ~Transaction();
        void commit();

    private:
        Database& m_db;
        bool m_done = false;
    };

private:
    sqlite3* m_db = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> m_cache;
};

struct Login {
    std::int64_t id = -1;
    std::string email;
    std::string phone;
    std::string hash;
};

struct StoredSession {
    std::string client;
    std::string uid;
    std::int64_t loginId = -1;
    std::int64_t userId = -1;
};

// Everything is called under the store's mutex (lock()).
class Store {
public:
    explicit Store(const std::filesystem::path& dataDir);

    std::unique_lock<std::mutex> lock() { return std::unique_lock<std::mutex>(m_mutex); }

    bool isEmpty();

    // Entities of a tenant.
    Bucket& bucket(std::int64_t tenant, const std::string& collection);
    const nlohmann::json* get(std::int64_t tenant, const std::string& collection, std::int64_t id);
    // Stores a new entity with a new id (or the given id when the seed names one); returns it.
    nlohmann::json create(std::int64_t tenant, const std::string& collection, nlohmann::json doc,
                          std::optional<std::int64_t> id = std::nullopt);
    // Shallow merge of the fields into the stored entity; nullopt when it is not there.
    std::optional<nlohmann::json> update(std::int64_t tenant, const std::string& collection, std::int64_t id,
                                         const nlohmann::json& fields);
    bool remove(std::int64_t tenant, const std::string& collection, std::int64_t id);
    // The collections that hold at least one entity of the tenant.
    std::vector<std::string> collectionsOf(std::int64_t tenant);
    // Tenant of an entity whatever the tenant, for users and client systems.
    std::optional<std::int64_t> tenantOf(const std::string& collection, std::int64_t id);

    // Logins and the accounts (users) they sign in to.
    std::optional<Login> loginByEmail(const std::string& email);
    std::optional<Login> loginByPhone(const std::string& phone);
    std::optional<Login> loginById(std::int64_t id);
    std::optional<Login> loginOfUser(std::int64_t userId);
    std::int64_t createLogin(const std::string& email, const std::string& phone, const std::string& hash);
    void setLoginHash(std::int64_t loginId, const std::string& hash);
    void linkUser(std::int64_t userId, std::int64_t loginId);
    std::vector<std::int64_t> usersOfLogin(std::int64_t loginId);
    std::vector<std::int64_t> tenantsOfLogin(std::int64_t loginId);
    // Every tenant that has its client system entry, in id order.
    std::vector<std::int64_t> allTenants();

    // Sessions: one row per client id, token hashes with an expiry (null = newest).
    void createSession(const StoredSession& s, const std::string& tokenHash);
    std::optional<StoredSession> session(const std::string& client);
    // True when the token is valid now (the newest, or an older one inside its batch window); then
    // newTokenHash becomes a newest token, and when the used one was a newest token, every newest
    // token so far expires at graceUntilMs.
    bool rotateToken(const std::string& client, const std::string& tokenHash, std::int64_t nowMs,
                     std::int64_t graceUntilMs, const std::string& newTokenHash);
    void setSessionUser(const std::string& client, std::int64_t userId);
    void dropSessionsOfLogin(std::int64_t loginId, const std::string& exceptClient = {});

    // Password restore codes.
    void setRestoreCode(std::int64_t loginId, const std::string& codeHash, std::int64_t expiresMs);
    // 1 valid, 0 wrong (an attempt is counted), -1 none or expired or too many attempts
    int checkRestoreCode(std::int64_t loginId, const std::string& codeHash, std::int64_t nowMs);
    void dropRestoreCode(std::int64_t loginId);

private:
    std::int64_t nextId(const std::string& collection, std::optional<std::int64_t> wanted);

    std::mutex m_mutex;
    Database m_db;
    std::map<std::pair<std::int64_t, std::string>, Bucket> m_buckets;
};

}  // namespace standin
