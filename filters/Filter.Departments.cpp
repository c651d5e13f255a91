#include "filters/Filter.Departments.h"
