#include "filters/Filter.TypeTaxations.h"
