#include "models/Model.WorkProcedure.h"
