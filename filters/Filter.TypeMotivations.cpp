#include "filters/Filter.TypeMotivations.h"
