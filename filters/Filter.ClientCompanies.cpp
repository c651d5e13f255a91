#include "filters/Filter.ClientCompanies.h"
