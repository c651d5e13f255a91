#include "filters/Filter.Countries.h"
