// The single-byte Windows code pages that RTF text is read and written in, as built-in tables:
// 1251 (Cyrillic) and 1252 (Western European). Qt Core only; no converter library.
#pragma once

#include <QtCore/QtGlobal>

enum class TRtfCodePage { Cyrillic = 1251, Western = 1252 };

// The built-in code page of a Windows code page number; ADefault for any other number.
TRtfCodePage RtfCodePageOf(int ANumber, TRtfCodePage ADefault);

// The character of a byte: bytes below 0x80 stand for themselves, a byte the code page leaves
// undefined reads as U+FFFD.
char16_t RtfCodePageToUnicode(TRtfCodePage ACodePage, quint8 AByte);

// The byte of a character, or -1 when the code page has no byte for it.
int RtfCodePageFromUnicode(TRtfCodePage ACodePage, char16_t AChar);
