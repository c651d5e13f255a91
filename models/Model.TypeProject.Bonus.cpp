#include "models/Model.TypeProject.Bonus.h"
