// The document model's plain text, both ways, and the built-in code pages.
#include "core/Core.Rtf.CodePage.h"
#include "core/Core.Rtf.Document.h"

#include "support/Test.Rtf.h"

#include <QtCore/QString>
#include <gtest/gtest.h>

// The cases name only the format fields they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace RtfDocumentTest {

QString S(const char* AUtf8)
{
  return QString::fromUtf8(AUtf8);
}

TEST(RtfDocument, PlainTextShowsPicturesAndLineBreaks)
{
  const TRtfDocument document = TestRtf::Doc(
    {TestRtf::Para({TestRtf::Text(S("Жирный"), {.IsBold = true}), TestRtf::Text(S(" и\xE2\x80\xA8" "дальше\t1"))}), TestRtf::Para({}),
     TestRtf::Para({TestRtf::Picture(TRtfPictureType::Png, TestRtf::SmallPng()), TestRtf::Text(S("!"))})});
  EXPECT_EQ(document.PlainText(), S("Жирный и\nдальше\t1\n\n\xEF\xBF\xBC!"));
}

TEST(RtfDocument, FromPlainTextGivesOneParagraphPerLine)
{
  const struct
  {
    const char* Text;
    int Paragraphs;
    const char* PlainText;
  } cases[] = {
    {"", 0, ""},
    {"одна", 1, "одна"},
    {"a\nb", 2, "a\nb"},
    {"a\r\nb\rc", 3, "a\nb\nc"},
    {"a\n", 2, "a\n"},
    {"\n\n", 3, "\n\n"},
  };
  for (const auto& c : cases) {
    const TRtfDocument document = TRtfDocument::FromPlainText(S(c.Text));
    EXPECT_EQ(document.Paragraphs.size(), c.Paragraphs) << c.Text;
    EXPECT_EQ(document.PlainText(), S(c.PlainText)) << c.Text;
    for (const TRtfParagraph& paragraph : document.Paragraphs)
      for (const TRtfRun& run : paragraph.Runs) EXPECT_FALSE(run.Text.isEmpty()) << c.Text;
  }
}

TEST(RtfCodePage, KnownBytesReadAsTheirCharacters)
{
  const struct
  {
    TRtfCodePage CodePage;
    quint8 Byte;
    char16_t Char;
  } cases[] = {
    {TRtfCodePage::Cyrillic, 0x41, u'A'},     {TRtfCodePage::Cyrillic, 0xC0, u'А'},     {TRtfCodePage::Cyrillic, 0xFF, u'я'},
    {TRtfCodePage::Cyrillic, 0xA8, u'Ё'},     {TRtfCodePage::Cyrillic, 0xB8, u'ё'},     {TRtfCodePage::Cyrillic, 0xB9, u'№'},
    {TRtfCodePage::Cyrillic, 0x88, u'€'},     {TRtfCodePage::Cyrillic, 0x98, u'\uFFFD'}, {TRtfCodePage::Cyrillic, 0xA5, u'Ґ'},
    {TRtfCodePage::Western, 0x80, u'€'},      {TRtfCodePage::Western, 0xE9, u'é'},      {TRtfCodePage::Western, 0x9F, u'Ÿ'},
    {TRtfCodePage::Western, 0x81, u'\uFFFD'}, {TRtfCodePage::Western, 0xA0, u'\u00A0'},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RtfCodePageToUnicode(c.CodePage, c.Byte), c.Char) << int(c.CodePage) << " " << int(c.Byte);
}

TEST(RtfCodePage, EveryDefinedByteComesBackFromItsCharacter)
{
  for (const TRtfCodePage codePage : {TRtfCodePage::Cyrillic, TRtfCodePage::Western}) {
    int defined = 0;
    for (int byte = 0; byte < 256; ++byte) {
      const char16_t c = RtfCodePageToUnicode(codePage, quint8(byte));
      if (c == 0xFFFD) continue;
      ++defined;
      EXPECT_EQ(RtfCodePageFromUnicode(codePage, c), byte) << int(codePage);
    }
    EXPECT_EQ(defined, codePage == TRtfCodePage::Cyrillic ? 255 : 251);
  }
  EXPECT_EQ(RtfCodePageFromUnicode(TRtfCodePage::Cyrillic, u'é'), -1);
  EXPECT_EQ(RtfCodePageFromUnicode(TRtfCodePage::Western, u'Ж'), -1);
  EXPECT_EQ(RtfCodePageFromUnicode(TRtfCodePage::Cyrillic, u'\uFFFD'), -1);
  EXPECT_EQ(RtfCodePageOf(1252, TRtfCodePage::Cyrillic), TRtfCodePage::Western);
  EXPECT_EQ(RtfCodePageOf(1250, TRtfCodePage::Cyrillic), TRtfCodePage::Cyrillic);
}

}  // namespace RtfDocumentTest
