#include "models/Model.Bet.h"
