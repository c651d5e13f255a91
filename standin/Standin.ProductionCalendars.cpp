#include "Standin.ProductionCalendars.h"

#include <algorithm>
#include <set>

#include "Standin.Home.h"
#include "Standin.Resources.h"

namespace standin {

namespace {

const std::string kPcCollection = "production_calendars";

bool pcIsLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int pcMonthDays(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && pcIsLeap(year) ? 29 : days[month - 1];
}

// 1 = Monday .. 7 = Sunday.
int pcWeekday(int year, int month, int day)
{
    static constexpr int shift[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 3) --year;
    const int sunday0 = (year + year / 4 - year / 100 + year / 400 + shift[month - 1] + day) % 7;
    return sunday0 == 0 ? 7 : sunday0;
}

std::optional<std::int64_t> pcInt(const nlohmann::json& doc, const char* key)
{
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<std::int64_t>();
}

// The stored year, or the service's year plus "year_offset" (the demo seed's way of keeping its
// calendar in the current year).
std::int64_t pcYearOf(const nlohmann::json& doc, const Request& req)
{
    if (const auto year = pcInt(doc, "year")) return *year;
    return serviceYear(req) + pcInt(doc, "year_offset").value_or(0);
}

// A set of whole numbers from lo to hi; nullopt for anything else.
std::optional<std::set<int>> pcNumbers(const nlohmann::json& value, int lo, int hi)
{
    if (!value.is_array()) return std::nullopt;
    std::set<int> out;
    for (const auto& e : value) {
        if (!e.is_number_integer()) return std::nullopt;
        const auto n = e.get<std::int64_t>();
        if (n < lo || n > hi) return std::nullopt;
        out.insert(static_cast<int>(n));
    }
    return out;
}

std::set<int> pcLocked(const nlohmann::json& doc)
{
    auto it = doc.find("locked_months");
    if (it == doc.end()) return {};
    return pcNumbers(*it, 1, 12).value_or(std::set<int>{});
}

// Completes a stored calendar: the year, the settings and every month with both lists; the days
// off of a month the seed left without them are its weekly days off that are no holidays.
bool pcComplete(nlohmann::json& doc, int year)
{
    bool changed = false;
    if (!pcInt(doc, "year")) {
        doc["year"] = year;
        doc.erase("year_offset");
        changed = true;
    }
    if (!doc.contains("settings") || !doc["settings"].is_object()) {
        doc["settings"] = {{"week_start_day", 1}, {"weekend", {6, 7}}};
        changed = true;
    }
    const std::set<int> weekly = pcNumbers(doc["settings"].value("weekend", nlohmann::json::array()), 1, 7)
                                     .value_or(std::set<int>{});
    if (!doc.contains("calendar") || !doc["calendar"].is_object()) {
        doc["calendar"] = nlohmann::json::object();
        changed = true;
    }
    nlohmann::json& calendar = doc["calendar"];
    for (int month = 1; month <= 12; ++month) {
        nlohmann::json& m = calendar[std::to_string(month)];
        if (!m.is_object()) m = nlohmann::json::object();
        if (!m.contains("holidays")) {
            m["holidays"] = nlohmann::json::array();
            changed = true;
        }
        if (!m.contains("weekend")) {
            const std::set<int> holidays = pcNumbers(m["holidays"], 1, 31).value_or(std::set<int>{});
            nlohmann::json days = nlohmann::json::array();
            for (int day = 1; day <= pcMonthDays(year, month); ++day)
                if (weekly.count(pcWeekday(year, month, day)) && !holidays.count(day)) days.push_back(day);
            m["weekend"] = days;
            changed = true;
        }
    }
    return changed;
}

// The calendar as answers show it: the months the user may change, without the lock list.
nlohmann::json pcView(const nlohmann::json& doc)
{
    nlohmann::json out = doc;
    const std::set<int> locked = pcLocked(doc);
    out.erase("locked_months");
    out.erase("year_offset");
    nlohmann::json editable = nlohmann::json::array();
    for (int month = 1; month <= 12; ++month)
        if (!locked.count(month)) editable.push_back(month);
    out["editable_months"] = editable;
    return out;
}

void pcGet(App& app, Request& req, Response& res)
{
    const auto year = parseId(req.queryValue("year"));
    if (!year || *year < 1 || *year > 9999) {
        res.fail(400, "year must be a year");
        return;
    }
    const std::int64_t tenant = req.session->tenant;
    auto lock = app.store.lock();
    std::optional<std::int64_t> found;
    {
        Bucket& bucket = app.store.bucket(tenant, kPcCollection);
        for (std::size_t i = 0; i < bucket.docs.size(); ++i)
            if (pcYearOf(bucket.docs[i], req) == *year) {
                found = bucket.ids[i];
                break;
            }
    }
    if (!found) {
        nlohmann::json doc = {{"client_system_id", tenant}, {"locked_months", nlohmann::json::array()},
                              {"created_at", utcNowText()}};
        pcComplete(doc, static_cast<int>(*year));
        res.ok(pcView(app.store.create(tenant, kPcCollection, doc)));
        return;
    }
    nlohmann::json doc = *app.store.get(tenant, kPcCollection, *found);
    if (pcComplete(doc, static_cast<int>(*year))) {
        doc.erase("id");
        const auto stored = app.store.update(tenant, kPcCollection, *found, doc);
        if (stored) doc = *stored;
    }
    res.ok(pcView(*app.store.get(tenant, kPcCollection, *found)));
}

void pcGetOne(App& app, Request& req, Response& res)
{
    const auto id = parseId(req.params.at(0));
    if (!id) {
        res.fail(400, "id must be a decimal number");
        return;
    }
    auto lock = app.store.lock();
    const nlohmann::json* doc = app.store.get(req.session->tenant, kPcCollection, *id);
    if (!doc) {
        res.fail(404);
        return;
    }
    res.ok(pcView(*doc));
}

// The calendar of a body: {"production_calendar": {...}}, or any single root key.
std::optional<nlohmann::json> pcBody(const Request& req)
{
    const auto body = parseJsonLimited(req.body);
    if (!body || !body->is_object() || body->size() != 1) return std::nullopt;
    const nlohmann::json& entity = body->begin().value();
    if (!entity.is_object()) return std::nullopt;
    return entity;
}

void pcPut(App& app, Request& req, Response& res)
{
    const auto id = parseId(req.params.at(0));
    if (!id) {
        res.fail(400, "id must be a decimal number");
        return;
    }
    const auto sent = pcBody(req);
    if (!sent) {
        res.fail(400, "the body must be {\"production_calendar\": {...}}");
        return;
    }
    const Session& s = *req.session;
    auto lock = app.store.lock();
    if (!mayWrite(app, s, kPcCollection)) {
        res.fail(403);
        return;
    }
    if (const auto named = pcInt(*sent, "client_system_id"); named && *named >= 0 && *named != s.tenant) {
        res.fail(403);
        return;
    }
    const nlohmann::json* storedDoc = app.store.get(s.tenant, kPcCollection, *id);
    if (!storedDoc) {
        res.fail(404);
        return;
    }
    nlohmann::json doc = *storedDoc;
    const int year = static_cast<int>(pcYearOf(doc, req));
    pcComplete(doc, year);
    if (const auto sentYear = pcInt(*sent, "year"); sentYear && *sentYear != year) {
        res.fail(422, "the year of a calendar does not change");
        return;
    }
    const std::set<int> locked = pcLocked(doc);
    nlohmann::json calendar = doc["calendar"];
    if (auto it = sent->find("calendar"); it != sent->end() && !it->is_null()) {
        if (!it->is_object()) {
            res.fail(422, "calendar must be an object");
            return;
        }
        for (int month = 1; month <= 12; ++month) {
            auto member = it->find(std::to_string(month));
            if (member == it->end()) continue;
            const int days = pcMonthDays(year, month);
            const auto weekend = member->is_object() ? pcNumbers(member->value("weekend", nlohmann::json::array()), 1, days)
                                                     : std::nullopt;
            const auto holidays = member->is_object()
                                      ? pcNumbers(member->value("holidays", nlohmann::json::array()), 1, days)
                                      : std::nullopt;
            if (!weekend || !holidays) {
                res.fail(422, "the days of month " + std::to_string(month) + " are no days of it");
                return;
            }
            nlohmann::json& current = calendar[std::to_string(month)];
            if (locked.count(month)) {
                if (pcNumbers(current["weekend"], 1, 31) != weekend || pcNumbers(current["holidays"], 1, 31) != holidays) {
                    res.fail(422, "month " + std::to_string(month) + " is locked");
                    return;
                }
                continue;
            }
            current = {{"weekend", *weekend}, {"holidays", *holidays}};
        }
    }
    nlohmann::json settings = doc["settings"];
    if (auto it = sent->find("settings"); it != sent->end() && it->is_object()) {
        if (auto start = it->find("week_start_day"); start != it->end() && !start->is_null()) {
            if (!start->is_number_integer() || start->get<std::int64_t>() < 1 || start->get<std::int64_t>() > 7) {
                res.fail(422, "week_start_day must be a weekday");
                return;
            }
            settings["week_start_day"] = *start;
        }
        if (auto weekly = it->find("weekend"); weekly != it->end()) {
            const auto days = pcNumbers(*weekly, 1, 7);
            if (!days) {
                res.fail(422, "weekend must hold weekdays");
                return;
            }
            settings["weekend"] = *days;
        }
    }
    const auto updated = app.store.update(
        s.tenant, kPcCollection, *id,
        {{"year", year}, {"calendar", calendar}, {"settings", settings}, {"updated_at", utcNowText()}});
    if (!updated) {
        res.fail(404);
        return;
    }
    res.ok(pcView(*updated));
}

}  // namespace

void registerProductionCalendarRoutes(App& app)
{
    app.rules[kPcCollection].rightKey = "production_calendar";
    app.router.add("GET", "/production_calendars", Access::Session, [&app](Request& q, Response& r) { pcGet(app, q, r); });
    app.router.add("GET", "/production_calendars/:id", Access::Session,
                   [&app](Request& q, Response& r) { pcGetOne(app, q, r); });
    app.router.add("PUT", "/production_calendars/:id", Access::Session,
                   [&app](Request& q, Response& r) { pcPut(app, q, r); });
    const auto refuse = [](Request&, Response& r) { r.fail(405); };
    app.router.add("PUT", "/production_calendars", Access::Session, [](Request&, Response& r) { r.fail(400); });
    app.router.add("POST", "/production_calendars", Access::Session, refuse);
    app.router.add("DELETE", "/production_calendars/:id", Access::Session, refuse);
}

}  // namespace standin
