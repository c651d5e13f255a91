#include "core/Core.Rtf.Writer.h"

#include "core/Core.Rtf.CodePage.h"

#include <QtCore/QChar>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <algorithm>

namespace RtfWriterParts {

const char* const HexDigits = "0123456789abcdef";

// A measure in the range the reader takes, so that nothing written is refused when read.
int Measure(int AValue, bool AIsNonNegative)
{
  return std::clamp(AValue, AIsNonNegative ? 0 : -TRtfParagraphFormat::MaxMeasure, TRtfParagraphFormat::MaxMeasure);
}

class TWriter
{
 public:
  explicit TWriter(const TRtfDocument& ADocument) : FDocument(ADocument) {}
  QByteArray Write();

 private:
  void CollectTables();
  void Header();
  void Paragraph(const TRtfParagraph& AParagraph);
  void TextRun(const TRtfRun& ARun);
  void Picture(const TRtfPicture& APicture);
  void Text(const QString& AText, bool AIsFontName);
  void Number(const char* AWord, qint64 AValue);

  const TRtfDocument& FDocument;
  QByteArray FOut;
  QList<QString> FFonts;
  QHash<QString, int> FFontIndex;
  QList<quint32> FColors;  // the colour table from index 1 on; index 0 is "automatic"
  QHash<quint32, int> FColorIndex;
};

QByteArray TWriter::Write()
{
  CollectTables();
  qsizetype size = 256;
  for (const TRtfParagraph& paragraph : FDocument.Paragraphs)
    for (const TRtfRun& run : paragraph.Runs) size += 32 + run.Text.size() * 2 + run.Picture.Data.size() * 2;
  FOut.reserve(size);
  Header();
  for (const TRtfParagraph& paragraph : FDocument.Paragraphs) Paragraph(paragraph);
  FOut += '}';
  return std::move(FOut);
}

void TWriter::CollectTables()
{
  const auto addColor = [this](quint32 AColor) {
    if (AColor == TRtfCharFormat::AutoColor || FColorIndex.contains(AColor)) return;
    FColors.append(AColor);
    FColorIndex.insert(AColor, FColors.size());
  };
  for (const TRtfParagraph& paragraph : FDocument.Paragraphs) {
    for (const TRtfRun& run : paragraph.Runs) {
      if (run.IsPicture) continue;
      if (!run.Format.FontFamily.isEmpty() && !FFontIndex.contains(run.Format.FontFamily)) {
        FFontIndex.insert(run.Format.FontFamily, FFonts.size());
        FFonts.append(run.Format.FontFamily);
      }
      addColor(run.Format.TextColor);
      addColor(run.Format.BackColor);
    }
  }
}

void TWriter::Header()
{
  FOut += "{\\rtf1\\ansi\\ansicpg1251\\uc1";
  if (!FFonts.isEmpty()) {
    FOut += "{\\fonttbl";
    for (qsizetype i = 0; i < FFonts.size(); ++i) {
      Number("{\\f", i);
      FOut += "\\fnil\\fcharset204 ";
      Text(FFonts.at(i), true);
      FOut += ";}";
    }
    FOut += '}';
  }
  if (!FColors.isEmpty()) {
    FOut += "{\\colortbl;";
    for (const quint32 color : std::as_const(FColors)) {
      Number("\\red", (color >> 16) & 0xFF);
      Number("\\green", (color >> 8) & 0xFF);
      Number("\\blue", color & 0xFF);
      FOut += ';';
    }
    FOut += '}';
  }
  FOut += '\n';
}

void TWriter::Paragraph(const TRtfParagraph& AParagraph)
{
  const TRtfParagraphFormat& format = AParagraph.Format;
  FOut += "\\pard";
  switch (format.Alignment) {
    case TRtfAlignment::Left: break;
    case TRtfAlignment::Center: FOut += "\\qc"; break;
    case TRtfAlignment::Right: FOut += "\\qr"; break;
    case TRtfAlignment::Justify: FOut += "\\qj"; break;
  }
  const auto measure = [this](const char* AWord, int AValue, bool AIsNonNegative) {
    const int value = Measure(AValue, AIsNonNegative);
    if (value != 0) Number(AWord, value);
  };
  measure("\\li", format.LeftIndent, false);
  measure("\\ri", format.RightIndent, false);
  measure("\\fi", format.FirstLineIndent, false);
  measure("\\sb", format.SpaceBefore, true);
  measure("\\sa", format.SpaceAfter, true);
  measure("\\sl", format.LineSpacing, false);
  if (format.IsLineSpacingMultiple) FOut += "\\slmult1";
  switch (format.ListMark) {
    case TRtfListMark::None: break;
    case TRtfListMark::Bullet: FOut += "{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\u8226\\'95}}"; break;
    case TRtfListMark::Decimal: FOut += "{\\*\\pn\\pnlvlbody\\pndec\\pnstart1\\pnindent0{\\pntxta.}}"; break;
  }
  for (const TRtfRun& run : AParagraph.Runs) {
    if (run.IsPicture)
      Picture(run.Picture);
    else
      TextRun(run);
  }
  FOut += "\\par\n";
}

void TWriter::TextRun(const TRtfRun& ARun)
{
  if (ARun.Text.isEmpty()) return;
  const TRtfCharFormat& format = ARun.Format;
  FOut += '{';
  if (!format.FontFamily.isEmpty()) Number("\\f", FFontIndex.value(format.FontFamily));
  Number("\\fs", format.FontSize > 0 ? std::min(format.FontSize, TRtfCharFormat::MaxFontSize) : TRtfCharFormat::DefaultFontSize);
  if (format.IsBold) FOut += "\\b";
  if (format.IsItalic) FOut += "\\i";
  if (format.IsUnderline) FOut += "\\ul";
  if (format.IsStrikeOut) FOut += "\\strike";
  if (format.TextColor != TRtfCharFormat::AutoColor) Number("\\cf", FColorIndex.value(format.TextColor));
  if (format.BackColor != TRtfCharFormat::AutoColor) Number("\\chcbpat", FColorIndex.value(format.BackColor));
  FOut += ' ';
  Text(ARun.Text, false);
  FOut += '}';
}

void TWriter::Picture(const TRtfPicture& APicture)
{
  if (APicture.Data.isEmpty()) return;
  FOut += APicture.Type == TRtfPictureType::Jpeg ? "{\\pict\\jpegblip" : "{\\pict\\pngblip";
  if (APicture.Width > 0 && APicture.Height > 0) {
    // The size in pixels at 96 dots per inch, and the size to show in twips.
    Number("\\picw", APicture.Width / 15);
    Number("\\pich", APicture.Height / 15);
    Number("\\picwgoal", APicture.Width);
    Number("\\pichgoal", APicture.Height);
  }
  const qsizetype size = APicture.Data.size();
  const uchar* data = reinterpret_cast<const uchar*>(APicture.Data.constData());
  for (qsizetype i = 0; i < size; ++i) {
    if (i % 64 == 0) FOut += '\n';
    FOut += HexDigits[data[i] >> 4];
    FOut += HexDigits[data[i] & 0x0F];
  }
  FOut += '}';
}

void TWriter::Text(const QString& AText, bool AIsFontName)
{
  for (const QChar qc : AText) {
    const char16_t c = qc.unicode();
    if (c >= 0x20 && c < 0x7F) {
      if (c == ';' && AIsFontName) continue;  // the end of a name in the font table
      if (c == '\\' || c == '{' || c == '}') FOut += '\\';
      FOut += char(c);
      continue;
    }
    if (AIsFontName && c < 0x80) continue;
    switch (c) {
      case '\t': FOut += "\\tab "; continue;
      case '\n':
      case '\r':
      case QChar::LineSeparator: FOut += "\\line "; continue;
      default: break;
    }
    if (c < 0x80) continue;  // other control characters
    Number("\\u", c > 0x7FFF ? int(c) - 0x10000 : int(c));
    const int byte = QChar::isSurrogate(c) ? -1 : RtfCodePageFromUnicode(TRtfCodePage::Cyrillic, c);
    if (byte >= 0x80) {
      FOut += "\\'";
      FOut += HexDigits[byte >> 4];
      FOut += HexDigits[byte & 0x0F];
    } else {
      FOut += '?';
    }
  }
}

void TWriter::Number(const char* AWord, qint64 AValue)
{
  FOut += AWord;
  FOut += QByteArray::number(AValue);
}

}  // namespace RtfWriterParts

QByteArray RtfWriteBytes(const TRtfDocument& ADocument)
{
  return RtfWriterParts::TWriter(ADocument).Write();
}

QString RtfWrite(const TRtfDocument& ADocument)
{
  return QString::fromLatin1(RtfWriteBytes(ADocument));
}
