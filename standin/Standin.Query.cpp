#include "Standin.Query.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <numeric>

namespace standin {

bool isTenantItem(const std::string& name)
{
    std::string base = name;
    if (base.size() > 2 && base.compare(base.size() - 2, 2, "[]") == 0) base.resize(base.size() - 2);
    return base == "client_system_id" || base == "filter_client_system" || base == "filter_client_system_id";
}

namespace {

bool queryParsePositive(const std::string& text, std::int64_t& out)
{
    const auto value = parseId(text);
    if (!value || *value < 1) return false;
    out = *value;
    return true;
}

bool queryParseNumber(const std::string& text, double& out)
{
    if (text.empty()) return false;
    const char* begin = text.c_str();
    char* end = nullptr;
    out = std::strtod(begin, &end);
    return end == begin + text.size();
}

}  // namespace

std::optional<QueryError> parseSchema(const Request& request, std::optional<nlohmann::json>& out)
{
    out.reset();
    if (!request.hasQuery("response_schema")) return std::nullopt;
    const std::string text = request.queryValue("response_schema");
    if (text.empty()) return std::nullopt;
    auto schema = parseJsonLimited(text, 16).value_or(nlohmann::json());
    if (!schema.is_object()) return QueryError{400, "response_schema is not a JSON object"};
    out = std::move(schema);
    return std::nullopt;
}

std::optional<QueryError> parseListQuery(const Request& request, ListQuery& out)
{
    out = ListQuery{};
    for (const auto& [rawName, value] : request.query) {
        if (isTenantItem(rawName)) continue;
        if (rawName == "page") {
            if (!queryParsePositive(value, out.page)) return QueryError{400, "bad page"};
        } else if (rawName == "count") {
            if (!queryParsePositive(value, out.count) || out.count > kMaxPageCount)
                return QueryError{400, "bad count"};
        } else if (rawName == "skip_pagination") {
            out.paged = asciiLower(value) != "true";
        } else if (rawName == "order_by") {
            if (!isIdentifier(value)) return QueryError{400, "bad order_by"};
            out.orderBy = value;
        } else if (rawName == "sort_direction") {
            const std::string dir = asciiLower(value);
            if (dir != "asc" && dir != "desc") return QueryError{400, "bad sort_direction"};
            out.descending = dir == "desc";
        } else if (rawName.rfind("filter_", 0) == 0) {
            std::string field = rawName.substr(7);
            bool listForm = false;
            if (field.size() > 2 && field.compare(field.size() - 2, 2, "[]") == 0) {
                field.resize(field.size() - 2);
                listForm = true;
            }
            if (!isIdentifier(field)) return QueryError{400, "bad filter name"};
            auto it = std::find_if(out.filters.begin(), out.filters.end(),
                                   [&](const ListQuery::Filter& f) { return f.field == field; });
            if (it == out.filters.end()) {
                out.filters.push_back(ListQuery::Filter{field, {value}, listForm});
            } else {
                it->values.push_back(value);
                it->exact = true;
            }
        }
        // locale, response_schema, id and items of special routes are read elsewhere.
    }
    return parseSchema(request, out.schema);
}

bool fieldMatches(const FieldKey& key, const std::string& foldedValue, const std::string& rawValue, bool exact)
{
    switch (key.kind) {
    case FieldKey::Missing:
    case FieldKey::Null:
        return rawValue.empty() || foldedValue == "null";
    case FieldKey::Bool:
        if (foldedValue == "true" || foldedValue == "1") return key.number == 1;
        if (foldedValue == "false" || foldedValue == "0") return key.number == 0;
        return false;
    case FieldKey::Number: {
        double v = 0;
        return queryParseNumber(rawValue, v) && v == key.number;
    }
    case FieldKey::Text:
        return exact ? key.text == foldedValue : key.text.find(foldedValue) != std::string::npos;
    case FieldKey::Array:
        for (const auto& item : key.items)
            if (fieldMatches(item, foldedValue, rawValue, true)) return true;
        return false;
    default:
        return false;
    }
}

namespace {

int queryRank(const FieldKey& k)
{
    switch (k.kind) {
    case FieldKey::Missing:
    case FieldKey::Null: return 0;
    case FieldKey::Bool: return 1;
    case FieldKey::Number: return 2;
    case FieldKey::Text: return 3;
    default: return 4;
    }
}

// Strict weak order of keys; equal keys keep id order through the stable sort.
bool queryLess(const FieldKey& a, const FieldKey& b)
{
    const int ra = queryRank(a), rb = queryRank(b);
    if (ra != rb) return ra < rb;
    if (ra == 1 || ra == 2) return a.number < b.number;
    if (ra == 3) return a.text < b.text;
    return false;
}

const std::vector<std::uint32_t>& queryOrder(Bucket& bucket, const std::string& field, bool descending)
{
    const std::string key = field + '\x01' + (descending ? 'd' : 'a');
    auto it = bucket.orders.find(key);
    if (it != bucket.orders.end()) return it->second;
    std::vector<std::uint32_t> order(bucket.docs.size());
    std::iota(order.begin(), order.end(), 0u);
    if (!field.empty()) {
        const auto& column = bucket.column(field);
        std::stable_sort(order.begin(), order.end(), [&](std::uint32_t x, std::uint32_t y) {
            return descending ? queryLess(column[y], column[x]) : queryLess(column[x], column[y]);
        });
    } else if (descending) {
        std::reverse(order.begin(), order.end());
    }
    return bucket.orders.emplace(key, std::move(order)).first->second;
}

}  // namespace

namespace {

// Every matching entity in answer order; cached per query until the bucket changes.
const std::vector<std::uint32_t>& queryMatches(Bucket& bucket, const ListQuery& query)
{
    std::vector<const ListQuery::Filter*> sorted;
    for (const auto& f : query.filters) sorted.push_back(&f);
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->field < b->field; });
    std::string key = query.orderBy + '\x01' + (query.descending ? 'd' : 'a');
    for (const auto* f : sorted) {
        key += '\x02' + f->field + (f->exact ? "\x03e" : "\x03p");
        for (const auto& v : f->values) key += '\x04' + v;
    }
    auto cached = bucket.results.find(key);
    if (cached != bucket.results.end()) return cached->second;

    struct Prepared {
        const std::vector<FieldKey>* column;
        std::vector<std::pair<std::string, std::string>> values;  // folded, raw
        bool exact;
    };
    std::vector<Prepared> filters;
    for (const auto& f : query.filters) {
        Prepared p{&bucket.column(f.field), {}, f.exact};
        for (const auto& v : f.values) p.values.emplace_back(foldCase(v), v);
        filters.push_back(std::move(p));
    }
    const auto& order = queryOrder(bucket, query.orderBy, query.descending);
    std::vector<std::uint32_t> matches;
    for (const std::uint32_t index : order) {
        bool ok = true;
        for (const auto& p : filters) {
            const FieldKey& k = (*p.column)[index];
            bool any = false;
            for (const auto& [folded, raw] : p.values)
                if (fieldMatches(k, folded, raw, p.exact)) {
                    any = true;
                    break;
                }
            if (!any) {
                ok = false;
                break;
            }
        }
        if (ok) matches.push_back(index);
    }
    if (bucket.results.size() >= 128) bucket.results.clear();
    return bucket.results.emplace(std::move(key), std::move(matches)).first->second;
}

}  // namespace

PageSlice pageSlice(std::int64_t total, const ListQuery& query)
{
    PageSlice slice;
    total = std::max<std::int64_t>(total, 0);
    if (!query.paged) {
        slice.last = total;
        slice.pages = total > 0 ? 1 : 0;
        return slice;
    }
    const std::int64_t count = std::clamp<std::int64_t>(query.count, 1, kMaxPageCount);
    const std::int64_t page = std::max<std::int64_t>(query.page, 1);
    slice.pages = total / count + (total % count != 0 ? 1 : 0);
    // Pages are compared before any offset is formed: (page - 1) * count overflows for the
    // page numbers a client may send, while an offset below pages * count stays below total + count.
    if (page - 1 < slice.pages) {
        slice.first = (page - 1) * count;
        slice.last = std::min(total, slice.first + count);
    } else {
        slice.first = slice.last = total;
    }
    return slice;
}

ListPage runList(Bucket& bucket, const ListQuery& query)
{
    const auto& matches = queryMatches(bucket, query);
    ListPage page;
    page.page = query.paged ? query.page : 1;
    page.total = static_cast<std::int64_t>(matches.size());
    const PageSlice slice = pageSlice(page.total, query);
    for (std::int64_t i = slice.first; i < slice.last; ++i) {
        const std::uint32_t index = matches[static_cast<std::size_t>(i)];
        page.items.push_back(&bucket.docs[index]);
        page.indices.push_back(index);
    }
    page.pages = slice.pages;
    return page;
}

nlohmann::json project(const nlohmann::json& doc, const nlohmann::json& schema)
{
    if (doc.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& item : doc) out.push_back(project(item, schema));
        return out;
    }
    if (!doc.is_object() || !schema.is_object()) return doc;
    const auto only = schema.find("only");
    const auto methods = schema.find("methods");
    const auto include = schema.find("include");
    const bool restricts = (only != schema.end() && only->is_array()) || (methods != schema.end() && methods->is_array());
    nlohmann::json out = restricts ? nlohmann::json::object() : doc;
    const auto keep = [&](const nlohmann::json& list) {
        for (const auto& name : list)
            if (name.is_string()) {
                auto f = doc.find(name.get_ref<const std::string&>());
                if (f != doc.end()) out[f.key()] = *f;
            }
    };
    if (only != schema.end() && only->is_array()) keep(*only);
    if (methods != schema.end() && methods->is_array()) keep(*methods);
    if (include != schema.end() && include->is_object()) {
        for (auto it = include->begin(); it != include->end(); ++it) {
            auto f = doc.find(it.key());
            if (f != doc.end()) out[it.key()] = project(*f, it.value());
        }
    }
    return out;
}

}  // namespace standin
