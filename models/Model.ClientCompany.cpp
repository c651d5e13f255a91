#include "models/Model.ClientCompany.h"
