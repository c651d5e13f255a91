#include "models/Model.CashBox.h"
