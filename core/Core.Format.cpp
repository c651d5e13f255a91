#include "core/Core.Format.h"

QString FormatText(const QString& APattern, const QVariantList& AArgs)
{
  QString result;
  result.reserve(APattern.size() + 16);
  int next = 0;  // argument used by a directive without an index
  const int n = APattern.size();
  for (int i = 0; i < n; ++i) {
    const QChar c = APattern.at(i);
    if (c != u'%') {
      result += c;
      continue;
    }
    if (i + 1 < n && APattern.at(i + 1) == u'%') {
      result += u'%';
      ++i;
      continue;
    }
    // %[index:][-][width]type
    int j = i + 1;
    int index = -1;
    int start = j;
    while (j < n && APattern.at(j).isDigit()) ++j;
    if (j < n && APattern.at(j) == u':' && j > start) {
      index = APattern.mid(start, j - start).toInt();
      ++j;
    } else {
      j = start;
    }
    bool left = false;
    if (j < n && APattern.at(j) == u'-') {
      left = true;
      ++j;
    }
    int width = 0;
    while (j < n && APattern.at(j).isDigit()) width = width * 10 + APattern.at(j++).digitValue();
    if (j >= n) {
      result += APattern.mid(i);
      break;
    }
    const QChar type = APattern.at(j).toLower();
    if (index < 0) index = next;
    next = index + 1;
    const QVariant arg = index < AArgs.size() ? AArgs.at(index) : QVariant();
    QString text;
    if (type == u'd') text = QString::number(arg.toLongLong());
    else if (type == u'x') text = QString::number(arg.toULongLong(), 16).toUpper();
    else text = arg.toString();
    if (text.size() < width) text = left ? text.leftJustified(width) : text.rightJustified(width);
    result += text;
    i = j;
  }
  return result;
}
