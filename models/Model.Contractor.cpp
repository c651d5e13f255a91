#include "models/Model.Contractor.h"
