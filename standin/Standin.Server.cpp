#include "Standin.Server.h"

#include <arpa/inet.h>
#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <iostream>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <utility>

// The library is built with brotli and zlib (its pkg-config flags say so, and the header must
// match the build). It would answer "br" to any Accept-Encoding that names it, at brotli's
// slowest level; the stand-in chooses the encoding of its answers itself (serverEncode) and
// leaves the library nothing to choose from.
#include <httplib.h>

#include "Standin.Auth.h"
#include "Standin.Compress.h"
#include "Standin.Files.h"
#include "Standin.Resources.h"
#include "Standin.Users.h"

namespace standin {

namespace {

// Every open connection holds a worker of the pool, idle keep-alive ones too. Short time-outs
// hand a worker back soon when a client stalls, and a cap of requests per connection lets
// waiting connections have their turn; the pool itself is sized by --threads.
constexpr time_t kReadTimeoutSeconds = 3;
constexpr time_t kWriteTimeoutSeconds = 5;
constexpr time_t kKeepAliveSeconds = 3;
constexpr size_t kKeepAliveMaxRequests = 1000;
// What a client still sends after its body was refused is read and dropped this long at most.
constexpr auto kRefusedBodyDrain = std::chrono::milliseconds(1000);

// The library's server, with a way to close the listening socket before the accept loop runs:
// Server::stop() does nothing until listen_after_bind() has started, so a signal that came in
// between would be lost.
class StandinServer final : public httplib::Server {
public:
    // The library listens with a backlog of 5: a burst of a few more connections has the kernel
    // drop their SYNs, and the clients wait a second for the retry. Listening again on the bound
    // socket sets the longer queue.
    bool widenBacklog() { return ::listen(svr_sock_, SOMAXCONN) == 0; }
    // Async-signal-safe: an exchange and two system calls.
    void closeListener()
    {
        const socket_t sock = svr_sock_.exchange(INVALID_SOCKET);
        if (sock != INVALID_SOCKET) {
            ::shutdown(sock, SHUT_RDWR);
            ::close(sock);
        }
    }
};

std::atomic<StandinServer*> g_server{nullptr};

void serverOnSignal(int)
{
    if (StandinServer* server = g_server.load()) server->closeListener();
}

// Set while a request is answered whose connection must end after the answer (its body was
// refused unread); each connection is served by one worker thread from request to answer.
thread_local bool t_endConnection = false;

bool serverIsLoopback(const std::string& addr)
{
    return addr == "127.0.0.1" || addr == "::1" || addr == "::ffff:127.0.0.1";
}

// The socket of this request's connection, found by its two ports (the library does not hand it
// out); -1 when it is gone.
int serverConnectionSocket(const httplib::Request& req)
{
    int found = -1;
    DIR* dir = opendir("/proc/self/fd");
    if (!dir) return found;
    while (dirent* entry = readdir(dir)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0') continue;
        sockaddr_storage peer{};
        socklen_t peerLen = sizeof peer;
        sockaddr_storage local{};
        socklen_t localLen = sizeof local;
        if (getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &peerLen) != 0) continue;
        if (getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&local), &localLen) != 0) continue;
        if (peer.ss_family != AF_INET || local.ss_family != AF_INET) continue;
        const auto* p = reinterpret_cast<const sockaddr_in*>(&peer);
        const auto* l = reinterpret_cast<const sockaddr_in*>(&local);
        if (ntohs(p->sin_port) == req.remote_port && ntohs(l->sin_port) == req.local_port) {
            found = static_cast<int>(fd);
            break;
        }
    }
    closedir(dir);
    return found;
}

// Closes the connection of this request without an answer.
void serverDropConnection(const httplib::Request& req)
{
    const int fd = serverConnectionSocket(req);
    if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
}

// Marks the connection to end after this answer, and the answer says so.
void serverEndAfterAnswer(const httplib::Request& req)
{
    auto& r = const_cast<httplib::Request&>(req);
    r.headers.erase("Connection");
    r.set_header("Connection", "close");
    t_endConnection = true;
}

// Ends a connection whose body was refused unread, once the answer is out: the client gets the
// end of the stream, and what it still sends is read and dropped for a moment, so that it can
// read the answer (closing a socket with unread data resets the connection, answer and all).
// Whatever comes after that resets the connection.
void serverEndRefusedConnection(const httplib::Request& req)
{
    const int fd = serverConnectionSocket(req);
    if (fd < 0) return;
    ::shutdown(fd, SHUT_WR);
    const auto deadline = std::chrono::steady_clock::now() + kRefusedBodyDrain;
    char buffer[16 * 1024];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline
                                                                                - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        if (::recv(fd, buffer, sizeof buffer, 0) <= 0) break;
    }
    ::shutdown(fd, SHUT_RD);
}

// 0 when the declared body length is absent or within the limit; 400 for a malformed one, 413
// for one over the limit. The library itself would read (and drop) the whole declared body
// before it answered 413, for as long as the client cares to send.
int serverDeclaredLengthStatus(const httplib::Request& req, std::size_t limit)
{
    const std::size_t declared = req.get_header_value_count("Content-Length");
    for (std::size_t i = 0; i < declared; ++i) {
        const std::string value = req.get_header_value("Content-Length", i);
        std::uint64_t length = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
        if (value.empty() || end != value.data() + value.size()) return 400;
        if (error == std::errc::result_out_of_range || length > limit) return 413;
        if (error != std::errc()) return 400;
    }
    return 0;
}

// The library must not encode answers (see the include of httplib.h): it picks from the
// request's Accept-Encoding when it writes the answer, so that header goes once it was read.
void serverLeaveEncodingToUs(const httplib::Request& req)
{
    const_cast<httplib::Request&>(req).headers.erase("Accept-Encoding");
}

// gzip at zlib's fastest level for JSON and text answers of some size when the client takes it;
// everything else goes out as it is.
void serverEncode(const httplib::Request& req, httplib::Response& res)
{
    if (res.body.size() >= kCompressFromBytes && !res.has_header("Content-Encoding")
        && isCompressibleType(res.get_header_value("Content-Type"))
        && acceptsGzip(req.get_header_value("Accept-Encoding"))) {
        if (auto packed = gzipFast(res.body)) {
            res.body = std::move(*packed);
            res.set_header("Content-Encoding", "gzip");
        }
    }
    serverLeaveEncodingToUs(req);
}

Request serverConvert(const httplib::Request& in)
{
    Request out;
    out.method = in.method;
    out.path = in.path;
    const auto q = in.target.find('?');
    if (q != std::string::npos) {
        out.rawQuery = in.target.substr(q + 1);
        out.query = parseQuery(out.rawQuery);
    }
    for (const auto& [name, value] : in.headers) {
        // The library adds the socket's addresses as headers; they are not the client's.
        const std::string key = asciiLower(name);
        if (key == "local_addr" || key == "local_port" || key == "remote_addr" || key == "remote_port") continue;
        out.headers.emplace_back(key, value);
    }
    out.body = in.body;
    return out;
}

void serverWrite(const Response& from, httplib::Response& to)
{
    to.status = from.status;
    for (const auto& [name, value] : from.headers) to.set_header(name, value);
    to.set_content(from.body, from.contentType.c_str());
}

void serverJson(httplib::Response& to, int status, const nlohmann::json& body)
{
    to.status = status;
    to.set_content(body.dump(), "application/json");
}

void serverFiles(App& app, const httplib::Request& req, httplib::Response& res, const std::string& relative)
{
    const auto file = app.options.filesDir ? resolveFile(*app.options.filesDir, relative) : std::nullopt;
    if (!file) {
        res.status = 404;
        res.set_content("{\"success\":false}", "application/json");
        return;
    }
    std::error_code ec;
    const std::uint64_t size = std::filesystem::file_size(*file, ec);
    if (ec) {
        res.status = 404;
        return;
    }
    ByteRange range;
    const RangeKind kind = req.has_header("Range") ? parseRange(req.get_header_value("Range"), size, range)
                                                   : RangeKind::Whole;
    res.set_header("Accept-Ranges", "bytes");
    if (kind == RangeKind::Unsatisfiable) {
        res.status = 416;
        res.set_header("Content-Range", "bytes */" + std::to_string(size));
        return;
    }
    std::uint64_t first = 0;
    std::uint64_t length = size;
    if (kind == RangeKind::Partial) {
        first = range.first;
        length = range.last - range.first + 1;
        res.status = 206;
        res.set_header("Content-Range", "bytes " + std::to_string(range.first) + "-" + std::to_string(range.last)
                                            + "/" + std::to_string(size));
    } else {
        res.status = 200;
    }
    auto stream = std::make_shared<std::ifstream>(*file, std::ios::binary);
    const std::string type = contentTypeOf(*file);
    if (length == 0) {
        res.set_content("", type.c_str());
        return;
    }
    res.set_content_provider(static_cast<size_t>(length), type.c_str(),
                             [stream, first](size_t offset, size_t count, httplib::DataSink& sink) {
                                 char buffer[64 * 1024];
                                 stream->clear();
                                 stream->seekg(static_cast<std::streamoff>(first + offset));
                                 while (count > 0) {
                                     const size_t chunk = count < sizeof buffer ? count : sizeof buffer;
                                     stream->read(buffer, static_cast<std::streamsize>(chunk));
                                     const auto got = static_cast<size_t>(stream->gcount());
                                     if (got == 0 || !sink.write(buffer, got)) return false;
                                     count -= got;
                                 }
                                 return true;
                             });
}

void serverHooks(App& app, const httplib::Request& req, httplib::Response& res, const std::string& what)
{
    if (what == "log") {
        if (req.method == "GET" || req.method == "HEAD") return serverJson(res, 200, {{"success", true}, {"data", app.log.entries()}});
        if (req.method == "DELETE") {
            app.log.clear();
            return serverJson(res, 200, {{"success", true}});
        }
    } else if (what == "faults") {
        if (req.method == "GET" || req.method == "HEAD") return serverJson(res, 200, {{"success", true}, {"data", app.faults.list()}});
        if (req.method == "DELETE") {
            app.faults.clear();
            return serverJson(res, 200, {{"success", true}});
        }
        if (req.method == "POST") {
            const auto parsed = parseJsonLimited(req.body);
            if (!parsed) return serverJson(res, 400, {{"success", false}, {"error", "malformed JSON"}});
            const nlohmann::json& spec = *parsed;
            const auto list = spec.is_array() ? spec : nlohmann::json::array({spec});
            for (const auto& one : list)
                if (auto error = app.faults.add(one)) return serverJson(res, 400, {{"success", false}, {"error", *error}});
            return serverJson(res, 200, {{"success", true}});
        }
    } else if (what == "restore_code") {
        if (req.method == "POST") {
            const auto parsed = parseJsonLimited(req.body);
            if (auto error = plantRestoreCode(app, parsed ? *parsed : nlohmann::json()))
                return serverJson(res, 400, {{"success", false}, {"error", *error}});
            return serverJson(res, 200, {{"success", true}});
        }
    } else if (what == "mails") {
        if (req.method == "GET" || req.method == "HEAD") return serverJson(res, 200, {{"success", true}, {"data", app.outbox.list()}});
        if (req.method == "DELETE") {
            app.outbox.clear();
            return serverJson(res, 200, {{"success", true}});
        }
    } else {
        return serverJson(res, 404, {{"success", false}});
    }
    serverJson(res, 405, {{"success", false}});
}

constexpr const char* kHookPrefix = "/__standin/";
constexpr const char* kFilesPrefix = "/files/";

void serverDispatch(App& app, const httplib::Request& hreq, httplib::Response& hres)
{
    const std::string& path = hreq.path;
    if (path.rfind(kHookPrefix, 0) == 0) {
        if (!serverIsLoopback(hreq.remote_addr)) return serverJson(hres, 403, {{"success", false}});
        return serverHooks(app, hreq, hres, path.substr(std::char_traits<char>::length(kHookPrefix)));
    }

    Request req = serverConvert(hreq);
    app.log.add(req);

    if (auto fault = app.faults.take(req.method, req.path)) {
        switch (fault->kind) {
        case Fault::Html:
            hres.status = fault->status;
            hres.set_content("<html><head><title>" + std::to_string(fault->status)
                                 + "</title></head><body><h1>Server error</h1></body></html>",
                             "text/html; charset=utf-8");
            return;
        case Fault::Malformed:
            hres.status = fault->status;
            hres.set_content("{\"success\": true, \"data\": [{\"id\": 1,", "application/json");
            return;
        case Fault::Drop:
            serverDropConnection(hreq);
            hres.status = 500;
            return;
        case Fault::Delay:
            std::this_thread::sleep_for(std::chrono::milliseconds(fault->delayMs));
            break;
        case Fault::Answer:
            hres.status = fault->status;
            for (const auto& [name, value] : fault->headers) hres.set_header(name, value);
            hres.set_content(fault->body, "application/json");
            return;
        case Fault::Empty:
            hres.status = fault->status;
            hres.set_content("", "application/json");
            return;
        }
    }

    if (path.rfind(kFilesPrefix, 0) == 0) {
        if (req.method != "GET" && req.method != "HEAD") return serverJson(hres, 405, {{"success", false}});
        return serverFiles(app, hreq, hres, path.substr(std::char_traits<char>::length(kFilesPrefix)));
    }

    Response res;
    const auto match = app.router.find(req.method, req.path);
    if (!match) {
        res.fail(405);
        return serverWrite(res, hres);
    }
    req.params = match->params;
    const Route& route = *match->route;
    if (route.access == Access::Session) {
        if (!authenticate(app, req, res)) {
            res.headers.clear();
            res.fail(401);
            return serverWrite(res, hres);
        }
        if (resolveTenantItems(app, req) != 0) {
            res.fail(403);
            return serverWrite(res, hres);
        }
    } else if (route.access == Access::Public && !req.header("access-token").empty()) {
        authenticate(app, req, res);  // keeps a valid session fresh; a stale one is simply ignored
    }
    route.handler(req, res);
    serverWrite(res, hres);
}

}  // namespace

int runServer(App& app)
{
    StandinServer server;
    server.new_task_queue = [&app] { return new httplib::ThreadPool(static_cast<size_t>(app.options.threads)); };
    server.set_payload_max_length(app.options.maxBodyBytes);
    server.set_keep_alive_max_count(kKeepAliveMaxRequests);
    server.set_keep_alive_timeout(kKeepAliveSeconds);
    server.set_tcp_nodelay(true);
    server.set_read_timeout(kReadTimeoutSeconds, 0);
    server.set_write_timeout(kWriteTimeoutSeconds, 0);

    const std::size_t maxBody = app.options.maxBodyBytes;
    // A body declared too long is refused before any of it is read.
    const auto refuseDeclared = [maxBody](const httplib::Request& req, httplib::Response& res) {
        const int status = serverDeclaredLengthStatus(req, maxBody);
        if (status != 0) {
            serverJson(res, status, {{"success", false}});
            serverEndAfterAnswer(req);
            serverLeaveEncodingToUs(req);
        }
        return status;
    };
    // A client that waits for "100 Continue" gets the refusal instead.
    server.set_expect_100_continue_handler([refuseDeclared](const httplib::Request& req, httplib::Response& res) {
        const int status = refuseDeclared(req, res);
        return status != 0 ? status : 100;
    });
    server.set_pre_routing_handler([refuseDeclared](const httplib::Request& req, httplib::Response& res) {
        // Ranges of files are answered by the file handler itself, never by the library.
        const_cast<httplib::Request&>(req).ranges.clear();
        return refuseDeclared(req, res) != 0 ? httplib::Server::HandlerResponse::Handled
                                              : httplib::Server::HandlerResponse::Unhandled;
    });
    const auto handler = [&app](const httplib::Request& req, httplib::Response& res) {
        try {
            serverDispatch(app, req, res);
        } catch (const std::exception& e) {
            // Addresses of the password routes never reach a log.
            const bool secret = req.path.rfind("/passwords/", 0) == 0;
            std::fprintf(stderr, "erp-standin: %s %s failed: %s\n", req.method.c_str(),
                         secret ? "/passwords/..." : req.path.c_str(), e.what());
            res.status = 500;
            res.headers.clear();
            res.set_content("{\"success\":false}", "application/json");
        }
        serverEncode(req, res);
    };
    // Bodies are read here rather than by the library, which bounds a body by its declared length
    // only: chunked bodies, bodies without a length and compressed ones (inflated as they are read)
    // are bounded as they arrive.
    const auto reading = [maxBody, handler](const httplib::Request& req, httplib::Response& res,
                                            const httplib::ContentReader& reader) {
        std::string body;
        std::size_t received = 0;
        bool tooLarge = false;
        const auto within = [&](size_t size) {
            tooLarge = size > maxBody - received;
            if (!tooLarge) received += size;
            return !tooLarge;
        };
        const bool complete =
            req.is_multipart_form_data()
                // Parts are not served: counted against the limit, then dropped.
                ? reader([](const httplib::MultipartFormData&) { return true; },
                         [&](const char*, size_t size) { return within(size); })
                : reader([&](const char* data, size_t size) {
                      if (!within(size)) return false;
                      body.append(data, size);
                      return true;
                  });
        if (!complete) {
            // The library answers 413 itself for a declared length over the limit.
            serverJson(res, tooLarge || res.status == 413 ? 413 : 400, {{"success", false}});
            serverEndAfterAnswer(req);
            serverLeaveEncodingToUs(req);
            return;
        }
        const_cast<httplib::Request&>(req).body = std::move(body);
        handler(req, res);
    };
    server.Get(".*", handler);
    server.Post(".*", reading);
    server.Put(".*", reading);
    server.Patch(".*", reading);
    server.Delete(".*", reading);
    server.Options(".*", handler);
    // Answers the library makes itself (broken requests, methods without a route) carry the
    // envelope too, and no encoding.
    server.set_error_handler([](const httplib::Request& req, httplib::Response& res) {
        if (res.body.empty()) res.set_content("{\"success\":false}", "application/json");
        serverLeaveEncodingToUs(req);
    });
    // The library calls its logger once an answer is written.
    server.set_logger([](const httplib::Request& req, const httplib::Response&) {
        if (std::exchange(t_endConnection, false)) serverEndRefusedConnection(req);
    });

    int port = app.options.port;
    if (port == 0) {
        port = server.bind_to_any_port("127.0.0.1");
        if (port < 0) port = -1;
    } else if (!server.bind_to_port("127.0.0.1", port)) {
        port = -1;
    }
    if (port <= 0) {
        std::fprintf(stderr, "erp-standin: cannot bind 127.0.0.1:%d\n", app.options.port);
        return 2;
    }
    if (!server.widenBacklog()) std::perror("erp-standin: listen");
    // A signal from here on closes the listening socket, and the accept loop ends at once or
    // never starts; the connections in work are finished first. The handlers are in place before
    // the line that tells the port, so that whoever read it can stop the service cleanly.
    g_server.store(&server);
    std::signal(SIGINT, serverOnSignal);
    std::signal(SIGTERM, serverOnSignal);
    std::signal(SIGPIPE, SIG_IGN);
    std::printf("listening on 127.0.0.1:%d\n", port);
    std::fflush(stdout);

    const bool ok = server.listen_after_bind();
    g_server.store(nullptr);
    return ok ? 0 : 1;
}

}  // namespace standin
