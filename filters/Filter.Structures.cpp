#include "filters/Filter.Structures.h"
