// The RTF reader: hand-made documents read to the expected model, bad input refused with its
// reason and offset, and no input, however cut or damaged, that crashes it or leaves it without
// an answer.
#include "core/Core.Rtf.Reader.h"

#include "support/Test.Rtf.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <gtest/gtest.h>

// The cases name only the format fields they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace RtfReaderTest {

using TestRtf::Doc;
using TestRtf::Para;
using TestRtf::Picture;
using TestRtf::Text;

QString S(const char* AUtf8)
{
  return QString::fromUtf8(AUtf8);
}

struct TReadCase
{
  const char* Name;
  QByteArray Rtf;
  TRtfDocument Expected;
};

void PrintTo(const TReadCase& ACase, std::ostream* AStream)
{
  *AStream << ACase.Name;
}

const QByteArray PngHex = TestRtf::SmallPng().toHex();

std::vector<TReadCase> ReadCases()
{
  const TRtfDocument hello = Doc({Para({Text(S("Привет"))})});
  const TRtfParagraphFormat centred{.Alignment = TRtfAlignment::Center};
  return {
    {"CyrillicAsCodePageBytes", "{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}", hello},
    {"CodePage1251WhenNoneIsNamed", "{\\rtf1\\ansi \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}", hello},
    {"UnicodeUnderUc0", "{\\rtf1\\uc0 \\u1055\\u1088\\u1080\\u1074\\u1077\\u1090}", hello},
    {"UnicodeUnderUc1WithQuestionMarks", "{\\rtf1 \\u1055?\\u1088?\\u1080?\\u1074?\\u1077?\\u1090?}", hello},
    {"UnicodeUnderUc1WithCodePageBytes", "{\\rtf1\\uc1 \\u1055\\'cf\\u1088\\'f0\\u1080\\'e8\\u1074\\'e2\\u1077\\'e5\\u1090\\'f2}", hello},
    {"UnicodeUnderUc2", "{\\rtf1\\uc2 \\u1055??\\u1088\\'f0\\'f0\\u1080??\\u1074??\\u1077??\\u1090??}", hello},
    {"UcScopedToItsGroup", "{\\rtf1{\\uc2 \\u1055??}\\u1088?\\u1080?\\u1074?\\u1077?\\u1090?}", hello},
    {"RawUtf8AsItStands", "{\\rtf1 \xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82}", hello},
    {"RawCodePageBytesThatAreNotUtf8", "{\\rtf1\\ansicpg1251 \xcf\xf0\xe8\xe2\xe5\xf2}", hello},
    {"CharsetOfTheFontOverTheDocumentCodePage",
     "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset204 Times New Roman;}}"
     "\\'e9{\\f1 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}}",
     Doc({Para({Text(S("é"), {.FontFamily = S("Arial")}), Text(S("Привет"), {.FontFamily = S("Times New Roman")})})})},
    {"NegativeUnicodeAndSurrogatePairs", "{\\rtf1 \\u-255?\\u-10179?\\u-8704?}", Doc({Para({Text(S("！😀"))})})},
    {"LoneSurrogatesBecomeReplacementCharacters", "{\\rtf1 \\u-10179?x\\u-8704?}", Doc({Para({Text(S("\xEF\xBF\xBDx\xEF\xBF\xBD"))})})},
    {"CharacterFormats",
     "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
     "{\\b bold}{\\i italic}{\\ul under\\ulnone line}{\\strike gone}{\\fs36 big}{\\cf1 red}{\\highlight2 marked}{\\b\\i\\plain plain}}",
     Doc({Para({Text(S("bold"), {.IsBold = true}), Text(S("italic"), {.IsItalic = true}), Text(S("under"), {.IsUnderline = true}),
                Text(S("line")), Text(S("gone"), {.IsStrikeOut = true}), Text(S("big"), {.FontSize = 36}),
                Text(S("red"), {.TextColor = 0xFFFF0000}), Text(S("marked"), {.BackColor = 0xFF0000FF}), Text(S("plain"))})})},
    {"ParagraphFormats",
     "{\\rtf1\\pard\\qc\\li720\\ri360\\fi-360\\sb120\\sa240\\sl360\\slmult1 centred\\par"
     "\\pard\\qr right\\par\\pard\\qj justified\\par\\pard plain\\par}",
     Doc({Para({Text(S("centred"))}, {.Alignment = TRtfAlignment::Center, .LeftIndent = 720, .RightIndent = 360, .FirstLineIndent = -360,
                                       .SpaceBefore = 120, .SpaceAfter = 240, .LineSpacing = 360, .IsLineSpacingMultiple = true}),
          Para({Text(S("right"))}, {.Alignment = TRtfAlignment::Right}), Para({Text(S("justified"))}, {.Alignment = TRtfAlignment::Justify}),
          Para({Text(S("plain"))})})},
    {"ListMarksOldStyle",
     "{\\rtf1{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'b7}}one\\par"
     "\\pard{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec{\\pntxta.}}two\\par\\pard three\\par}",
     Doc({Para({Text(S("one"))}, {.ListMark = TRtfListMark::Bullet}), Para({Text(S("two"))}, {.ListMark = TRtfListMark::Decimal}),
          Para({Text(S("three"))})})},
    {"ListMarksFromTheListTable",
     "{\\rtf1{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}}\\listid10}"
     "{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}}{\\listlevel\\levelnfc23}\\listid20}}"
     "{\\*\\listoverridetable{\\listoverride\\listid20\\ls1}{\\listoverride\\listid10\\ls2}}"
     "{\\listtext 1.\\tab}\\ls1 first\\par\\pard{\\listtext\\'b7\\tab}\\ls2 second\\par}",
     Doc({Para({Text(S("first"))}, {.ListMark = TRtfListMark::Decimal}), Para({Text(S("second"))}, {.ListMark = TRtfListMark::Bullet})})},
    {"TableAsTabSeparatedParagraphs",
     "{\\rtf1\\trowd\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl \\'c8\\'ec\\'ff\\cell Qty\\cell\\cell\\row"
     "\\trowd\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl\\cell 2\\cell x\\cell\\row\\pard after\\par}",
     Doc({Para({Text(S("Имя\tQty\t"))}), Para({Text(S("\t2\tx"))}), Para({Text(S("after"))})})},
    {"PngPicture",
     "{\\rtf1 a{\\pict\\pngblip\\picw2\\pich1\\picwgoal1500\\pichgoal750 " + PngHex.left(20) + "\r\n" + PngHex.mid(20) + "}b}",
     Doc({Para({Text(S("a")), Picture(TRtfPictureType::Png, TestRtf::SmallPng(), 1500, 750), Text(S("b"))})})},
    {"PictureShapeWithFallbackGivesOnePicture",
     "{\\rtf1{\\*\\shppict{\\pict{\\*\\picprop{\\sp{\\sn x}{\\sv 1}}}\\jpegblip\\picscalex50\\picscaley200\\picwgoal1000\\pichgoal1000 " +
       TestRtf::SmallJpeg().toHex() + "}}{\\nonshppict{\\pict\\wmetafile8\\picw10\\pich10 0102}}}",
     Doc({Para({Picture(TRtfPictureType::Jpeg, TestRtf::SmallJpeg(), 500, 2000)})})},
    {"PictureAsBinaryData", "{\\rtf1{\\pict\\pngblip\\bin" + QByteArray::number(TestRtf::SmallPng().size()) + " " + TestRtf::SmallPng() + "}}",
     Doc({Para({Picture(TRtfPictureType::Png, TestRtf::SmallPng())})})},
    {"OtherPicturesSkipped", "{\\rtf1 x{\\pict\\wmetafile8\\picw10\\pich10 0102ff}{\\pict\\emfblip 0102}}", Doc({Para({Text(S("x"))})})},
    {"UnknownDestinationsAndObjectsSkipped",
     "{\\rtf1{\\info{\\title T}{\\author A}}{\\stylesheet{\\s1 Heading;}}{\\*\\generator Gen 1.0;}{\\*\\unknown{\\nested text}more}"
     "{\\header head}{\\object\\objemb{\\*\\objdata 0102}{\\result{\\pict\\pngblip " +
       PngHex + "}shown}}{\\*\\bkmkstart b}body{\\footnote note}\\par}",
     Doc({Para({Text(S("body"))})})},
    {"UnknownWordsOutsideDestinationsKeepTheirText", "{\\rtf1{\\newword kept}\\otherword2 too}", Doc({Para({Text(S("kepttoo"))})})},
    {"FieldResultKept",
     "{\\rtf1 see {\\field{\\*\\fldinst{HYPERLINK \"http://example.org\"}}{\\fldrslt{\\ul\\cf0 site}}} now}",
     Doc({Para({Text(S("see ")), Text(S("site"), {.IsUnderline = true}), Text(S(" now"))})})},
    {"SpecialCharactersAndEscapes",
     "{\\rtf1 a\\tab b\\line c\\~d\\-e\\_f\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\\\\\{\\}\t\\|\\:}",
     Doc({Para({Text(S("a\tb\xE2\x80\xA8" "c\xC2\xA0" "d\xC2\xAD" "e\xE2\x80\x91" "f—–•‘’“”\\{}\t"))})})},
    {"BackslashNewlineIsAParagraph", "{\\rtf1 one\\\ntwo\\\r\nthree}", Doc({Para({Text(S("one"))}), Para({Text(S("two"))}), Para({Text(S("three"))})})},
    {"UnicodePairReadsItsUnicodePart", "{\\rtf1{\\upr{ansi}{\\*\\ud{\\u1071?}}}}", Doc({Para({Text(S("Я"))})})},
    {"CyrillicFontNames",
     "{\\rtf1{\\fonttbl{\\f0\\fcharset204 \\'c0\\'f0\\'e8\\'e0\\'eb;}{\\f1\\fnil \\u1071?\\'e9 \\{x\\};}}\\f0 a\\f1 b}",
     Doc({Para({Text(S("a"), {.FontFamily = S("Ариал")}), Text(S("b"), {.FontFamily = S("Яй {x}")})})})},
    {"ParagraphsAndTheirEnds", "{\\rtf1 one\\par\\par\\qc three}",
     Doc({Para({Text(S("one"))}), Para({}), Para({Text(S("three"))}, centred)})},
    {"NoParagraphsInAnEmptyDocument", "  {\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}}\r\n\0", TRtfDocument()},
    {"EqualFormatsMergeIntoOneRun", "{\\rtf1{\\b one}{\\b  two}\\b\\i0  three}", Doc({Para({Text(S("one two three"), {.IsBold = true})})})},
  };
}

class RtfReadCases : public ::testing::TestWithParam<TReadCase>
{
};

TEST_P(RtfReadCases, ReadsTheExpectedModel)
{
  const TRtfReadResult result = RtfRead(QByteArrayView(GetParam().Rtf));
  ASSERT_TRUE(result.IsOk()) << result.Message().toStdString();
  EXPECT_EQ(result.Document, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Documents, RtfReadCases, ::testing::ValuesIn(ReadCases()),
                         [](const ::testing::TestParamInfo<TReadCase>& AInfo) { return std::string(AInfo.param.Name); });

TEST(RtfReader, CyrillicInEveryFormGivesOneText)
{
  const char* const forms[] = {
    "{\\rtf1 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}",
    "{\\rtf1\\uc0 \\u1055\\u1088\\u1080\\u1074\\u1077\\u1090}",
    "{\\rtf1\\uc1 \\u1055?\\u1088?\\u1080?\\u1074?\\u1077?\\u1090?}",
    "{\\rtf1\\uc2 \\u1055??\\u1088??\\u1080??\\u1074??\\u1077??\\u1090??}",
    "{\\rtf1\\ansicpg1252{\\fonttbl{\\f0\\fcharset204 Arial;}}\\f0 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}",
  };
  for (const char* form : forms) {
    const TRtfReadResult result = RtfRead(QByteArrayView(form));
    ASSERT_TRUE(result.IsOk()) << form;
    EXPECT_EQ(result.Document.PlainText(), S("Привет")) << form;
  }
}

TEST(RtfReader, TextAndBytesGiveTheSameDocument)
{
  const QString text = S("{\\rtf1\\b Жирный\\b0  и \\u1103?}");
  const TRtfReadResult fromText = RtfRead(text);
  ASSERT_TRUE(fromText.IsOk());
  EXPECT_EQ(fromText.Document, RtfRead(QByteArrayView(text.toUtf8())).Document);
  EXPECT_EQ(fromText.Document.PlainText(), S("Жирный и я"));
}

struct TBadCase
{
  const char* Name;
  QByteArray Rtf;
  TRtfReadError Error;
  qsizetype Offset;
};

void PrintTo(const TBadCase& ACase, std::ostream* AStream)
{
  *AStream << ACase.Name;
}

std::vector<TBadCase> BadCases()
{
  const QByteArray deep = "{\\rtf1" + QByteArray(100000, '{') + QByteArray(100000, '}') + "}";
  return {
    {"Empty", "", TRtfReadError::Empty, 0},
    {"OnlyWhiteSpace", " \r\n\t", TRtfReadError::Empty, 4},
    {"NotRtf", "Hello, {\\rtf1 world}", TRtfReadError::NotRtf, 0},
    {"HtmlIsNotRtf", "<html><body>x</body></html>", TRtfReadError::NotRtf, 0},
    {"GroupLeftOpen", "{\\rtf1 abc{\\b x}", TRtfReadError::UnbalancedGroups, 16},
    {"GroupClosedTwice", "{\\rtf1 abc}}", TRtfReadError::UnbalancedGroups, 11},
    {"GroupAfterTheEnd", "{\\rtf1 abc} {x}", TRtfReadError::UnbalancedGroups, 12},
    {"EndsAfterABackslash", "{\\rtf1 abc\\", TRtfReadError::UnbalancedGroups, 11},
    {"HundredThousandNestedGroups", deep, TRtfReadError::TooDeep, 6 + MaxRtfGroupDepth - 1},
    {"BinPastTheEnd", "{\\rtf1{\\pict\\pngblip\\bin100 abc}}", TRtfReadError::BinPastEnd, 20},
    {"BinNegative", "{\\rtf1\\bin-5 ab}", TRtfReadError::NumberOutOfRange, 6},
    {"HexWithABadDigit", "{\\rtf1 ab\\'z1}", TRtfReadError::BadHex, 9},
    {"HexCutShort", "{\\rtf1 ab\\'a}", TRtfReadError::BadHex, 9},
    {"HexAtTheEnd", "{\\rtf1 ab\\'", TRtfReadError::BadHex, 9},
    {"PictureDataNotHex", "{\\rtf1{\\pict\\pngblip 89504eXY}}", TRtfReadError::BadHex, 27},
    {"UnicodeOutOfRange", "{\\rtf1 \\u99999999 x}", TRtfReadError::NumberOutOfRange, 7},
    {"UnicodeBelowRange", "{\\rtf1 \\u-32769 x}", TRtfReadError::NumberOutOfRange, 7},
    {"HugeFontSize", "{\\rtf1 \\fs99999 x}", TRtfReadError::NumberOutOfRange, 7},
    {"NumberOfElevenDigits", "{\\rtf1 \\fs24000000000 x}", TRtfReadError::NumberOutOfRange, 7},
    {"NumberBeyondInt", "{\\rtf1 \\li-2147483649 x}", TRtfReadError::NumberOutOfRange, 7},
    {"ColourComponentOutOfRange", "{\\rtf1{\\colortbl;\\red256\\green0\\blue0;}}", TRtfReadError::NumberOutOfRange, 17},
    {"UcOutOfRange", "{\\rtf1\\uc-1 x}", TRtfReadError::NumberOutOfRange, 6},
  };
}

class RtfBadInputs : public ::testing::TestWithParam<TBadCase>
{
};

TEST_P(RtfBadInputs, AreRefusedWithTheirReasonAndOffset)
{
  const TRtfReadResult result = RtfRead(QByteArrayView(GetParam().Rtf));
  EXPECT_EQ(result.Error, GetParam().Error) << result.Message().toStdString();
  EXPECT_EQ(result.Offset, GetParam().Offset) << result.Message().toStdString();
  EXPECT_FALSE(result.Reason.isEmpty());
  EXPECT_TRUE(result.Document.IsEmpty());
  EXPECT_TRUE(result.Message().endsWith(QStringLiteral(" at byte %1").arg(GetParam().Offset))) << result.Message().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Inputs, RtfBadInputs, ::testing::ValuesIn(BadCases()),
                         [](const ::testing::TestParamInfo<TBadCase>& AInfo) { return std::string(AInfo.param.Name); });

TEST(RtfReader, RaisingFormCarriesTheMessage)
{
  try {
    RtfReadOrRaise(QStringLiteral("{\\rtf1 \\'zz}"));
    FAIL() << "no exception";
  } catch (const ERtfReadError& error) {
    EXPECT_EQ(error.Message(), QStringLiteral("\\' not followed by two hex digits at byte 7"));
    EXPECT_STREQ(error.ClassName(), "ERtfReadError");
  }
  EXPECT_EQ(RtfReadOrRaise(QStringLiteral("{\\rtf1 ok}")).PlainText(), QStringLiteral("ok"));
}

// A document with a bit of everything the reader knows, as the samples of the damage tests.
QByteArray Sample()
{
  return "{\\rtf1\\ansi\\ansicpg1251\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset204 Arial;}{\\f1\\froman Times;}}"
         "{\\colortbl;\\red255\\green0\\blue0;}{\\*\\generator x;}{\\info{\\title t}}"
         "{\\*\\listtable{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}}\\listid1}}"
         "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}"
         "\\pard\\qc\\li720\\sb120 {\\b\\f1\\fs32 \\'c7\\'e0\\'e3\\u1086?\\'eb\\u-10179?\\u-8704?}\\par"
         "\\pard\\ls1 {\\listtext\\'b7\\tab}{\\i\\cf1 list}\\tab \\line item\\par"
         "\\trowd\\cellx100\\pard\\intbl a\\cell b\\cell\\row"
         "\\pard{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}{\\pict\\pngblip\\picwgoal30\\pichgoal15 " +
         PngHex + "}{\\pict\\pngblip\\bin4 \x89PNG}{\\upr{a}{\\*\\ud{\\u1103?}}} \\\\\\{\\} \xd0\xaf\xcf\\par}";
}

TEST(RtfReader, TheDamageSampleReadsWhole)
{
  const TRtfReadResult result = RtfRead(QByteArrayView(Sample()));
  ASSERT_TRUE(result.IsOk()) << result.Message().toStdString();
  EXPECT_EQ(result.Document.Paragraphs.size(), 4);
  EXPECT_EQ(result.Document.PlainText(),
            S("Загол😀\nlist\t\nitem\na\tb\nlink\xEF\xBF\xBC\xEF\xBF\xBCя \\{} Я\xD0\x9F"));
}

TEST(RtfReader, EveryTruncationIsRefusedAtOrBeforeItsEnd)
{
  const QByteArray sample = Sample();
  for (qsizetype size = 0; size < sample.size(); ++size) {
    const TRtfReadResult result = RtfRead(QByteArrayView(sample.constData(), size));
    ASSERT_FALSE(result.IsOk()) << "cut at " << size;
    ASSERT_GE(result.Offset, 0) << "cut at " << size;
    ASSERT_LE(result.Offset, size) << "cut at " << size;
    ASSERT_FALSE(result.Reason.isEmpty()) << "cut at " << size;
  }
}

TEST(RtfReader, EveryOneByteDamageGivesADocumentOrAnError)
{
  const QByteArray sample = Sample();
  int refused = 0;
  for (qsizetype at = 0; at < sample.size(); ++at) {
    for (const char damage : {'{', '}', '\\', '\'', '9', '-', '\0', '\xff'}) {
      QByteArray damaged = sample;
      damaged[at] = damage;
      const TRtfReadResult result = RtfRead(QByteArrayView(damaged));
      if (result.IsOk()) continue;
      ++refused;
      ASSERT_GE(result.Offset, 0) << "byte " << at << " as " << int(damage);
      ASSERT_LE(result.Offset, damaged.size()) << "byte " << at << " as " << int(damage);
    }
  }
  EXPECT_GT(refused, 0);
}

}  // namespace RtfReaderTest
