// The RTF reader and writer on a brief of about 100 kB: reading a document in the shape office
// programs save (Cyrillic as code-page bytes, font and colour tables, lists, a table, a picture),
// reading the same document as our writer writes it (\uN with its code-page byte), and writing it.
// Set ERP_RTF_BENCH_FILE to a path to keep the written document for a look in a word processor.
#include "core/Core.Rtf.Reader.h"
#include "core/Core.Rtf.Writer.h"

#include <benchmark/benchmark.h>

#include <QtCore/QFile>
#include <QtCore/QString>

namespace BenchRtf {

// The paragraph texts in code page 1251: "Сотрудник отвечает за ..." and the like.
QByteArray CodePageText(int AIndex, int AWords = 24)
{
  static const QByteArray words[] = {"\\'d1\\'ee\\'f2\\'f0\\'f3\\'e4\\'ed\\'e8\\'ea", "\\'ee\\'f2\\'e2\\'e5\\'f7\\'e0\\'e5\\'f2",
                                     "\\'e7\\'e0", "\\'ef\\'ee\\'e4\\'e3\\'ee\\'f2\\'ee\\'e2\\'ea\\'f3", "\\'e4\\'ee\\'ea\\'f3\\'ec\\'e5\\'ed\\'f2\\'ee\\'e2",
                                     "\\'e8", "\\'ea\\'ee\\'ed\\'f2\\'f0\\'ee\\'eb\\'fc", "\\'f1\\'f0\\'ee\\'ea\\'ee\\'e2", "report", "2026"};
  QByteArray text;
  for (int w = 0; w < AWords; ++w) {
    if (w > 0) text += ' ';
    text += words[(AIndex * 7 + w * 3) % 10];
  }
  return text;
}

// About 100 kB of RTF as office programs save it.
QByteArray OfficeDocument()
{
  QByteArray rtf =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset204 Arial;}{\\f1\\froman\\fcharset204 Times New Roman;}"
    "{\\f2\\fnil\\fcharset2 Symbol;}}{\\colortbl;\\red0\\green0\\blue0;\\red192\\green0\\blue0;\\red255\\green255\\blue0;}"
    "{\\stylesheet{\\s0 Normal;}{\\s1 heading 1;}}{\\*\\generator Office;}{\\info{\\title Brief}}"
    "{\\*\\listtable{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}}\\listid1}}"
    "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}\n";
  int index = 0;
  while (rtf.size() < 100 * 1024) {
    switch (index % 8) {
      case 0: rtf += "\\pard\\qc\\sb240\\sa120{\\b\\f0\\fs32 " + CodePageText(index, 4) + "}\\par\n"; break;
      case 3:
        rtf += "\\pard\\li720\\fi-360\\ls1{\\listtext\\f2\\'b7\\tab}{\\f1\\fs24 " + CodePageText(index) + "}\\par\n";
        break;
      case 5:
        rtf += "\\trowd\\cellx3000\\cellx6000\\pard\\intbl{\\f1 " + CodePageText(index, 3) + "}\\cell{\\f1\\cf2 " +
               CodePageText(index + 1, 3) + "}\\cell\\row\n";
        break;
      default:
        rtf += "\\pard\\qj\\sa120{\\f1\\fs24 " + CodePageText(index) + " }{\\f1\\fs24\\i " + CodePageText(index + 1, 6) +
               "}{\\f1\\fs24\\highlight3 " + CodePageText(index + 2, 3) + "}\\par\n";
        break;
    }
    ++index;
  }
  rtf += "}";
  return rtf;
}

const QByteArray& Office()
{
  static const QByteArray office = OfficeDocument();
  return office;
}

// The office document as read; the benchmarks stop with an error if it is refused.
const TRtfDocument& Document()
{
  static const TRtfDocument document = RtfRead(QByteArrayView(Office())).Document;
  return document;
}

void ReadOfficeDocument(benchmark::State& AState)
{
  const QByteArray& rtf = Office();
  const TRtfReadResult check = RtfRead(QByteArrayView(rtf));
  if (!check.IsOk()) {
    AState.SkipWithError(check.Message().toStdString().c_str());
    return;
  }
  for (auto _ : AState) {
    TRtfReadResult result = RtfRead(QByteArrayView(rtf));
    benchmark::DoNotOptimize(result);
  }
  AState.SetBytesProcessed(AState.iterations() * rtf.size());
  AState.counters["kB"] = double(rtf.size()) / 1024;
}
BENCHMARK(ReadOfficeDocument)->Unit(benchmark::kMillisecond);

void ReadWrittenDocument(benchmark::State& AState)
{
  // The editor keeps the text as a string: reading it includes its UTF-8 form.
  const QString rtf = RtfWrite(Document());
  if (Document().IsEmpty()) {
    AState.SkipWithError("the office document was refused");
    return;
  }
  for (auto _ : AState) {
    TRtfReadResult result = RtfRead(rtf);
    benchmark::DoNotOptimize(result);
  }
  AState.SetBytesProcessed(AState.iterations() * rtf.size());
  AState.counters["kB"] = double(rtf.size()) / 1024;
}
BENCHMARK(ReadWrittenDocument)->Unit(benchmark::kMillisecond);

void WriteDocument(benchmark::State& AState)
{
  const TRtfDocument& document = Document();
  if (document.IsEmpty()) {
    AState.SkipWithError("the office document was refused");
    return;
  }
  QString rtf;
  for (auto _ : AState) {
    rtf = RtfWrite(document);
    benchmark::DoNotOptimize(rtf);
  }
  AState.counters["kB"] = double(rtf.size()) / 1024;
  const QByteArray keep = qgetenv("ERP_RTF_BENCH_FILE");
  if (!keep.isEmpty()) {
    QFile file(QString::fromLocal8Bit(keep));
    if (file.open(QIODevice::WriteOnly)) file.write(rtf.toLatin1());
  }
}
BENCHMARK(WriteDocument)->Unit(benchmark::kMillisecond);

}  // namespace BenchRtf

BENCHMARK_MAIN();
