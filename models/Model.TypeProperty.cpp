#include "models/Model.TypeProperty.h"
