#include "models/Model.Leadway.h"
