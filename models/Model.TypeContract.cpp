#include "models/Model.TypeContract.h"
