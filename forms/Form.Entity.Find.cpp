#include "forms/Form.Entity.Find.h"
