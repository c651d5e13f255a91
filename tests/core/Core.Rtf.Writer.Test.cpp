// The RTF writer: 7-bit text that keeps every character, read back by our reader to the same
// model, and read by LibreOffice with the Cyrillic, bold, italic and alignment in place.
#include "core/Core.Rtf.Writer.h"

#include "core/Core.Rtf.Reader.h"
#include "support/Test.Rtf.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

// The cases name only the format fields they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace RtfWriterTest {

using TestRtf::Doc;
using TestRtf::Para;
using TestRtf::Picture;
using TestRtf::Text;

QString S(const char* AUtf8)
{
  return QString::fromUtf8(AUtf8);
}

TEST(RtfWriter, WritesSevenBitTextNamingCodePage1251)
{
  const TRtfDocument document =
    Doc({Para({Text(S("Кириллица ё № € é 中 😀 \t{}\\"), {.FontFamily = S("Шрифт"), .IsBold = true})}, {.Alignment = TRtfAlignment::Center}),
         Para({Picture(TRtfPictureType::Png, TestRtf::SmallPng())})});
  const QByteArray rtf = RtfWriteBytes(document);
  EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1251\\uc1")) << rtf.constData();
  for (qsizetype i = 0; i < rtf.size(); ++i) ASSERT_LT(uchar(rtf.at(i)), 0x80) << "byte " << i;
  EXPECT_EQ(RtfWrite(document), QString::fromLatin1(rtf));
}

struct TCharCase
{
  const char* Char;
  const char* Written;
};

TEST(RtfWriter, WritesEachNonAsciiCharacterAsUnicodeAndItsCodePageByte)
{
  const TCharCase cases[] = {
    {"П", "\\u1055\\'cf"},        {"я", "\\u1103\\'ff"},        {"Ё", "\\u1025\\'a8"},
    {"№", "\\u8470\\'b9"},        {"€", "\\u8364\\'88"},        {"\xC2\xA0", "\\u160\\'a0"},
    {"é", "\\u233?"},             {"中", "\\u20013?"},          {"！", "\\u-255?"},
    {"😀", "\\u-10179?\\u-8704?"}, {"\t", "\\tab "},             {"\xE2\x80\xA8", "\\line "},
    {"{", "\\{"},                 {"}", "\\}"},                 {"\\", "\\\\"},
  };
  for (const TCharCase& c : cases) {
    const QByteArray rtf = RtfWriteBytes(Doc({Para({Text(S("<") + S(c.Char) + S(">"))})}));
    EXPECT_TRUE(rtf.contains(QByteArray(" <") + c.Written + ">}")) << c.Char << " in " << rtf.constData();
  }
}

struct TRoundTripCase
{
  const char* Name;
  TRtfDocument Document;
};

void PrintTo(const TRoundTripCase& ACase, std::ostream* AStream)
{
  *AStream << ACase.Name;
}

std::vector<TRoundTripCase> RoundTripCases()
{
  QList<TRtfRun> formats;
  const QList<TRtfCharFormat> charFormats = {
    {.IsBold = true},
    {.IsItalic = true},
    {.IsUnderline = true},
    {.IsStrikeOut = true},
    {.FontSize = 9},
    {.FontSize = 3276},
    {.FontFamily = S("Times New Roman"), .FontSize = 28},
    {.FontFamily = S("Шрифт {особый}\\"), .IsBold = true, .IsItalic = true},
    {.TextColor = 0xFF123456},
    {.BackColor = 0xFFFFFF00},
    {.TextColor = 0xFF000000, .BackColor = 0xFFFFFFFF},
    {.FontFamily = S("Arial"), .FontSize = 20, .IsBold = true, .IsItalic = true, .IsUnderline = true, .IsStrikeOut = true,
     .TextColor = 0xFFFF0000, .BackColor = 0xFF00FF00},
  };
  for (qsizetype i = 0; i < charFormats.size(); ++i) {
    formats << Text(QStringLiteral("run %1 ").arg(i), charFormats.at(i));
    formats << Text(S("простой "));
  }
  QList<TRtfParagraph> paragraphFormats;
  const QList<TRtfParagraphFormat> formatsOfParagraphs = {
    {.Alignment = TRtfAlignment::Center},
    {.Alignment = TRtfAlignment::Right, .LeftIndent = 1440, .RightIndent = 720, .FirstLineIndent = -360},
    {.Alignment = TRtfAlignment::Justify, .SpaceBefore = 240, .SpaceAfter = 120},
    {.LineSpacing = 480, .IsLineSpacingMultiple = true},
    {.LineSpacing = -300},
    {.LeftIndent = 360, .ListMark = TRtfListMark::Bullet},
    {.ListMark = TRtfListMark::Decimal},
  };
  for (const TRtfParagraphFormat& format : formatsOfParagraphs) paragraphFormats << Para({Text(S("Абзац"))}, format);
  return {
    {"Empty", TRtfDocument()},
    {"OneEmptyParagraph", Doc({Para({})})},
    {"EmptyParagraphsAround", Doc({Para({}), Para({Text(S("x"))}), Para({}), Para({})})},
    {"CharacterFormats", Doc({Para(formats)})},
    {"ParagraphFormats", Doc(paragraphFormats)},
    {"EveryKindOfCharacter",
     Doc({Para({Text(S("ASCII !\"#$%&'()*+,-./09:;<=>?@AZ[\\]^_`az{|}~ Кириллица ЁёЄєЇїІіЎўҐґ №€‰«»— é ß ü 中文 😀🎉 "
                   "\t\xE2\x80\xA8\xC2\xA0\xC2\xAD\xEF\xBF\xBD end"))})})},
    {"LeadingSpacesAndDigitsAfterFormats", Doc({Para({Text(S("  12"), {.IsBold = true}), Text(S("34 "), {.FontSize = 30}), Text(S("\t5"))})})},
    {"Pictures",
     Doc({Para({Text(S("до ")), Picture(TRtfPictureType::Png, TestRtf::SmallPng(), 1500, 750), Text(S(" после"))}),
          Para({Picture(TRtfPictureType::Jpeg, TestRtf::SmallJpeg()), Picture(TRtfPictureType::Png, TestRtf::SmallPng(), 30, 15)})})},
    {"TableRowsAsTabs", Doc({Para({Text(S("Имя\tКол-во\t"))}), Para({Text(S("\t2\tx"))})})},
  };
}

class RtfRoundTrip : public ::testing::TestWithParam<TRoundTripCase>
{
};

TEST_P(RtfRoundTrip, ReadingTheWrittenTextGivesTheSameModel)
{
  const QString rtf = RtfWrite(GetParam().Document);
  const TRtfReadResult read = RtfRead(rtf);
  ASSERT_TRUE(read.IsOk()) << read.Message().toStdString() << "\n" << rtf.toStdString();
  EXPECT_EQ(read.Document, GetParam().Document) << rtf.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Documents, RtfRoundTrip, ::testing::ValuesIn(RoundTripCases()),
                         [](const ::testing::TestParamInfo<TRoundTripCase>& AInfo) { return std::string(AInfo.param.Name); });

TEST(RtfWriter, WritesMeasuresOutsideTheReadersRangesAtTheirLimits)
{
  const TRtfDocument document = Doc({
    Para({Text(S("a"), {.FontSize = 0}), Text(S("b"), {.FontSize = -3}), Text(S("c"), {.FontSize = 100000})},
         {.LeftIndent = 100000, .RightIndent = -100000, .FirstLineIndent = 40000, .SpaceBefore = -10, .SpaceAfter = 99999,
          .LineSpacing = -50000}),
  });
  const TRtfReadResult read = RtfRead(RtfWrite(document));
  ASSERT_TRUE(read.IsOk()) << read.Message().toStdString();
  const int most = TRtfParagraphFormat::MaxMeasure;
  EXPECT_EQ(read.Document, Doc({Para({Text(S("ab")), Text(S("c"), {.FontSize = TRtfCharFormat::MaxFontSize})},
                                     {.LeftIndent = most, .RightIndent = -most, .FirstLineIndent = most, .SpaceBefore = 0,
                                      .SpaceAfter = most, .LineSpacing = -most})}));
}

TEST(RtfWriter, WritingWhatWasReadKeepsAForeignDocument)
{
  const QByteArray foreign =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fcharset204 Courier;}}"
    "{\\colortbl;\\red0\\green128\\blue0;}\\pard\\qc{\\b\\f1 \\'c4\\'ee\\'ea\\'f3\\'ec\\'e5\\'ed\\'f2}\\par"
    "\\pard\\li720{\\*\\pn\\pnlvlblt}{\\cf1\\i caf\\'e9}\\tab\\u8364?\\par\\trowd\\cellx9\\pard\\intbl a\\cell b\\cell\\row}";
  const TRtfReadResult first = RtfRead(QByteArrayView(foreign));
  ASSERT_TRUE(first.IsOk()) << first.Message().toStdString();
  const TRtfReadResult second = RtfRead(RtfWrite(first.Document));
  ASSERT_TRUE(second.IsOk()) << second.Message().toStdString();
  EXPECT_EQ(second.Document, first.Document);
  EXPECT_EQ(second.Document.PlainText(), S("Документ\ncafé\t€\na\tb"));
}

// LibreOffice converts a file headless; its profile lives in the work folder.
QByteArray ConvertWithLibreOffice(const QString& AFile, const QString& AFilter, const QString& AExtension, const QString& AWorkFolder,
                                  QString& AError)
{
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), AWorkFolder);
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(QStringLiteral("soffice"), {QStringLiteral("--headless"), QStringLiteral("--convert-to"), AFilter, QStringLiteral("--outdir"),
                                            AWorkFolder, AFile});
  if (!process.waitForStarted(10000) || !process.waitForFinished(120000)) {
    AError = QStringLiteral("soffice: ") + process.errorString();
    process.kill();
    process.waitForFinished(5000);
    return {};
  }
  QFile converted(QDir(AWorkFolder).filePath(QStringLiteral("brief.") + AExtension));
  if (process.exitCode() != 0 || !converted.open(QIODevice::ReadOnly)) {
    AError = QStringLiteral("soffice converted nothing: ") + QString::fromUtf8(process.readAll());
    return {};
  }
  return converted.readAll();
}

TEST(RtfWriter, LibreOfficeReadsCyrillicBoldItalicAndAlignment)
{
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const TRtfDocument document = Doc({
    Para({Text(S("Должностная инструкция"), {.FontFamily = S("Arial"), .FontSize = 32, .IsBold = true})},
         {.Alignment = TRtfAlignment::Center}),
    Para({Text(S("Обычный текст, ")), Text(S("курсивом"), {.IsItalic = true}), Text(S(" и ")), Text(S("жирным"), {.IsBold = true}),
          Text(S(" — ёлка №1."))}),
    Para({Text(S("Подпись справа"))}, {.Alignment = TRtfAlignment::Right}),
  });
  const QString file = QDir(folder.path()).filePath(QStringLiteral("brief.rtf"));
  {
    QFile rtf(file);
    ASSERT_TRUE(rtf.open(QIODevice::WriteOnly));
    ASSERT_GT(rtf.write(RtfWriteBytes(document)), 0);
  }

  QString error;
  const QString text = QString::fromUtf8(
    ConvertWithLibreOffice(file, QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("txt"), folder.path(), error));
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  QStringList lines = text.split(QRegularExpression(QStringLiteral("\r?\n")));
  for (QString& line : lines) line.remove(QChar(0xFEFF));
  lines.removeAll(QString());
  EXPECT_EQ(lines, QStringList({S("Должностная инструкция"), S("Обычный текст, курсивом и жирным — ёлка №1."), S("Подпись справа")}));

  // The HTML breaks its lines between words.
  const QString html =
    QString::fromUtf8(ConvertWithLibreOffice(file, QStringLiteral("html:HTML (StarWriter)"), QStringLiteral("html"), folder.path(), error))
      .simplified();
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  const auto paragraphOf = [&html](const QString& AText) {
    const qsizetype at = html.indexOf(AText);
    const qsizetype start = html.lastIndexOf(QStringLiteral("<p"), at);
    return at < 0 || start < 0 ? QString() : html.mid(start, at + AText.size() - start);
  };
  EXPECT_TRUE(paragraphOf(S("Должностная инструкция")).contains(QStringLiteral("align=\"center\""))) << html.toStdString();
  EXPECT_TRUE(paragraphOf(S("Должностная инструкция")).contains(QStringLiteral("<b>"))) << html.toStdString();
  EXPECT_TRUE(html.contains(S("<i>курсивом</i>"))) << html.toStdString();
  EXPECT_TRUE(html.contains(S("<b>жирным</b>"))) << html.toStdString();
  EXPECT_FALSE(paragraphOf(S("Обычный текст, ")).contains(QStringLiteral("align="))) << html.toStdString();
  EXPECT_TRUE(paragraphOf(S("Подпись справа")).contains(QStringLiteral("align=\"right\""))) << html.toStdString();
}

}  // namespace RtfWriterTest
