#include "filters/Filter.Entity.h"
