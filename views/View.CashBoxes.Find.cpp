#include "views/View.CashBoxes.Find.h"
