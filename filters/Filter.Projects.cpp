#include "filters/Filter.Projects.h"
