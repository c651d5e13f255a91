#include "models/Model.Subordinate.h"
