// Positional text formatting in the program's pattern notation: "%s", "%d", "%0:s", "%3:d",
// "%-25s" (left-aligned in 25 characters), "%5d" (right-aligned) and "%%".
#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>

// Unknown or missing arguments format as the empty text; the function never raises.
QString FormatText(const QString& APattern, const QVariantList& AArgs);
