#include "core/Core.Rtf.Reader.h"

#include "core/Core.Rtf.CodePage.h"

#include <QtCore/QChar>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace RtfReaderParts {

// Where the text of a group goes.
enum class TDest : quint8 {
  Normal,             // the document
  Skip,               // nowhere: an unknown or ignored destination
  FontTable,
  ColorTable,
  Picture,
  ListTable,
  ListOverrideTable,
  ListMarkOld,        // \pn: the list mark of the paragraph, old style
  UnicodePair,        // \upr: only its \ud part is read
};

enum class TWord : quint8 {
  // Destinations
  Rtf, FontTable, ColorTable, Picture, ListTable, ListOverrideTable, ListMarkOld, UnicodePair,
  UnicodeAlternative, PassThrough, SkipDestination,
  // Document and tables of fonts, colours and lists
  AnsiCodePage, DefaultFont, Font, FontCharset, Red, Green, Blue, List, ListLevel, LevelNfc, ListId,
  ListOverride,
  // Character formats
  Plain, Bold, Italic, Underline, UnderlineNone, StrikeOut, FontSize, TextColor, BackColor,
  BackColorNoneAtZero,
  // Paragraph formats
  ParagraphDefaults, AlignLeft, AlignCenter, AlignRight, AlignJustify, LeftIndent, RightIndent,
  FirstLineIndent, SpaceBefore, SpaceAfter, LineSpacing, LineSpacingMultiple, ListOverrideIndex,
  MarkBullet, MarkNumber, MarkNone,
  // Text
  Paragraph, Section, Cell, Row, Character, Unicode, UnicodeSkip, Binary,
  // Pictures
  PictureType, PictureOtherType, PictureWidth, PictureHeight, PictureGoalWidth, PictureGoalHeight,
  PictureScaleX, PictureScaleY,
};

struct TWordInfo
{
  TWord Word;
  char16_t Char = 0;  // the character of TWord::Character; the picture type of PictureType
};

bool IsDestination(TWord AWord)
{
  return AWord <= TWord::SkipDestination;
}

const std::unordered_map<std::string_view, TWordInfo>& Words()
{
  static const std::unordered_map<std::string_view, TWordInfo> words = [] {
    std::unordered_map<std::string_view, TWordInfo> result = {
      {"rtf", {TWord::Rtf}},
      {"fonttbl", {TWord::FontTable}},
      {"colortbl", {TWord::ColorTable}},
      {"pict", {TWord::Picture}},
      {"listtable", {TWord::ListTable}},
      {"listoverridetable", {TWord::ListOverrideTable}},
      {"pn", {TWord::ListMarkOld}},
      {"upr", {TWord::UnicodePair}},
      {"ud", {TWord::UnicodeAlternative}},
      {"shppict", {TWord::PassThrough}},
      {"fldrslt", {TWord::PassThrough}},
      {"field", {TWord::PassThrough}},
      {"shprslt", {TWord::PassThrough}},
      {"ansicpg", {TWord::AnsiCodePage}},
      {"deff", {TWord::DefaultFont}},
      {"f", {TWord::Font}},
      {"fcharset", {TWord::FontCharset}},
      {"red", {TWord::Red}},
      {"green", {TWord::Green}},
      {"blue", {TWord::Blue}},
      {"list", {TWord::List}},
      {"listlevel", {TWord::ListLevel}},
      {"levelnfc", {TWord::LevelNfc}},
      {"levelnfcn", {TWord::LevelNfc}},
      {"listid", {TWord::ListId}},
      {"listoverride", {TWord::ListOverride}},
      {"plain", {TWord::Plain}},
      {"b", {TWord::Bold}},
      {"i", {TWord::Italic}},
      {"ulnone", {TWord::UnderlineNone}},
      {"strike", {TWord::StrikeOut}},
      {"striked", {TWord::StrikeOut}},
      {"fs", {TWord::FontSize}},
      {"cf", {TWord::TextColor}},
      {"chcbpat", {TWord::BackColor}},
      {"cb", {TWord::BackColorNoneAtZero}},
      {"highlight", {TWord::BackColorNoneAtZero}},
      {"pard", {TWord::ParagraphDefaults}},
      {"ql", {TWord::AlignLeft}},
      {"qc", {TWord::AlignCenter}},
      {"qr", {TWord::AlignRight}},
      {"qj", {TWord::AlignJustify}},
      {"qd", {TWord::AlignJustify}},
      {"li", {TWord::LeftIndent}},
      {"lin", {TWord::LeftIndent}},
      {"ri", {TWord::RightIndent}},
      {"rin", {TWord::RightIndent}},
      {"fi", {TWord::FirstLineIndent}},
      {"sb", {TWord::SpaceBefore}},
      {"sa", {TWord::SpaceAfter}},
      {"sl", {TWord::LineSpacing}},
      {"slmult", {TWord::LineSpacingMultiple}},
      {"ls", {TWord::ListOverrideIndex}},
      {"pnlvlblt", {TWord::MarkBullet}},
      {"pnlvlbody", {TWord::MarkNumber}},
      {"pnlvl", {TWord::MarkNumber}},
      {"pnlvlcont", {TWord::MarkNone}},
      {"par", {TWord::Paragraph}},
      {"sect", {TWord::Section}},
      {"cell", {TWord::Cell}},
      {"nestcell", {TWord::Cell}},
      {"row", {TWord::Row}},
      {"nestrow", {TWord::Row}},
      {"u", {TWord::Unicode}},
      {"uc", {TWord::UnicodeSkip}},
      {"bin", {TWord::Binary}},
      {"tab", {TWord::Character, u'\t'}},
      {"line", {TWord::Character, char16_t(QChar::LineSeparator)}},
      {"emdash", {TWord::Character, u'\u2014'}},
      {"endash", {TWord::Character, u'\u2013'}},
      {"bullet", {TWord::Character, u'\u2022'}},
      {"lquote", {TWord::Character, u'\u2018'}},
      {"rquote", {TWord::Character, u'\u2019'}},
      {"ldblquote", {TWord::Character, u'\u201C'}},
      {"rdblquote", {TWord::Character, u'\u201D'}},
      {"emspace", {TWord::Character, u'\u2003'}},
      {"enspace", {TWord::Character, u'\u2002'}},
      {"qmspace", {TWord::Character, u'\u2005'}},
      {"zwj", {TWord::Character, u'\u200D'}},
      {"zwnj", {TWord::Character, u'\u200C'}},
      {"ltrmark", {TWord::Character, u'\u200E'}},
      {"rtlmark", {TWord::Character, u'\u200F'}},
      {"pngblip", {TWord::PictureType, char16_t(TRtfPictureType::Png)}},
      {"jpegblip", {TWord::PictureType, char16_t(TRtfPictureType::Jpeg)}},
      {"picw", {TWord::PictureWidth}},
      {"pich", {TWord::PictureHeight}},
      {"picwgoal", {TWord::PictureGoalWidth}},
      {"pichgoal", {TWord::PictureGoalHeight}},
      {"picscalex", {TWord::PictureScaleX}},
      {"picscaley", {TWord::PictureScaleY}},
    };
    // Underline in any of its line styles.
    for (const char* name : {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth", "ulthd",
                             "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"})
      result.emplace(name, TWordInfo{TWord::Underline});
    // Picture kinds the model does not hold: read past, then dropped.
    for (const char* name : {"emfblip", "wmetafile", "dibitmap", "wbitmap", "macpict", "pmmetafile"})
      result.emplace(name, TWordInfo{TWord::PictureOtherType});
    // Destinations whose text is not part of the document, also when not marked with \*.
    for (const char* name : {"author", "buptim", "comment", "creatim", "doccomm", "footer", "footerf", "footerl",
                             "footerr", "footnote", "ftncn", "ftnsep", "ftnsepc", "header", "headerf", "headerl",
                             "headerr", "info", "keywords", "operator", "printim", "private", "revtim", "rxe",
                             "stylesheet", "subject", "tc", "title", "txe", "xe", "fldinst", "pntext", "pntxta",
                             "pntxtb", "object", "nonshppict", "nonesttables", "listtext", "leveltext",
                             "levelnumbers", "listname", "do", "bkmkstart", "bkmkend", "template", "docvar",
                             "themedata", "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "rsidtbl",
                             "generator", "filetbl", "revtbl", "pgdsctbl", "panose", "falt", "blipuid", "picprop"})
      result.emplace(name, TWordInfo{TWord::SkipDestination});
    return result;
  }();
  return words;
}

// A group's state: what a "}" gives back.
struct TState
{
  TDest Dest = TDest::Normal;
  TDest AlternativeDest = TDest::Normal;  // where \ud inside \upr sends its text
  int Font = -1;                          // -1: the default font
  int FontSize = TRtfCharFormat::DefaultFontSize;
  bool IsBold = false;
  bool IsItalic = false;
  bool IsUnderline = false;
  bool IsStrikeOut = false;
  int TextColor = -1;  // an index into the colour table; -1: automatic
  int BackColor = -1;
  int UnicodeSkip = 1;
  TRtfParagraphFormat Paragraph;
  TRtfListMark OldListMark = TRtfListMark::None;  // collected inside \pn
};

struct TFont
{
  QString Name;
  TRtfCodePage CodePage = TRtfCodePage::Cyrillic;
  bool HasCodePage = false;
  bool IsNameDone = false;
};

struct TList
{
  int Id = 0;
  int Levels = 0;
  int FirstLevelNfc = 0;
};

struct TListOverride
{
  int ListId = 0;
  int Index = 0;
};

struct TPicture
{
  bool IsKnownType = false;
  TRtfPictureType Type = TRtfPictureType::Png;
  QByteArray Data;
  int Nibble = -1;  // the first hex digit of a byte whose second has not come yet
  qint64 Width = 0;
  qint64 Height = 0;
  qint64 GoalWidth = 0;
  qint64 GoalHeight = 0;
  qint64 ScaleX = 100;
  qint64 ScaleY = 100;
};

// Raised inside the parser; turned into the result at its one boundary.
struct TFailure
{
  TRtfReadError Error;
  qsizetype Offset;
  QString Reason;
};

int HexValue(uchar AChar)
{
  if (AChar >= '0' && AChar <= '9') return AChar - '0';
  if (AChar >= 'a' && AChar <= 'f') return AChar - 'a' + 10;
  if (AChar >= 'A' && AChar <= 'F') return AChar - 'A' + 10;
  return -1;
}

bool IsLetter(uchar AChar)
{
  return (AChar >= 'a' && AChar <= 'z') || (AChar >= 'A' && AChar <= 'Z');
}

bool IsDigit(uchar AChar)
{
  return AChar >= '0' && AChar <= '9';
}

bool IsSpace(uchar AChar)
{
  return AChar == ' ' || AChar == '\t' || AChar == '\r' || AChar == '\n' || AChar == '\f' || AChar == '\v' ||
         AChar == 0;
}

// The code point of the UTF-8 sequence at AText[AIndex] and its length, or 0 when the bytes there
// are not a well-formed sequence.
int DecodeUtf8(const uchar* AText, qsizetype ASize, qsizetype AIndex, char32_t& ACode)
{
  const uchar lead = AText[AIndex];
  int length = 0;
  char32_t code = 0;
  char32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    least = 0x10000;
  } else {
    return 0;
  }
  if (AIndex + length > ASize) return 0;
  for (int k = 1; k < length; ++k) {
    const uchar next = AText[AIndex + k];
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  ACode = code;
  return length;
}

class TParser
{
 public:
  TParser(const uchar* AText, qsizetype ASize) : FText(AText), FSize(ASize) {}
  TRtfDocument Parse();

 private:
  [[noreturn]] void Fail(TRtfReadError AError, qsizetype AOffset, const QString& AReason) const
  {
    throw TFailure{AError, AOffset, AReason};
  }
  TState& Top() { return FStates.back(); }

  void OpenGroup();
  void CloseGroup();
  void ReadControl();
  void ReadText();
  void ReadPictureText();
  void Word(std::string_view AName, bool AHasParam, int AParam, qsizetype AOffset);
  void Destination(TWord AWord);
  void Character(char32_t AChar);
  void CodePageByte(uchar AByte);

  // The document's text
  void Emit(char16_t AChar);
  void Append(char16_t AChar);
  void AppendPendingCells();
  void StartRun();
  TRtfCharFormat CharFormat() const;
  void EndParagraph();
  void EndPicture();

  TRtfCodePage CurrentCodePage() const;
  quint32 Color(int AIndex) const;
  TRtfListMark MarkOfListOverride(int AIndex) const;
  void MakeListMarks();
  void EndFontName();
  static int Ranged(std::string_view AName, int AParam, int AMin, int AMax, qsizetype AOffset);

  const uchar* FText;
  qsizetype FSize;
  qsizetype FPos = 0;
  std::vector<TState> FStates;
  bool FIsIgnorableNext = false;  // \* was read: an unknown destination word after it is skipped
  int FSkipChars = 0;             // characters still to drop after \uN
  bool FIsDone = false;

  TRtfCodePage FCodePage = TRtfCodePage::Cyrillic;
  int FDefaultFont = -1;
  QHash<int, TFont> FFonts;
  int FCurrentFont = -1;
  QList<quint32> FColors;
  int FRed = 0;
  int FGreen = 0;
  int FBlue = 0;
  bool FHasColor = false;
  QList<TList> FLists;
  QList<TListOverride> FListOverrides;
  QHash<int, TRtfListMark> FListMarks;  // by \ls index, once the override table is read
  TPicture FPicture;

  TRtfDocument FDocument;
  TRtfParagraph FParagraph;
  bool FIsFormatDirty = true;  // the next character checks whether it still fits the last run
  char16_t FPendingHigh = 0;   // a high surrogate waiting for its low half
  int FPendingCells = 0;       // table cells ended since the last text of the row
};

TRtfDocument TParser::Parse()
{
  // A byte order mark and white space may come first.
  if (FSize >= 3 && FText[0] == 0xEF && FText[1] == 0xBB && FText[2] == 0xBF) FPos = 3;
  while (FPos < FSize && IsSpace(FText[FPos])) ++FPos;
  if (FPos >= FSize) Fail(TRtfReadError::Empty, FPos, QStringLiteral("empty text"));
  static constexpr std::string_view Start = "{\\rtf";
  if (FSize - FPos < qsizetype(Start.size()) ||
      std::string_view(reinterpret_cast<const char*>(FText + FPos), Start.size()) != Start)
    Fail(TRtfReadError::NotRtf, FPos, QStringLiteral("not RTF: no \"{\\rtf\" at the start"));
  FStates.reserve(64);
  while (FPos < FSize && !FIsDone) {
    switch (FText[FPos]) {
      case '{': OpenGroup(); break;
      case '}': CloseGroup(); break;
      case '\\': ReadControl(); break;
      case '\r':
      case '\n': ++FPos; break;
      default:
        if (Top().Dest == TDest::Picture)
          ReadPictureText();
        else
          ReadText();
        break;
    }
  }
  if (!FIsDone) Fail(TRtfReadError::UnbalancedGroups, FSize, QStringLiteral("unbalanced groups: the text ends inside a group"));
  // After the document only white space and other bytes that are not groups may follow.
  for (qsizetype i = FPos; i < FSize; ++i)
    if (FText[i] == '{' || FText[i] == '}')
      Fail(TRtfReadError::UnbalancedGroups, i, QStringLiteral("unbalanced groups: a group after the end of the document"));
  return std::move(FDocument);
}

void TParser::OpenGroup()
{
  if (qsizetype(FStates.size()) >= MaxRtfGroupDepth)
    Fail(TRtfReadError::TooDeep, FPos, QStringLiteral("groups nested deeper than %1").arg(MaxRtfGroupDepth));
  if (FStates.empty())
    FStates.emplace_back();
  else
    FStates.push_back(Top());
  FSkipChars = 0;
  FIsIgnorableNext = false;
  ++FPos;
}

void TParser::CloseGroup()
{
  FSkipChars = 0;
  FIsIgnorableNext = false;
  FIsFormatDirty = true;
  ++FPos;
  if (FStates.size() == 1) {
    // The document's last paragraph needs no \par.
    if (!FParagraph.Runs.isEmpty() || FPendingHigh != 0) EndParagraph();
    FStates.pop_back();
    FIsDone = true;
    return;
  }
  TState closed = std::move(Top());
  FStates.pop_back();
  const TDest outer = Top().Dest;
  if (closed.Dest == TDest::FontTable) EndFontName();
  if (closed.Dest == outer) return;
  switch (closed.Dest) {
    case TDest::Picture: EndPicture(); break;
    case TDest::ListMarkOld: Top().Paragraph.ListMark = closed.OldListMark; break;
    case TDest::ListOverrideTable: MakeListMarks(); break;
    default: break;
  }
}

void TParser::ReadControl()
{
  const qsizetype start = FPos;
  ++FPos;
  if (FPos >= FSize) return;  // the groups are open: the end reports them
  const uchar c = FText[FPos];
  if (IsLetter(c)) {
    qsizetype end = FPos;
    while (end < FSize && IsLetter(FText[end])) ++end;
    const std::string_view name(reinterpret_cast<const char*>(FText + FPos), size_t(end - FPos));
    bool isNegative = false;
    if (end + 1 < FSize && FText[end] == '-' && IsDigit(FText[end + 1])) {
      isNegative = true;
      ++end;
    }
    const qsizetype digits = end;
    qint64 value = 0;
    // The word as the message quotes it: at most 40 bytes.
    const auto outOfRange = [&] {
      const QString word = QString::fromLatin1(reinterpret_cast<const char*>(FText + start), qMin<qsizetype>(end - start, 40));
      Fail(TRtfReadError::NumberOutOfRange, start, QStringLiteral("number out of range (%1)").arg(word));
    };
    while (end < FSize && IsDigit(FText[end])) {
      if (end - digits >= 10) {
        while (end < FSize && IsDigit(FText[end])) ++end;
        outOfRange();
      }
      value = value * 10 + (FText[end] - '0');
      ++end;
    }
    const bool hasParam = end > digits;
    if (isNegative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) outOfRange();
    if (end < FSize && FText[end] == ' ') ++end;
    FPos = end;
    Word(name, hasParam, int(value), start);
    return;
  }
  ++FPos;
  switch (c) {
    case '\'': {
      const int high = FPos < FSize ? HexValue(FText[FPos]) : -1;
      const int low = FPos + 1 < FSize ? HexValue(FText[FPos + 1]) : -1;
      if (high < 0 || low < 0) Fail(TRtfReadError::BadHex, start, QStringLiteral("\\' not followed by two hex digits"));
      FPos += 2;
      FIsIgnorableNext = false;
      if (FSkipChars > 0) {
        --FSkipChars;
        return;
      }
      CodePageByte(uchar(high * 16 + low));
      return;
    }
    case '*': FIsIgnorableNext = true; return;
    case '\r':
    case '\n':
      FIsIgnorableNext = false;
      Word("par", false, 0, start);
      return;
    default: break;
  }
  FIsIgnorableNext = false;
  char32_t symbol = 0;
  switch (c) {
    case '\\':
    case '{':
    case '}': symbol = c; break;
    case '~': symbol = 0x00A0; break;
    case '-': symbol = 0x00AD; break;
    case '_': symbol = 0x2011; break;
    case '\t': symbol = '\t'; break;
    default: break;  // \| \: and the rest stand for nothing the model holds
  }
  if (FSkipChars > 0) {
    --FSkipChars;
    return;
  }
  if (symbol != 0) Character(symbol);
}

void TParser::ReadText()
{
  const TDest dest = Top().Dest;
  if (dest != TDest::Normal && dest != TDest::FontTable && dest != TDest::ColorTable) {
    // Text that goes nowhere: read past it at once.
    FIsIgnorableNext = false;
    FSkipChars = 0;
    ++FPos;
    while (FPos < FSize && FText[FPos] != '\\' && FText[FPos] != '{' && FText[FPos] != '}') ++FPos;
    return;
  }
  // The common case, plain ASCII into the document, goes in one piece.
  if (dest == TDest::Normal && FSkipChars == 0 && FPendingHigh == 0) {
    qsizetype end = FPos;
    while (end < FSize) {
      const uchar c = FText[end];
      if (c < 0x20 || c >= 0x7F || c == '\\' || c == '{' || c == '}') break;
      ++end;
    }
    if (end > FPos) {
      FIsIgnorableNext = false;
      AppendPendingCells();
      if (FIsFormatDirty) StartRun();
      FParagraph.Runs.last().Text.append(QLatin1StringView(reinterpret_cast<const char*>(FText + FPos), end - FPos));
      FPos = end;
      return;
    }
  }
  const uchar c = FText[FPos];
  FIsIgnorableNext = false;
  if (c < 0x80) {
    ++FPos;
    if (c == '\t') {
      if (FSkipChars > 0)
        --FSkipChars;
      else
        Character('\t');
      return;
    }
    if (c < 0x20 || c == 0x7F) return;  // control bytes stand for nothing
    if (FSkipChars > 0) {
      --FSkipChars;
      return;
    }
    Character(c);
    return;
  }
  // Raw non-ASCII: UTF-8 as it stands, or else a byte of the code page.
  char32_t code = 0;
  const int length = DecodeUtf8(FText, FSize, FPos, code);
  FPos += length > 0 ? length : 1;
  if (FSkipChars > 0) {
    --FSkipChars;
    return;
  }
  if (length > 0)
    Character(code);
  else
    CodePageByte(c);
}

void TParser::ReadPictureText()
{
  while (FPos < FSize) {
    const uchar c = FText[FPos];
    if (c == '\\' || c == '{' || c == '}') return;
    const int value = HexValue(c);
    if (value >= 0) {
      if (FPicture.Nibble < 0) {
        FPicture.Nibble = value;
      } else {
        FPicture.Data.append(char(FPicture.Nibble * 16 + value));
        FPicture.Nibble = -1;
      }
    } else if (!IsSpace(c)) {
      Fail(TRtfReadError::BadHex, FPos, QStringLiteral("picture data that is not hex"));
    }
    ++FPos;
  }
}

int TParser::Ranged(std::string_view AName, int AParam, int AMin, int AMax, qsizetype AOffset)
{
  if (AParam < AMin || AParam > AMax)
    throw TFailure{TRtfReadError::NumberOutOfRange, AOffset,
                   QStringLiteral("number out of range (\\%1%2)")
                     .arg(QString::fromLatin1(AName.data(), qMin<qsizetype>(AName.size(), 32)))
                     .arg(AParam)};
  return AParam;
}

void TParser::Word(std::string_view AName, bool AHasParam, int AParam, qsizetype AOffset)
{
  const bool isIgnorable = FIsIgnorableNext;
  FIsIgnorableNext = false;
  const auto& words = Words();
  const auto found = words.find(AName);
  if (found == words.end()) {
    if (isIgnorable) Top().Dest = TDest::Skip;
    if (FSkipChars > 0) --FSkipChars;
    return;
  }
  const TWordInfo info = found->second;
  // \binN: N raw bytes follow, wherever it stands.
  if (info.Word == TWord::Binary) {
    if (AParam < 0) Fail(TRtfReadError::NumberOutOfRange, AOffset, QStringLiteral("number out of range (\\bin%1)").arg(AParam));
    if (AParam > FSize - FPos) Fail(TRtfReadError::BinPastEnd, AOffset, QStringLiteral("\\bin%1 past the end of the text").arg(AParam));
    if (Top().Dest == TDest::Picture) FPicture.Data.append(reinterpret_cast<const char*>(FText + FPos), AParam);
    FPos += AParam;
    if (FSkipChars > 0) --FSkipChars;
    return;
  }
  if (IsDestination(info.Word)) {
    Destination(info.Word);
    return;
  }
  TState& state = Top();
  if (state.Dest == TDest::Skip || state.Dest == TDest::UnicodePair) return;
  if (FSkipChars > 0) {
    --FSkipChars;
    return;
  }
  const int param = AHasParam ? AParam : 1;
  constexpr int maxMeasure = TRtfParagraphFormat::MaxMeasure;
  switch (info.Word) {
    case TWord::AnsiCodePage: FCodePage = RtfCodePageOf(AParam, TRtfCodePage::Cyrillic); break;
    case TWord::DefaultFont: FDefaultFont = AParam; break;
    case TWord::Font:
      if (state.Dest == TDest::FontTable) {
        FCurrentFont = AParam;
        FFonts[AParam] = TFont();
      } else {
        state.Font = AParam;
        FIsFormatDirty = true;
      }
      break;
    case TWord::FontCharset:
      if (state.Dest == TDest::FontTable && FFonts.contains(FCurrentFont)) {
        TFont& font = FFonts[FCurrentFont];
        switch (AParam) {
          case 0: font.CodePage = TRtfCodePage::Western; font.HasCodePage = true; break;
          case 204: font.CodePage = TRtfCodePage::Cyrillic; font.HasCodePage = true; break;
          default: break;  // the document's code page
        }
      }
      break;
    case TWord::Red: FRed = Ranged(AName, AParam, 0, 255, AOffset); FHasColor = true; break;
    case TWord::Green: FGreen = Ranged(AName, AParam, 0, 255, AOffset); FHasColor = true; break;
    case TWord::Blue: FBlue = Ranged(AName, AParam, 0, 255, AOffset); FHasColor = true; break;
    case TWord::List:
      if (state.Dest == TDest::ListTable) FLists.append(TList());
      break;
    case TWord::ListLevel:
      if (state.Dest == TDest::ListTable && !FLists.isEmpty()) ++FLists.last().Levels;
      break;
    case TWord::LevelNfc:
      if (state.Dest == TDest::ListTable && !FLists.isEmpty() && FLists.last().Levels == 1) FLists.last().FirstLevelNfc = AParam;
      break;
    case TWord::ListId:
      if (state.Dest == TDest::ListTable && !FLists.isEmpty()) FLists.last().Id = AParam;
      if (state.Dest == TDest::ListOverrideTable && !FListOverrides.isEmpty()) FListOverrides.last().ListId = AParam;
      break;
    case TWord::ListOverride:
      if (state.Dest == TDest::ListOverrideTable) FListOverrides.append(TListOverride());
      break;
    case TWord::ListOverrideIndex:
      if (state.Dest == TDest::ListOverrideTable && !FListOverrides.isEmpty())
        FListOverrides.last().Index = AParam;
      else
        state.Paragraph.ListMark = MarkOfListOverride(AParam);
      break;
    case TWord::Plain:
      state.Font = -1;
      state.FontSize = TRtfCharFormat::DefaultFontSize;
      state.IsBold = state.IsItalic = state.IsUnderline = state.IsStrikeOut = false;
      state.TextColor = state.BackColor = -1;
      FIsFormatDirty = true;
      break;
    case TWord::Bold: state.IsBold = param != 0; FIsFormatDirty = true; break;
    case TWord::Italic: state.IsItalic = param != 0; FIsFormatDirty = true; break;
    case TWord::Underline: state.IsUnderline = param != 0; FIsFormatDirty = true; break;
    case TWord::UnderlineNone: state.IsUnderline = false; FIsFormatDirty = true; break;
    case TWord::StrikeOut: state.IsStrikeOut = param != 0; FIsFormatDirty = true; break;
    case TWord::FontSize: state.FontSize = Ranged(AName, AParam, 1, TRtfCharFormat::MaxFontSize, AOffset); FIsFormatDirty = true; break;
    case TWord::TextColor: state.TextColor = AParam; FIsFormatDirty = true; break;
    case TWord::BackColor: state.BackColor = AParam; FIsFormatDirty = true; break;
    case TWord::BackColorNoneAtZero: state.BackColor = AParam > 0 ? AParam : -1; FIsFormatDirty = true; break;
    case TWord::ParagraphDefaults: state.Paragraph = TRtfParagraphFormat(); break;
    case TWord::AlignLeft: state.Paragraph.Alignment = TRtfAlignment::Left; break;
    case TWord::AlignCenter: state.Paragraph.Alignment = TRtfAlignment::Center; break;
    case TWord::AlignRight: state.Paragraph.Alignment = TRtfAlignment::Right; break;
    case TWord::AlignJustify: state.Paragraph.Alignment = TRtfAlignment::Justify; break;
    case TWord::LeftIndent: state.Paragraph.LeftIndent = Ranged(AName, AParam, -maxMeasure, maxMeasure, AOffset); break;
    case TWord::RightIndent: state.Paragraph.RightIndent = Ranged(AName, AParam, -maxMeasure, maxMeasure, AOffset); break;
    case TWord::FirstLineIndent: state.Paragraph.FirstLineIndent = Ranged(AName, AParam, -maxMeasure, maxMeasure, AOffset); break;
    case TWord::SpaceBefore: state.Paragraph.SpaceBefore = Ranged(AName, AParam, 0, maxMeasure, AOffset); break;
    case TWord::SpaceAfter: state.Paragraph.SpaceAfter = Ranged(AName, AParam, 0, maxMeasure, AOffset); break;
    case TWord::LineSpacing: state.Paragraph.LineSpacing = Ranged(AName, AParam, -maxMeasure, maxMeasure, AOffset); break;
    case TWord::LineSpacingMultiple: state.Paragraph.IsLineSpacingMultiple = param != 0; break;
    case TWord::MarkBullet: state.OldListMark = TRtfListMark::Bullet; break;
    case TWord::MarkNumber: state.OldListMark = TRtfListMark::Decimal; break;
    case TWord::MarkNone: state.OldListMark = TRtfListMark::None; break;
    case TWord::Paragraph:
      if (state.Dest == TDest::Normal) EndParagraph();
      break;
    case TWord::Section:
      if (state.Dest == TDest::Normal && !FParagraph.Runs.isEmpty()) EndParagraph();
      break;
    case TWord::Cell:
      if (state.Dest == TDest::Normal) ++FPendingCells;
      break;
    case TWord::Row:
      if (state.Dest == TDest::Normal) {
        FPendingCells = qMax(FPendingCells - 1, 0);
        AppendPendingCells();
        EndParagraph();
      }
      break;
    case TWord::Character: Character(info.Char); break;
    case TWord::Unicode: {
      const int code = Ranged(AName, AParam, -32768, 65535, AOffset);
      Character(char32_t(code < 0 ? code + 65536 : code));
      FSkipChars = state.UnicodeSkip;
      break;
    }
    case TWord::UnicodeSkip: state.UnicodeSkip = Ranged(AName, AParam, 0, 255, AOffset); break;
    case TWord::PictureType:
      FPicture.IsKnownType = true;
      FPicture.Type = TRtfPictureType(info.Char);
      break;
    case TWord::PictureOtherType: FPicture.IsKnownType = false; break;
    case TWord::PictureWidth: FPicture.Width = AParam; break;
    case TWord::PictureHeight: FPicture.Height = AParam; break;
    case TWord::PictureGoalWidth: FPicture.GoalWidth = AParam; break;
    case TWord::PictureGoalHeight: FPicture.GoalHeight = AParam; break;
    case TWord::PictureScaleX: FPicture.ScaleX = AParam > 0 ? AParam : 100; break;
    case TWord::PictureScaleY: FPicture.ScaleY = AParam > 0 ? AParam : 100; break;
    default: break;
  }
}

void TParser::Destination(TWord AWord)
{
  TState& state = Top();
  if (state.Dest == TDest::Skip) return;
  if (state.Dest == TDest::UnicodePair) {
    if (AWord == TWord::UnicodeAlternative) state.Dest = state.AlternativeDest;
    return;
  }
  const bool isFromDocument = state.Dest == TDest::Normal;
  switch (AWord) {
    case TWord::Rtf:
    case TWord::PassThrough: break;
    case TWord::FontTable: state.Dest = isFromDocument ? TDest::FontTable : TDest::Skip; break;
    case TWord::ColorTable:
      state.Dest = isFromDocument ? TDest::ColorTable : TDest::Skip;
      FColors.clear();
      FHasColor = false;
      FRed = FGreen = FBlue = 0;
      break;
    case TWord::ListTable: state.Dest = isFromDocument ? TDest::ListTable : TDest::Skip; break;
    case TWord::ListOverrideTable: state.Dest = isFromDocument ? TDest::ListOverrideTable : TDest::Skip; break;
    case TWord::Picture:
      state.Dest = isFromDocument ? TDest::Picture : TDest::Skip;
      FPicture = TPicture();
      break;
    case TWord::ListMarkOld:
      state.Dest = isFromDocument ? TDest::ListMarkOld : TDest::Skip;
      state.OldListMark = TRtfListMark::None;
      break;
    case TWord::UnicodePair:
      state.AlternativeDest = state.Dest;
      state.Dest = TDest::UnicodePair;
      break;
    case TWord::UnicodeAlternative: break;  // outside \upr its text is read as it is
    default: state.Dest = TDest::Skip; break;
  }
}

void TParser::Character(char32_t AChar)
{
  TState& state = Top();
  switch (state.Dest) {
    case TDest::Normal:
      if (AChar > 0xFFFF) {
        Emit(QChar::highSurrogate(AChar));
        Emit(QChar::lowSurrogate(AChar));
      } else {
        Emit(char16_t(AChar));
      }
      break;
    case TDest::FontTable: {
      const auto font = FFonts.find(FCurrentFont);
      if (font == FFonts.end() || font->IsNameDone) break;
      if (AChar == ';')
        EndFontName();
      else
        font->Name.append(QStringView(QChar::fromUcs4(AChar)));
      break;
    }
    case TDest::ColorTable:
      if (AChar == ';') {
        FColors.append(FHasColor ? 0xFF000000u | quint32(FRed << 16) | quint32(FGreen << 8) | quint32(FBlue)
                                 : TRtfCharFormat::AutoColor);
        FHasColor = false;
        FRed = FGreen = FBlue = 0;
      }
      break;
    default: break;
  }
}

void TParser::CodePageByte(uchar AByte)
{
  Character(RtfCodePageToUnicode(CurrentCodePage(), AByte));
}

TRtfCodePage TParser::CurrentCodePage() const
{
  const TState& state = FStates.back();
  const int index = state.Dest == TDest::FontTable ? FCurrentFont : (state.Font >= 0 ? state.Font : FDefaultFont);
  const auto font = FFonts.constFind(index);
  return font != FFonts.constEnd() && font->HasCodePage ? font->CodePage : FCodePage;
}

quint32 TParser::Color(int AIndex) const
{
  return AIndex >= 0 && AIndex < FColors.size() ? FColors.at(AIndex) : TRtfCharFormat::AutoColor;
}

TRtfListMark TParser::MarkOfListOverride(int AIndex) const
{
  if (AIndex <= 0) return TRtfListMark::None;
  return FListMarks.value(AIndex, TRtfListMark::Bullet);
}

void TParser::MakeListMarks()
{
  QHash<int, int> formats;  // the number format of each list's first level, by list id
  for (const TList& list : std::as_const(FLists)) formats.insert(list.Id, list.FirstLevelNfc);
  FListMarks.clear();
  for (const TListOverride& listOverride : std::as_const(FListOverrides)) {
    // Number formats: 23 a bullet, 255 no mark, any other a number.
    const auto format = formats.constFind(listOverride.ListId);
    TRtfListMark mark = TRtfListMark::Bullet;
    if (format != formats.constEnd() && *format != 23) mark = *format == 255 ? TRtfListMark::None : TRtfListMark::Decimal;
    FListMarks.insert(listOverride.Index, mark);
  }
}

void TParser::EndFontName()
{
  const auto font = FFonts.find(FCurrentFont);
  if (font == FFonts.end() || font->IsNameDone) return;
  font->Name = font->Name.trimmed();
  font->IsNameDone = true;
}

void TParser::Emit(char16_t AChar)
{
  if (QChar::isHighSurrogate(AChar)) {
    if (FPendingHigh != 0) Append(0xFFFD);
    FPendingHigh = AChar;
    return;
  }
  if (QChar::isLowSurrogate(AChar)) {
    if (FPendingHigh != 0) {
      const char16_t high = FPendingHigh;
      FPendingHigh = 0;
      Append(high);
      Append(AChar);
    } else {
      Append(0xFFFD);
    }
    return;
  }
  if (FPendingHigh != 0) {
    FPendingHigh = 0;
    Append(0xFFFD);
  }
  Append(AChar);
}

void TParser::Append(char16_t AChar)
{
  AppendPendingCells();
  if (FIsFormatDirty) StartRun();
  FParagraph.Runs.last().Text.append(QChar(AChar));
}

void TParser::AppendPendingCells()
{
  if (FPendingCells == 0) return;
  const int cells = FPendingCells;
  FPendingCells = 0;
  if (FIsFormatDirty) StartRun();
  FParagraph.Runs.last().Text.append(QString(cells, QLatin1Char('\t')));
}

void TParser::StartRun()
{
  TRtfCharFormat format = CharFormat();
  FIsFormatDirty = false;
  if (!FParagraph.Runs.isEmpty() && !FParagraph.Runs.last().IsPicture && FParagraph.Runs.last().Format == format) return;
  TRtfRun run;
  run.Format = std::move(format);
  FParagraph.Runs.append(std::move(run));
}

TRtfCharFormat TParser::CharFormat() const
{
  const TState& state = FStates.back();
  TRtfCharFormat format;
  const auto font = FFonts.constFind(state.Font >= 0 ? state.Font : FDefaultFont);
  if (font != FFonts.constEnd()) format.FontFamily = font->Name;
  format.FontSize = state.FontSize;
  format.IsBold = state.IsBold;
  format.IsItalic = state.IsItalic;
  format.IsUnderline = state.IsUnderline;
  format.IsStrikeOut = state.IsStrikeOut;
  format.TextColor = Color(state.TextColor);
  format.BackColor = Color(state.BackColor);
  return format;
}

void TParser::EndParagraph()
{
  if (FPendingHigh != 0) {
    FPendingHigh = 0;
    Append(0xFFFD);
  }
  FPendingCells = 0;
  FParagraph.Format = Top().Paragraph;
  FDocument.Paragraphs.append(std::move(FParagraph));
  FParagraph = TRtfParagraph();
  FIsFormatDirty = true;
}

void TParser::EndPicture()
{
  TPicture picture = std::move(FPicture);
  FPicture = TPicture();
  if (!picture.IsKnownType || picture.Data.isEmpty()) return;
  const auto size = [](qint64 AGoal, qint64 APixels, qint64 AScale) {
    const qint64 twips = AGoal > 0 ? AGoal : qMax<qint64>(APixels, 0) * 15;
    return int(std::clamp<qint64>(twips * AScale / 100, 0, 1000000));
  };
  if (FPendingHigh != 0) {
    FPendingHigh = 0;
    Append(0xFFFD);
  }
  AppendPendingCells();
  TRtfRun run;
  run.IsPicture = true;
  run.Picture.Type = picture.Type;
  run.Picture.Data = std::move(picture.Data);
  run.Picture.Width = size(picture.GoalWidth, picture.Width, picture.ScaleX);
  run.Picture.Height = size(picture.GoalHeight, picture.Height, picture.ScaleY);
  FParagraph.Runs.append(std::move(run));
  FIsFormatDirty = true;
}

}  // namespace RtfReaderParts

QString TRtfReadResult::Message() const
{
  return IsOk() ? QString() : QStringLiteral("%1 at byte %2").arg(Reason).arg(Offset);
}

TRtfReadResult RtfRead(QByteArrayView AText)
{
  TRtfReadResult result;
  try {
    RtfReaderParts::TParser parser(reinterpret_cast<const uchar*>(AText.data()), AText.size());
    result.Document = parser.Parse();
  } catch (const RtfReaderParts::TFailure& failure) {
    result.Error = failure.Error;
    result.Offset = failure.Offset;
    result.Reason = failure.Reason;
  }
  return result;
}

TRtfReadResult RtfRead(const QString& AText)
{
  return RtfRead(QByteArrayView(AText.toUtf8()));
}

TRtfDocument RtfReadOrRaise(const QString& AText)
{
  TRtfReadResult result = RtfRead(AText);
  if (!result.IsOk()) throw ERtfReadError(result.Message());
  return std::move(result.Document);
}
