// The few services of the operating system the core needs: where the program and the user's
// files live, a private temporary folder, the platform's tags and default interface font, and
// handing a document or address to the desktop.
// Qt Core only; the user-interface layer installs its own document opener at start-up.
#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <functional>

// The folder of the running program (no trailing separator).
QString ProgramFolder();
// The folder "Bruvex" in the per-user configuration location; the environment variable
// BRUVEX_CONFIG_DIR names another folder. The folder is not created here.
QString UserConfigFolder();
// The folder "Bruvex" in the per-user cache location (~/.cache); the environment variable
// BRUVEX_CACHE_DIR names another folder. The folder is not created here.
QString UserCacheFolder();
// The download cache: "cached" in UserCacheFolder, unless an older cache "cached" in
// UserConfigFolder exists, which is then read and written where it is.
QString DownloadCacheFolder();

// The platform's tag of the update manifest: "win64", "linux64" or "mac".
QString PlatformTag();
// The platform's part of the REST User-Agent: "win_x64" on Windows, PlatformTag elsewhere.
QString UserAgentPlatformTag();
// The font family for a font the design names: a Windows interface font ("Segoe UI") becomes
// the platform's default interface font off Windows; any other name stays as it is.
QString PlatformFontName(const QString& ADesignName);
// The platform's default interface font family: "Sans Serif" (the desktop's sans-serif font
// through fontconfig) unless the interface layer named the one the desktop reports.
QString DefaultUiFontFamily();
void SetDefaultUiFontFamily(const QString& AFamily);
// A folder only the user can use (mode 0700) under the system temporary folder, created on
// first use without following links; a path that is a link, not a folder, or owned by someone
// else is never used. Raises EInOutError when no such folder can be had.
QString PrivateTempFolder();

// Hands a checked URL (http, https or a local file) to the desktop. The default starts
// "xdg-open" detached; an empty function restores the default.
using TDocumentOpener = std::function<bool(const QUrl&)>;
void SetDocumentOpener(TDocumentOpener AOpener);
bool OpenUrlExternally(const QUrl& AUrl);
