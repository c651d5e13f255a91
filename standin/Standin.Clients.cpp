#include "Standin.Clients.h"

#include "Standin.Http.h"

namespace standin {

namespace {

// A text member of the entity as sent, else of the stored entry, else empty.
std::string clientsText(const nlohmann::json& sent, const nlohmann::json* stored, const char* key)
{
    for (const nlohmann::json* doc : {&sent, stored}) {
        if (!doc || !doc->is_object()) continue;
        auto it = doc->find(key);
        if (it == doc->end()) continue;
        return it->is_string() ? it->get<std::string>() : std::string();
    }
    return {};
}

std::string clientsTrimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A contact person's full name, "last first middle" with single spaces: "fio" sorts by it and
// "filter_full_fio" finds a fragment of it.
int clientPeopleBeforeWrite(WriteContext& ctx)
{
    nlohmann::json stored;
    if (ctx.id) {
        auto lock = ctx.app.store.lock();
        if (const nlohmann::json* doc = ctx.app.store.get(ctx.session.tenant, ctx.collection, *ctx.id)) stored = *doc;
    }
    std::string fio;
    for (const char* key : {"last_name", "first_name", "middle_name"}) {
        const std::string name = clientsTrimmed(clientsText(ctx.entity, &stored, key));
        if (!name.empty()) fio += (fio.empty() ? "" : " ") + name;
    }
    ctx.entity["fio"] = fio;
    ctx.entity["full_fio"] = fio;
    ctx.entity["updated_at"] = utcNowText();
    return 0;
}

// "filter_only_active_companies=true" keeps the client companies whose legal entity is filled in.
int clientCompanyBeforeWrite(WriteContext& ctx)
{
    nlohmann::json stored;
    if (ctx.id) {
        auto lock = ctx.app.store.lock();
        if (const nlohmann::json* doc = ctx.app.store.get(ctx.session.tenant, ctx.collection, *ctx.id)) stored = *doc;
    }
    ctx.entity["has_client_entity"] = !clientsTrimmed(clientsText(ctx.entity, &stored, "client_entity_name")).empty();
    ctx.entity["updated_at"] = utcNowText();
    return 0;
}

int clientsStampUpdated(WriteContext& ctx)
{
    ctx.entity["updated_at"] = utcNowText();
    return 0;
}

// The sum of the "amount" of every listed cash box, whatever the page.
nlohmann::json cashBoxesTotals(const std::vector<const nlohmann::json*>& matches)
{
    double total = 0;
    for (const nlohmann::json* doc : matches) {
        if (!doc->is_object()) continue;
        auto it = doc->find("amount");
        if (it != doc->end() && it->is_number()) total += it->get<double>();
    }
    return {{"total_amount", total}};
}

}  // namespace

void registerClientRoutes(App& app)
{
    app.rules["companies"].before = clientsStampUpdated;

    CollectionRules& clientCompanies = app.rules["client_companies"];
    clientCompanies.before = clientCompanyBeforeWrite;
    clientCompanies.filterFields = {{"only_active_companies", "has_client_entity"}};

    CollectionRules& people = app.rules["client_people"];
    people.before = clientPeopleBeforeWrite;
    people.filterFields = {{"client_company", "client_company_id"}};

    app.rules["contractors"].before = clientsStampUpdated;

    CollectionRules& cashBoxes = app.rules["cash_boxes"];
    cashBoxes.before = clientsStampUpdated;
    cashBoxes.numberFields = {"amount"};
    cashBoxes.listExtras = cashBoxesTotals;
}

}  // namespace standin
