#include "support/Test.Xls.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>

namespace TestXls {

// Debian's interpreter, which sees the python3-xlrd package (another python3 on the PATH may not).
const char* const Python = "/usr/bin/python3";

const char* const ReadScript = R"PY(
import sys, json, xlrd
summary = len(sys.argv) > 2
book = xlrd.open_workbook(sys.argv[1], formatting_info=True, ragged_rows=summary)
sheet = book.sheet_by_index(0)
def rgb(index):
    c = book.colour_map.get(index)
    return '%02X%02X%02X' % tuple(c) if c else None
def describe(r, c):
    cell = sheet.cell(r, c)
    xf = book.xf_list[cell.xf_index]
    font = book.font_list[xf.font_index]
    a = xf.alignment
    b = xf.border
    return {'type': {1: 'text', 2: 'number', 6: 'blank'}.get(cell.ctype, str(cell.ctype)),
            'value': cell.value, 'font': font.name, 'height': font.height, 'bold': bool(font.bold),
            'italic': bool(font.italic), 'color': rgb(font.colour_index),
            'horz': a.hor_align, 'vert': a.vert_align, 'wrap': bool(a.text_wrapped),
            'borders': [b.top_line_style, b.left_line_style, b.right_line_style, b.bottom_line_style],
            'border_colors': [rgb(b.top_colour_index), rgb(b.left_colour_index), rgb(b.right_colour_index),
                              rgb(b.bottom_colour_index)]}
cells = {}
if summary:
    places = [(0, 0), (sheet.nrows - 1, sheet.row_len(sheet.nrows - 1) - 1)] if sheet.nrows else []
else:
    places = [(r, c) for r in range(sheet.nrows) for c in range(sheet.ncols)]
for r, c in places:
    if c < sheet.row_len(r) and sheet.cell_type(r, c) != xlrd.XL_CELL_EMPTY:
        cells['%d,%d' % (r, c)] = describe(r, c)
print(json.dumps({'sheets': book.sheet_names(), 'nrows': sheet.nrows, 'ncols': sheet.ncols, 'cells': cells,
                  'merged': [list(m) for m in sheet.merged_cells],
                  'widths': {str(k): v.width for k, v in sheet.colinfo_map.items()},
                  'frozen': bool(sheet.panes_are_frozen), 'split_rows': sheet.horz_split_pos,
                  'split_cols': sheet.vert_split_pos}))
)PY";

// Runs a helper to its end; false with AError when it does not start, fails or takes too long.
bool Run(QProcess& AProcess, const QString& AProgram, const QStringList& AArguments, QString& AError)
{
  AProcess.start(AProgram, AArguments);
  if (!AProcess.waitForStarted(10000) || !AProcess.waitForFinished(120000)) {
    AError = AProgram + QStringLiteral(": ") + AProcess.errorString();
    AProcess.kill();
    AProcess.waitForFinished(5000);
    return false;
  }
  if (AProcess.exitStatus() != QProcess::NormalExit || AProcess.exitCode() != 0) {
    AError = AProgram + QStringLiteral(" failed: ") + QString::fromUtf8(AProcess.readAllStandardError());
    return false;
  }
  return true;
}

}  // namespace TestXls

QJsonObject TestReadXls(const QString& AFileName, QString& AError, bool AIsSummary)
{
  QProcess process;
  QStringList arguments{QStringLiteral("-c"), QString::fromUtf8(TestXls::ReadScript), AFileName};
  if (AIsSummary) arguments << QStringLiteral("summary");
  if (!TestXls::Run(process, QString::fromLatin1(TestXls::Python), arguments, AError)) return QJsonObject();
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(process.readAllStandardOutput(), &error);
  if (!document.isObject()) AError = QStringLiteral("xlrd gave no JSON: ") + error.errorString();
  return document.object();
}

QStringList TestXlsToCsv(const QString& AFileName, const QString& AWorkFolder, QString& AError)
{
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), AWorkFolder);
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::MergedChannels);
  // Comma, double quotes, UTF-8.
  const QStringList arguments{QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                              QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), QStringLiteral("--outdir"), AWorkFolder,
                              AFileName};
  if (!TestXls::Run(process, QStringLiteral("soffice"), arguments, AError)) return {};
  QFile csv(QDir(AWorkFolder).filePath(QFileInfo(AFileName).completeBaseName() + QStringLiteral(".csv")));
  if (!csv.open(QIODevice::ReadOnly)) {
    AError = QStringLiteral("no CSV written: ") + QString::fromUtf8(process.readAll());
    return {};
  }
  QStringList lines = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'));
  while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (QString& line : lines)
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
  return lines;
}
