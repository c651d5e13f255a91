#include "filters/Filter.TypeFreeLancerTemplates.h"
