#include "controllers/leadway/Controller.Leadway.h"
