#include "filters/Filter.Products.h"
