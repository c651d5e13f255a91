#include "models/Model.TypeFreelancerTemplate.h"
