#include "filters/Filter.CashBoxes.h"
