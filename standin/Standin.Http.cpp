#include "Standin.Http.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include <nlohmann/json.hpp>

namespace standin {

std::string Request::header(std::string_view name) const
{
    const std::string key = asciiLower(name);
    for (const auto& [k, v] : headers)
        if (k == key) return v;
    return {};
}

bool Request::hasQuery(std::string_view name) const
{
    for (const auto& item : query)
        if (item.first == name) return true;
    return false;
}

std::string Request::queryValue(std::string_view name) const
{
    for (const auto& item : query)
        if (item.first == name) return item.second;
    return {};
}

void Response::setHeader(const std::string& name, const std::string& value)
{
    for (auto& h : headers)
        if (asciiLower(h.first) == asciiLower(name)) {
            h.second = value;
            return;
        }
    headers.emplace_back(name, value);
}

void Response::ok(const nlohmann::json& data, int code)
{
    status = code;
    contentType = "application/json";
    body = nlohmann::json{{"success", true}, {"data", data}}.dump(-1, ' ', false,
                                                                  nlohmann::json::error_handler_t::replace);
}

void Response::fail(int code, const std::string& error)
{
    status = code;
    contentType = "application/json";
    nlohmann::json j{{"success", false}};
    if (!error.empty()) j["error"] = error;
    body = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace {
struct HttpTooDeep {};
}  // namespace

std::optional<nlohmann::json> parseJsonLimited(std::string_view text, int maxDepth)
{
    try {
        auto value = nlohmann::json::parse(
            text.begin(), text.end(),
            [maxDepth](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
                if (depth > maxDepth) throw HttpTooDeep{};
                return true;
            },
            false);
        if (value.is_discarded()) return std::nullopt;
        return value;
    } catch (const HttpTooDeep&) {
        return std::nullopt;
    }
}

namespace {
int httpHexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string percentDecode(std::string_view text, bool plusAsSpace)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 2 < text.size()) {
            const int hi = httpHexValue(text[i + 1]);
            const int lo = httpHexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(plusAsSpace && c == '+' ? ' ' : c);
    }
    return out;
}

Pairs parseQuery(std::string_view query)
{
    Pairs items;
    std::size_t start = 0;
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string_view::npos) end = query.size();
        const std::string_view piece = query.substr(start, end - start);
        if (!piece.empty()) {
            const std::size_t eq = piece.find('=');
            if (eq == std::string_view::npos)
                items.emplace_back(percentDecode(piece, true), std::string());
            else
                items.emplace_back(percentDecode(piece.substr(0, eq), true),
                                   percentDecode(piece.substr(eq + 1), true));
        }
        start = end + 1;
    }
    return items;
}

std::string asciiLower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

namespace {
void httpAppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}
}  // namespace

std::string foldCase(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            out.push_back(b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : static_cast<char>(b));
            ++i;
            continue;
        }
        // Decode one sequence; anything malformed is copied through byte by byte.
        int len = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
        if (len == 0 || i + len > text.size()) {
            out.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        char32_t cp = len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool good = true;
        for (int k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) good = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!good) {
            out.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        if (cp >= 0x0410 && cp <= 0x042F) cp += 0x20;        // А-Я
        else if (cp >= 0x0400 && cp <= 0x040F) cp += 0x50;   // Ѐ-Џ, Ё among them
        else if (cp >= 0x00C0 && cp <= 0x00DE && cp != 0x00D7) cp += 0x20;
        httpAppendUtf8(out, cp);
        i += len;
    }
    return out;
}

bool isIdentifier(std::string_view text)
{
    if (text.empty() || text.size() > 64) return false;
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (!letter(text[0])) return false;
    for (char c : text)
        if (!letter(c) && !(c >= '0' && c <= '9')) return false;
    return true;
}

std::optional<std::int64_t> parseId(std::string_view text)
{
    if (text.empty() || text.size() > 19) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const int digit = c - '0';
        if (value > (INT64_MAX - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::string utcNowText()
{
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

std::int64_t wallMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace standin
