#include "views/View.Entity.Find.h"
