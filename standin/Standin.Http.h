// Plain request/answer records shared by the stand-in's routes; no HTTP library here,
// so that only the server unit pays for cpp-httplib.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace standin {

using Pairs = std::vector<std::pair<std::string, std::string>>;

struct Session {
    std::int64_t loginId = -1;
    std::int64_t userId = -1;
    std::int64_t tenant = -1;  // the tenant this request acts in
    std::string client;
    std::string uid;
    // A service administrator ("super_admin" of the signed-in account) sees every tenant and may
    // name any of them in the tenant items of a request; the request then acts in that tenant.
    bool serviceAdmin = false;
};

struct Request {
    std::string method;
    std::string path;      // percent-decoded path, without the query
    std::string rawQuery;  // the query as it came, for the request log
    Pairs query;           // decoded query items in their order
    Pairs headers;         // names in lower case
    std::string body;
    std::vector<std::string> params;  // captures of the matched route
    std::optional<Session> session;   // set for routes that need one

    std::string header(std::string_view name) const;
    bool hasQuery(std::string_view name) const;
    std::string queryValue(std::string_view name) const;  // first value or empty
};

struct Response {
    int status = 200;
    Pairs headers;
    std::string body;
    std::string contentType = "application/json";

    void setHeader(const std::string& name, const std::string& value);
    // {"success": true, "data": data}
    void ok(const nlohmann::json& data, int code = 200);
    // {"success": false} with an optional "error" text
    void fail(int code, const std::string& error = {});
};

// JSON text parsed with a nesting limit; nullopt for malformed or too deeply nested text.
std::optional<nlohmann::json> parseJsonLimited(std::string_view text, int maxDepth = 64);

// Percent-decoding of one query component; "+" reads as a blank.
std::string percentDecode(std::string_view text, bool plusAsSpace);
// Query items of "a=1&b=2" in order; names and values decoded.
Pairs parseQuery(std::string_view query);
// ASCII lower case.
std::string asciiLower(std::string_view text);
// Lower case of Latin, Latin-1 and Cyrillic letters in UTF-8 text; other bytes unchanged.
std::string foldCase(std::string_view text);
// A plain identifier: a letter or "_" first, then letters, digits and "_", at most 64 characters.
bool isIdentifier(std::string_view text);
// A decimal integer without sign that fits 64 bits.
std::optional<std::int64_t> parseId(std::string_view text);
// The current UTC time as "yyyy-mm-ddThh:mm:ss".
std::string utcNowText();
// Milliseconds since 1970 (stored session expiries outlive a restart).
std::int64_t wallMs();

}  // namespace standin
