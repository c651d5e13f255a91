#include "filters/Filter.ClientPeoples.h"
