// List queries of the generic resources: filters, sorting, paging and the response schema.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Standin.Http.h"
#include "Standin.Storage.h"

namespace standin {

// The largest page a list hands out; larger counts are refused by the parser.
constexpr std::int64_t kMaxPageCount = 100000;

struct ListQuery {
    struct Filter {
        std::string field;
        std::vector<std::string> values;
        bool exact = false;  // list form or repeated: whole values; else text matches a part
    };
    bool paged = true;
    std::int64_t page = 1;
    std::int64_t count = 50;
    std::vector<Filter> filters;
    std::string orderBy;  // empty: by id
    bool descending = false;
    std::optional<nlohmann::json> schema;
};

struct QueryError {
    int status = 400;
    std::string text;
};

// The query items that steer a list: everything but the tenant items and the locale.
// Field names must be plain identifiers; anything else is a 400.
std::optional<QueryError> parseListQuery(const Request& request, ListQuery& out);
// The "response_schema" item alone (for single reads and writes).
std::optional<QueryError> parseSchema(const Request& request, std::optional<nlohmann::json>& out);

// True for the query items that name the tenant ("client_system_id", "filter_client_system",
// "filter_client_system_id", list forms included).
bool isTenantItem(const std::string& name);

struct ListPage {
    std::vector<const nlohmann::json*> items;
    std::vector<std::uint32_t> indices;  // of the items in the bucket
    std::int64_t total = 0;
    std::int64_t pages = 0;
    std::int64_t page = 1;
};

ListPage runList(Bucket& bucket, const ListQuery& query);

// The rows [first, last) of a list of total rows that the query's page shows, and the number of
// pages. Any page number is safe: a page past the end is empty, and no product of page and count
// is ever formed beyond the list's end.
struct PageSlice {
    std::int64_t first = 0;
    std::int64_t last = 0;
    std::int64_t pages = 0;
};
PageSlice pageSlice(std::int64_t total, const ListQuery& query);
// Keeps the members that the schema names ("only", "methods", "include" with nested schemas).
nlohmann::json project(const nlohmann::json& doc, const nlohmann::json& schema);
// Filter matching of one stored value.
bool fieldMatches(const FieldKey& key, const std::string& foldedValue, const std::string& rawValue, bool exact);

}  // namespace standin
