#include "views/View.Contractors.Find.h"
