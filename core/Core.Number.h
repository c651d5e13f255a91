// Numbers as the user types and reads them: "." is the only decimal separator for the whole run,
// whatever the system's regional settings say, and a number is written in the general form with
// up to 15 significant digits.
#pragma once

#include <QtCore/QString>

// Reads AText, trimmed of blanks and control characters, as a decimal number: an optional sign,
// digits with at most one ".", an optional exponent ("1e3"). "12,5" does not read (it never reads
// 125), "15." reads 15; the empty text, letters, group separators and values that are not finite
// do not read. AValue is written only when the text reads.
bool TryTextToNumber(const QString& AText, double& AValue);
// The general form with up to 15 significant digits and "." as separator: 0 as "0", -3 as "-3",
// 500000.5 as "500000.5".
QString NumberToText(double AValue);
