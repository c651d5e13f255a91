#include "models/Model.Department.h"
