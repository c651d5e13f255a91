// Which of one user's requests the requests list shows, as handed over by the task widgets.
#pragma once

#include <QtCore/QString>

// In this order: the task widgets take a grid column (0..4) as the value.
enum class TFilterRequestsByUser { None, Expired, Today, Other, Rejected };

// The value of a column number 0..4; any other number gives None.
TFilterRequestsByUser FilterRequestsByUserFromIndex(int AIndex);
