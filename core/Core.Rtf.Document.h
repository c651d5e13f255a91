// The rich-text document of the program's editors: paragraphs of runs, each run a text in one
// character format or one picture. The RTF reader builds it, the RTF writer writes it, and the
// editor maps it to and from its own document. Qt Core only.
//
// Measures are in twips (1/20 point, 1/1440 inch), font sizes in half points, as RTF counts them.
// A model read from RTF is canonical: no empty text runs, no two neighbouring text runs of equal
// format, so reading what the writer wrote gives back an equal model.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

enum class TRtfAlignment { Left, Center, Right, Justify };

// The mark a list paragraph shows before its text.
enum class TRtfListMark { None, Bullet, Decimal };

enum class TRtfPictureType { Png, Jpeg };

struct TRtfCharFormat
{
  // The value of a colour that was not set: the reader's or editor's default.
  static constexpr quint32 AutoColor = 0;
  static constexpr int DefaultFontSize = 24;
  static constexpr int MaxFontSize = 3276;  // 1638 points, the most word processors offer

  QString FontFamily;  // empty: the editor's default font
  int FontSize = DefaultFontSize;  // half points
  bool IsBold = false;
  bool IsItalic = false;
  bool IsUnderline = false;
  bool IsStrikeOut = false;
  quint32 TextColor = AutoColor;  // 0xFFRRGGBB or AutoColor
  quint32 BackColor = AutoColor;  // 0xFFRRGGBB or AutoColor

  bool operator==(const TRtfCharFormat& AOther) const = default;
};

struct TRtfPicture
{
  TRtfPictureType Type = TRtfPictureType::Png;
  QByteArray Data;  // the file's bytes
  int Width = 0;  // shown size in twips; 0 when the document names none
  int Height = 0;

  bool operator==(const TRtfPicture& AOther) const = default;
};

// A text in one format, or a picture (then the text is empty and the format is not used). Inside
// a text, "\t" is a tab and U+2028 a line break within the paragraph.
struct TRtfRun
{
  TRtfCharFormat Format;
  QString Text;
  bool IsPicture = false;
  TRtfPicture Picture;

  bool operator==(const TRtfRun& AOther) const = default;
};

struct TRtfParagraphFormat
{
  // The largest indent, space or line spacing: 22 inches, wider than any page.
  static constexpr int MaxMeasure = 31680;

  TRtfAlignment Alignment = TRtfAlignment::Left;
  int LeftIndent = 0;
  int RightIndent = 0;
  int FirstLineIndent = 0;  // negative: a hanging first line
  int SpaceBefore = 0;
  int SpaceAfter = 0;
  // 0: single. With IsLineSpacingMultiple the line height is LineSpacing / 240 lines; otherwise
  // at least LineSpacing twips, or exactly -LineSpacing twips when negative.
  int LineSpacing = 0;
  bool IsLineSpacingMultiple = false;
  TRtfListMark ListMark = TRtfListMark::None;

  bool operator==(const TRtfParagraphFormat& AOther) const = default;
};

struct TRtfParagraph
{
  TRtfParagraphFormat Format;
  QList<TRtfRun> Runs;

  // The texts of the runs, a picture as U+FFFC, a line break as "\n".
  QString PlainText() const;
  bool operator==(const TRtfParagraph& AOther) const = default;
};

struct TRtfDocument
{
  QList<TRtfParagraph> Paragraphs;

  bool IsEmpty() const { return Paragraphs.isEmpty(); }
  // The paragraphs' plain texts joined by "\n".
  QString PlainText() const;
  // One unformatted paragraph per line of AText (lines end at "\n", "\r\n" or "\r"), so that
  // PlainText gives AText back with "\n" line ends; an empty text gives an empty document.
  static TRtfDocument FromPlainText(const QString& AText);
  bool operator==(const TRtfDocument& AOther) const = default;
};
