#include "models/Model.Country.h"
