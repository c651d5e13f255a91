#include "models/Model.Company.h"
