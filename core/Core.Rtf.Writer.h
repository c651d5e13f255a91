// Writes the rich-text document model (core/Core.Rtf.Document.h) as RTF. Qt Core only.
//
// The text is 7-bit: code page 1251 is named (\ansicpg1251) and every character beyond ASCII is
// written as \uN followed by its code-page byte \'hh, or "?" where code page 1251 has none
// (\uc1). So the text survives any conversion to and from a single-byte code page unchanged,
// readers that know Unicode get every character, and older ones get the Cyrillic ones.
//
// Reading the written text with RtfRead gives back an equal document when the document is
// canonical (no empty text runs, no two neighbouring text runs of equal format); a font family
// loses any ";" in its name, "\n" and "\r" in a text come back as line breaks (U+2028), and the
// other characters below U+0020 but the tab are left out.
#pragma once

#include "core/Core.Rtf.Document.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

// The RTF bytes of the document (ASCII only).
QByteArray RtfWriteBytes(const TRtfDocument& ADocument);
// The same as text, as the editors keep it.
QString RtfWrite(const TRtfDocument& ADocument);
