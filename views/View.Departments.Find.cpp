#include "views/View.Departments.Find.h"
