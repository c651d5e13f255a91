#include "models/Model.Leadsource.h"
