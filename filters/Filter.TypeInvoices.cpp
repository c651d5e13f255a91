#include "filters/Filter.TypeInvoices.h"
