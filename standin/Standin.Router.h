// The table of routes: method + path pattern -> handler. Special routes of later work are
// registered next to the generic ones; the most specific pattern wins.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Standin.Http.h"

namespace standin {

enum class Access {
    Public,   // no session needed (sign-in, password restore, files)
    Session,  // a valid session triple, else 401
    Hook      // test hooks, loopback callers only
};

using Handler = std::function<void(Request&, Response&)>;

struct Route {
    std::string method;  // "GET" also answers HEAD
    std::vector<std::string> segments;  // literal, ":name" (one segment) or "**" (the rest)
    Access access = Access::Session;
    Handler handler;
    int literals = 0;
    int order = 0;
};

class Router {
public:
    // Pattern examples: "/login/sign_in", "/client_systems/:id", "/**".
    void add(const std::string& method, const std::string& pattern, Access access, Handler handler);

    struct Match {
        const Route* route = nullptr;
        std::vector<std::string> params;
    };
    std::optional<Match> find(const std::string& method, const std::string& path) const;

    // Path split at "/", without empty segments at either end.
    static std::vector<std::string> split(const std::string& path);

private:
    std::vector<Route> m_routes;
};

}  // namespace standin
