// The reference dictionaries (industries, countries, grades, cities, taxation types, products,
// department jobs, jobs, lead sources, lead ways, bets, document, expense, contract and property
// types, structures, work procedures, project types and their bonuses, currencies, departments,
// freelancer, invoice and motivation types with their setups): their write rules, the "is it still
// referenced" checks and the lists that the sign-up wizard reads without a session.
#pragma once

#include <cstdint>

#include "Standin.App.h"

namespace standin {

// The tenant under which the sign-up catalogue lives (no client system has this id).
constexpr std::int64_t kSignUpCatalogue = 0;

void registerDictionaryRoutes(App& app);

}  // namespace standin
