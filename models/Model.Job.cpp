#include "models/Model.Job.h"
