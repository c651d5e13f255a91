// Independent readers of .xls files for tests: Debian's python3-xlrd (with formatting) and
// LibreOffice headless (conversion to CSV). Both run as helper processes.
#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

// The first sheet as xlrd reads it: "sheets" (names), "nrows", "ncols", "merged" ([first row,
// row after, first column, column after] each), "widths" (column -> width), "frozen",
// "split_rows", "split_cols" and "cells": "row,column" -> {"type" ("text",
// "number", "blank"), "value", "font", "height" (twips), "bold", "italic", "color" ("RRGGBB"),
// "horz" (0 general, 1 left, 2 centre, 3 right), "vert" (0 top, 1 centre, 2 bottom), "wrap",
// "borders" and "border_colors" (top, left, right, bottom)}. With AIsSummary only the first cell
// and the last cell of the last row are listed. An empty object and AError on failure.
QJsonObject TestReadXls(const QString& AFileName, QString& AError, bool AIsSummary = false);

// The first sheet converted by LibreOffice to CSV (UTF-8, comma, double quotes), one entry per
// line; AError on failure. AWorkFolder is the converter's home and output folder.
QStringList TestXlsToCsv(const QString& AFileName, const QString& AWorkFolder, QString& AError);
