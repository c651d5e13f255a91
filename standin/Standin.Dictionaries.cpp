#include "Standin.Dictionaries.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "Standin.Query.h"
#include "Standin.Resources.h"

namespace standin {

namespace {

struct Dictionary {
    std::string_view collection;
    // Fields of other entities that name an entry, besides the collection's own "x_id"; each
    // "x_id" also stands for the list "x_ids".
    std::vector<std::string_view> linkFields;
    std::vector<std::string_view> numberFields;
    bool signUp = false;  // also listed under "/sign_up/" without a session
    // The sign-up list's "country_id" keeps only entries of that country; otherwise entries of no
    // country come with them.
    bool signUpCountryOnly = false;
    // The role right that writes need, when it is not the collection's own.
    std::string_view rightKey = {};
    // Every filter of the sign-up list compares whole values ("filter_code=eu" finds no "eur"),
    // and the list items "filter_ids[]" and "filter_codes[]" filter by "id" and "code".
    bool signUpExact = false;
};

// "ids" -> "id", "codes" -> "code": the field that a list item of the plural name filters by.
void dictSingularFilters(ListQuery& query)
{
    for (ListQuery::Filter& filter : query.filters) {
        filter.exact = true;
        if (filter.field == "ids" || filter.field == "codes") filter.field.pop_back();
    }
}

const std::vector<Dictionary>& dictionaries()
{
    static const std::vector<Dictionary> table = {
        {"industries", {}, {}, true},
        {"countries", {}, {}, false},
        {"grades", {}, {"lvl", "salary", "travel_sum"}, false},
        {"cities", {"town_id"}, {}, true, true},
        {"type_taxations", {}, {"vat"}, false},
        {"products", {}, {}, false},
        {"clientsdeparts", {"department_job_id"}, {}, true},
        {"jobs", {}, {}, false},
        {"leadsources", {"lead_source_id"}, {}, false},
        {"leadways", {"lead_way_id"}, {}, false},
        {"bets", {}, {"external_bid", "internal_bid"}, false},
        {"type_documents", {}, {}, false},
        {"structures", {}, {}, false},
        {"type_expenses", {}, {}, false},
        {"type_contracts", {}, {}, false},
        {"type_properties", {}, {}, true, true},
        {"work_procedures", {}, {}, false},
        {"type_projects", {}, {"default_project_bonus"}, false},
        {"type_bonus_projects", {}, {"begin_amount", "end_amount", "bonus_percent"}, false, false, "type_projects"},
        {"currencies", {}, {}, true, false, {}, true},
        {"departments", {}, {}, false},
        {"type_freelancers", {}, {}, false},
        {"type_invoices", {}, {}, false},
        {"type_motivations", {}, {}, false},
        {"setup_motivations", {}, {}, false, false, "type_motivations"},
    };
    return table;
}

// "industries" -> "industry_id", "bets" -> "bet_id", "statuses" -> "status_id".
std::string dictOwnLinkField(const std::string& collection)
{
    const auto endsWith = [&](std::string_view tail) {
        return collection.size() > tail.size() &&
               collection.compare(collection.size() - tail.size(), tail.size(), tail) == 0;
    };
    std::string one = collection;
    if (endsWith("ies")) one = collection.substr(0, collection.size() - 3) + "y";
    else if (endsWith("sses") || endsWith("uses") || endsWith("xes")) one.resize(one.size() - 2);
    else if (endsWith("s")) one.resize(one.size() - 1);
    return one + "_id";
}

// The fields by which other entities name an entry of the collection.
std::vector<std::string> dictLinkFields(const std::string& collection)
{
    std::vector<std::string> fields{dictOwnLinkField(collection)};
    for (const Dictionary& d : dictionaries())
        if (d.collection == collection)
            for (const std::string_view f : d.linkFields) fields.emplace_back(f);
    return fields;
}

bool dictNamesId(const nlohmann::json& value, std::int64_t id)
{
    if (value.is_number_integer()) return value.get<std::int64_t>() == id;
    if (value.is_string()) return parseId(value.get_ref<const std::string&>()) == id;
    if (value.is_array())
        return std::any_of(value.begin(), value.end(), [id](const nlohmann::json& v) { return dictNamesId(v, id); });
    return false;
}

// True when a stored entity of the tenant other than the checked one names it in a link field.
bool dictIsReferenced(App& app, std::int64_t tenant, const std::string& checked, std::int64_t id)
{
    std::vector<std::string> keys;
    for (const std::string& field : dictLinkFields(checked)) {
        keys.push_back(field);
        keys.push_back(field + "s");
    }
    for (const std::string& collection : app.store.collectionsOf(tenant)) {
        const Bucket& bucket = app.store.bucket(tenant, collection);
        for (std::size_t i = 0; i < bucket.docs.size(); ++i) {
            if (collection == checked && bucket.ids[i] == id) continue;
            const nlohmann::json& doc = bucket.docs[i];
            if (!doc.is_object()) continue;
            for (const std::string& key : keys)
                if (auto it = doc.find(key); it != doc.end() && dictNamesId(*it, id)) return true;
        }
    }
    return false;
}

// GET /x/entity_link_check?id=N, for every collection: "success" true when nothing refers to the
// entry, false (still with status 200) when another stored entity of the tenant names it.
void dictLinkCheck(App& app, Request& req, Response& res)
{
    const std::string& collection = req.params.at(0);
    const auto id = parseId(req.queryValue("id"));
    if (!isIdentifier(collection) || !id) {
        res.fail(400, "id must be a decimal number");
        return;
    }
    auto lock = app.store.lock();
    if (!app.store.get(req.session->tenant, collection, *id)) {
        res.fail(404);
        return;
    }
    const bool used = dictIsReferenced(app, req.session->tenant, collection, *id);
    res.status = 200;
    res.contentType = "application/json";
    res.body = nlohmann::json{{"success", !used}, {"data", {{"id", *id}, {"is_used", used}}}}.dump();
}

// GET /sign_up/x: the catalogue that a tenant in the making picks from, with the list items of the
// generic collections and "country_id" (entries of that country, and those of no country where the
// dictionary allows them). No
// session: any tenant item with a value is refused, as there is no tenant it could name.
void dictSignUpList(App& app, const Dictionary& dict, Request& req, Response& res)
{
    for (const auto& [name, value] : req.query)
        if (isTenantItem(name) && !value.empty()) {
            res.fail(403);
            return;
        }
    std::optional<std::int64_t> country;
    if (req.hasQuery("country_id") && !req.queryValue("country_id").empty()) {
        country = parseId(req.queryValue("country_id"));
        if (!country) {
            res.fail(400, "country_id must be a decimal number");
            return;
        }
    }
    ListQuery query;
    if (auto error = parseListQuery(req, query)) {
        res.fail(error->status, error->text);
        return;
    }
    if (dict.signUpExact) dictSingularFilters(query);
    const std::string collection(dict.collection);
    const CollectionRules* rules = nullptr;
    if (auto it = app.rules.find(collection); it != app.rules.end()) rules = &it->second;
    nlohmann::json data = nlohmann::json::array();
    ListPage page;
    {
        auto lock = app.store.lock();
        const Bucket& all = app.store.bucket(kSignUpCatalogue, std::string(dict.collection));
        Bucket visible;
        for (std::size_t i = 0; i < all.docs.size(); ++i) {
            const nlohmann::json& doc = all.docs[i];
            if (country && doc.is_object()) {
                auto it = doc.find("country_id");
                const bool countryless = it == doc.end() || it->is_null();
                if (countryless ? dict.signUpCountryOnly : !dictNamesId(*it, *country)) continue;
            }
            visible.ids.push_back(all.ids[i]);
            visible.docs.push_back(doc);
        }
        page = runList(visible, query);
        for (const nlohmann::json* doc : page.items) {
            nlohmann::json shown = rules && rules->view ? rules->view(app, kSignUpCatalogue, *doc) : *doc;
            data.push_back(query.schema ? project(shown, *query.schema) : std::move(shown));
        }
    }
    res.setHeader("Total-Count", std::to_string(page.total));
    res.setHeader("Total-Pages", std::to_string(page.pages));
    res.setHeader("Current-Page", std::to_string(page.page));
    res.ok(data);
}

// Every write of a dictionary entry stamps "updated_at".
int dictBeforeWrite(WriteContext& ctx)
{
    ctx.entity["updated_at"] = utcNowText();
    return 0;
}

// A bet carries its town as the cities dictionary names it; a town of no city of the tenant is refused.
int dictBeforeBetWrite(WriteContext& ctx)
{
    dictBeforeWrite(ctx);
    auto it = ctx.entity.find("town_id");
    if (it == ctx.entity.end()) return 0;
    if (it->is_null() || (it->is_number_integer() && it->get<std::int64_t>() < 0)) {
        ctx.entity["town_id"] = nullptr;
        ctx.entity["town"] = nullptr;
        return 0;
    }
    if (!it->is_number_integer()) return 422;
    auto lock = ctx.app.store.lock();
    const nlohmann::json* city = ctx.app.store.get(ctx.session.tenant, "cities", it->get<std::int64_t>());
    if (!city || !city->is_object()) return 422;
    ctx.entity["town"] = {{"id", it->get<std::int64_t>()},
                          {"name_ru", city->value("name_ru", city->value("name", std::string()))},
                          {"name_en", city->value("name_en", std::string())}};
    return 0;
}

}  // namespace

void registerDictionaryRoutes(App& app)
{
    app.router.add("GET", "/:collection/entity_link_check", Access::Session,
                   [&app](Request& q, Response& r) { dictLinkCheck(app, q, r); });
    for (const Dictionary& dict : dictionaries()) {
        const std::string collection(dict.collection);
        CollectionRules& rules = app.rules[collection];
        for (const std::string_view field : dict.numberFields) rules.numberFields.emplace(field);
        if (!dict.rightKey.empty()) rules.rightKey = std::string(dict.rightKey);
        rules.before = collection == "bets" ? dictBeforeBetWrite : dictBeforeWrite;
        if (dict.signUp)
            app.router.add("GET", "/sign_up/" + collection, Access::Public,
                           [&app, &dict](Request& q, Response& r) { dictSignUpList(app, dict, q, r); });
    }
}

}  // namespace standin
