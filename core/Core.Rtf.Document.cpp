#include "core/Core.Rtf.Document.h"

#include <QtCore/QChar>

QString TRtfParagraph::PlainText() const
{
  QString result;
  for (const TRtfRun& run : Runs) {
    if (run.IsPicture) {
      result += QChar(QChar::ObjectReplacementCharacter);
      continue;
    }
    const qsizetype start = result.size();
    result += run.Text;
    for (qsizetype i = start; i < result.size(); ++i)
      if (result.at(i) == QChar(QChar::LineSeparator)) result[i] = QLatin1Char('\n');
  }
  return result;
}

QString TRtfDocument::PlainText() const
{
  QString result;
  for (qsizetype i = 0; i < Paragraphs.size(); ++i) {
    if (i > 0) result += QLatin1Char('\n');
    result += Paragraphs.at(i).PlainText();
  }
  return result;
}

TRtfDocument TRtfDocument::FromPlainText(const QString& AText)
{
  TRtfDocument document;
  if (AText.isEmpty()) return document;
  qsizetype start = 0;
  const auto addLine = [&](qsizetype AEnd) {
    TRtfParagraph paragraph;
    if (AEnd > start) {
      TRtfRun run;
      run.Text = AText.mid(start, AEnd - start);
      paragraph.Runs.append(run);
    }
    document.Paragraphs.append(paragraph);
  };
  for (qsizetype i = 0; i < AText.size(); ++i) {
    const QChar c = AText.at(i);
    if (c != QLatin1Char('\n') && c != QLatin1Char('\r')) continue;
    addLine(i);
    if (c == QLatin1Char('\r') && i + 1 < AText.size() && AText.at(i + 1) == QLatin1Char('\n')) ++i;
    start = i + 1;
  }
  addLine(AText.size());
  return document;
}
