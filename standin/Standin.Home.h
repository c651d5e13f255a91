// The home screen's summaries, computed from the stored data of the session's tenant: the user's
// project counters, the open tasks of the user and of the user's subordinates counted by due date,
// unread notifications by kind, and the colleagues whose birthday falls in a window of days.
#pragma once

#include <string>

#include "Standin.App.h"

namespace standin {

// Registers GET "/main/project_info", "/main/my_requests", "/main/subordinates_requests",
// "/main/system_message_info" and "/main/birthday_info".
void registerHomeRoutes(App& app);

// Fixes the service's date ("yyyy-mm-dd", the --today option); false for a text that is no date.
// Without it the date is the machine's local date. A request may also carry the header
// "X-Standin-Today: yyyy-mm-dd", which fixes the date for that call alone.
bool setHomeToday(const std::string& text);

// The year of the service's date for one request (the header, the option, the machine's date).
int serviceYear(const Request& req);

}  // namespace standin
