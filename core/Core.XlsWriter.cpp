#include "core/Core.XlsWriter.h"

#include <QtCore/QBuffer>
#include <QtCore/QHash>
#include <QtCore/QSaveFile>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

size_t qHash(const TXlsFormat& AFormat, size_t ASeed) noexcept
{
  const int flags = int(AFormat.IsBold) | int(AFormat.IsItalic) << 1 | int(AFormat.IsWordWrap) << 2 | int(AFormat.IsBorderTop) << 3 |
                    int(AFormat.IsBorderLeft) << 4 | int(AFormat.IsBorderRight) << 5 | int(AFormat.IsBorderBottom) << 6 |
                    int(AFormat.HorzAlign) << 7 | int(AFormat.VertAlign) << 10;
  return qHashMulti(ASeed, AFormat.FontName, AFormat.FontSize, AFormat.FontColor & 0xFFFFFFu, flags);
}

namespace XlsWriterDetail {

// Record identifiers of the BIFF8 workbook stream.
enum : quint16 {
  RecBof = 0x0809,
  RecEof = 0x000A,
  RecCodepage = 0x0042,
  RecWindow1 = 0x003D,
  RecDateMode = 0x0022,
  RecFont = 0x0031,
  RecXf = 0x00E0,
  RecStyle = 0x0293,
  RecPalette = 0x0092,
  RecBoundSheet = 0x0085,
  RecSst = 0x00FC,
  RecContinue = 0x003C,
  RecExtSst = 0x00FF,
  RecDefColWidth = 0x0055,
  RecColInfo = 0x007D,
  RecDimensions = 0x0200,
  RecLabelSst = 0x00FD,
  RecNumber = 0x0203,
  RecRk = 0x027E,
  RecBlank = 0x0201,
  RecWindow2 = 0x023E,
  RecPane = 0x0041,
  RecSelection = 0x001D,
  RecMergedCells = 0x00E5
};

constexpr int MaxRecordData = 8224;
constexpr int StyleXfCount = 15;     // XF 0 .. 14 are styles
constexpr quint16 DefaultCellXf = 15;  // the format of cells without their own
constexpr int MaxCellFormats = 4000;
constexpr int MaxFonts = 500;
constexpr int StandardFonts = 4;      // fonts 0 .. 3; a font index of 4 does not exist
constexpr int MergesPerRecord = 1026;
constexpr int SheetNameLength = 31;
constexpr int FontNameLength = 31;

constexpr int SectorSize = 512;
constexpr qint64 MinBigStreamSize = 4096;  // smaller streams would belong in the mini stream
constexpr int FatEntriesPerSector = SectorSize / 4;
constexpr int HeaderFatSlots = 109;
constexpr quint32 EndOfChain = 0xFFFFFFFEu;
constexpr quint32 FreeSector = 0xFFFFFFFFu;
constexpr quint32 FatSector = 0xFFFFFFFDu;
constexpr quint32 DifatSector = 0xFFFFFFFCu;
constexpr quint32 NoStream = 0xFFFFFFFFu;

// The standard colours 8 .. 63 of a workbook.
constexpr std::array<quint32, 56> DefaultPalette = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000, 0x000080, 0x808000,
    0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99,
    0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99, 0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};
constexpr int PaletteFirst = 8;

enum class TCellKind : quint8 { Blank, Text, Number };

struct TCell
{
  quint32 Key;  // row << 8 | column: ascending keys are the sheet's reading order
  quint16 Xf;
  TCellKind Kind;
  quint32 Sst;
  double Number;
};

struct TFont
{
  QString Name;
  quint16 Height;  // twips
  bool IsBold;
  bool IsItalic;
  quint16 Color;  // palette index
  bool operator==(const TFont&) const = default;
};

struct TXf
{
  quint16 Font;  // font index as the records count it (4 skipped)
  quint16 Color;
  TXlsFormat Format;
};

struct TRange
{
  int FirstRow, FirstCol, LastRow, LastCol;
  bool Overlaps(const TRange& A) const
  {
    return FirstRow <= A.LastRow && A.FirstRow <= LastRow && FirstCol <= A.LastCol && A.FirstCol <= LastCol;
  }
};

// A growing little-endian byte buffer with record brackets.
class TBytes
{
 public:
  std::vector<char> Data;

  qsizetype Size() const { return qsizetype(Data.size()); }
  char* Grow(std::size_t ACount)
  {
    const std::size_t old = Data.size();
    Data.resize(old + ACount);
    return Data.data() + old;
  }
  void U8(quint8 AValue) { Data.push_back(char(AValue)); }
  void U16(quint16 AValue)
  {
    char* p = Grow(2);
    p[0] = char(AValue);
    p[1] = char(AValue >> 8);
  }
  void U32(quint32 AValue)
  {
    char* p = Grow(4);
    for (int i = 0; i < 4; ++i) p[i] = char(AValue >> (8 * i));
  }
  void F64(double AValue)
  {
    quint64 bits = 0;
    std::memcpy(&bits, &AValue, 8);
    char* p = Grow(8);
    for (int i = 0; i < 8; ++i) p[i] = char(bits >> (8 * i));
  }
  void Put16(qsizetype APos, quint16 AValue)
  {
    Data[std::size_t(APos)] = char(AValue);
    Data[std::size_t(APos) + 1] = char(AValue >> 8);
  }
  void Put32(qsizetype APos, quint32 AValue)
  {
    for (int i = 0; i < 4; ++i) Data[std::size_t(APos) + std::size_t(i)] = char(AValue >> (8 * i));
  }
  // Starts a record and returns the position of its header, for End.
  qsizetype Begin(quint16 AId)
  {
    const qsizetype pos = Size();
    U16(AId);
    U16(0);
    return pos;
  }
  void End(qsizetype ARecord) { Put16(ARecord + 2, quint16(Size() - ARecord - 4)); }
  // Characters as one byte each when all fit, else as UTF-16.
  void Chars(const QChar* AChars, qsizetype ACount, bool AIsWide)
  {
    if (AIsWide) {
      char* p = Grow(std::size_t(ACount) * 2);
      for (qsizetype i = 0; i < ACount; ++i) {
        const char16_t c = AChars[i].unicode();
        p[2 * i] = char(c);
        p[2 * i + 1] = char(c >> 8);
      }
    } else {
      char* p = Grow(std::size_t(ACount));
      for (qsizetype i = 0; i < ACount; ++i) p[i] = char(AChars[i].unicode());
    }
  }
  // A short text: one byte of length, one byte of options, the characters.
  void ShortText(const QString& AText)
  {
    const bool isWide = IsWide(AText);
    U8(quint8(AText.size()));
    U8(isWide ? 1 : 0);
    Chars(AText.constData(), AText.size(), isWide);
  }
  static bool IsWide(const QString& AText)
  {
    for (const QChar c : AText)
      if (c.unicode() > 0xFF) return true;
    return false;
  }
};

// The text cut to ALength UTF-16 units without splitting a surrogate pair.
QString CutText(const QString& AText, qsizetype ALength)
{
  if (AText.size() <= ALength) return AText;
  qsizetype length = ALength;
  if (AText.at(length - 1).isHighSurrogate()) --length;
  return AText.left(length);
}

// A number as an RK value when it fits one exactly: a 30-bit integer or a double whose lower
// 34 bits are zero.
bool ToRk(double AValue, quint32& ARk)
{
  if (AValue == std::floor(AValue) && AValue >= -536870912.0 && AValue <= 536870911.0 && !(AValue == 0.0 && std::signbit(AValue))) {
    ARk = (quint32(qint32(AValue)) << 2) | 2u;
    return true;
  }
  quint64 bits = 0;
  std::memcpy(&bits, &AValue, 8);
  if ((bits & 0x3FFFFFFFFull) != 0) return false;
  ARk = quint32(bits >> 32);
  return true;
}

quint16 FontRecordIndex(int AFont)
{
  return quint16(AFont < StandardFonts ? AFont : AFont + 1);
}

// Everything the writer collects before it saves.
struct TWorkbook
{
  static constexpr int DefaultFormatIndex = TXlsWriter::DefaultFormatIndex;
  static constexpr int MaxRows = TXlsWriter::MaxRows;
  static constexpr int MaxColumns = TXlsWriter::MaxColumns;

  QString SheetName = QStringLiteral("Sheet1");
  TXlsFormat Default;
  std::vector<TFont> Fonts;  // the fonts after the standard ones
  std::vector<TXf> Xfs;      // cell formats from XF 16 on
  QHash<TXlsFormat, int> XfIndex;
  std::array<quint32, 56> Palette = DefaultPalette;
  std::array<bool, 56> IsPaletteUsed{};
  bool IsPaletteChanged = false;
  std::vector<TCell> Cells;
  bool IsSorted = true;
  std::vector<QString> Strings;
  QHash<QString, quint32> StringIndex;
  std::vector<TRange> Merges;
  std::array<int, MaxColumns> Widths{};
  bool IsAnyWidth = false;
  int FreezeRows = 0;
  int FreezeCols = 0;
  bool IsOverflow = false;

  TWorkbook() { Widths.fill(-1); }

  quint16 ColorIndex(quint32 ARgb)
  {
    const quint32 rgb = ARgb & 0xFFFFFFu;
    for (std::size_t i = 0; i < Palette.size(); ++i)
      if (Palette[i] == rgb) {
        IsPaletteUsed[i] = true;
        return quint16(PaletteFirst + int(i));
      }
    // A colour of our own replaces the last standard colour nobody uses yet.
    for (std::size_t i = Palette.size(); i-- > 0;)
      if (!IsPaletteUsed[i]) {
        Palette[i] = rgb;
        IsPaletteUsed[i] = true;
        IsPaletteChanged = true;
        return quint16(PaletteFirst + int(i));
      }
    // Every entry taken: the nearest colour.
    const auto distance = [rgb](quint32 A) {
      const int dr = int((A >> 16) & 0xFF) - int((rgb >> 16) & 0xFF);
      const int dg = int((A >> 8) & 0xFF) - int((rgb >> 8) & 0xFF);
      const int db = int(A & 0xFF) - int(rgb & 0xFF);
      return dr * dr + dg * dg + db * db;
    };
    std::size_t best = 0;
    for (std::size_t i = 1; i < Palette.size(); ++i)
      if (distance(Palette[i]) < distance(Palette[best])) best = i;
    return quint16(PaletteFirst + int(best));
  }

  TFont MakeFont(const TXlsFormat& AFormat)
  {
    const double height = std::clamp(std::round(AFormat.FontSize * 20.0), 20.0, 8191.0);
    const QString name = AFormat.FontName.trimmed().isEmpty() ? QStringLiteral("Arial") : CutText(AFormat.FontName.trimmed(), FontNameLength);
    return TFont{name, quint16(height), AFormat.IsBold, AFormat.IsItalic, ColorIndex(AFormat.FontColor)};
  }

  void AddCell(int ARow, int ACol, quint16 AXf, TCellKind AKind, quint32 ASst, double ANumber)
  {
    const quint32 key = quint32(ARow) << 8 | quint32(ACol);
    if (!Cells.empty() && Cells.back().Key >= key) IsSorted = false;
    Cells.push_back(TCell{key, AXf, AKind, ASst, ANumber});
  }

  bool IsInside(int ARow, int ACol)
  {
    if (ARow >= 0 && ARow < MaxRows && ACol >= 0 && ACol < MaxColumns) return true;
    IsOverflow = true;
    return false;
  }

  quint16 XfOf(int AFormat) const
  {
    if (AFormat == DefaultFormatIndex) return DefaultCellXf;
    if (AFormat < 0 || AFormat >= int(Xfs.size())) throw EXlsWriterError(QStringLiteral("Unknown cell format %1").arg(AFormat));
    return quint16(DefaultCellXf + 1 + AFormat);
  }

  // Sorted by position; of two writes to one cell the later stays.
  void NormalizeCells()
  {
    if (IsSorted) return;
    std::stable_sort(Cells.begin(), Cells.end(), [](const TCell& A, const TCell& B) { return A.Key < B.Key; });
    std::size_t out = 0;
    for (std::size_t i = 0; i < Cells.size(); ++i) {
      if (i + 1 < Cells.size() && Cells[i + 1].Key == Cells[i].Key) continue;
      Cells[out++] = Cells[i];
    }
    Cells.resize(out);
    IsSorted = true;
  }

  void WriteFont(TBytes& AOut, const TFont& AFont) const
  {
    const qsizetype record = AOut.Begin(RecFont);
    AOut.U16(AFont.Height);
    // Readers look at the old bold bit as well as the weight.
    AOut.U16(quint16((AFont.IsBold ? 0x0001 : 0) | (AFont.IsItalic ? 0x0002 : 0)));
    AOut.U16(AFont.Color);
    AOut.U16(AFont.IsBold ? 700 : 400);
    AOut.U16(0);  // no superscript or subscript
    AOut.U8(0);   // no underline
    AOut.U8(0);   // family
    AOut.U8(1);   // default character set
    AOut.U8(0);
    AOut.ShortText(AFont.Name);
    AOut.End(record);
  }

  static void WriteStyleXf(TBytes& AOut, bool AIsNormal)
  {
    const qsizetype record = AOut.Begin(RecXf);
    AOut.U16(0);       // font
    AOut.U16(0);       // number format: General
    AOut.U16(0xFFF5);  // locked, a style, no parent
    AOut.U8(0x20);     // general, bottom
    AOut.U8(0);
    AOut.U8(0);
    AOut.U8(AIsNormal ? 0x00 : 0xF4);
    AOut.U32(0);
    AOut.U32(0);
    AOut.U16(0x20C0);  // no fill: the automatic colours
    AOut.End(record);
  }

  static void WriteCellXf(TBytes& AOut, quint16 AFont, quint16 AColor, const TXlsFormat& AFormat)
  {
    const qsizetype record = AOut.Begin(RecXf);
    AOut.U16(AFont);
    AOut.U16(0);       // number format: General
    AOut.U16(0x0001);  // locked, parent style XF 0
    quint8 horz = 0;
    switch (AFormat.HorzAlign) {
      case TXlsHorzAlign::General: horz = 0; break;
      case TXlsHorzAlign::Left: horz = 1; break;
      case TXlsHorzAlign::Center: horz = 2; break;
      case TXlsHorzAlign::Right: horz = 3; break;
    }
    quint8 vert = 2;
    switch (AFormat.VertAlign) {
      case TXlsVertAlign::Top: vert = 0; break;
      case TXlsVertAlign::Center: vert = 1; break;
      case TXlsVertAlign::Bottom: vert = 2; break;
    }
    AOut.U8(quint8(horz | (AFormat.IsWordWrap ? 0x08 : 0x00) | vert << 4));
    AOut.U8(0);     // no rotation
    AOut.U8(0);     // no indent, no shrinking
    AOut.U8(0xFC);  // every attribute is this format's own
    constexpr quint32 thin = 1;
    const quint32 left = AFormat.IsBorderLeft ? thin : 0;
    const quint32 right = AFormat.IsBorderRight ? thin : 0;
    const quint32 top = AFormat.IsBorderTop ? thin : 0;
    const quint32 bottom = AFormat.IsBorderBottom ? thin : 0;
    const quint32 color = AColor & 0x7F;
    AOut.U32(left | right << 4 | top << 8 | bottom << 12 | (left ? color : 0) << 16 | (right ? color : 0) << 23);
    AOut.U32((top ? color : 0) | (bottom ? color : 0) << 7);
    AOut.U16(0x20C0);
    AOut.End(record);
  }

  // The shared strings with CONTINUE records, and the index of every bucket for EXTSST.
  void WriteSst(TBytes& AOut, quint32 ATotal, int ABucketSize, std::vector<std::pair<quint32, quint16>>& ABuckets) const
  {
    qsizetype record = AOut.Begin(RecSst);
    AOut.U32(ATotal);
    AOut.U32(quint32(Strings.size()));
    const auto room = [&] { return MaxRecordData - int(AOut.Size() - record - 4); };
    const auto next = [&] {
      AOut.End(record);
      record = AOut.Begin(RecContinue);
    };
    for (std::size_t i = 0; i < Strings.size(); ++i) {
      const QString& text = Strings[i];
      const bool isWide = TBytes::IsWide(text);
      const int unit = isWide ? 2 : 1;
      const qsizetype count = text.size();
      // The string's header and its first characters never go apart.
      if (room() < 3 + int(std::min<qsizetype>(count, 2)) * unit) next();
      if (i % std::size_t(ABucketSize) == 0) ABuckets.emplace_back(quint32(AOut.Size()), quint16(AOut.Size() - record));
      AOut.U16(quint16(count));
      AOut.U8(isWide ? 1 : 0);
      qsizetype done = 0;
      for (;;) {
        qsizetype part = std::min<qsizetype>(count - done, room() / unit);
        if (part > 0 && done + part < count && text.at(done + part - 1).isHighSurrogate()) --part;
        AOut.Chars(text.constData() + done, part, isWide);
        done += part;
        if (done >= count) break;
        next();
        AOut.U8(isWide ? 1 : 0);
      }
    }
    AOut.End(record);
  }

  // The workbook stream: the globals, then the one sheet.
  void BuildStream(TBytes& AOut)
  {
    NormalizeCells();
    quint32 textCells = 0;
    for (const TCell& cell : Cells)
      if (cell.Kind == TCellKind::Text) ++textCells;
    std::size_t textBytes = 0;
    for (const QString& text : Strings) textBytes += 3 + std::size_t(text.size()) * 2;
    AOut.Data.reserve(Cells.size() * 18 + textBytes + textBytes / MaxRecordData * 5 + Merges.size() * 8 + 8192);

    qsizetype record = AOut.Begin(RecBof);
    AOut.U16(0x0600);
    AOut.U16(0x0005);  // workbook globals
    AOut.U16(0x0DBB);
    AOut.U16(0x07CC);
    AOut.U32(0);
    AOut.U32(6);
    AOut.End(record);

    record = AOut.Begin(RecCodepage);
    AOut.U16(1200);  // UTF-16
    AOut.End(record);

    record = AOut.Begin(RecWindow1);
    for (const quint16 value : {quint16(0x0168), quint16(0x001E), quint16(0x3A5C), quint16(0x2328), quint16(0x0038), quint16(0),
                                quint16(0), quint16(1), quint16(0x0258)})
      AOut.U16(value);
    AOut.End(record);

    record = AOut.Begin(RecDateMode);
    AOut.U16(0);
    AOut.End(record);

    const TFont standard = MakeFont(Default);
    for (int i = 0; i < StandardFonts; ++i) WriteFont(AOut, standard);
    for (const TFont& font : Fonts) WriteFont(AOut, font);

    WriteStyleXf(AOut, true);
    for (int i = 1; i < StyleXfCount; ++i) WriteStyleXf(AOut, false);
    WriteCellXf(AOut, 0, standard.Color, Default);
    for (const TXf& xf : Xfs) WriteCellXf(AOut, xf.Font, xf.Color, xf.Format);

    record = AOut.Begin(RecStyle);
    AOut.U16(0x8000);  // built-in style of XF 0
    AOut.U8(0);        // Normal
    AOut.U8(0xFF);
    AOut.End(record);

    if (IsPaletteChanged) {
      record = AOut.Begin(RecPalette);
      AOut.U16(quint16(Palette.size()));
      for (const quint32 rgb : Palette) {
        AOut.U8(quint8(rgb >> 16));
        AOut.U8(quint8(rgb >> 8));
        AOut.U8(quint8(rgb));
        AOut.U8(0);
      }
      AOut.End(record);
    }

    record = AOut.Begin(RecBoundSheet);
    const qsizetype sheetOffset = AOut.Size();
    AOut.U32(0);  // the sheet's position, set below
    AOut.U8(0);   // visible
    AOut.U8(0);   // worksheet
    AOut.ShortText(SheetName);
    AOut.End(record);

    const int bucketSize = std::max(8, int((Strings.size() + 127) / 128));
    std::vector<std::pair<quint32, quint16>> buckets;
    WriteSst(AOut, textCells, bucketSize, buckets);
    record = AOut.Begin(RecExtSst);
    AOut.U16(quint16(bucketSize));
    for (const auto& [position, offset] : buckets) {
      AOut.U32(position);
      AOut.U16(offset);
      AOut.U16(0);
    }
    AOut.End(record);

    record = AOut.Begin(RecEof);
    AOut.End(record);

    // ---- the sheet
    AOut.Put32(sheetOffset, quint32(AOut.Size()));
    record = AOut.Begin(RecBof);
    AOut.U16(0x0600);
    AOut.U16(0x0010);  // worksheet
    AOut.U16(0x0DBB);
    AOut.U16(0x07CC);
    AOut.U32(0);
    AOut.U32(6);
    AOut.End(record);

    record = AOut.Begin(RecDefColWidth);
    AOut.U16(8);
    AOut.End(record);
    for (int col = 0; col < MaxColumns; ++col) {
      if (Widths[std::size_t(col)] < 0) continue;
      record = AOut.Begin(RecColInfo);
      AOut.U16(quint16(col));
      AOut.U16(quint16(col));
      AOut.U16(quint16(Widths[std::size_t(col)]));
      AOut.U16(DefaultCellXf);
      AOut.U16(0);
      AOut.U16(0);
      AOut.End(record);
    }

    int firstRow = 0, lastRow = -1, firstCol = 0, lastCol = -1;
    if (!Cells.empty()) {
      firstRow = int(Cells.front().Key >> 8);
      lastRow = int(Cells.back().Key >> 8);
      firstCol = MaxColumns;
      for (const TCell& cell : Cells) {
        const int col = int(cell.Key & 0xFF);
        firstCol = std::min(firstCol, col);
        lastCol = std::max(lastCol, col);
      }
    }
    record = AOut.Begin(RecDimensions);
    AOut.U32(quint32(firstRow));
    AOut.U32(quint32(lastRow + 1));
    AOut.U16(quint16(lastCol < 0 ? 0 : firstCol));
    AOut.U16(quint16(lastCol + 1));
    AOut.U16(0);
    AOut.End(record);

    for (const TCell& cell : Cells) {
      const quint16 row = quint16(cell.Key >> 8);
      const quint16 col = quint16(cell.Key & 0xFF);
      quint32 rk = 0;
      char buffer[18];
      int size = 0;
      const auto put16 = [&](quint16 AValue) {
        buffer[size++] = char(AValue);
        buffer[size++] = char(AValue >> 8);
      };
      const auto put32 = [&](quint32 AValue) {
        for (int i = 0; i < 4; ++i) buffer[size++] = char(AValue >> (8 * i));
      };
      switch (cell.Kind) {
        case TCellKind::Text:
          put16(RecLabelSst);
          put16(10);
          put16(row);
          put16(col);
          put16(cell.Xf);
          put32(cell.Sst);
          break;
        case TCellKind::Number:
          if (ToRk(cell.Number, rk)) {
            put16(RecRk);
            put16(10);
            put16(row);
            put16(col);
            put16(cell.Xf);
            put32(rk);
          } else {
            quint64 bits = 0;
            std::memcpy(&bits, &cell.Number, 8);
            put16(RecNumber);
            put16(14);
            put16(row);
            put16(col);
            put16(cell.Xf);
            put32(quint32(bits));
            put32(quint32(bits >> 32));
          }
          break;
        case TCellKind::Blank:
          put16(RecBlank);
          put16(6);
          put16(row);
          put16(col);
          put16(cell.Xf);
          break;
      }
      std::memcpy(AOut.Grow(std::size_t(size)), buffer, std::size_t(size));
    }

    const bool isFrozen = FreezeRows > 0 || FreezeCols > 0;
    // Pane 3 is the only one without a split; 2 below a frozen row, 1 right of a frozen column.
    const quint8 pane = !isFrozen ? 3 : FreezeRows > 0 && FreezeCols > 0 ? 0 : FreezeRows > 0 ? 2 : 1;
    record = AOut.Begin(RecWindow2);
    // Grid lines, headers, zeros, automatic header colour, outline symbols, selected, shown;
    // frozen panes without a split line.
    AOut.U16(quint16(0x06B6 | (isFrozen ? 0x0108 : 0)));
    AOut.U16(0);
    AOut.U16(0);
    AOut.U16(0x0040);
    AOut.U16(0);
    AOut.U16(0);
    AOut.U16(0);
    AOut.U32(0);
    AOut.End(record);
    if (isFrozen) {
      record = AOut.Begin(RecPane);
      AOut.U16(quint16(FreezeCols));
      AOut.U16(quint16(FreezeRows));
      AOut.U16(quint16(FreezeRows));
      AOut.U16(quint16(FreezeCols));
      AOut.U8(pane);
      AOut.U8(0);
      AOut.End(record);
    }
    record = AOut.Begin(RecSelection);
    AOut.U8(pane);
    AOut.U16(quint16(FreezeRows));
    AOut.U16(quint16(FreezeCols));
    AOut.U16(0);
    AOut.U16(1);
    AOut.U16(quint16(FreezeRows));
    AOut.U16(quint16(FreezeRows));
    AOut.U8(quint8(FreezeCols));
    AOut.U8(quint8(FreezeCols));
    AOut.End(record);

    for (std::size_t first = 0; first < Merges.size(); first += MergesPerRecord) {
      const std::size_t count = std::min<std::size_t>(MergesPerRecord, Merges.size() - first);
      record = AOut.Begin(RecMergedCells);
      AOut.U16(quint16(count));
      for (std::size_t i = first; i < first + count; ++i) {
        AOut.U16(quint16(Merges[i].FirstRow));
        AOut.U16(quint16(Merges[i].LastRow));
        AOut.U16(quint16(Merges[i].FirstCol));
        AOut.U16(quint16(Merges[i].LastCol));
      }
      AOut.End(record);
    }

    record = AOut.Begin(RecEof);
    AOut.End(record);

    // A stream below the mini-stream limit is padded after its end, so it lives in whole sectors.
    if (AOut.Size() < MinBigStreamSize) AOut.Grow(std::size_t(MinBigStreamSize - AOut.Size()));
  }
};

void WriteDirectoryEntry(TBytes& AOut, const QString& AName, quint8 AType, quint32 AChild, quint32 AStart, quint32 ASize)
{
  char* name = AOut.Grow(64);
  for (qsizetype i = 0; i < AName.size(); ++i) {
    name[2 * i] = char(AName.at(i).unicode());
    name[2 * i + 1] = char(AName.at(i).unicode() >> 8);
  }
  AOut.U16(quint16(AName.isEmpty() ? 0 : (AName.size() + 1) * 2));
  AOut.U8(AType);
  AOut.U8(AType == 0 ? 0 : 1);  // black
  AOut.U32(NoStream);           // left sibling
  AOut.U32(NoStream);           // right sibling
  AOut.U32(AChild);
  AOut.Grow(16 + 4 + 8 + 8);    // class id, state, times
  AOut.U32(AStart);
  AOut.U32(ASize);
  AOut.U32(0);
}

void WriteAll(QIODevice* ADevice, const char* AData, qint64 ASize)
{
  if (ADevice->write(AData, ASize) != ASize) throw EInOutError(ADevice->errorString());
}

// The compound file that holds one stream named "Workbook": the header, the allocation table
// (with its extension sectors when it outgrows the header), the directory and the stream.
void WriteCompoundFile(QIODevice* ADevice, const TBytes& AStream)
{
  const qint64 streamSectors = (AStream.Size() + SectorSize - 1) / SectorSize;
  qint64 fatSectors = 0;
  qint64 difatSectors = 0;
  for (;;) {
    const qint64 total = streamSectors + 1 + fatSectors + difatSectors;
    const qint64 needFat = (total + FatEntriesPerSector - 1) / FatEntriesPerSector;
    const qint64 needDifat = needFat > HeaderFatSlots ? (needFat - HeaderFatSlots + FatEntriesPerSector - 2) / (FatEntriesPerSector - 1) : 0;
    if (needFat == fatSectors && needDifat == difatSectors) break;
    fatSectors = needFat;
    difatSectors = needDifat;
  }
  const quint32 firstDifat = quint32(fatSectors);
  const quint32 directory = quint32(fatSectors + difatSectors);
  const quint32 firstStream = directory + 1;

  TBytes head;
  head.Data.reserve(std::size_t(SectorSize * (1 + fatSectors + difatSectors + 1)));
  static const unsigned char signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  std::memcpy(head.Grow(8), signature, 8);
  head.Grow(16);         // class id
  head.U16(0x003E);      // minor version
  head.U16(0x0003);      // major version: 512-byte sectors
  head.U16(0xFFFE);      // little-endian
  head.U16(9);           // sector size 2^9
  head.U16(6);           // mini sector size 2^6
  head.Grow(6);
  head.U32(0);           // directory sectors (always 0 in version 3)
  head.U32(quint32(fatSectors));
  head.U32(directory);
  head.U32(0);
  head.U32(quint32(MinBigStreamSize));
  head.U32(EndOfChain);  // no mini allocation table
  head.U32(0);
  head.U32(difatSectors > 0 ? firstDifat : EndOfChain);
  head.U32(quint32(difatSectors));
  for (int i = 0; i < HeaderFatSlots; ++i) head.U32(i < fatSectors ? quint32(i) : FreeSector);

  const qint64 totalSectors = fatSectors * FatEntriesPerSector;
  for (qint64 sector = 0; sector < totalSectors; ++sector) {
    quint32 entry = FreeSector;
    if (sector < fatSectors)
      entry = FatSector;
    else if (sector < fatSectors + difatSectors)
      entry = DifatSector;
    else if (sector == directory)
      entry = EndOfChain;
    else if (sector < firstStream + streamSectors)
      entry = sector + 1 == firstStream + streamSectors ? EndOfChain : quint32(sector + 1);
    head.U32(entry);
  }
  for (qint64 d = 0; d < difatSectors; ++d) {
    for (int i = 0; i < FatEntriesPerSector - 1; ++i) {
      const qint64 fat = HeaderFatSlots + d * (FatEntriesPerSector - 1) + i;
      head.U32(fat < fatSectors ? quint32(fat) : FreeSector);
    }
    head.U32(d + 1 < difatSectors ? quint32(firstDifat + d + 1) : EndOfChain);
  }
  WriteDirectoryEntry(head, QStringLiteral("Root Entry"), 5, 1, EndOfChain, 0);
  WriteDirectoryEntry(head, QStringLiteral("Workbook"), 2, NoStream, firstStream, quint32(AStream.Size()));
  WriteDirectoryEntry(head, QString(), 0, NoStream, 0, 0);
  WriteDirectoryEntry(head, QString(), 0, NoStream, 0, 0);

  WriteAll(ADevice, head.Data.data(), head.Size());
  WriteAll(ADevice, AStream.Data.data(), AStream.Size());
  const qint64 tail = streamSectors * SectorSize - AStream.Size();
  if (tail > 0) {
    const std::vector<char> zeros(std::size_t(tail), 0);
    WriteAll(ADevice, zeros.data(), tail);
  }
}

}  // namespace XlsWriterDetail

struct TXlsWriter::TData : XlsWriterDetail::TWorkbook
{
};

// ---------------------------------------------------------------------------------------------

TXlsWriter::TXlsWriter() : F(std::make_unique<TData>())
{
  F->Default.FontName = QStringLiteral("Arial");
}

TXlsWriter::~TXlsWriter() = default;

void TXlsWriter::SetSheetName(const QString& AName)
{
  QString name = AName;
  for (QChar& c : name)
    if (c == u':' || c == u'\\' || c == u'/' || c == u'?' || c == u'*' || c == u'[' || c == u']' || c.unicode() < 0x20) c = u'_';
  name = name.trimmed();
  while (name.startsWith(u'\'')) name.remove(0, 1);
  name = XlsWriterDetail::CutText(name, XlsWriterDetail::SheetNameLength);
  while (name.endsWith(u'\'')) name.chop(1);
  F->SheetName = name.isEmpty() ? QStringLiteral("Sheet1") : name;
}

QString TXlsWriter::SheetName() const
{
  return F->SheetName;
}

TXlsFormat TXlsWriter::DefaultFormat() const
{
  return F->Default;
}

void TXlsWriter::SetDefaultFormat(const TXlsFormat& AFormat)
{
  F->Default = AFormat;
}

int TXlsWriter::AddFormat(const TXlsFormat& AFormat)
{
  const auto found = F->XfIndex.constFind(AFormat);
  if (found != F->XfIndex.cend()) return found.value();
  if (int(F->Xfs.size()) >= XlsWriterDetail::MaxCellFormats) throw EXlsWriterError(QStringLiteral("Too many cell formats"));
  const XlsWriterDetail::TFont font = F->MakeFont(AFormat);
  int fontIndex = -1;
  if (font == F->MakeFont(F->Default)) {
    fontIndex = 0;
  } else {
    const auto it = std::find(F->Fonts.begin(), F->Fonts.end(), font);
    if (it != F->Fonts.end()) {
      fontIndex = XlsWriterDetail::StandardFonts + int(it - F->Fonts.begin());
    } else {
      if (int(F->Fonts.size()) >= XlsWriterDetail::MaxFonts) throw EXlsWriterError(QStringLiteral("Too many fonts"));
      F->Fonts.push_back(font);
      fontIndex = XlsWriterDetail::StandardFonts + int(F->Fonts.size()) - 1;
    }
  }
  F->Xfs.push_back(XlsWriterDetail::TXf{XlsWriterDetail::FontRecordIndex(fontIndex), font.Color, AFormat});
  const int index = int(F->Xfs.size()) - 1;
  F->XfIndex.insert(AFormat, index);
  return index;
}

void TXlsWriter::WriteText(int ARow, int ACol, const QString& AText, int AFormat)
{
  const quint16 xf = F->XfOf(AFormat);
  if (!F->IsInside(ARow, ACol)) return;
  const QString text = XlsWriterDetail::CutText(AText, MaxTextLength);
  quint32 index = 0;
  const auto found = F->StringIndex.constFind(text);
  if (found != F->StringIndex.cend()) {
    index = found.value();
  } else {
    index = quint32(F->Strings.size());
    F->Strings.push_back(text);
    F->StringIndex.insert(text, index);
  }
  F->AddCell(ARow, ACol, xf, XlsWriterDetail::TCellKind::Text, index, 0.0);
}

void TXlsWriter::WriteNumber(int ARow, int ACol, double AValue, int AFormat)
{
  if (!std::isfinite(AValue)) {
    WriteText(ARow, ACol, QString::number(AValue), AFormat);
    return;
  }
  const quint16 xf = F->XfOf(AFormat);
  if (!F->IsInside(ARow, ACol)) return;
  F->AddCell(ARow, ACol, xf, XlsWriterDetail::TCellKind::Number, 0, AValue);
}

void TXlsWriter::WriteBlank(int ARow, int ACol, int AFormat)
{
  const quint16 xf = F->XfOf(AFormat);
  if (!F->IsInside(ARow, ACol)) return;
  F->AddCell(ARow, ACol, xf, XlsWriterDetail::TCellKind::Blank, 0, 0.0);
}

void TXlsWriter::MergeCells(int AFirstRow, int AFirstCol, int ALastRow, int ALastCol)
{
  const XlsWriterDetail::TRange range{std::min(AFirstRow, ALastRow), std::min(AFirstCol, ALastCol), std::max(AFirstRow, ALastRow),
                     std::max(AFirstCol, ALastCol)};
  if (!F->IsInside(range.FirstRow, range.FirstCol) || !F->IsInside(range.LastRow, range.LastCol)) return;
  if (range.FirstRow == range.LastRow && range.FirstCol == range.LastCol) return;
  for (const XlsWriterDetail::TRange& merged : F->Merges)
    if (merged.Overlaps(range)) throw EXlsWriterError(QStringLiteral("Merged cells overlap"));
  F->Merges.push_back(range);
}

void TXlsWriter::SetColumnWidth(int ACol, int AWidth)
{
  if (!F->IsInside(0, ACol)) return;
  F->Widths[std::size_t(ACol)] = std::clamp(AWidth, 0, 65535);
}

void TXlsWriter::FreezePanes(int ARows, int ACols)
{
  if (ARows >= MaxRows || ACols >= MaxColumns) {
    F->IsOverflow = true;
    return;
  }
  F->FreezeRows = std::max(0, ARows);
  F->FreezeCols = std::max(0, ACols);
}

bool TXlsWriter::IsOverflow() const
{
  return F->IsOverflow;
}

int TXlsWriter::CellCount() const
{
  F->NormalizeCells();
  return int(F->Cells.size());
}

void TXlsWriter::SaveToDevice(QIODevice* ADevice)
{
  if (F->IsOverflow)
    throw EXlsWriterError(QStringLiteral("The sheet holds more than %1 rows or %2 columns").arg(MaxRows).arg(MaxColumns));
  XlsWriterDetail::TBytes stream;
  F->BuildStream(stream);
  XlsWriterDetail::WriteCompoundFile(ADevice, stream);
}

QByteArray TXlsWriter::SaveToBytes()
{
  QByteArray result;
  QBuffer buffer(&result);
  buffer.open(QIODevice::WriteOnly);
  SaveToDevice(&buffer);
  return result;
}

void TXlsWriter::SaveToFile(const QString& AFileName)
{
  if (F->IsOverflow)
    throw EXlsWriterError(QStringLiteral("The sheet holds more than %1 rows or %2 columns").arg(MaxRows).arg(MaxColumns));
  QSaveFile file(AFileName);
  if (!file.open(QIODevice::WriteOnly)) throw EInOutError(QStringLiteral("Cannot create ") + AFileName + QStringLiteral(": ") + file.errorString());
  try {
    SaveToDevice(&file);
  } catch (...) {
    file.cancelWriting();
    throw;
  }
  if (!file.commit()) throw EInOutError(QStringLiteral("Cannot write ") + AFileName + QStringLiteral(": ") + file.errorString());
}
