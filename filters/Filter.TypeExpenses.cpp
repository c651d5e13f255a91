#include "filters/Filter.TypeExpenses.h"
