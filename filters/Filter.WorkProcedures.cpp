#include "filters/Filter.WorkProcedures.h"
