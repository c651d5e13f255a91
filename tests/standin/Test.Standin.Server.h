// Test support: starts erp-standin as a child process and talks to it over real HTTP (libcurl).
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace standintest {

struct HttpAnswer {
    long status = 0;               // 0: no answer (transport failure)
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    std::string header(const std::string& name) const;
    nlohmann::json json() const;   // discarded value when the body is no JSON
};

using Headers = std::vector<std::pair<std::string, std::string>>;

// One HTTP request; the URL goes out as given (no normalisation of "..").
HttpAnswer httpRequest(const std::string& method, const std::string& url, const std::string& body = {},
                       const Headers& headers = {}, long timeoutMs = 10000);

// A temporary folder removed with its content at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

struct StandinOptions {
    std::optional<std::filesystem::path> seed;   // the demo seed when not set and useDemoSeed
    bool useDemoSeed = true;
    std::optional<std::filesystem::path> files;
    int graceMs = 200;
    std::optional<long> maxBodyBytes;
};

class Standin {
public:
    explicit Standin(StandinOptions options = {});
    ~Standin();
    Standin(const Standin&) = delete;
    Standin& operator=(const Standin&) = delete;

    void start();
    void stop();
    std::string url(const std::string& path) const { return m_base + path; }
    int port() const { return m_port; }
    const std::filesystem::path& dataDir() const { return m_data.path(); }

private:
    StandinOptions m_options;
    TempDir m_data;
    pid_t m_pid = -1;
    int m_port = 0;
    std::string m_base;
};

// A client that keeps the session triple as the real one does: every answer's headers replace it.
class ApiSession {
public:
    explicit ApiSession(const Standin& server) : m_server(&server) {}

    HttpAnswer signIn(const std::string& email, const std::string& password);
    HttpAnswer signInByPhone(const std::string& phone, const std::string& password);
    HttpAnswer get(const std::string& pathAndQuery);
    HttpAnswer post(const std::string& pathAndQuery, const nlohmann::json& body);
    HttpAnswer put(const std::string& pathAndQuery, const nlohmann::json& body);
    HttpAnswer del(const std::string& pathAndQuery);
    HttpAnswer send(const std::string& method, const std::string& pathAndQuery, const std::string& body,
                    const std::string& contentType, const Headers& extraHeaders = {});
    // Takes the triple of an answer that came by other means (a raw connection).
    void take(const HttpAnswer& answer);

    std::string token, client, uid;

private:
    const Standin* m_server;
};

// One stand-in for a whole test suite with three sessions signed in on the demo accounts: the
// first tenant's administrator ("admin"), its clerk without the dictionary rights ("clerk") and a
// user of the second tenant ("north"). TSuite is the suite's own class, so each suite has its own.
template <class TSuite>
class StandinThreeSessions : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        server = new Standin();
        admin = new ApiSession(*server);
        clerk = new ApiSession(*server);
        north = new ApiSession(*server);
        ASSERT_EQ(admin->signIn("admin@demo.local", "demo-admin-1").status, 200);
        ASSERT_EQ(clerk->signIn("user@demo.local", "demo-user-1").status, 200);
        ASSERT_EQ(north->signIn("a+b@x.io", "demo-plus-1").status, 200);
    }
    static void TearDownTestSuite()
    {
        delete north;
        delete clerk;
        delete admin;
        delete server;
        north = clerk = admin = nullptr;
        server = nullptr;
    }

    static inline Standin* server = nullptr;
    static inline ApiSession* admin = nullptr;
    static inline ApiSession* clerk = nullptr;
    static inline ApiSession* north = nullptr;
};

// "a b&c" -> "a%20b%26c"
std::string encode(const std::string& value);

// A plain TCP connection to the stand-in, for what no HTTP client sends: half requests, idle
// connections, declared lengths that never come, hand-made chunked bodies.
class RawConnection {
public:
    explicit RawConnection(int port);  // throws when it cannot connect
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool send(const std::string& bytes);
    // What arrives until the server ends the connection or the time is up.
    struct Received {
        std::string bytes;
        bool closed = false;  // the server ended the connection
    };
    Received receiveUntilClosed(std::chrono::milliseconds limit);

private:
    int m_fd = -1;
};

// The answer in raw bytes as an HttpAnswer (status 0 when there is no status line).
HttpAnswer parseRawAnswer(const std::string& bytes);

}  // namespace standintest
