#include "models/Model.UpdaterFile.h"

#include "core/Core.Platform.h"

#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "models/Model.DownloadFile.h"
#include "models/Model.OwnedList.h"

#include <QtCore/QJsonObject>
#include <QtCore/QSet>

// ---------------------------------------------------------------------------------------------
// TUpdaterFile

TUpdaterFile::TUpdaterFile()
{
  Clear();
}

void TUpdaterFile::Clear()
{
  FRemoteUrl.clear();
  FIsCompressed = false;
  FLocalName.clear();
  FIsDownloaded = false;
}

int TUpdaterFile::Assign(const TUpdaterFile* ASource)
{
  try {
    Clear();
    if (!ASource) return 0;
    FRemoteUrl = ASource->FRemoteUrl;
    FIsCompressed = ASource->FIsCompressed;
    FLocalName = ASource->FLocalName;
    FIsDownloaded = ASource->FIsDownloaded;
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    Clear();
    LogException(QStringLiteral("[TUpdaterFile.Assign] exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  }
}

// ---------------------------------------------------------------------------------------------
// TUpdaterFiles

TUpdaterFiles::TUpdaterFiles()
{
  Clear();
}

TUpdaterFiles::~TUpdaterFiles()
{
  TDataLock lock(this);
  FItems.clear();
}

void TUpdaterFiles::ClearFields()
{
  while (!FItems.empty()) FItems.pop_back();
  FVersion.clear();
  FMinVersion.clear();
  FWindowsUpdaterMode = TUpdaterMode::Setup;
  FWindowsStoreUrl.clear();
  FWindowsSetup.clear();
  FMacOSUpdaterMode = TUpdaterMode::Setup;
  FMacOSStoreUrl.clear();
  FMacOSSetup.clear();
  FUpdateDownloaded = 0;
}

void TUpdaterFiles::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TRemoteData::Clear();
  ClearFields();
}

int TUpdaterFiles::Assign(const TData* ASource)
{
  TDataLock lock(this);
  if (!lock) return -1;
  int result = TRemoteData::Assign(ASource);
  if (result != 0) {
    ClearFields();
    return result;
  }
  ClearFields();
  const auto* source = dynamic_cast<const TUpdaterFiles*>(ASource);
  if (!source || source == this) return 0;
  TDataLock sourceLock(source);
  if (!sourceLock) {
    Clear();
    return -1;
  }
  int index = 0;
  try {
    for (const auto& item : source->FItems) {
      auto copy = std::make_unique<TUpdaterFile>();
      const int code = copy->Assign(item.get());
      if (code != 0) {
        result = code;
        throw EUpdaterFilesError(QStringLiteral("Copy an item failed with code: ") + QString::number(code));
      }
      FItems.push_back(std::move(copy));
      ++index;
    }
    FVersion = source->FVersion;
    FMinVersion = source->FMinVersion;
    FWindowsUpdaterMode = source->FWindowsUpdaterMode;
    FWindowsStoreUrl = source->FWindowsStoreUrl;
    FWindowsSetup = source->FWindowsSetup;
    FMacOSUpdaterMode = source->FMacOSUpdaterMode;
    FMacOSStoreUrl = source->FMacOSStoreUrl;
    FMacOSSetup = source->FMacOSSetup;
    FUpdateDownloaded = source->FUpdateDownloaded;
    return 0;
  } catch (...) {
    LogCurrentException(QStringLiteral("[TUpdaterFiles.Assign] index: ") + QString::number(index) + QStringLiteral(", exception: "));
    Clear();
    return result != 0 ? result : -1;
  }
}

void TUpdaterFiles::ClearManifest()
{
  TDataLock lock(this);
  if (!lock) throw ELockTimeoutError(QStringLiteral("Lock time-out"));
  ClearFields();
}

QString TUpdaterFiles::Version() const { TDataLock lock(this); return lock ? FVersion : QString(); }
void TUpdaterFiles::SetVersion(const QString& AValue) { TDataLock lock(this); if (lock) FVersion = AValue; }
QString TUpdaterFiles::MinVersion() const { TDataLock lock(this); return lock ? FMinVersion : QString(); }
void TUpdaterFiles::SetMinVersion(const QString& AValue) { TDataLock lock(this); if (lock) FMinVersion = AValue; }
TUpdaterMode TUpdaterFiles::WindowsUpdaterMode() const { TDataLock lock(this); return lock ? FWindowsUpdaterMode : TUpdaterMode::Setup; }
void TUpdaterFiles::SetWindowsUpdaterMode(TUpdaterMode AValue) { TDataLock lock(this); if (lock) FWindowsUpdaterMode = AValue; }
QString TUpdaterFiles::WindowsStoreUrl() const { TDataLock lock(this); return lock ? FWindowsStoreUrl : QString(); }
void TUpdaterFiles::SetWindowsStoreUrl(const QString& AValue) { TDataLock lock(this); if (lock) FWindowsStoreUrl = AValue; }
QString TUpdaterFiles::WindowsSetup() const { TDataLock lock(this); return lock ? FWindowsSetup : QString(); }
void TUpdaterFiles::SetWindowsSetup(const QString& AValue) { TDataLock lock(this); if (lock) FWindowsSetup = AValue; }
TUpdaterMode TUpdaterFiles::MacOSUpdaterMode() const { TDataLock lock(this); return lock ? FMacOSUpdaterMode : TUpdaterMode::Setup; }
void TUpdaterFiles::SetMacOSUpdaterMode(TUpdaterMode AValue) { TDataLock lock(this); if (lock) FMacOSUpdaterMode = AValue; }
QString TUpdaterFiles::MacOSStoreUrl() const { TDataLock lock(this); return lock ? FMacOSStoreUrl : QString(); }
void TUpdaterFiles::SetMacOSStoreUrl(const QString& AValue) { TDataLock lock(this); if (lock) FMacOSStoreUrl = AValue; }
QString TUpdaterFiles::MacOSSetup() const { TDataLock lock(this); return lock ? FMacOSSetup : QString(); }
void TUpdaterFiles::SetMacOSSetup(const QString& AValue) { TDataLock lock(this); if (lock) FMacOSSetup = AValue; }
int TUpdaterFiles::UpdateDownloaded() const { TDataLock lock(this); return lock ? FUpdateDownloaded : 0; }
void TUpdaterFiles::SetUpdateDownloaded(int AValue) { TDataLock lock(this); if (lock) FUpdateDownloaded = AValue; }

int TUpdaterFiles::Capacity() const
{
  TDataLock lock(this);
  return lock ? int(FItems.capacity()) : 0;
}

void TUpdaterFiles::SetCapacity(int AValue)
{
  TDataLock lock(this);
  if (lock && AValue > int(FItems.size())) FItems.reserve(size_t(AValue));
}

int TUpdaterFiles::Count() const
{
  TDataLock lock(this);
  return lock ? int(FItems.size()) : 0;
}

TUpdaterFile* TUpdaterFiles::GetItem(int AIndex) const
{
  TDataLock lock(this);
  if (!lock) throw ELockTimeoutError(QStringLiteral("Lock time-out"));
  if (AIndex < 0 || AIndex >= int(FItems.size())) throw EUpdaterFilesError(QStringLiteral("Out of bounds."));
  return FItems[size_t(AIndex)].get();
}

int TUpdaterFiles::Add(const TUpdaterFile* ASource)
{
  TDataLock lock(this);
  if (!lock) return -1;
  std::unique_ptr<TUpdaterFile> item;
  try {
    item = std::make_unique<TUpdaterFile>();
  } catch (...) {
    LogCurrentException(QStringLiteral("[TUpdaterFiles.Add.3] exception: "));
    return -2;
  }
  int code = 0;
  try {
    code = item->Assign(ASource);
    if (code != 0) throw EUpdaterFilesError(QStringLiteral("Add a new item failed with code: ") + QString::number(code));
    FItems.push_back(std::move(item));
    return 0;
  } catch (...) {
    LogCurrentException(QStringLiteral("[TUpdaterFiles.Add.4] exception: "));
    return code != 0 ? code : -2;
  }
}

int TUpdaterFiles::Delete(int AIndex)
{
  TDataLock lock(this);
  if (!lock) return -1;
  if (AIndex < 0 || AIndex >= int(FItems.size())) return -4;
  try {
    FItems.erase(FItems.begin() + AIndex);
    return 0;
  } catch (...) {
    LogCurrentException(QStringLiteral("[TUpdaterFiles.Delete] index: ") + QString::number(AIndex) + QStringLiteral(", exception: "));
    return -1;
  }
}

int TUpdaterFiles::IndexOfByRemoteUrl(const QString& ARemoteUrl, bool AIsQuickFind) const
{
  TDataLock lock(this);
  if (!lock) return -5;
  return SearchOwnedIndex(int(FItems.size()), AIsQuickFind, [&](int I) {
    return TDownloadFiles::CompareRemoteUrls(FItems[size_t(I)]->RemoteUrl(), ARemoteUrl);
  });
}

// ---------------------------------------------------------------------------------------------

TUpdaterMode StrToUpdaterMode(const QString& AText)
{
  if (AText.compare(QStringLiteral("store"), Qt::CaseInsensitive) == 0) return TUpdaterMode::Store;
  if (AText.compare(QStringLiteral("files"), Qt::CaseInsensitive) == 0) return TUpdaterMode::Files;
  return TUpdaterMode::Setup;
}

QString UpdaterPlatformTag()
{
  return PlatformTag();
}

bool ParseUpdaterFile(const QJsonValue& AValue, TUpdaterFile* AFile)
{
  if (!AFile) return false;
  AFile->Clear();
  if (!AValue.isObject()) return true;
  const QJsonObject object = AValue.toObject();
  const QString platform = SafeJsonString(object.value(QStringLiteral("platform")), QString());
  if (platform.compare(UpdaterPlatformTag(), Qt::CaseInsensitive) != 0 &&
      platform.compare(QStringLiteral("all"), Qt::CaseInsensitive) != 0)
    return true;
  AFile->SetRemoteUrl(SafeJsonString(object.value(QStringLiteral("source")), QString()));
  AFile->SetIsCompressed(IsTrueText(SafeJsonString(object.value(QStringLiteral("compressed")), QStringLiteral("FALSE"))));
  QString destination = SafeJsonString(object.value(QStringLiteral("destination")), QString()).trimmed();
  destination.replace(QLatin1Char('/'), QLatin1Char('\\'));
  AFile->SetLocalName(destination);
  AFile->SetIsDownloaded(false);
  return true;
}

bool IsSafeUpdaterDestination(const QString& ALocalName)
{
  if (ALocalName.isEmpty() || ALocalName.startsWith(QLatin1Char('\\'))) return false;
  if (ALocalName.contains(QLatin1Char(':'))) return false;  // a drive or a stream name
  for (QChar c : ALocalName)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
  const QStringList parts = ALocalName.split(QLatin1Char('\\'));
  for (const QString& part : parts) {
    if (part.isEmpty() || part == QStringLiteral(".") || part == QStringLiteral("..")) return false;
    // Windows drops trailing dots and blanks, so "..." and ". " would name a parent there too.
    const QString bare = part.trimmed();
    if (bare.isEmpty() || bare.count(QLatin1Char('.')) == bare.size()) return false;
  }
  return true;
}

QString UpdaterDestinationKey(const QString& ALocalName)
{
  QString name = ALocalName;
  name.replace(QLatin1Char('/'), QLatin1Char('\\'));
  QStringList parts = name.split(QLatin1Char('\\'));
  for (QString& part : parts) {
    qsizetype size = part.size();
    while (size > 0 && (part.at(size - 1) == QLatin1Char('.') || part.at(size - 1) == QLatin1Char(' '))) --size;
    part.truncate(size);
  }
  return parts.join(QLatin1Char('\\')).toCaseFolded();
}

bool HasCollidingUpdaterKeys(const QStringList& AKeys)
{
  QSet<QString> seen;
  seen.reserve(AKeys.size());
  for (const QString& key : AKeys) {
    if (seen.contains(key)) return true;
    seen.insert(key);
  }
  for (const QString& key : AKeys)
    if (seen.contains(key + QStringLiteral(".bak"))) return true;
  return false;
}
