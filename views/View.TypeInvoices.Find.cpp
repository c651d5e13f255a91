#include "views/View.TypeInvoices.Find.h"
