// The tenants list as the client systems screens and the screen bases ask for it: a tenant whose
// document does not say otherwise is a working tenant ("template" false), so the list filter
// "filter_template=false" finds it.
#pragma once

#include "Standin.App.h"

namespace standin {

// Registers "GET /client_systems" (the list and "?id=" reads). Call before
// registerResourceRoutes, so that this route answers the list.
void registerClientSystemRoutes(App& app);

}  // namespace standin
