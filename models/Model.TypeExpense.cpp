#include "models/Model.TypeExpense.h"
