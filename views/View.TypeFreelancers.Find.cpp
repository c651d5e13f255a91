#include "views/View.TypeFreelancers.Find.h"
