#include "filters/Filter.Jobs.h"
