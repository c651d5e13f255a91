#include "filters/Filter.TypeProjects.h"
