#include "models/Model.TypeFreelancer.h"
