#include "filters/Filter.TypeContracts.h"
