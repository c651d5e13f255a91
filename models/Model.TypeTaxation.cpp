#include "models/Model.TypeTaxation.h"
