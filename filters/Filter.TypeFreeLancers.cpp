#include "filters/Filter.TypeFreeLancers.h"
