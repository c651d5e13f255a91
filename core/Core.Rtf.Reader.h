// Reads RTF text into the rich-text document model (core/Core.Rtf.Document.h). Qt Core only.
//
//   const TRtfReadResult read = RtfRead(job.Brief());
//   if (!read.IsOk()) log(read.Message());   // "unbalanced groups at byte 1532"
//
// What is read: the code page (\ansicpgN, and \fcharsetN per font; built-in tables for code pages
// 1251 and 1252, 1251 when none is named), \'hh, \uN under \ucN (negative N, surrogate pairs),
// raw non-ASCII characters as they stand (UTF-8, or a code-page byte where the bytes are not
// UTF-8), the font and colour tables, character formats, paragraph formats and list marks
// (\pn and \ls), PNG and JPEG pictures, tables as one paragraph per row with the cells separated
// by tabs, and field results. Unknown destinations, objects, field instructions and other kinds
// of pictures are skipped.
//
// The stored documents come from the service, so the reader trusts nothing: bad input is refused
// with the reason and the byte offset where it was found, the groups are kept on a heap stack of
// bounded depth (no recursion), and everything it allocates is bounded by the input's size.
#pragma once

#include "core/Core.Object.h"
#include "core/Core.Rtf.Document.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QString>

ERP_EXCEPTION(ERtfReadError, Exception)

enum class TRtfReadError {
  None,
  Empty,              // nothing but white space
  NotRtf,             // does not start with "{\rtf"
  UnbalancedGroups,   // a "}" without its "{", or the end before every group is closed
  TooDeep,            // groups nested deeper than MaxRtfGroupDepth
  BinPastEnd,         // \binN announces more bytes than follow
  BadHex,             // \' not followed by two hex digits, or picture data that is not hex
  NumberOutOfRange,   // a control word's number too long, or outside the range of its word
};

// Deeper nesting than this is refused: real documents stay far below it.
constexpr int MaxRtfGroupDepth = 1000;

struct TRtfReadResult
{
  TRtfDocument Document;  // empty when the text is refused
  TRtfReadError Error = TRtfReadError::None;
  qsizetype Offset = -1;  // the byte where the error was found (in the text's UTF-8 form)
  QString Reason;         // what was wrong, for logs and the editor's message

  bool IsOk() const { return Error == TRtfReadError::None; }
  // The reason with its offset: "number out of range (\fs99999) at byte 210"; empty when read.
  QString Message() const;
};

// Reads RTF bytes.
TRtfReadResult RtfRead(QByteArrayView AText);
// Reads RTF text; offsets count the bytes of its UTF-8 form (for 7-bit RTF, its characters).
TRtfReadResult RtfRead(const QString& AText);
// The document of AText, or ERtfReadError with the result's Message.
TRtfDocument RtfReadOrRaise(const QString& AText);
