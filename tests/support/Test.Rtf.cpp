#include "support/Test.Rtf.h"

#include <QtCore/QStringList>

namespace TestRtf {

TRtfRun Text(const QString& AText, const TRtfCharFormat& AFormat)
{
  TRtfRun run;
  run.Format = AFormat;
  run.Text = AText;
  return run;
}

TRtfRun Picture(TRtfPictureType AType, const QByteArray& AData, int AWidth, int AHeight)
{
  TRtfRun run;
  run.IsPicture = true;
  run.Picture.Type = AType;
  run.Picture.Data = AData;
  run.Picture.Width = AWidth;
  run.Picture.Height = AHeight;
  return run;
}

TRtfParagraph Para(const QList<TRtfRun>& ARuns, const TRtfParagraphFormat& AFormat)
{
  TRtfParagraph paragraph;
  paragraph.Format = AFormat;
  paragraph.Runs = ARuns;
  return paragraph;
}

TRtfDocument Doc(const QList<TRtfParagraph>& AParagraphs)
{
  TRtfDocument document;
  document.Paragraphs = AParagraphs;
  return document;
}

QByteArray SmallPng()
{
  return QByteArray::fromHex(
    "89504e470d0a1a0a0000000d49484452000000020000000108020000007b40e8dd0000000d49444154789c63f8cf0004ff0107"
    "0001ffe2239e590000000049454e44ae426082");
}

QByteArray SmallJpeg()
{
  return QByteArray::fromHex("ffd8ffe000104a46494600010100000100010000ffd9");
}

QString Describe(const TRtfDocument& ADocument)
{
  QStringList lines;
  for (const TRtfParagraph& paragraph : ADocument.Paragraphs) {
    const TRtfParagraphFormat& p = paragraph.Format;
    lines << QStringLiteral("paragraph align %1 indents %2/%3/%4 space %5/%6 line %7%8 mark %9")
               .arg(int(p.Alignment))
               .arg(p.LeftIndent)
               .arg(p.RightIndent)
               .arg(p.FirstLineIndent)
               .arg(p.SpaceBefore)
               .arg(p.SpaceAfter)
               .arg(p.LineSpacing)
               .arg(p.IsLineSpacingMultiple ? QStringLiteral(" multiple") : QString())
               .arg(int(p.ListMark));
    for (const TRtfRun& run : paragraph.Runs) {
      const TRtfCharFormat& f = run.Format;
      QString codes;
      for (const QChar c : run.Text)
        codes += c.unicode() < 0x20 || c.unicode() > 0x7E ? QStringLiteral("<%1>").arg(c.unicode(), 0, 16) : QString(c);
      lines << QStringLiteral("  run font \"%1\" %2 %3%4%5%6 colours %7/%8 %9")
                 .arg(f.FontFamily)
                 .arg(f.FontSize)
                 .arg(f.IsBold ? QStringLiteral("b") : QStringLiteral("-"))
                 .arg(f.IsItalic ? QStringLiteral("i") : QStringLiteral("-"))
                 .arg(f.IsUnderline ? QStringLiteral("u") : QStringLiteral("-"))
                 .arg(f.IsStrikeOut ? QStringLiteral("s") : QStringLiteral("-"))
                 .arg(f.TextColor, 0, 16)
                 .arg(f.BackColor, 0, 16)
                 .arg(run.IsPicture ? QStringLiteral("picture %1 %2 bytes %3 x %4")
                                        .arg(int(run.Picture.Type))
                                        .arg(run.Picture.Data.size())
                                        .arg(run.Picture.Width)
                                        .arg(run.Picture.Height)
                                  : QStringLiteral("\"%1\"").arg(codes));
    }
  }
  return lines.isEmpty() ? QStringLiteral("(no paragraphs)") : lines.join(QLatin1Char('\n'));
}

}  // namespace TestRtf

void PrintTo(const TRtfDocument& ADocument, std::ostream* AStream)
{
  *AStream << "\n" << TestRtf::Describe(ADocument).toStdString();
}
