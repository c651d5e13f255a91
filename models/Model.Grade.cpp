#include "models/Model.Grade.h"
