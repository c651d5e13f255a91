// Writing an .xls workbook of 10,000 rows by 20 columns of mixed numbers and texts, the way a list
// export fills it (a header, then one cell per value), saved as a whole file in memory; and the same
// with a format looked up for every cell. Set ERP_XLS_BENCH_FILE to a path to keep the last
// workbook for a look in a spreadsheet program.
#include "core/Core.XlsWriter.h"

#include <benchmark/benchmark.h>

#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace BenchXlsWriter {

constexpr int RowCount = 10000;
constexpr int ColumnCount = 20;

// The texts of the sheet, made once: half the columns hold texts, a third of them repeating.
const QStringList& Texts()
{
  static const QStringList texts = [] {
    QStringList result;
    const QStringList statuses = {QStringLiteral("Новая"), QStringLiteral("В работе"), QStringLiteral("Закрыта")};
    for (int r = 0; r < RowCount; ++r)
      for (int c = 1; c < ColumnCount; c += 2)
        result << (c % 3 == 0 ? statuses.at((r + c) % 3) : QStringLiteral("Позиция %1, поле %2 — Склад № %3").arg(r).arg(c).arg(r % 97));
    return result;
  }();
  return texts;
}

TXlsFormat CellFormat(const TXlsWriter& AXls, bool AIsNumber, bool AIsFirstRow)
{
  TXlsFormat format = AXls.DefaultFormat();
  format.HorzAlign = AIsNumber ? TXlsHorzAlign::Right : TXlsHorzAlign::Left;
  format.VertAlign = TXlsVertAlign::Center;
  format.IsBorderLeft = format.IsBorderRight = format.IsBorderBottom = true;
  format.IsBorderTop = AIsFirstRow;
  return format;
}

void WriteSheet(TXlsWriter& AXls, bool AIsLookupPerCell)
{
  TXlsFormat standard = AXls.DefaultFormat();
  standard.FontName = QStringLiteral("Times New Roman");
  standard.FontSize = 11;
  AXls.SetDefaultFormat(standard);
  AXls.SetSheetName(QStringLiteral("Выгрузка"));
  TXlsFormat header = CellFormat(AXls, false, true);
  header.IsBold = header.IsWordWrap = true;
  const int headerFormat = AXls.AddFormat(header);
  for (int c = 0; c < ColumnCount; ++c) {
    AXls.WriteText(0, c, QStringLiteral("Колонка %1").arg(c + 1), headerFormat);
    AXls.SetColumnWidth(c, 3750);
  }
  AXls.FreezePanes(1, 0);
  const int numberFormat = AXls.AddFormat(CellFormat(AXls, true, false));
  const int textFormat = AXls.AddFormat(CellFormat(AXls, false, false));
  const QStringList& texts = Texts();
  int text = 0;
  for (int r = 1; r <= RowCount; ++r)
    for (int c = 0; c < ColumnCount; ++c) {
      const bool isNumber = c % 2 == 0;
      const int format = AIsLookupPerCell ? AXls.AddFormat(CellFormat(AXls, isNumber, r == 1)) : isNumber ? numberFormat : textFormat;
      if (isNumber)
        AXls.WriteNumber(r, c, c % 4 == 0 ? double(r * 31 + c) : r * 12.75 + c / 100.0, format);
      else
        AXls.WriteText(r, c, texts.at(text++), format);
    }
}

void Run(benchmark::State& AState, bool AIsLookupPerCell)
{
  Texts();
  QByteArray bytes;
  for (auto _ : AState) {
    TXlsWriter xls;
    WriteSheet(xls, AIsLookupPerCell);
    bytes = xls.SaveToBytes();
    benchmark::DoNotOptimize(bytes.data());
  }
  const double cells = double(RowCount + 1) * ColumnCount;
  AState.counters["cells/s"] = benchmark::Counter(cells * double(AState.iterations()), benchmark::Counter::kIsRate);
  AState.counters["file_MB"] = double(bytes.size()) / 1e6;
  const QByteArray keep = qgetenv("ERP_XLS_BENCH_FILE");
  if (!keep.isEmpty()) {
    QFile file(QString::fromLocal8Bit(keep));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  }
}

void WriteWorkbook(benchmark::State& AState)
{
  Run(AState, false);
}

void WriteWorkbookWithFormatPerCell(benchmark::State& AState)
{
  Run(AState, true);
}

}  // namespace BenchXlsWriter

BENCHMARK(BenchXlsWriter::WriteWorkbook)->Unit(benchmark::kMillisecond);
BENCHMARK(BenchXlsWriter::WriteWorkbookWithFormatPerCell)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
