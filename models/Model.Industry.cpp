#include "models/Model.Industry.h"
