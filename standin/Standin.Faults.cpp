#include "Standin.Faults.h"

#include <algorithm>

namespace standin {

namespace {

bool faultsSecretName(const std::string& name)
{
    const std::string n = asciiLower(name);
    return n.find("password") != std::string::npos || n == "token" || n == "access-token" || n == "access_token"
        || n == "code" || n == "authorization" || n == "cookie" || n == "set-cookie" || n == "file_data_uri";
}

void faultsMaskJson(nlohmann::json& value)
{
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (faultsSecretName(it.key())) it.value() = "***";
            else faultsMaskJson(it.value());
        }
    } else if (value.is_array()) {
        for (auto& item : value) faultsMaskJson(item);
    }
}

std::string faultsMaskPairs(const Pairs& items)
{
    std::string out;
    for (const auto& [name, value] : items) {
        if (!out.empty()) out += '&';
        out += name + '=' + (faultsSecretName(name) ? std::string("***") : value);
    }
    return out;
}

}  // namespace

nlohmann::json RequestLog::masked(const Request& request)
{
    nlohmann::json entry;
    entry["method"] = request.method;
    entry["path"] = request.path;
    entry["query"] = faultsMaskPairs(request.query);
    nlohmann::json headers = nlohmann::json::object();
    for (const auto& [name, value] : request.headers)
        headers[name] = faultsSecretName(name) && !value.empty() ? std::string("***") : value;
    entry["headers"] = headers;
    const std::string type = asciiLower(request.header("content-type"));
    if (request.body.empty()) {
        entry["body"] = "";
    } else if (type.find("application/x-www-form-urlencoded") != std::string::npos
               || (type.empty() && request.body.front() != '{' && request.body.find('=') != std::string::npos)) {
        entry["body"] = faultsMaskPairs(parseQuery(request.body));
    } else {
        auto json = request.body.size() <= 256 * 1024 ? parseJsonLimited(request.body) : std::nullopt;
        if (json) {
            faultsMaskJson(*json);
            entry["body"] = json->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        } else {
            // Not JSON: only the length and a short prefix are kept.
            std::string note = "<";
            note += std::to_string(request.body.size());
            note += " bytes>";
            entry["body"] = note;
        }
    }
    return entry;
}

void RequestLog::add(const Request& request)
{
    auto entry = masked(request);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.push_back(std::move(entry));
    while (m_entries.size() > m_capacity) m_entries.pop_front();
}

nlohmann::json RequestLog::entries() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    nlohmann::json out = nlohmann::json::array();
    for (const auto& e : m_entries) out.push_back(e);
    return out;
}

void RequestLog::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.clear();
}

std::optional<std::string> FaultBook::add(const nlohmann::json& spec)
{
    if (!spec.is_object()) return "fault must be an object";
    Fault f;
    const auto path = spec.find("path");
    if (path == spec.end() || !path->is_string() || path->get<std::string>().empty()
        || path->get<std::string>()[0] != '/')
        return "path must start with /";
    f.path = path->get<std::string>();
    const std::string kind = spec.value("kind", std::string());
    if (kind == "html") {
        f.kind = Fault::Html;
        f.status = 500;
    } else if (kind == "malformed") {
        f.kind = Fault::Malformed;
        f.status = 200;
    } else if (kind == "delay") {
        f.kind = Fault::Delay;
    } else if (kind == "drop") {
        f.kind = Fault::Drop;
    } else if (kind == "answer") {
        f.kind = Fault::Answer;
        f.status = 200;
        if (!spec.contains("body")) return "an answer needs a body";
        f.body = spec["body"].dump();
        if (auto h = spec.find("headers"); h != spec.end()) {
            if (!h->is_object()) return "headers must be an object of texts";
            for (const auto& [name, value] : h->items()) {
                if (!value.is_string()) return "headers must be an object of texts";
                f.headers.emplace_back(name, value.get<std::string>());
            }
        }
    } else if (kind == "empty") {
        f.kind = Fault::Empty;
        f.status = 200;
    } else {
        return "kind must be html, malformed, delay, drop, answer or empty";
    }
    if (spec.contains("method")) {
        if (!spec["method"].is_string()) return "method must be a text";
        f.method = spec["method"].get<std::string>();
        std::transform(f.method.begin(), f.method.end(), f.method.begin(),
                       [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    }
    if (spec.contains("status")) {
        if (!spec["status"].is_number_integer()) return "status must be a number";
        f.status = spec["status"].get<int>();
        if (f.status < 100 || f.status > 599) return "status must be 100..599";
        // The library gives error statuses an envelope when their body is empty.
        if (f.kind == Fault::Empty && f.status >= 400) return "an empty answer needs a status below 400";
    }
    if (spec.contains("delay_ms")) {
        if (!spec["delay_ms"].is_number_integer()) return "delay_ms must be a number";
        f.delayMs = spec["delay_ms"].get<int>();
        if (f.delayMs < 0 || f.delayMs > 120000) return "delay_ms must be 0..120000";
    }
    if (spec.contains("times")) {
        if (!spec["times"].is_number_integer()) return "times must be a number";
        f.times = spec["times"].get<int>();
        if (f.times < 1) return "times must be at least 1";
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.push_back(f);
    return std::nullopt;
}

std::optional<Fault> FaultBook::take(const std::string& method, const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
        const bool prefix = !it->path.empty() && it->path.back() == '*';
        const bool pathOk = prefix ? path.rfind(it->path.substr(0, it->path.size() - 1), 0) == 0 : path == it->path;
        const std::string m = method == "HEAD" && it->method == "GET" ? "GET" : method;
        if (!pathOk || (!it->method.empty() && it->method != m)) continue;
        Fault f = *it;
        if (--it->times <= 0) m_faults.erase(it);
        return f;
    }
    return std::nullopt;
}

nlohmann::json FaultBook::list() const
{
    static const char* names[] = {"html", "malformed", "delay", "drop", "answer", "empty"};
    std::lock_guard<std::mutex> lock(m_mutex);
    nlohmann::json out = nlohmann::json::array();
    for (const auto& f : m_faults)
        out.push_back({{"path", f.path}, {"method", f.method}, {"kind", names[f.kind]}, {"status", f.status},
                       {"delay_ms", f.delayMs}, {"times", f.times}});
    return out;
}

void FaultBook::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.clear();
}

void Outbox::add(Mail mail)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mails.push_back(std::move(mail));
}

nlohmann::json Outbox::list() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    nlohmann::json out = nlohmann::json::array();
    for (const auto& m : m_mails) out.push_back({{"to", m.to}, {"subject", m.subject}, {"code", m.code}});
    return out;
}

void Outbox::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mails.clear();
}

}  // namespace standin
