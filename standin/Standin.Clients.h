// The tenant's companies and the lists that the search dialogs page through: client companies and
// their contact persons, contractors and cash boxes (with bank accounts). Generic collections with
// the filters, sorts and derived fields of their lists.
#pragma once

#include "Standin.App.h"

namespace standin {

void registerClientRoutes(App& app);

}  // namespace standin
