// The stand-in's shared state: options, storage, route table and test hooks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Standin.Faults.h"
#include "Standin.Router.h"
#include "Standin.Storage.h"

namespace standin {

struct Options {
    int port = 0;
    std::filesystem::path dataDir;
    std::optional<std::filesystem::path> seedFile;
    std::optional<std::filesystem::path> filesDir;
    std::int64_t tokenGraceMs = 5000;
    std::size_t maxBodyBytes = 32u * 1024u * 1024u;
    // Workers of the HTTP pool; every open connection holds one, idle keep-alive ones too.
    int threads = 64;
};

struct App;

// A write on a generic collection, as the collection's hooks see it.
struct WriteContext {
    App& app;
    const Session& session;
    const std::string& collection;
    std::optional<std::int64_t> id;  // empty for a create
    nlohmann::json& entity;          // the fields the client sent, to be stored
    nlohmann::json state;            // free for the hooks
};

// Per-collection additions to the generic routes.
struct CollectionRules {
    std::string rightKey;  // role right that a write needs; empty: the collection's last segment
    // Fields that bodiless writes ("entity[field]=...") store as numbers ("," or "." as separator).
    std::set<std::string> numberFields;
    // Before the write, without the store lock: 0 to go on, else the HTTP status to answer.
    std::function<int(WriteContext&)> before;
    // After the write, under the store lock, with the stored entity.
    std::function<void(WriteContext&, const nlohmann::json& stored)> after;
    // The entity as every answer shows it, under the store lock: records of other collections that
    // belong to it nested in. Empty: the stored document as it is.
    std::function<nlohmann::json(App&, std::int64_t tenant, const nlohmann::json& doc)> view;
    // The answer of a write, under the store lock, when it is not the written entity as viewed.
    std::function<nlohmann::json(App&, std::int64_t tenant, const nlohmann::json& stored)> written;
    // A service administrator's write without tenant items acts in the existing tenant that the body's
    // "client_system_id" names (the add of a freelancer type template names its template tenant so).
    bool tenantFromBody = false;
    // Whether the session's tenant keeps this collection at all, under the store lock: 0 to go on,
    // else the HTTP status of every call on it (list, read, write, delete).
    std::function<int(App&, const Session&)> admit;
    // List filters that compare another stored field: "filter_client_company" -> "client_company_id".
    std::map<std::string, std::string> filterFields;
    // Members that a list answer carries beside "data", under the store lock, over every entry that
    // the list's filters match (not the page alone).
    std::function<nlohmann::json(const std::vector<const nlohmann::json*>& matches)> listExtras;
};

struct App {
    explicit App(Options opts) : options(std::move(opts)), store(options.dataDir) {}

    Options options;
    Store store;
    Router router;
    RequestLog log;
    FaultBook faults;
    Outbox outbox;
    std::map<std::string, CollectionRules> rules;
};

}  // namespace standin
