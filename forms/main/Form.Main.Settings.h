// The main window's own settings entry ("TFormMain" in the configuration file) and the start-up
// parameters "server" and "updater": reading, writing and checking, apart from the window so
// that they can be tested alone.
#pragma once

#include "core/Core.Platform.h"
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>

struct TFormMainConfig
{
  bool IsMaximized = true;
  int Top = 0;
  int Left = 0;
  int Width = 0;
  int Height = 0;
  QString Theme;
  QString FontName = PlatformFontName(QStringLiteral("Segoe UI"));
  int FontSize = 13;
  QString Locale;
  int Scale = 100;
  bool IsFirstRun = true;
  bool IsMenuCollapsed = false;
};

// {"Config": {...}} with every value a string, Booleans as "TRUE"/"FALSE"; the four numbers of
// the placement only when not maximized.
QString FormMainConfigToJson(const TFormMainConfig& AConfig);
// Reads a settings entry over AConfig, whose values are the defaults of missing keys
// ("IsMaximized" and "IsFirstRun" default to true, "IsMenuCollapsed" to false). Text that is no
// JSON or has no "Config" leaves the defaults; a JSON value that is not an object raises
// EConvertError after nothing was read.
void FormMainConfigFromJson(const QString& AText, TFormMainConfig& AConfig);
// The placement shortened so that it ends inside the work area (top and left are kept).
QRect ClipToWorkArea(const QRect& AGeometry, const QRect& AWorkArea);
// The content scale in percent stored in a configuration file's main window entry; 100 when
// there is none or it is not usable (outside 50..400).
// The window's saved settings straight from the file; the defaults when it is missing or unreadable.
TFormMainConfig ReadFormMainConfigFromFile(const QString& AFileName);
int ReadScaleFromConfigFile(const QString& AFileName);

struct TStartupParameters
{
  QString Server;
  QString Updater;
};

// One parameter line: tokens separated by blanks; "-key:value" or "/key:value" (split at the
// first colon, so URLs keep theirs) for the keys "server" and "updater" (any case); other
// tokens are ignored. A value that is no allowed address is logged and does not replace the
// value read before.
void ParseStartupParameterLine(const QString& ALine, TStartupParameters& AParameters);
// The arguments 1..N, each trimmed, joined with single blanks (empty without arguments).
QString JoinStartupArguments(const QStringList& AArguments);
// An address the program may be pointed at: https, or plain http to 127.0.0.1, localhost or
// ::1; no user part.
bool IsStartupUrlAllowed(const QString& AUrl);
