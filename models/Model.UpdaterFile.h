// The update manifest as the program understood it: version limits, how the program is updated
// and the files of the update, with the update's state and download percentage.
#pragma once

#include "models/Model.RemoteData.h"

#include <QtCore/QJsonValue>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <vector>

ERP_EXCEPTION(EUpdaterFilesError, Exception)

enum class TUpdaterMode { Setup, Store, Files };

// One file of the update. No lock: the owning list's lock guards it.
class TUpdaterFile : public TObject
{
  ERP_CLASS(TUpdaterFile)
 public:
  TUpdaterFile();
  TUpdaterFile(const TUpdaterFile&) = delete;
  TUpdaterFile& operator=(const TUpdaterFile&) = delete;

  void Clear();
  // 0, or -2 out of memory / -1 other failure (the entry is then cleared).
  int Assign(const TUpdaterFile* ASource);

  // The full URL of the file: the updater URL, "/" and the manifest's "source".
  const QString& RemoteUrl() const { return FRemoteUrl; }
  void SetRemoteUrl(const QString& AValue) { FRemoteUrl = AValue; }
  // The file on the server is a zlib stream to be inflated before it is written.
  bool IsCompressed() const { return FIsCompressed; }
  void SetIsCompressed(bool AValue) { FIsCompressed = AValue; }
  // The path relative to the program folder, with "\" as separator.
  const QString& LocalName() const { return FLocalName; }
  void SetLocalName(const QString& AValue) { FLocalName = AValue; }
  bool IsDownloaded() const { return FIsDownloaded; }
  void SetIsDownloaded(bool AValue) { FIsDownloaded = AValue; }

 private:
  QString FRemoteUrl;
  bool FIsCompressed = false;
  QString FLocalName;
  bool FIsDownloaded = false;
};

class TUpdaterFiles : public TRemoteData
{
  ERP_CLASS(TUpdaterFiles)
 public:
  TUpdaterFiles();
  ~TUpdaterFiles() override;

  void Clear() override;
  int Assign(const TData* ASource) override;
  // Forgets the manifest (versions, modes, addresses, entries, progress) under the lock; the
  // state fields stay as they are.
  void ClearManifest();

  QString Version() const;
  void SetVersion(const QString& AValue);
  QString MinVersion() const;
  void SetMinVersion(const QString& AValue);
  TUpdaterMode WindowsUpdaterMode() const;
  void SetWindowsUpdaterMode(TUpdaterMode AValue);
  QString WindowsStoreUrl() const;
  void SetWindowsStoreUrl(const QString& AValue);
  QString WindowsSetup() const;
  void SetWindowsSetup(const QString& AValue);
  TUpdaterMode MacOSUpdaterMode() const;
  void SetMacOSUpdaterMode(TUpdaterMode AValue);
  QString MacOSStoreUrl() const;
  void SetMacOSStoreUrl(const QString& AValue);
  QString MacOSSetup() const;
  void SetMacOSSetup(const QString& AValue);
  int UpdateDownloaded() const;
  void SetUpdateDownloaded(int AValue);

  int Capacity() const;
  void SetCapacity(int AValue);
  int Count() const;
  // The entry itself, owned by the list; use it under the object's lock. Raises
  // EUpdaterFilesError "Out of bounds." for a bad index.
  TUpdaterFile* GetItem(int AIndex) const;

  // Appends a copy (nullptr appends an empty entry): 0, or the failed copy's code / -2.
  int Add(const TUpdaterFile* ASource);
  int Delete(int AIndex);
  // The entry's index or -5; URLs compared without the case of ASCII letters.
  int IndexOfByRemoteUrl(const QString& ARemoteUrl, bool AIsQuickFind) const;

 private:
  void ClearFields();

  QString FVersion;
  QString FMinVersion;
  TUpdaterMode FWindowsUpdaterMode = TUpdaterMode::Setup;
  QString FWindowsStoreUrl;
  QString FWindowsSetup;
  TUpdaterMode FMacOSUpdaterMode = TUpdaterMode::Setup;
  QString FMacOSStoreUrl;
  QString FMacOSSetup;
  int FUpdateDownloaded = 0;
  std::vector<std::unique_ptr<TUpdaterFile>> FItems;
};

// "setup", "store" and "files" (case ignored); anything else gives Setup.
TUpdaterMode StrToUpdaterMode(const QString& AText);

// The "platform" of the manifest's file entries that this build installs, besides "all":
// "win64" on Windows, "linux64" on Linux.
QString UpdaterPlatformTag();

// Fills AFile from one object of the manifest's "files"; an entry of another platform, or an
// element that is no object, leaves it empty (skipped). False only when AFile is missing.
bool ParseUpdaterFile(const QJsonValue& AValue, TUpdaterFile* AFile);

// A manifest "destination" (already with "\" separators) that stays inside the program folder:
// relative, no drive, no empty, "." or ".." part, no control characters.
bool IsSafeUpdaterDestination(const QString& ALocalName);

// The form under which two destinations name the same file on any platform the update serves:
// "/" as "\", each part without its trailing dots and blanks (Windows drops them), case folded.
QString UpdaterDestinationKey(const QString& ALocalName);
// True when two of the keys are equal, or one is another's key followed by ".bak" (the backup an
// installation keeps of a replaced file): such an update could neither install nor roll back safely.
bool HasCollidingUpdaterKeys(const QStringList& AKeys);
