#include "views/View.Products.Find.h"
