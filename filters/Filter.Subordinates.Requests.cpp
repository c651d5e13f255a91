#include "filters/Filter.Subordinates.Requests.h"

// Page 1 of 50, no name, no sort (the base's cleared values).
TFilterSubordinatesRequests::TFilterSubordinatesRequests() = default;
