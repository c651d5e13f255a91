#include "filters/Filter.Contractors.h"
