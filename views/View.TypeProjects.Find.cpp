#include "views/View.TypeProjects.Find.h"
