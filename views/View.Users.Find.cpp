#include "views/View.Users.Find.h"
