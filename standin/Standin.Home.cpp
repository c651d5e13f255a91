#include "Standin.Home.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <map>
#include <set>

#include "Standin.Query.h"

namespace standin {

namespace {

// ---- dates: whole days since 1970-01-01 -----------------------------------------------------

constexpr std::int64_t kHomeNoDay = LLONG_MIN;
std::atomic<std::int64_t> homeFixedToday{kHomeNoDay};

struct HomeCivil {
    int year = 1970;
    int month = 1;
    int day = 1;
};

bool homeIsLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int homeMonthDays(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && homeIsLeap(year) ? 29 : days[month - 1];
}

std::int64_t homeDayNumber(int year, int month, int day)
{
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

HomeCivil homeCivilOf(std::int64_t dayNumber)
{
    const std::int64_t z = dayNumber + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = static_cast<int>(z - era * 146097);
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    HomeCivil c;
    c.day = doy - (153 * mp + 2) / 5 + 1;
    c.month = mp < 10 ? mp + 3 : mp - 9;
    c.year = static_cast<int>(yoe + era * 400) + (c.month <= 2 ? 1 : 0);
    return c;
}

bool homeDigits(std::string_view text, std::size_t from, std::size_t count, int& out)
{
    if (text.size() < from + count) return false;
    out = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

// "yyyy-mm-dd", optionally followed by a time ("T..." or " ..."); nullopt for anything else.
std::optional<HomeCivil> homeParseCivil(std::string_view text)
{
    HomeCivil c;
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    if (text.size() > 10 && text[10] != 'T' && text[10] != ' ') return std::nullopt;
    if (!homeDigits(text, 0, 4, c.year) || !homeDigits(text, 5, 2, c.month) || !homeDigits(text, 8, 2, c.day))
        return std::nullopt;
    if (c.year < 1 || c.month < 1 || c.month > 12 || c.day < 1 || c.day > homeMonthDays(c.year, c.month))
        return std::nullopt;
    return c;
}

std::optional<std::int64_t> homeParseDay(std::string_view text)
{
    const auto c = homeParseCivil(text);
    if (!c) return std::nullopt;
    return homeDayNumber(c->year, c->month, c->day);
}

std::int64_t homeLocalToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return homeDayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// The service's date for one request: the request's test header, the --today option, the clock.
std::optional<std::int64_t> homeToday(const Request& req)
{
    const std::string fixed = req.header("x-standin-today");
    if (!fixed.empty()) return homeParseDay(fixed);
    const std::int64_t option = homeFixedToday.load();
    return option != kHomeNoDay ? option : homeLocalToday();
}

// ---- stored fields ----------------------------------------------------------------------------

std::optional<std::int64_t> homeInt(const nlohmann::json& doc, const char* key)
{
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<std::int64_t>();
}

std::string homeText(const nlohmann::json& doc, const char* key)
{
    auto it = doc.find(key);
    return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A date field ("yyyy-mm-dd" or a date-time), or else a whole number of days from the service's
// date (the demo seed's way of keeping its dates fresh).
std::optional<std::int64_t> homeDayField(const nlohmann::json& doc, const char* key, const char* offsetKey,
                                         std::int64_t today)
{
    if (const std::string text = homeText(doc, key); !text.empty()) return homeParseDay(text);
    if (const auto offset = homeInt(doc, offsetKey)) return today + *offset;
    return std::nullopt;
}

bool homeIsDismissed(const nlohmann::json& user)
{
    auto it = user.find("dismiss");
    if (it == user.end() || it->is_null()) return false;
    if (it->is_boolean()) return it->get<bool>();
    return !it->is_string() || !it->get<std::string>().empty();
}

std::string homeFio(const nlohmann::json& user)
{
    std::string fio;
    for (const char* key : {"surname", "name", "patronymic"}) {
        const std::string part = homeText(user, key);
        if (part.empty()) continue;
        if (!fio.empty()) fio += ' ';
        fio += part;
    }
    return fio;
}

std::string homeStatus(const nlohmann::json& request)
{
    return asciiLower(homeText(request, "status_state"));
}

bool homeIsOpen(const nlohmann::json& request)
{
    const std::string status = homeStatus(request);
    return status != "completed" && status != "rejected" && status != "removed";
}

// The display names of the request kinds; a request's own "kind_name" wins.
std::string homeKindName(const std::string& kind, const nlohmann::json& request)
{
    if (const std::string own = homeText(request, "kind_name"); !own.empty()) return own;
    static const std::map<std::string, std::string> names = {
        {"contractor_payment_approval", "Согласование оплаты подрядчику"},
        {"contractor_accreditation", "Аккредитация подрядчика"},
        {"project_transfer", "Передача проекта"},
        {"completion_of_the_project", "Завершение проекта"},
        {"project_tender", "Тендер по проекту"},
        {"project_refund_from_contractor", "Возврат от подрядчика"},
        {"invoice_order", "Заказ счёта"},
        {"time_plan_request", "Тайм-план проекта"},
        {"project_quality_control", "Контроль качества"},
        {"payment_approval_without_project", "Оплата без проекта"},
        {"payment", "Оплата"},
    };
    auto it = names.find(kind);
    return it != names.end() ? it->second : kind;
}

// ---- counting -------------------------------------------------------------------------------

struct HomeCounts {
    int expired = 0;
    int today = 0;
    int other = 0;
    int rejected = 0;
    bool any() const { return expired || today || other || rejected; }
};

// An open task counted by its deadline: before today, today, later or none.
void homeCountTask(HomeCounts& counts, const nlohmann::json& request, std::int64_t today)
{
    const auto deadline = homeDayField(request, "deadline", "deadline_offset_days", today);
    if (deadline && *deadline < today)
        ++counts.expired;
    else if (deadline && *deadline == today)
        ++counts.today;
    else
        ++counts.other;
}

// Rejected within the last seven days, the service's date included.
bool homeIsRecentlyRejected(const nlohmann::json& request, std::int64_t today)
{
    if (homeStatus(request) != "rejected") return false;
    const auto at = homeDayField(request, "status_at", "status_offset_days", today);
    return at && *at <= today && *at >= today - 7;
}

// The user's direct subordinates (their "leader_id"), in id order; dismissed ones are left out.
std::vector<const nlohmann::json*> homeSubordinates(App& app, std::int64_t tenant, std::int64_t user)
{
    std::vector<const nlohmann::json*> out;
    const Bucket& users = app.store.bucket(tenant, "users");
    for (const nlohmann::json& doc : users.docs)
        if (homeInt(doc, "leader_id") == user && homeInt(doc, "id") != user && !homeIsDismissed(doc))
            out.push_back(&doc);
    return out;
}

// ---- list answers ---------------------------------------------------------------------------

struct HomeRow {
    std::string sortKey;  // case-folded name
    nlohmann::json item;
};

// The name filter, the sort by name and the page of a summary list; the paging headers as the
// generic lists send them.
nlohmann::json homePage(std::vector<HomeRow> rows, const ListQuery& query, Response& res)
{
    std::vector<std::string> names;
    for (const auto& f : query.filters)
        if (f.field == "name")
            for (const auto& v : f.values) names.push_back(foldCase(v));
    if (!names.empty())
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [&names](const HomeRow& r) {
                                      return std::none_of(names.begin(), names.end(), [&r](const std::string& n) {
                                          return r.sortKey.find(n) != std::string::npos;
                                      });
                                  }),
                   rows.end());
    if (query.orderBy == "name")
        std::stable_sort(rows.begin(), rows.end(), [&query](const HomeRow& a, const HomeRow& b) {
            return query.descending ? b.sortKey < a.sortKey : a.sortKey < b.sortKey;
        });
    const auto total = static_cast<std::int64_t>(rows.size());
    const PageSlice slice = pageSlice(total, query);
    nlohmann::json data = nlohmann::json::array();
    for (std::int64_t i = slice.first; i < slice.last; ++i)
        data.push_back(std::move(rows[static_cast<std::size_t>(i)].item));
    res.setHeader("Total-Count", std::to_string(total));
    res.setHeader("Total-Pages", std::to_string(slice.pages));
    res.setHeader("Current-Page", std::to_string(query.paged ? query.page : 1));
    return data;
}

// Common start of every route: the date and the list query; false when the answer is a failure.
bool homeBegin(const Request& req, Response& res, std::int64_t& today, ListQuery& query)
{
    const auto day = homeToday(req);
    if (!day) {
        res.fail(400, "X-Standin-Today must be yyyy-mm-dd");
        return false;
    }
    today = *day;
    if (auto error = parseListQuery(req, query)) {
        res.fail(error->status, error->text);
        return false;
    }
    return true;
}

// ---- routes ---------------------------------------------------------------------------------

void homeProjectInfo(App& app, Request& req, Response& res)
{
    const std::int64_t tenant = req.session->tenant;
    const std::int64_t me = req.session->userId;
    int own = 0, collaborated = 0, subordinates = 0;
    {
        auto lock = app.store.lock();
        std::set<std::int64_t> below;
        for (const nlohmann::json* user : homeSubordinates(app, tenant, me))
            if (const auto id = homeInt(*user, "id")) below.insert(*id);
        for (const nlohmann::json& project : app.store.bucket(tenant, "projects").docs) {
            auto owner = homeInt(project, "executor_id");
            if (!owner) owner = homeInt(project, "responsible_id");
            bool member = false;
            if (auto it = project.find("user_ids"); it != project.end() && it->is_array())
                member = std::any_of(it->begin(), it->end(), [me](const nlohmann::json& id) {
                    return id.is_number_integer() && id.get<std::int64_t>() == me;
                });
            if (owner == me)
                ++own;
            else {
                if (member) ++collaborated;
                if (owner && below.count(*owner)) ++subordinates;
            }
        }
    }
    res.ok({{"projects", own}, {"projects_colloborated", collaborated}, {"projects_subordinates", subordinates}});
}

void homeMyRequests(App& app, Request& req, Response& res)
{
    std::int64_t today = 0;
    ListQuery query;
    if (!homeBegin(req, res, today, query)) return;
    const std::int64_t tenant = req.session->tenant;
    const std::int64_t me = req.session->userId;
    std::map<std::string, std::pair<std::string, HomeCounts>> kinds;  // kind -> name, counts
    {
        auto lock = app.store.lock();
        for (const nlohmann::json& request : app.store.bucket(tenant, "requests").docs) {
            const std::string kind = homeText(request, "kind");
            if (kind.empty()) continue;
            const bool task = homeInt(request, "executor_id") == me && homeIsOpen(request);
            const bool rejected = homeInt(request, "author_id") == me && homeIsRecentlyRejected(request, today);
            if (!task && !rejected) continue;
            auto& entry = kinds[kind];
            if (entry.first.empty()) entry.first = homeKindName(kind, request);
            if (task) homeCountTask(entry.second, request, today);
            if (rejected) ++entry.second.rejected;
        }
    }
    std::vector<HomeRow> rows;
    for (const auto& [kind, entry] : kinds)
        rows.push_back({foldCase(entry.first),
                        {{"kind", kind},
                         {"name", entry.first},
                         {"expired", entry.second.expired},
                         {"today", entry.second.today},
                         {"other", entry.second.other},
                         {"rejected", entry.second.rejected}}});
    res.ok(homePage(std::move(rows), query, res));
}

void homeSubordinatesRequests(App& app, Request& req, Response& res)
{
    std::int64_t today = 0;
    ListQuery query;
    if (!homeBegin(req, res, today, query)) return;
    const std::int64_t tenant = req.session->tenant;
    std::vector<HomeRow> rows;
    {
        auto lock = app.store.lock();
        const auto subordinates = homeSubordinates(app, tenant, req.session->userId);
        std::map<std::int64_t, HomeCounts> counts;
        for (const nlohmann::json* user : subordinates) counts[*homeInt(*user, "id")];
        for (const nlohmann::json& request : app.store.bucket(tenant, "requests").docs) {
            const auto executor = homeInt(request, "executor_id");
            if (!executor || !homeIsOpen(request)) continue;
            auto it = counts.find(*executor);
            if (it != counts.end()) homeCountTask(it->second, request, today);
        }
        for (const nlohmann::json* user : subordinates) {
            const HomeCounts& c = counts[*homeInt(*user, "id")];
            nlohmann::json job = nullptr;
            if (auto it = user->find("job"); it != user->end() && it->is_object() && it->contains("name"))
                job = {{"name", (*it)["name"]}};
            rows.push_back({foldCase(homeFio(*user)),
                            {{"id", *homeInt(*user, "id")},
                             {"surname", homeText(*user, "surname")},
                             {"name", homeText(*user, "name")},
                             {"patronymic", homeText(*user, "patronymic")},
                             {"avatar_small_url", homeText(*user, "avatar_small_url")},
                             {"job", job},
                             {"expired", c.expired},
                             {"today", c.today},
                             {"other", c.other}}});
        }
    }
    res.ok(homePage(std::move(rows), query, res));
}

void homeSystemMessageInfo(App& app, Request& req, Response& res)
{
    const std::int64_t tenant = req.session->tenant;
    const std::int64_t me = req.session->userId;
    std::map<std::string, int> kinds;
    {
        auto lock = app.store.lock();
        for (const nlohmann::json& message : app.store.bucket(tenant, "system_messages").docs) {
            const std::string kind = homeText(message, "kind");
            if (kind.empty() || homeInt(message, "receiver_id") != me) continue;
            auto read = message.find("readed_at");
            if (read != message.end() && !read->is_null() && !(read->is_string() && read->get<std::string>().empty()))
                continue;
            ++kinds[kind];
        }
    }
    nlohmann::json data = nlohmann::json::array();
    for (const auto& [kind, count] : kinds) data.push_back({{"kind", kind}, {"count", count}});
    res.ok(data);
}

// "ddmm" of the birthday window; nullopt for anything else (29 February is a valid day).
std::optional<std::pair<int, int>> homeParseDayMonth(const std::string& text)
{
    int day = 0, month = 0;
    if (text.size() != 4 || !homeDigits(text, 0, 2, day) || !homeDigits(text, 2, 2, month)) return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > homeMonthDays(2000, month)) return std::nullopt;
    return std::make_pair(day, month);
}

// The users of the tenant whose birthday falls between begin and end ("ddmm" each, ends included).
// The window is laid on the calendar around the service's date: it starts on the begin day
// nearest to today and runs forward to the end day, over the new year when the end lies earlier
// in the year. Day and month are compared whatever the year; a 29 February birthday falls on
// 28 February in a year without that day. Users come in the order of their day in the window.
void homeBirthdayInfo(App& app, Request& req, Response& res)
{
    const auto today = homeToday(req);
    if (!today) {
        res.fail(400, "X-Standin-Today must be yyyy-mm-dd");
        return;
    }
    std::optional<std::pair<int, int>> begin, end;
    if (req.hasQuery("filter_birthday_begin") && !(begin = homeParseDayMonth(req.queryValue("filter_birthday_begin")))) {
        res.fail(400, "filter_birthday_begin must be ddmm");
        return;
    }
    if (req.hasQuery("filter_birthday_end") && !(end = homeParseDayMonth(req.queryValue("filter_birthday_end")))) {
        res.fail(400, "filter_birthday_end must be ddmm");
        return;
    }
    // The first day: the begin day of the year before, this year or the next, whichever is nearest.
    std::int64_t first = *today - 7;
    if (begin) {
        const int year = homeCivilOf(*today).year;
        std::int64_t best = 0;
        for (int y = year - 1; y <= year + 1; ++y) {
            const int day = std::min(begin->first, homeMonthDays(y, begin->second));
            const std::int64_t candidate = homeDayNumber(y, begin->second, day);
            if (y == year - 1 || std::llabs(candidate - *today) < std::llabs(best - *today)) best = candidate;
        }
        first = best;
    }
    // The days of the window in order; at most a year.
    std::vector<HomeCivil> days;
    for (std::int64_t d = first; d < first + 366; ++d) {
        const HomeCivil c = homeCivilOf(d);
        days.push_back(c);
        const bool lastDay = end ? (c.day == end->first && c.month == end->second)
                                       || (end->first == 29 && end->second == 2 && c.month == 2 && c.day == 28
                                           && !homeIsLeap(c.year))
                                 : d == first + 30;
        if (lastDay) break;
    }
    struct Found {
        std::size_t offset;
        std::string fio;
        std::int64_t id;
        const nlohmann::json* doc;
    };
    std::vector<Found> found;
    nlohmann::json data = nlohmann::json::array();
    {
        auto lock = app.store.lock();
        for (const nlohmann::json& user : app.store.bucket(req.session->tenant, "users").docs) {
            const auto id = homeInt(user, "id");
            const auto born = homeParseCivil(homeText(user, "birthday"));
            if (!id || !born || homeIsDismissed(user)) continue;
            for (std::size_t i = 0; i < days.size(); ++i) {
                const HomeCivil& c = days[i];
                const bool leapDay = born->month == 2 && born->day == 29 && c.month == 2 && c.day == 28
                                     && !homeIsLeap(c.year);
                if ((born->month == c.month && born->day == c.day) || leapDay) {
                    found.push_back({i, foldCase(homeFio(user)), *id, &user});
                    break;
                }
            }
        }
        std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
            if (a.offset != b.offset) return a.offset < b.offset;
            if (a.fio != b.fio) return a.fio < b.fio;
            return a.id < b.id;
        });
        for (const Found& f : found) {
            nlohmann::json item = nlohmann::json::object();
            for (const char* key : {"id", "client_system_id", "surname", "name", "patronymic", "birthday",
                                    "avatar_url", "avatar_small_url", "job", "structure", "company"})
                if (auto it = f.doc->find(key); it != f.doc->end()) item[key] = *it;
            data.push_back(std::move(item));
        }
    }
    res.setHeader("Total-Count", std::to_string(data.size()));
    res.setHeader("Total-Pages", data.empty() ? "0" : "1");
    res.setHeader("Current-Page", "1");
    res.ok(data);
}

}  // namespace

int serviceYear(const Request& req)
{
    const auto today = homeToday(req);
    return homeCivilOf(today ? *today : homeLocalToday()).year;
}

bool setHomeToday(const std::string& text)
{
    const auto day = homeParseDay(text);
    if (!day || text.size() != 10) return false;
    homeFixedToday.store(*day);
    return true;
}

void registerHomeRoutes(App& app)
{
    app.router.add("GET", "/main/project_info", Access::Session,
                   [&app](Request& q, Response& r) { homeProjectInfo(app, q, r); });
    app.router.add("GET", "/main/my_requests", Access::Session,
                   [&app](Request& q, Response& r) { homeMyRequests(app, q, r); });
    app.router.add("GET", "/main/subordinates_requests", Access::Session,
                   [&app](Request& q, Response& r) { homeSubordinatesRequests(app, q, r); });
    app.router.add("GET", "/main/system_message_info", Access::Session,
                   [&app](Request& q, Response& r) { homeSystemMessageInfo(app, q, r); });
    app.router.add("GET", "/main/birthday_info", Access::Session,
                   [&app](Request& q, Response& r) { homeBirthdayInfo(app, q, r); });
}

}  // namespace standin
