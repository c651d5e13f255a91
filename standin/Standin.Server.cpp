#include "Standin.Server.h"

#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <iostream>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include <httplib.h>

#include "Standin.Auth.h"
#include "Standin.Files.h"
#include "Standin.Resources.h"
#include "Standin.Users.h"

namespace standin {

namespace {

httplib::Server* g_server = nullptr;

void serverOnSignal(int)
{
    if (g_server) g_server->stop();
}

bool serverIsLoopback(const std::string& addr)
{
    return addr == "127.0.0.1" || addr == "::1" || addr == "::ffff:127.0.0.1";
}

// Closes the connection of this request without an answer: finds the socket by its two ports.
void serverDropConnection(const httplib::Request& req)
{
    DIR* dir = opendir("/proc/self/fd");
    if (!dir) return;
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
            ::shutdown(static_cast<int>(fd), SHUT_RDWR);
            break;
        }
    }
    closedir(dir);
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
            hres.set_content(fault->body, "application/json");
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
        if (checkTenantItems(req, *req.session) != 0) {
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
    httplib::Server server;
    server.new_task_queue = [&app] { return new httplib::ThreadPool(static_cast<size_t>(app.options.threads)); };
    server.set_payload_max_length(app.options.maxBodyBytes);
    server.set_keep_alive_max_count(100000);
    server.set_tcp_nodelay(true);
    server.set_read_timeout(30, 0);
    server.set_write_timeout(30, 0);

    server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
        // Ranges of files are answered by the file handler itself, never by the library.
        const_cast<httplib::Request&>(req).ranges.clear();
        return httplib::Server::HandlerResponse::Unhandled;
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
    };
    server.Get(".*", handler);
    server.Post(".*", handler);
    server.Put(".*", handler);
    server.Patch(".*", handler);
    server.Delete(".*", handler);
    server.Options(".*", handler);
    // Answers the library makes itself (413, 400, 404 of unknown methods) carry the envelope too.
    server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.body.empty()) res.set_content("{\"success\":false}", "application/json");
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
    std::printf("listening on 127.0.0.1:%d\n", port);
    std::fflush(stdout);

    g_server = &server;
    std::signal(SIGINT, serverOnSignal);
    std::signal(SIGTERM, serverOnSignal);
    std::signal(SIGPIPE, SIG_IGN);
    const bool ok = server.listen_after_bind();
    g_server = nullptr;
    return ok ? 0 : 1;
}

}  // namespace standin
