// Short hands for rich-text documents in tests, and a printer that shows a document when a
// comparison fails.
//
//   const TRtfDocument expected = TestRtf::Doc({TestRtf::Para({TestRtf::Text(u"Жирный"_s, {.IsBold = true})},
//                                                             {.Alignment = TRtfAlignment::Center})});
#pragma once

#include "core/Core.Rtf.Document.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <ostream>

namespace TestRtf {

TRtfRun Text(const QString& AText, const TRtfCharFormat& AFormat = {});
TRtfRun Picture(TRtfPictureType AType, const QByteArray& AData, int AWidth = 0, int AHeight = 0);
TRtfParagraph Para(const QList<TRtfRun>& ARuns, const TRtfParagraphFormat& AFormat = {});
TRtfDocument Doc(const QList<TRtfParagraph>& AParagraphs);

// A small PNG file (2 x 1 pixels) and the first bytes of a JPEG file, as the pictures of tests.
QByteArray SmallPng();
QByteArray SmallJpeg();

// Every field of the document, one paragraph and one run a line.
QString Describe(const TRtfDocument& ADocument);

}  // namespace TestRtf

// For GoogleTest's messages.
void PrintTo(const TRtfDocument& ADocument, std::ostream* AStream);
