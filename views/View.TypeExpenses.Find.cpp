#include "views/View.TypeExpenses.Find.h"
