// The .xls writer, read back by independent readers: xlrd for every written feature, LibreOffice
// for the values.
#include "core/Core.XlsWriter.h"

#include "support/Test.Xls.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace XlsWriterTest {

class XlsWriterTest : public ::testing::Test
{
 protected:
  void SetUp() override { ASSERT_TRUE(Folder.isValid()); }
  QString Path(const QString& AName) const { return QDir(Folder.path()).filePath(AName); }
  QJsonObject Read(const QString& AFile, bool AIsSummary = false)
  {
    QString error;
    const QJsonObject result = TestReadXls(AFile, error, AIsSummary);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return result;
  }
  static QJsonObject Cell(const QJsonObject& ABook, int ARow, int ACol)
  {
    return ABook.value(QStringLiteral("cells")).toObject().value(QStringLiteral("%1,%2").arg(ARow).arg(ACol)).toObject();
  }

  QTemporaryDir Folder;
};

// Distinct texts long enough to need several CONTINUE records, Cyrillic and Latin, with a long
// one and a pair of surrogates placed across record ends.
QStringList ManyTexts()
{
  QStringList texts;
  for (int i = 0; i < 3000; ++i)
    texts << (i % 2 ? QStringLiteral("Строка номер %1 — проверка").arg(i) : QStringLiteral("Latin row %1").arg(i));
  texts << QString(20000, QChar(0x0416));                          // 40,000 bytes: five records
  texts << QStringLiteral("x").repeated(8000) + QStringLiteral("😀").repeated(200);  // a surrogate pair near a record end
  return texts;
}

TEST_F(XlsWriterTest, EveryFeatureReadsBackWithXlrd)
{
  TXlsWriter xls;
  TXlsFormat standard = xls.DefaultFormat();
  standard.FontName = QStringLiteral("Times New Roman");
  standard.FontSize = 11;
  standard.VertAlign = TXlsVertAlign::Center;
  xls.SetDefaultFormat(standard);
  xls.SetSheetName(QStringLiteral("Заявки: март/апрель [2024] и ещё много слов"));

  // Header: each format feature on its own cell.
  struct THeaderCase
  {
    bool Bold, Italic;
    quint32 Color;
    TXlsHorzAlign Horz;
    bool Wrap, Top, Left, Right, Bottom;
    int ExpectedHorz;
    const char* ExpectedColor;
  };
  const THeaderCase cases[] = {
      {true, false, 0xFF000000, TXlsHorzAlign::Left, true, true, true, true, true, 1, "000000"},
      {false, true, 0xFFFF0000, TXlsHorzAlign::Center, false, true, false, false, false, 2, "FF0000"},
      {true, true, 0xFF123456, TXlsHorzAlign::Right, true, false, true, false, true, 3, "123456"},
      {false, false, 0xFF000000, TXlsHorzAlign::General, false, false, false, true, false, 0, "000000"},
  };
  for (int c = 0; c < 4; ++c) {
    TXlsFormat format = standard;
    format.IsBold = cases[c].Bold;
    format.IsItalic = cases[c].Italic;
    format.FontColor = cases[c].Color;
    format.HorzAlign = cases[c].Horz;
    format.IsWordWrap = cases[c].Wrap;
    format.IsBorderTop = cases[c].Top;
    format.IsBorderLeft = cases[c].Left;
    format.IsBorderRight = cases[c].Right;
    format.IsBorderBottom = cases[c].Bottom;
    xls.WriteText(0, c, QStringLiteral("Колонка %1").arg(c), xls.AddFormat(format));
    xls.SetColumnWidth(c, 1000 * (c + 1));
  }
  xls.FreezePanes(1, 0);

  // Values: integers (RK), decimals, large and negative numbers, texts; a later write wins.
  const double numbers[] = {0, 1, -7, 536870911, 536870912, 1234.5, 0.1, -2.75, 1e15, 123456789012.0};
  for (int i = 0; i < 10; ++i) xls.WriteNumber(1 + i, 0, numbers[i]);
  xls.WriteText(1, 1, QStringLiteral("заменится"));
  xls.WriteText(1, 1, QStringLiteral("Привет, мир"));
  xls.WriteText(2, 1, QString());
  xls.WriteText(3, 1, QStringLiteral("x").repeated(40000));
  const QStringList texts = ManyTexts();
  for (int i = 0; i < texts.size(); ++i) xls.WriteText(20 + i, 2, texts.at(i));
  // A merged block of 2 x 3 cells, its other cells formatted blanks.
  TXlsFormat block = standard;
  block.IsBorderTop = block.IsBorderBottom = true;
  const int blockFormat = xls.AddFormat(block);
  for (int r = 5; r <= 6; ++r)
    for (int c = 1; c <= 3; ++c) xls.WriteBlank(r, c, blockFormat);
  xls.WriteText(5, 1, QStringLiteral("Объединено"), blockFormat);
  xls.MergeCells(5, 1, 6, 3);
  EXPECT_THROW(xls.MergeCells(6, 3, 7, 4), EXlsWriterError) << "overlapping merges";

  const QString file = Path(QStringLiteral("features.xls"));
  xls.SaveToFile(file);
  const QJsonObject book = Read(file);
  ASSERT_FALSE(book.isEmpty());

  EXPECT_EQ(book.value(QStringLiteral("sheets")).toArray().first().toString(), QStringLiteral("Заявки_ март_апрель _2024_ и ещ"));
  EXPECT_EQ(book.value(QStringLiteral("nrows")).toInt(), 20 + int(texts.size()));
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(c);
    const QJsonObject cell = Cell(book, 0, c);
    EXPECT_EQ(cell.value(QStringLiteral("value")).toString(), QStringLiteral("Колонка %1").arg(c));
    EXPECT_EQ(cell.value(QStringLiteral("font")).toString(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(cell.value(QStringLiteral("height")).toInt(), 220);
    EXPECT_EQ(cell.value(QStringLiteral("bold")).toBool(), cases[c].Bold);
    EXPECT_EQ(cell.value(QStringLiteral("italic")).toBool(), cases[c].Italic);
    EXPECT_EQ(cell.value(QStringLiteral("color")).toString(), QString::fromLatin1(cases[c].ExpectedColor));
    EXPECT_EQ(cell.value(QStringLiteral("horz")).toInt(), cases[c].ExpectedHorz);
    EXPECT_EQ(cell.value(QStringLiteral("vert")).toInt(), 1);
    EXPECT_EQ(cell.value(QStringLiteral("wrap")).toBool(), cases[c].Wrap);
    const bool sides[] = {cases[c].Top, cases[c].Left, cases[c].Right, cases[c].Bottom};
    for (int s = 0; s < 4; ++s) {
      EXPECT_EQ(cell.value(QStringLiteral("borders")).toArray().at(s).toInt(), sides[s] ? 1 : 0) << "side " << s;
      if (sides[s]) {
        EXPECT_EQ(cell.value(QStringLiteral("border_colors")).toArray().at(s).toString(), QString::fromLatin1(cases[c].ExpectedColor));
      }
    }
    EXPECT_EQ(book.value(QStringLiteral("widths")).toObject().value(QString::number(c)).toInt(), 1000 * (c + 1));
  }
  EXPECT_TRUE(book.value(QStringLiteral("frozen")).toBool());
  EXPECT_EQ(book.value(QStringLiteral("split_rows")).toInt(), 1);
  EXPECT_EQ(book.value(QStringLiteral("split_cols")).toInt(), 0);

  for (int i = 0; i < 10; ++i) {
    const QJsonObject cell = Cell(book, 1 + i, 0);
    EXPECT_EQ(cell.value(QStringLiteral("type")).toString(), QStringLiteral("number"));
    EXPECT_EQ(cell.value(QStringLiteral("value")).toDouble(), numbers[i]) << i;
    EXPECT_EQ(cell.value(QStringLiteral("font")).toString(), QStringLiteral("Times New Roman")) << "cells without a format get the default";
  }
  EXPECT_EQ(Cell(book, 1, 1).value(QStringLiteral("value")).toString(), QStringLiteral("Привет, мир"));
  EXPECT_EQ(Cell(book, 2, 1).value(QStringLiteral("type")).toString(), QStringLiteral("text"));
  EXPECT_EQ(Cell(book, 3, 1).value(QStringLiteral("value")).toString(), QStringLiteral("x").repeated(TXlsWriter::MaxTextLength));
  for (int i = 0; i < texts.size(); ++i)
    ASSERT_EQ(Cell(book, 20 + i, 2).value(QStringLiteral("value")).toString(), texts.at(i)) << "shared string " << i;

  EXPECT_EQ(book.value(QStringLiteral("merged")).toArray(), QJsonArray({QJsonArray({5, 7, 1, 4})}));
  EXPECT_EQ(Cell(book, 5, 1).value(QStringLiteral("value")).toString(), QStringLiteral("Объединено"));
  for (const auto& [r, c, top, bottom] : {std::tuple{5, 3, 1, 1}, std::tuple{6, 2, 1, 1}}) {
    const QJsonObject cell = Cell(book, r, c);
    EXPECT_EQ(cell.value(QStringLiteral("type")).toString(), QStringLiteral("blank"));
    EXPECT_EQ(cell.value(QStringLiteral("borders")).toArray().at(0).toInt(), top);
    EXPECT_EQ(cell.value(QStringLiteral("borders")).toArray().at(3).toInt(), bottom);
  }
}

TEST_F(XlsWriterTest, LibreOfficeReadsTheSameValues)
{
  TXlsWriter xls;
  xls.SetSheetName(QStringLiteral("Список"));
  const QStringList header = {QStringLiteral("Номер"), QStringLiteral("Наименование"), QStringLiteral("Сумма")};
  for (int c = 0; c < header.size(); ++c) xls.WriteText(0, c, header.at(c));
  xls.FreezePanes(1, 0);
  for (int r = 1; r <= 300; ++r) {
    xls.WriteNumber(r, 0, r);
    xls.WriteText(r, 1, QStringLiteral("Позиция %1, «кавычки»").arg(r));
    xls.WriteNumber(r, 2, r * 10.25);
  }
  xls.MergeCells(301, 0, 301, 2);
  xls.WriteText(301, 0, QStringLiteral("Итого"));
  const QString file = Path(QStringLiteral("values.xls"));
  xls.SaveToFile(file);

  QString error;
  const QStringList lines = TestXlsToCsv(file, Folder.path(), error);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  ASSERT_EQ(lines.size(), 302);
  EXPECT_EQ(lines.at(0), QStringLiteral("Номер,Наименование,Сумма"));
  EXPECT_EQ(lines.at(1), QStringLiteral("1,\"Позиция 1, «кавычки»\",10.25"));
  EXPECT_EQ(lines.at(300), QStringLiteral("300,\"Позиция 300, «кавычки»\",3075"));
  EXPECT_EQ(lines.at(301), QStringLiteral("Итого,,"));
}

// Beyond 65,536 rows or 256 columns no file is written, and a file already there stays as it was.
TEST_F(XlsWriterTest, OutsideTheSheetNothingIsWritten)
{
  struct TCase
  {
    int Row, Col;
    bool IsMerge;
    bool IsWritten;
  };
  const TCase cases[] = {
      {65535, 255, false, true}, {65536, 0, false, false}, {0, 256, false, false}, {-1, 0, false, false}, {65534, 254, true, true},
      {65535, 255, true, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(QStringLiteral("row %1, column %2, merge %3").arg(c.Row).arg(c.Col).arg(c.IsMerge).toStdString());
    const QString file = Path(QStringLiteral("limit.xls"));
    QFile::remove(file);
    {
      QFile old(file);
      ASSERT_TRUE(old.open(QIODevice::WriteOnly));
      old.write("old");
    }
    TXlsWriter xls;
    xls.WriteText(0, 0, QStringLiteral("a"));
    if (c.IsMerge)
      xls.MergeCells(c.Row, c.Col, c.Row + 1, c.Col + 1);
    else
      xls.WriteNumber(c.Row, c.Col, 5);
    EXPECT_EQ(xls.IsOverflow(), !c.IsWritten);
    if (c.IsWritten) {
      xls.SaveToFile(file);
      const QJsonObject book = Read(file, true);
      EXPECT_EQ(book.value(QStringLiteral("nrows")).toInt(), c.Row + (c.IsMerge ? 2 : 1));
    } else {
      EXPECT_THROW(xls.SaveToFile(file), EXlsWriterError);
      QFile old(file);
      ASSERT_TRUE(old.open(QIODevice::ReadOnly));
      EXPECT_EQ(old.readAll(), QByteArray("old"));
      EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files).size(), 1) << "no temporary file left";
    }
  }
  TXlsWriter xls;
  xls.WriteText(0, 0, QStringLiteral("a"));
  EXPECT_THROW(xls.SaveToFile(Path(QStringLiteral("missing/folder/file.xls"))), EInOutError);
  EXPECT_THROW(xls.WriteText(0, 0, QStringLiteral("a"), 7), EXlsWriterError) << "a format that was never added";
}

// A stream too large for the header's table of allocation sectors, and an empty sheet.
TEST_F(XlsWriterTest, LargeAndEmptyWorkbooksOpen)
{
  TXlsWriter large;
  for (int r = 0; r < 65536; ++r)
    for (int c = 0; c < 9; ++c) large.WriteNumber(r, c, r + c / 10.0);
  const QString file = Path(QStringLiteral("large.xls"));
  large.SaveToFile(file);
  EXPECT_GT(QFile(file).size(), 109 * 128 * 512) << "the allocation table needs extension sectors";
  const QJsonObject book = Read(file, true);
  EXPECT_EQ(book.value(QStringLiteral("nrows")).toInt(), 65536);
  EXPECT_DOUBLE_EQ(Cell(book, 65535, 8).value(QStringLiteral("value")).toDouble(), 65535.8);

  TXlsWriter empty;
  empty.SaveToFile(Path(QStringLiteral("empty.xls")));
  const QJsonObject none = Read(Path(QStringLiteral("empty.xls")));
  EXPECT_EQ(none.value(QStringLiteral("nrows")).toInt(), 0);
  EXPECT_FALSE(none.value(QStringLiteral("frozen")).toBool());
  EXPECT_EQ(none.value(QStringLiteral("sheets")).toArray().first().toString(), QStringLiteral("Sheet1"));
}

}  // namespace XlsWriterTest
