#include "models/Model.TypeInvoice.h"
