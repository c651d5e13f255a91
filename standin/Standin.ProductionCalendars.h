// The production calendars: one calendar per tenant and year, read by year (a missing year is
// created with Saturdays and Sundays off) and written whole, where months the service has locked
// must come back unchanged.
#pragma once

#include "Standin.App.h"

namespace standin {

// Registers GET "/production_calendars?client_system_id=&year=", GET and PUT
// "/production_calendars/:id"; a POST or DELETE of calendars is refused.
void registerProductionCalendarRoutes(App& app);

}  // namespace standin
