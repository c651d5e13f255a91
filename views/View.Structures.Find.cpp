#include "views/View.Structures.Find.h"
