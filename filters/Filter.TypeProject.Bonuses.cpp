#include "filters/Filter.TypeProject.Bonuses.h"
