#include "models/Model.ClientSystem.h"
