#include "controllers/leadsource/Controller.Leadsource.h"
