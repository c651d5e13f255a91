// A writer of Excel 97-2003 workbooks (.xls) with one sheet: texts (shared string table) and
// numbers, cell formats (font name, size, bold, italic and colour; horizontal and vertical
// alignment; word wrap; thin borders in the font's colour), merged cells, column widths and frozen
// panes. Qt Core only, so any part of the program can write a workbook.
//
//   TXlsWriter xls;
//   xls.SetSheetName(QStringLiteral("Заявки"));
//   TXlsFormat bold = xls.DefaultFormat();
//   bold.IsBold = true;
//   xls.WriteText(0, 0, QStringLiteral("Номер"), xls.AddFormat(bold));
//   xls.WriteNumber(1, 0, 42.5);
//   xls.SaveToFile(fileName);
//
// The sheet holds at most MaxRows rows and MaxColumns columns: a cell or merge outside them is
// dropped and remembered, and saving then raises EXlsWriterError, so no workbook that Excel would
// call damaged is ever written. Texts longer than MaxTextLength are cut to that length.
#pragma once

#include "core/Core.Object.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <memory>

class QIODevice;

ERP_EXCEPTION(EXlsWriterError, Exception)

enum class TXlsHorzAlign { General, Left, Center, Right };
enum class TXlsVertAlign { Top, Center, Bottom };

struct TXlsFormat
{
  QString FontName = QStringLiteral("Arial");
  double FontSize = 10.0;  // points
  bool IsBold = false;
  bool IsItalic = false;
  quint32 FontColor = 0xFF000000;  // 0xAARRGGBB; the alpha part is ignored
  TXlsHorzAlign HorzAlign = TXlsHorzAlign::General;
  TXlsVertAlign VertAlign = TXlsVertAlign::Bottom;
  bool IsWordWrap = false;
  // Thin lines in the font's colour.
  bool IsBorderTop = false;
  bool IsBorderLeft = false;
  bool IsBorderRight = false;
  bool IsBorderBottom = false;

  bool operator==(const TXlsFormat& AOther) const = default;
};

class TXlsWriter
{
 public:
  static constexpr int MaxRows = 65536;
  static constexpr int MaxColumns = 256;
  static constexpr int MaxTextLength = 32767;
  // The format index of cells written without one: the default format.
  static constexpr int DefaultFormatIndex = -1;

  TXlsWriter();
  ~TXlsWriter();
  TXlsWriter(const TXlsWriter&) = delete;
  TXlsWriter& operator=(const TXlsWriter&) = delete;

  // The sheet name as stored: the characters : \ / ? * [ ] become "_", at most 31 characters,
  // no apostrophe at either end; "Sheet1" when nothing is left.
  void SetSheetName(const QString& AName);
  QString SheetName() const;

  // The format of cells without their own, and the workbook's standard font. Set it before
  // adding formats.
  TXlsFormat DefaultFormat() const;
  void SetDefaultFormat(const TXlsFormat& AFormat);
  // The index of a format for the Write calls; equal formats share one index. Raises
  // EXlsWriterError beyond the format's limit of distinct formats or fonts.
  int AddFormat(const TXlsFormat& AFormat);

  // Rows and columns count from 0. A later write to the same cell replaces the earlier one.
  void WriteText(int ARow, int ACol, const QString& AText, int AFormat = DefaultFormatIndex);
  // A value that is not finite goes in as its text.
  void WriteNumber(int ARow, int ACol, double AValue, int AFormat = DefaultFormatIndex);
  // A cell with a format and no value (the other cells of a merged block, for their borders).
  void WriteBlank(int ARow, int ACol, int AFormat);
  // Merges the block; one-cell blocks are ignored. Raises EXlsWriterError when the block
  // overlaps a merged one.
  void MergeCells(int AFirstRow, int AFirstCol, int ALastRow, int ALastCol);
  // Width in 1/256 of the width of the digit "0" of the standard font (0 .. 65535).
  void SetColumnWidth(int ACol, int AWidth);
  // Keeps the first ARows rows and ACols columns in view; 0 and 0 freeze nothing.
  void FreezePanes(int ARows, int ACols);

  // True once a cell or merge fell outside the sheet's limits.
  bool IsOverflow() const;
  int CellCount() const;

  // The whole .xls file. Raises EXlsWriterError after an overflow.
  QByteArray SaveToBytes();
  // Writes a temporary file next to AFileName and renames it, so a failure leaves no partial
  // file. Raises EXlsWriterError after an overflow and EInOutError when the file cannot be written.
  void SaveToFile(const QString& AFileName);

 private:
  struct TData;
  void SaveToDevice(QIODevice* ADevice);
  std::unique_ptr<TData> F;
};
