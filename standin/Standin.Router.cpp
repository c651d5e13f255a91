#include "Standin.Router.h"

namespace standin {

std::vector<std::string> Router::split(const std::string& path)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    // "/things/" and "/things" are the same collection; inner empty segments stay (they never match).
    while (!parts.empty() && parts.front().empty()) parts.erase(parts.begin());
    while (!parts.empty() && parts.back().empty()) parts.pop_back();
    return parts;
}

void Router::add(const std::string& method, const std::string& pattern, Access access, Handler handler)
{
    Route route;
    route.method = method;
    route.segments = split(pattern);
    route.access = access;
    route.handler = std::move(handler);
    for (const auto& s : route.segments)
        if (s != "**" && (s.empty() || s[0] != ':')) ++route.literals;
    route.order = static_cast<int>(m_routes.size());
    m_routes.push_back(std::move(route));
}

std::optional<Router::Match> Router::find(const std::string& method, const std::string& path) const
{
    const std::string wanted = method == "HEAD" ? "GET" : method;
    const auto parts = split(path);
    std::optional<Match> best;
    for (const auto& route : m_routes) {
        if (route.method != wanted) continue;
        std::vector<std::string> params;
        bool ok = true;
        std::size_t i = 0;
        for (; i < route.segments.size() && ok; ++i) {
            const auto& seg = route.segments[i];
            if (seg == "**") {
                if (i >= parts.size()) { ok = false; break; }
                std::string rest;
                for (std::size_t k = i; k < parts.size(); ++k) rest += (k == i ? "" : "/") + parts[k];
                params.push_back(rest);
                i = parts.size();
                break;
            }
            if (i >= parts.size()) { ok = false; break; }
            if (!seg.empty() && seg[0] == ':') {
                if (parts[i].empty()) ok = false;
                else params.push_back(parts[i]);
            } else if (seg != parts[i]) {
                ok = false;
            }
        }
        if (!ok) continue;
        const bool rest = !route.segments.empty() && route.segments.back() == "**";
        if (!rest && (i != parts.size() || route.segments.size() != parts.size())) continue;
        if (!best || route.literals > best->route->literals
            || (route.literals == best->route->literals && route.segments.size() > best->route->segments.size()
                && !rest))
            best = Match{&route, std::move(params)};
    }
    return best;
}

}  // namespace standin
