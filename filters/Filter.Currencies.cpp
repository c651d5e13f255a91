#include "filters/Filter.Currencies.h"
