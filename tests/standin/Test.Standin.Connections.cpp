// The HTTP side of erp-standin under careless and hostile clients: stalled connections, bodies over
// the limit however they come (declared, chunked, compressed), the encoding of answers, and the end
// of the service with the process that started it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "Test.Standin.Server.h"

using namespace standintest;
using namespace std::chrono_literals;

namespace {

constexpr long kBodyLimit = 64 * 1024;
constexpr int kThings = 40;

std::string chunked(const std::string& body)
{
    std::string out;
    for (std::size_t at = 0; at < body.size(); at += 8192) {
        const std::string piece = body.substr(at, 8192);
        char size[32];
        std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
        out += size + piece + "\r\n";
    }
    return out + "0\r\n\r\n";
}

std::string gzipped(const std::string& text)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    std::string out(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("deflate failed");
    return out;
}

// The inflated text, or nullopt when the bytes are no gzip member.
std::optional<std::string> gunzipped(const std::string& bytes)
{
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 16) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    int result = Z_OK;
    while (result == Z_OK) {
        char buffer[16 * 1024];
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - stream.avail_out);
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END) return std::nullopt;
    return out;
}

// The envelope of a failure: {"success": false}.
bool isRefusal(const HttpAnswer& answer)
{
    const auto json = answer.json();
    return json.is_object() && json.contains("success") && json["success"] == false;
}

class StandinConnections : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        StandinOptions options;
        options.maxBodyBytes = kBodyLimit;
        server = new Standin(options);
        admin = new ApiSession(*server);
        ASSERT_EQ(admin->signIn("admin@demo.local", "demo-admin-1").status, 200);
        // A full list is well over the size from which answers are compressed; one item is not.
        for (int i = 1; i <= kThings; ++i) {
            const nlohmann::json thing = {{"number", i}, {"name", "Thing number " + std::to_string(i)}};
            ASSERT_EQ(admin->post("/things", {{"thing", thing}}).status, 200);
        }
    }
    static void TearDownTestSuite()
    {
        delete admin;
        delete server;
        admin = nullptr;
        server = nullptr;
    }

    // A raw request with the session triple; "Connection: close" so that the answer ends it.
    static std::string rawRequest(const std::string& head, const std::string& headers, const std::string& body = {})
    {
        return head + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\naccess-token: " + admin->token
               + "\r\nclient: " + admin->client + "\r\nuid: " + admin->uid + "\r\n" + headers + "\r\n" + body;
    }
    static std::int64_t thingsCount()
    {
        return std::atoll(admin->get("/things?page=1&count=1").header("total-count").c_str());
    }

    static Standin* server;
    static ApiSession* admin;
};

Standin* StandinConnections::server = nullptr;
ApiSession* StandinConnections::admin = nullptr;

TEST_F(StandinConnections, SlowClientsDoNotStallTheOthers)
{
    // Idle connections, requests whose headers never end, bodies that stop half way: each holds
    // a worker of the service until its time-out.
    const auto opening = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 12; ++i) {
        slow.push_back(std::make_unique<RawConnection>(server->port()));
        if (i % 3 == 1) {
            ASSERT_TRUE(slow.back()->send("GET /things HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
        } else if (i % 3 == 2) {
            ASSERT_TRUE(slow.back()->send("POST /things HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                                          "Content-Length: 100\r\n\r\n{\"thing\": {"));
        }
    }
    // A burst of connections waits in the listen queue, not for a second retry of its SYNs.
    EXPECT_LT(std::chrono::steady_clock::now() - opening, 500ms);
    for (int i = 0; i < 3; ++i) {
        const auto started = std::chrono::steady_clock::now();
        const auto answer = httpRequest("GET", server->url("/__standin/faults"), {}, {}, 2000);
        EXPECT_EQ(answer.status, 200) << "request " << i;
        EXPECT_LT(std::chrono::steady_clock::now() - started, 1s) << "request " << i;
    }
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(admin->get("/things?page=1&count=5").status, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
}

TEST_F(StandinConnections, DeclaredLengthOverTheLimitIsRefusedBeforeTheBody)
{
    const std::int64_t before = thingsCount();
    struct Case {
        std::string length;
        long status;
        std::string headers;
    } cases[] = {
        {"99999999999", 413, ""},
        {std::to_string(kBodyLimit + 1), 413, ""},
        {"184467440737095516160", 413, ""},  // past 64 bits
        {"-1", 400, ""},
        {"12abc", 400, ""},
        // A client that waits for leave to send gets the refusal, not "100 Continue".
        {"99999999999", 413, "Expect: 100-continue\r\n"},
    };
    for (const auto& c : cases) {
        // Only the headers are sent: the body never comes.
        RawConnection raw(server->port());
        ASSERT_TRUE(raw.send(rawRequest("POST /things", "Content-Type: application/json\r\nContent-Length: " + c.length
                                                            + "\r\n" + c.headers)));
        const auto started = std::chrono::steady_clock::now();
        const auto received = raw.receiveUntilClosed(3s);
        EXPECT_LT(std::chrono::steady_clock::now() - started, 1s) << c.length;
        EXPECT_TRUE(received.closed) << c.length;
        const auto answer = parseRawAnswer(received.bytes);
        EXPECT_EQ(answer.status, c.status) << c.length;
        EXPECT_TRUE(isRefusal(answer)) << c.length;
        EXPECT_EQ(answer.header("connection"), "close") << c.length;
    }
    EXPECT_EQ(thingsCount(), before);
}

TEST_F(StandinConnections, BodiesOverTheLimitAreRefusedHoweverTheyCome)
{
    const std::string big = nlohmann::json{{"thing", {{"name", std::string(3 * kBodyLimit, 'x')}}}}.dump();
    const std::string small = nlohmann::json{{"thing", {{"name", "small"}}}}.dump();
    const std::string bigPacked = gzipped(big);
    const std::string smallPacked = gzipped(small);
    const auto declared = [](const std::string& body) { return "Content-Length: " + std::to_string(body.size()) + "\r\n"; };
    struct Case {
        std::string name;
        std::string headers;
        std::string body;
        long status;
    } cases[] = {
        {"chunked, over", "Transfer-Encoding: chunked\r\n", chunked(big), 413},
        {"chunked, within", "Transfer-Encoding: chunked\r\n", chunked(small), 200},
        // A few hundred bytes on the wire that inflate past the limit.
        {"gzip, over", "Content-Encoding: gzip\r\n" + declared(bigPacked), bigPacked, 413},
        {"gzip, within", "Content-Encoding: gzip\r\n" + declared(smallPacked), smallPacked, 200},
        {"chunked gzip, over", "Content-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n", chunked(bigPacked), 413},
    };
    std::int64_t expected = thingsCount();
    for (const auto& c : cases) {
        RawConnection raw(server->port());
        ASSERT_TRUE(raw.send(rawRequest("POST /things", "Content-Type: application/json\r\n" + c.headers, c.body)))
            << c.name;
        const auto received = raw.receiveUntilClosed(5s);
        EXPECT_TRUE(received.closed) << c.name;
        const auto answer = parseRawAnswer(received.bytes);
        EXPECT_EQ(answer.status, c.status) << c.name;
        if (answer.status == 200) {
            admin->take(answer);
            EXPECT_TRUE(answer.json()["data"]["name"] == "small") << c.name;
            ++expected;
        } else {
            EXPECT_TRUE(isRefusal(answer)) << c.name;
        }
        EXPECT_EQ(thingsCount(), expected) << c.name;
    }
}

TEST_F(StandinConnections, AnswersAreGzipOrPlainNeverBrotli)
{
    const std::string list = "/things?skip_pagination=true";
    struct Case {
        std::string path;
        std::string acceptEncoding;  // empty: none sent
        std::string encoding;        // of the answer; empty: plain
    } cases[] = {
        {list, "br, gzip, deflate", "gzip"},
        {list, "gzip;q=0.5, br;q=1", "gzip"},
        {list, "*", "gzip"},
        {list, "br", ""},
        {list, "br, gzip;q=0", ""},
        {list, "", ""},
        {"/things?page=1&count=1", "br, gzip, deflate", ""},  // small answers go plain
    };
    for (const auto& c : cases) {
        Headers headers;
        if (!c.acceptEncoding.empty()) headers.emplace_back("Accept-Encoding", c.acceptEncoding);
        const auto answer = admin->send("GET", c.path, {}, {}, headers);
        ASSERT_EQ(answer.status, 200) << c.acceptEncoding;
        EXPECT_EQ(answer.header("content-encoding"), c.encoding) << c.path << " / " << c.acceptEncoding;
        const auto text = c.encoding == "gzip" ? gunzipped(answer.body) : std::optional<std::string>(answer.body);
        ASSERT_TRUE(text) << c.acceptEncoding;
        const auto json = nlohmann::json::parse(*text, nullptr, false);
        EXPECT_EQ(json["success"], true) << c.acceptEncoding;
        EXPECT_EQ(json["data"].size(), c.path == list ? static_cast<std::size_t>(thingsCount()) : 1u);
    }
    // Answers the library makes itself (no route for the method), and refusals before the body,
    // carry no encoding either.
    struct Refusal {
        std::string head;
        std::string headers;
        long status;
    } refusals[] = {
        {"TRACE /things", "", 400},
        {"POST /things", "Content-Length: 99999999999\r\n", 413},
    };
    for (const auto& r : refusals) {
        RawConnection raw(server->port());
        ASSERT_TRUE(raw.send(rawRequest(r.head, "Accept-Encoding: br, gzip, deflate\r\n" + r.headers)));
        const auto answer = parseRawAnswer(raw.receiveUntilClosed(3s).bytes);
        EXPECT_EQ(answer.status, r.status) << r.head;
        EXPECT_EQ(answer.header("content-encoding"), "") << r.head;
        EXPECT_TRUE(isRefusal(answer)) << r.head;
    }
}

// ---- the end of the service with its parent ------------------------------------------------------

// Makes this process the reaper of its children's orphans, so that a test can wait for a
// grandchild and see how it ended; restores the flag at the end.
class SubreaperGuard {
public:
    SubreaperGuard()
    {
        prctl(PR_GET_CHILD_SUBREAPER, &m_was);
        prctl(PR_SET_CHILD_SUBREAPER, 1);
    }
    ~SubreaperGuard() { prctl(PR_SET_CHILD_SUBREAPER, m_was); }
    SubreaperGuard(const SubreaperGuard&) = delete;
    SubreaperGuard& operator=(const SubreaperGuard&) = delete;

private:
    int m_was = 0;
};

// A child process with its standard output on a pipe; killed and reaped at the end unless it was
// reaped already, so that a failed check leaves nothing running.
class Child {
public:
    explicit Child(std::vector<std::string> args)
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        m_pid = fork();
        if (m_pid < 0) throw std::runtime_error("fork failed");
        if (m_pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(fds[1]);
        m_out = fds[0];
    }
    ~Child()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        close(m_out);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return m_pid; }
    // The output until it holds `lines` lines or ends, within the time limit.
    std::string readLines(int lines, std::chrono::milliseconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::count(m_text.begin(), m_text.end(), '\n') < lines) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd p{m_out, POLLIN, 0};
            if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
            char buffer[256];
            const ssize_t n = read(m_out, buffer, sizeof buffer);
            if (n <= 0) break;
            m_text.append(buffer, static_cast<std::size_t>(n));
        }
        return m_text;
    }
    // True when every writer of the output is gone within the limit.
    bool outputEnds(std::chrono::milliseconds limit)
    {
        readLines(1 << 20, limit);
        pollfd p{m_out, POLLIN, 0};
        char c;
        return poll(&p, 1, 0) == 1 && read(m_out, &c, 1) == 0;
    }
    // Reaps the child (it must have ended); its wait status.
    int reap()
    {
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        return status;
    }

private:
    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_text;
};

// A grandchild that is killed and reaped at the end unless it was reaped already.
struct Grandchild {
    pid_t pid = -1;
    ~Grandchild()
    {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
};

TEST(StandinParent, EndsCleanlyWhenTheProcessThatStartedItDies)
{
    SubreaperGuard subreaper;
    TempDir data;
    // A shell starts the stand-in, tells its pid and waits for it; then the shell dies unannounced.
    Child shell({"/bin/sh", "-c", "\"$0\" --port 0 --data \"$1\" & echo $!; wait", ERP_STANDIN_BINARY,
                 data.path().string()});
    const std::string lines = shell.readLines(2, 20s);
    Grandchild standin{static_cast<pid_t>(std::atol(lines.c_str()))};
    ASSERT_GT(standin.pid, 0) << lines;
    ASSERT_NE(lines.find("listening on 127.0.0.1:"), std::string::npos) << lines;

    kill(shell.pid(), SIGKILL);
    shell.reap();
    // The stand-in holds the last writer of the output: the output ends when the stand-in does.
    ASSERT_TRUE(shell.outputEnds(5s)) << "the stand-in outlived its parent";
    int status = 0;
    ASSERT_EQ(waitpid(standin.pid, &status, 0), standin.pid);
    standin.pid = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
}

TEST(StandinParent, StartsOnlyWhileTheParentItWasToldOfIsItsParent)
{
    // A parent that died before the stand-in asked for the death signal shows as another parent:
    // here the stand-in is told of a pid that is not its parent.
    const pid_t self = getpid();
    const pid_t other = self == 1 ? 2 : 1;
    for (const pid_t told : {self, other}) {
        TempDir data;
        Child standin({ERP_STANDIN_BINARY, "--port", "0", "--data", data.path().string(), "--parent-pid",
                       std::to_string(told)});
        const std::string line = standin.readLines(1, 20s);
        if (told == self) {
            EXPECT_EQ(line.rfind("listening on 127.0.0.1:", 0), 0u) << line;
            kill(standin.pid(), SIGTERM);
            ASSERT_TRUE(standin.outputEnds(5s)) << "SIGTERM did not end it";
            const int status = standin.reap();
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
        } else {
            EXPECT_EQ(line, "");
            ASSERT_TRUE(standin.outputEnds(5s)) << "it runs under a parent it was not told of";
            const int status = standin.reap();
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "wait status " << status;
        }
    }
}

}  // namespace
