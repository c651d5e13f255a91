#include "filters/Filter.Companies.h"
