// Entries of the download cache: the index of cached files ("files.dir") and the list of
// downloads under way. Each list guards itself with its own blocking re-entrant lock.
#pragma once

#include "core/Core.DateTime.h"
#include "core/Core.Object.h"

#include <QtCore/QRecursiveMutex>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <vector>

ERP_EXCEPTION(EDownloadFilesError, Exception)

// One cached or downloading file. No lock: the owning list's lock guards it.
class TDownloadFile : public TObject
{
  ERP_CLASS(TDownloadFile)
 public:
  TDownloadFile();
  TDownloadFile(const TDownloadFile&) = delete;
  TDownloadFile& operator=(const TDownloadFile&) = delete;

  void Clear();
  // Copies all seven fields; 0, or -2 out of memory / -1 other failure (the entry is cleared).
  int Assign(const TDownloadFile* ASource);

  const QString& RemoteUrl() const { return FRemoteUrl; }
  void SetRemoteUrl(const QString& AValue) { FRemoteUrl = AValue; }
  const QString& LocalName() const { return FLocalName; }
  void SetLocalName(const QString& AValue) { FLocalName = AValue; }
  bool IsDownloaded() const { return FIsDownloaded; }
  void SetIsDownloaded(bool AValue) { FIsDownloaded = AValue; }
  TDateTime LastDownloaded() const { return FLastDownloaded; }
  void SetLastDownloaded(TDateTime AValue) { FLastDownloaded = AValue; }
  TDateTime LastAccessed() const { return FLastAccessed; }
  void SetLastAccessed(TDateTime AValue) { FLastAccessed = AValue; }
  qint64 Size() const { return FSize; }
  void SetSize(qint64 AValue) { FSize = AValue; }
  qint64 DownloadedSize() const { return FDownloadedSize; }
  void SetDownloadedSize(qint64 AValue) { FDownloadedSize = AValue; }

 private:
  QString FRemoteUrl;
  QString FLocalName;
  bool FIsDownloaded = false;
  TDateTime FLastDownloaded;
  TDateTime FLastAccessed;
  qint64 FSize = 0;
  qint64 FDownloadedSize = 0;
};

// A list of entries kept by URL. Every method takes the list's lock for its whole run; callers
// take it around a sequence of calls (the lock is re-entrant and waits as long as it takes).
class TDownloadFiles : public TObject
{
  ERP_CLASS(TDownloadFiles)
 public:
  TDownloadFiles();
  ~TDownloadFiles() override;
  TDownloadFiles(const TDownloadFiles&) = delete;
  TDownloadFiles& operator=(const TDownloadFiles&) = delete;

  void Lock() const;
  void UnLock() const;

  bool IsChanged() const;
  void SetIsChanged(bool AValue);
  int Capacity() const;
  void SetCapacity(int AValue);
  int Count() const;
  // The sum of Size over all entries.
  qint64 TotalSize() const;
  // The entry itself (owned by the list); raises EDownloadFilesError "Out of bounds.".
  TDownloadFile* GetItem(int AIndex) const;

  int Add(const QString& ARemoteUrl, const QString& ALocalName, bool AIsDownloaded, TDateTime ALastDownloaded,
          TDateTime ALastAccessed, qint64 ASize, qint64 ADownloadedSize);
  int Add(const TDownloadFile* ASource);
  // Inserts at the entry's place in the ascending order by URL; IsChanged is left to the caller.
  int AddWithSortedByRemoteUrl(const QString& ARemoteUrl, const QString& ALocalName, bool AIsDownloaded,
                               TDateTime ALastDownloaded, TDateTime ALastAccessed, qint64 ASize,
                               qint64 ADownloadedSize);
  int Assign(const TDownloadFiles* ASource);
  void Clear();
  int Delete(int AIndex);
  int Exchange(int AIndex1, int AIndex2);
  // The index of the entry with that URL (ASCII case ignored), -5 when none. The quick search
  // bisects and relies on the ascending order.
  int IndexOfByRemoteUrl(const QString& ARemoteUrl, bool AIsQuickFind) const;
  void SortByRemoteUrl(bool AIsByAsc);

  // The index file: 0, -2 out of memory, -8 any other failure.
  int LoadFromFile(const QString& AFileName);
  int SaveToFile(const QString& AFileName) const;

  // Evicts the least recently accessed entries until the total size is at most AMaxSize and
  // deletes their files from AFolder (when given). True when anything was removed.
  bool RemoveOutdated(qint64 AMaxSize, const QString& AFolder = QString());

  // URL order: ASCII letters compared without case, everything else by code unit.
  static int CompareRemoteUrls(const QString& A, const QString& B);
  // A cached file's name: a plain file name inside the cache folder (no separators, no "..",
  // no control characters, not the index file itself).
  static bool IsSafeLocalName(const QString& AName);
  // One index line, and the entry read back from one (false for a line that is skipped).
  static QString FormatIndexLine(const TDownloadFile& AItem);

 private:
  int InsertAt(int AIndex, std::unique_ptr<TDownloadFile> AItem);
  // Appends an entry and marks the list changed: 0, or -2 when it cannot be kept.
  int Append(std::unique_ptr<TDownloadFile> AItem);
  int FindSorted(const QString& ARemoteUrl, bool& AFound) const;

  mutable QRecursiveMutex FCritical;
  bool FIsChanged = false;
  std::vector<std::unique_ptr<TDownloadFile>> FItems;
};

// Holds a download list's lock for a scope.
class TDownloadFilesLock
{
 public:
  explicit TDownloadFilesLock(const TDownloadFiles& AFiles) : FFiles(AFiles) { FFiles.Lock(); }
  ~TDownloadFilesLock() { FFiles.UnLock(); }
  TDownloadFilesLock(const TDownloadFilesLock&) = delete;
  TDownloadFilesLock& operator=(const TDownloadFilesLock&) = delete;

 private:
  const TDownloadFiles& FFiles;
};
