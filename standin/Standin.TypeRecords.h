// What the type dictionaries hold beyond plain entries: the records nested in a project type (its
// templates, bonuses and author), its duplicate, the bonus table of one project type, the state and
// country of a city, the name search of freelancer types and their templates (kept in template tenants
// only) and the setup of a motivation type.
#pragma once

#include "Standin.App.h"

namespace standin {

// After registerDictionaryRoutes: it replaces the write rules of these collections.
void registerTypeRecordRoutes(App& app);

}  // namespace standin
