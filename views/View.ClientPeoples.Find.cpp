#include "views/View.ClientPeoples.Find.h"
