#include "filters/Filter.TypeDocuments.h"
