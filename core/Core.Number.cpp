#include "core/Core.Number.h"

#include <QtCore/QLocale>
#include <cmath>

bool TryTextToNumber(const QString& AText, double& AValue)
{
  qsizetype b = 0;
  qsizetype e = AText.size();
  while (b < e && AText.at(b).unicode() <= 32) ++b;
  while (e > b && AText.at(e - 1).unicode() <= 32) --e;
  if (b == e) return false;
  const QStringView text = QStringView(AText).mid(b, e - b);
  // Only the plain characters of a number: the C locale alone would also take "inf" and "nan".
  for (const QChar c : text)
    if (!(c.isDigit() && c.unicode() < 128) && c != u'.' && c != u'-' && c != u'+' && c != u'e' && c != u'E') return false;
  QLocale locale = QLocale::c();
  locale.setNumberOptions(QLocale::RejectGroupSeparator);
  bool isOk = false;
  const double value = locale.toDouble(text, &isOk);
  if (!isOk || !std::isfinite(value)) return false;
  AValue = value;
  return true;
}

QString NumberToText(double AValue)
{
  return QString::number(AValue, 'g', 15);
}
