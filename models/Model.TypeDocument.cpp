#include "models/Model.TypeDocument.h"
