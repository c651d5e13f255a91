#include "models/Model.Project.h"
