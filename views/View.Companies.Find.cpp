#include "views/View.Companies.Find.h"
