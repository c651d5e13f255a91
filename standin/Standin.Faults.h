// Test hooks: the request log (secrets masked) and scripted faults per path.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Standin.Http.h"

namespace standin {

class RequestLog {
public:
    explicit RequestLog(std::size_t capacity = 5000) : m_capacity(capacity) {}
    void add(const Request& request);
    nlohmann::json entries() const;
    void clear();

    // The logged form of one request: passwords, tokens and codes replaced by "***".
    static nlohmann::json masked(const Request& request);

private:
    mutable std::mutex m_mutex;
    std::size_t m_capacity;
    std::deque<nlohmann::json> m_entries;
};

struct Fault {
    enum Kind { Html, Malformed, Delay, Drop, Answer, Empty };
    Kind kind = Html;
    std::string body;    // Answer: the JSON text answered
    std::vector<std::pair<std::string, std::string>> headers;  // Answer: extra headers ("Total-Pages")
    std::string path;    // exact decoded path, or a prefix when it ends with "*"
    std::string method;  // empty: any
    int status = 500;
    int delayMs = 0;
    int times = 1;
};

class FaultBook {
public:
    // Reads {"path", "kind", "method"?, "status"?, "delay_ms"?, "times"?, "body"?, "headers"?}; error
    // text when invalid. Kind "answer" answers "body" (any JSON) with "status" (default 200) and the
    // texts of "headers" (an object) as headers; kind "empty" answers
    // no body at all with "status" (default 200, below 400).
    std::optional<std::string> add(const nlohmann::json& spec);
    // The fault for this request, counting it down; nullopt when none is scripted.
    std::optional<Fault> take(const std::string& method, const std::string& path);
    nlohmann::json list() const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<Fault> m_faults;
};

struct Mail {
    std::string to;
    std::string subject;
    std::string code;
};

// Mails the stand-in "sends" (restore codes); read through the hooks.
class Outbox {
public:
    void add(Mail mail);
    nlohmann::json list() const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<Mail> m_mails;
};

}  // namespace standin
