#include "views/View.Countries.Find.h"
