#include "filters/Filter.Cities.h"
