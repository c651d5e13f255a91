#include "controllers/Controller.Updater.h"

#include "controllers/Controller.Broker.h"
#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "core/Core.Platform.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QMutex>
#include <QtCore/QSaveFile>
#include <QtCore/QUrl>
#include <zlib.h>

namespace ControllerUpdater {

QMutex VersionMutex;
QString VersionOverride;

bool IsLoopbackHost(const QString& AHost)
{
  const QString host = AHost.toLower();
  return host == QStringLiteral("127.0.0.1") || host == QStringLiteral("localhost") || host == QStringLiteral("::1");
}

// The decoded path segments of a URL path; false when one is empty, "." or "..", or holds a
// backslash or a control character.
bool SplitCleanPath(const QString& APath, QStringList& ASegments)
{
  ASegments.clear();
  if (APath.isEmpty()) return true;
  if (!APath.startsWith(QLatin1Char('/'))) return false;
  const QStringList raw = APath.mid(1).split(QLatin1Char('/'));
  for (const QString& part : raw) {
    const QString segment = QUrl::fromPercentEncoding(part.toUtf8());
    if (segment.isEmpty() || segment == QStringLiteral(".") || segment == QStringLiteral("..")) return false;
    if (segment.contains(QLatin1Char('/')) || segment.contains(QLatin1Char('\\'))) return false;
    for (QChar c : segment)
      if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    ASegments.append(segment);
  }
  return true;
}

bool IsOwnVerifyError()
{
  try {
    throw;
  } catch (const ETaskUpdaterVerifyError&) {
    return true;
  } catch (...) {
    return false;
  }
}

bool IsOwnUpdaterError()
{
  try {
    throw;
  } catch (const ETaskUpdaterError&) {
    return true;
  } catch (...) {
    return false;
  }
}

bool ExistsOrLink(const QString& APath)
{
  const QFileInfo info(APath);
  return info.exists() || info.isSymLink();
}

void WriteStates(TUpdaterFiles* AFiles, TDataState AState, TRemoteDataState ARemoteState, const QString& ARemoteError)
{
  if (!AFiles) return;
  TDataLock lock(AFiles);
  if (!lock) throw ELockTimeoutError(QStringLiteral("Lock time-out"));
  AFiles->SetState(AState);
  AFiles->SetRemoteState(ARemoteState);
  AFiles->SetRemoteError(ARemoteError);
}

// The form of a resolved target under which two targets name the same file: the folders that
// exist with their links resolved, the rest as written, case folded.
QString TargetKey(const QString& ATarget)
{
  QString folder = QFileInfo(ATarget).path();
  QString rest = QFileInfo(ATarget).fileName();
  while (!QFileInfo(folder).exists()) {
    const QString parent = QFileInfo(folder).path();
    if (parent == folder) break;
    rest = QFileInfo(folder).fileName() + QLatin1Char('/') + rest;
    folder = parent;
  }
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  return ((canonical.isEmpty() ? folder : canonical) + QLatin1Char('/') + rest).toCaseFolded();
}

// One entry of an installation as it was read from the update object.
struct TInstallEntry
{
  QString RemoteUrl;
  QString LocalName;
  bool IsCompressed = false;
};

}  // namespace ControllerUpdater

// ---------------------------------------------------------------------------------------------
// Rules

bool TUpdaterRules::IsUpdaterUrlAllowed(const QString& AUpdaterUrl)
{
  const QUrl url(AUpdaterUrl.trimmed(), QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty()) return false;
  if (url.hasQuery() || url.hasFragment()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QStringLiteral("https")) return true;
  return scheme == QStringLiteral("http") && ControllerUpdater::IsLoopbackHost(url.host());
}

QString TUpdaterRules::JoinUrl(const QString& AUpdaterUrl, const QString& APath)
{
  // One "/" between them, whichever side already carries one.
  QString base = AUpdaterUrl.trimmed();
  while (base.endsWith(QLatin1Char('/'))) base.chop(1);
  QString path = APath;
  while (path.startsWith(QLatin1Char('/'))) path.remove(0, 1);
  return base + QLatin1Char('/') + path;
}

bool TUpdaterRules::IsUnderUpdaterUrl(const QString& AUpdaterUrl, const QString& AUrl)
{
  if (!IsUpdaterUrlAllowed(AUpdaterUrl)) return false;
  for (QChar c : AUrl)
    if (c.unicode() <= 0x20 || c.unicode() == 0x7F || c == QLatin1Char('\\')) return false;
  const QUrl base(AUpdaterUrl.trimmed(), QUrl::StrictMode);
  const QUrl url(AUrl, QUrl::StrictMode);
  if (!url.isValid() || !url.userInfo().isEmpty()) return false;
  if (url.scheme().compare(base.scheme(), Qt::CaseInsensitive) != 0) return false;
  if (url.host().compare(base.host(), Qt::CaseInsensitive) != 0) return false;
  if (url.port(-1) != base.port(-1)) return false;
  QStringList baseSegments, segments;
  QString basePath = base.path(QUrl::FullyEncoded);
  while (basePath.endsWith(QLatin1Char('/'))) basePath.chop(1);
  if (!ControllerUpdater::SplitCleanPath(basePath, baseSegments)) return false;
  if (!ControllerUpdater::SplitCleanPath(url.path(QUrl::FullyEncoded), segments)) return false;
  if (segments.size() <= baseSegments.size()) return false;
  for (qsizetype i = 0; i < baseSegments.size(); ++i)
    if (segments.at(i) != baseSegments.at(i)) return false;
  return true;
}

QString TUpdaterRules::ResolveTarget(const QString& AProgramFolder, const QString& ALocalName)
{
  if (!IsSafeUpdaterDestination(ALocalName)) return QString();
  const QString root = QFileInfo(AProgramFolder).canonicalFilePath();
  if (root.isEmpty()) return QString();
  QString relative = ALocalName;
  relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QString target = QDir::cleanPath(root + QLatin1Char('/') + relative);
  const QString rootPrefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
  if (!target.startsWith(rootPrefix)) return QString();
  // The deepest folder on the way that exists must still lie inside the program folder after its
  // links are resolved; the missing ones below it are created as plain folders.
  QString folder = QFileInfo(target).path();
  while (!QFileInfo(folder).exists()) {
    const QString parent = QFileInfo(folder).path();
    if (parent == folder) return QString();
    folder = parent;
  }
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  if (canonical != root && !canonical.startsWith(rootPrefix)) return QString();
  return target;
}

QString TUpdaterRules::ProgramFolder()
{
  const QString overridden = qEnvironmentVariable("BRUVEX_PROGRAM_DIR");
  return overridden.isEmpty() ? ::ProgramFolder() : overridden;
}

QString TUpdaterRules::OwnVersion()
{
  {
    QMutexLocker lock(&ControllerUpdater::VersionMutex);
    if (!ControllerUpdater::VersionOverride.isEmpty()) return ControllerUpdater::VersionOverride;
  }
  return FormatAppVersion(QStringLiteral("%0:d.%1:d.%3:d"));
}

QString TBrokerTaskUpdaterVerify::VersionOverride()
{
  QMutexLocker lock(&ControllerUpdater::VersionMutex);
  return ControllerUpdater::VersionOverride;
}

void TBrokerTaskUpdaterVerify::SetVersionOverride(const QString& AValue)
{
  QMutexLocker lock(&ControllerUpdater::VersionMutex);
  ControllerUpdater::VersionOverride = AValue;
}

// ---------------------------------------------------------------------------------------------
// Manifest

TUpdaterManifestResult ReadUpdaterManifest(const QString& ABody, const QString& AUpdaterUrl,
                                           const QString& AOwnVersion, TUpdaterFiles* AFiles)
{
  TUpdaterManifestResult result;
  if (!AFiles) return result;
  AFiles->Clear();
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(TrimText(ABody).toUtf8(), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject() || document.object().isEmpty()) return result;
  result.IsValid = true;
  const QJsonObject manifest = document.object();

  AFiles->SetVersion(SafeJsonString(manifest.value(QStringLiteral("version"))));
  AFiles->SetMinVersion(SafeJsonString(manifest.value(QStringLiteral("min_version"))));
  AFiles->SetWindowsUpdaterMode(StrToUpdaterMode(SafeJsonString(manifest.value(QStringLiteral("update_win")))));
  AFiles->SetWindowsStoreUrl(SafeJsonString(manifest.value(QStringLiteral("store_win"))));
  const QString setup = SafeJsonString(manifest.value(QStringLiteral("setup_win")));
  AFiles->SetWindowsSetup(setup);

  result.IsAppExpired = CompareVersions(AFiles->MinVersion(), AOwnVersion) == 1;
  result.IsUpdate = CompareVersions(AFiles->Version(), AOwnVersion) == 1;
  if (!result.IsUpdate) return result;

  const auto refuse = [&]() {
    result.IsRefused = true;
    result.Downloads.clear();
    TDataLock lock(AFiles);
    while (AFiles->Count() > 0) AFiles->Delete(AFiles->Count() - 1);
    AFiles->SetWindowsSetup(QString());
    return result;
  };

  if (AFiles->WindowsUpdaterMode() == TUpdaterMode::Setup && !setup.isEmpty()) {
    const QString installer = TUpdaterRules::JoinUrl(AUpdaterUrl, setup);
    if (!TUpdaterRules::IsUnderUpdaterUrl(AUpdaterUrl, installer)) return refuse();
    AFiles->SetWindowsSetup(installer);
    result.Downloads.append(installer);
  }

  const QJsonArray files = manifest.value(QStringLiteral("files")).toArray();
  QStringList destinations;
  for (const QJsonValue& value : files) {
    TUpdaterFile file;
    ParseUpdaterFile(value, &file);
    if (file.RemoteUrl().isEmpty()) continue;
    file.SetRemoteUrl(TUpdaterRules::JoinUrl(AUpdaterUrl, file.RemoteUrl()));
    if (!TUpdaterRules::IsUnderUpdaterUrl(AUpdaterUrl, file.RemoteUrl())) return refuse();
    if (!IsSafeUpdaterDestination(file.LocalName())) return refuse();
    destinations.append(UpdaterDestinationKey(file.LocalName()));
    const int code = AFiles->Add(&file);
    if (code != 0) throw ETaskUpdaterVerifyError(QStringLiteral("Add a new item to list failed."));
    result.Downloads.append(file.RemoteUrl());
  }
  // One file written twice, or written over another's backup, would leave nothing to roll back to.
  if (HasCollidingUpdaterKeys(destinations)) return refuse();
  return result;
}

int MergeUpdaterFiles(TUpdaterFiles* ATarget, const TUpdaterFiles* AFresh)
{
  if (!ATarget || !AFresh) return -1;
  TDataLock target(ATarget);
  if (!target) return -1;
  TDataLock fresh(AFresh);
  if (!fresh) return -1;
  try {
    ATarget->SetVersion(AFresh->Version());
    ATarget->SetMinVersion(AFresh->MinVersion());
    ATarget->SetWindowsUpdaterMode(AFresh->WindowsUpdaterMode());
    ATarget->SetWindowsStoreUrl(AFresh->WindowsStoreUrl());
    ATarget->SetWindowsSetup(AFresh->WindowsSetup());
    ATarget->SetUpdateDownloaded(10);
    for (int i = 0; i < AFresh->Count(); ++i) {
      const TUpdaterFile* item = AFresh->GetItem(i);
      const int index = ATarget->IndexOfByRemoteUrl(item->RemoteUrl(), false);
      const int code = index >= 0 ? ATarget->GetItem(index)->Assign(item) : ATarget->Add(item);
      if (code != 0) return code;
    }
    // Entries of an older manifest that the newest one no longer names are not installed.
    for (int i = ATarget->Count() - 1; i >= 0; --i)
      if (AFresh->IndexOfByRemoteUrl(ATarget->GetItem(i)->RemoteUrl(), false) < 0) ATarget->Delete(i);
    return 0;
  } catch (...) {
    LogCurrentException(QStringLiteral("[MergeUpdaterFiles] exception: "));
    return -1;
  }
}

bool InflateZlibStream(const QByteArray& ASource, QByteArray& ADest, qint64 AMaxSize)
{
  ADest.clear();
  z_stream stream{};
  if (inflateInit2(&stream, 15) != Z_OK) return false;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(ASource.constData()));
  qint64 remaining = ASource.size();
  constexpr qint64 ChunkSize = 65536;
  char chunk[ChunkSize];
  int code = Z_OK;
  bool ok = false;
  while (true) {
    if (stream.avail_in == 0 && remaining > 0) {
      const uInt take = uInt(std::min<qint64>(remaining, 1 << 30));
      stream.avail_in = take;
      remaining -= take;
    }
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = uInt(ChunkSize);
    code = inflate(&stream, Z_NO_FLUSH);
    const qint64 produced = ChunkSize - stream.avail_out;
    if (code != Z_OK && code != Z_STREAM_END && code != Z_BUF_ERROR) break;
    if (ADest.size() + produced > AMaxSize) break;
    ADest.append(chunk, produced);
    if (code == Z_STREAM_END) {
      ok = true;
      break;
    }
    // No progress possible: the input ended before the stream did.
    if (code == Z_BUF_ERROR || (produced == 0 && stream.avail_in == 0 && remaining == 0)) break;
  }
  inflateEnd(&stream);
  if (!ok) ADest.clear();
  return ok;
}

// ---------------------------------------------------------------------------------------------
// The check

TBrokerTaskUpdaterVerify::TBrokerTaskUpdaterVerify(TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
                                                   TUpdaterFilesPtr AUpdaterFiles)
    : TBrokerHttpTask<void>(AOwner, ALocale, AUrlBase), FUpdaterFiles(std::move(AUpdaterFiles))
{
  CheckOwner(AOwner);
}

TBrokerTaskUpdaterVerify::TBrokerTaskUpdaterVerify(const TBrokerTaskUpdaterVerify& ASource)
    : TBrokerHttpTask<void>(ASource.Owner(), ASource.Locale(), ASource.UrlBase()), FUpdaterFiles(ASource.FUpdaterFiles)
{
}

std::unique_ptr<TBrokerTask> TBrokerTaskUpdaterVerify::TaskClone() const
{
  return std::make_unique<TBrokerTaskUpdaterVerify>(*this);
}

QString TBrokerTaskUpdaterVerify::BuildUrl() const
{
  return TUpdaterRules::JoinUrl(UrlBase(), QStringLiteral("ver.json"));
}

void TBrokerTaskUpdaterVerify::UpdateStates(TDataState AState, TRemoteDataState ARemoteState,
                                            const QString& ARemoteError) noexcept
{
  try {
    ControllerUpdater::WriteStates(FUpdaterFiles.get(), AState, ARemoteState, ARemoteError);
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBrokerTaskUpdaterVerify.TaskExecute.UpdateStates] exception: "));
  }
}

void TBrokerTaskUpdaterVerify::TaskDropped() noexcept
{
  UpdateStates(TDataState::Failed, TRemoteDataState::ConnectFailed, QString());
}

void TBrokerTaskUpdaterVerify::TaskExecute()
{
  using namespace ControllerUpdater;
  TRemoteDataState remoteState = TRemoteDataState::Waiting;
  SetTaskState(TBrokerTaskState::Executing);
  UpdateStates(TDataState::Waiting, TRemoteDataState::Waiting, QString());
  TBrokerHttpThread* owner = FindOwner();
  try {
    if (!owner) throw Exception(QStringLiteral("Owner thread not exists."));
    TBroker* broker = FindBroker();
    if (!broker) throw Exception(QStringLiteral("Broker not exists."));
    if (!TUpdaterRules::IsUpdaterUrlAllowed(UrlBase())) {
      TLogger::Send(QStringLiteral("[TBrokerTaskUpdaterVerify.TaskExecute] updater URL refused: https is required"), TLogLevel::Warning);
      throw ETaskUpdaterVerifyError(QStringLiteral("Retrieve a version info failed."));
    }
    SetRetryCount(0);
    do {
      try {
        int statusCode = 0;
        const QString body = TrimText(owner->Get(BuildUrl(), false, true, QString(), statusCode));
        remoteState = TRemoteDataState::Answered;
        // An error page is no manifest, whatever it holds.
        if (statusCode >= 200 && statusCode <= 299 && !body.isEmpty()) {
          TUpdaterFiles fresh;
          const TUpdaterManifestResult manifest = ReadUpdaterManifest(body, UrlBase(), TUpdaterRules::OwnVersion(), &fresh);
          if (manifest.IsValid) {
            remoteState = TRemoteDataState::Success;
            broker->SetIsAppExpired(manifest.IsAppExpired);
            if (manifest.IsRefused) {
              TLogger::Send(QStringLiteral("[TBrokerTaskUpdaterVerify.TaskExecute] update refused: a file lies outside its bounds "
                                           "or shares its destination"),
                            TLogLevel::Warning);
              // Nothing of an earlier manifest stays to be offered or installed.
              if (FUpdaterFiles) FUpdaterFiles->ClearManifest();
              remoteState = TRemoteDataState::Answered;
              SetRetryCount(-1);
              throw ETaskUpdaterVerifyError(QStringLiteral("Update refused."));
            }
            for (const QString& url : manifest.Downloads) broker->StartDownloadFile(url);
            if (MergeUpdaterFiles(FUpdaterFiles.get(), &fresh) != 0) {
              SetRetryCount(-1);
              throw ETaskUpdaterVerifyError(QStringLiteral("Add a new item to list failed."));
            }
            SetTaskState(TBrokerTaskState::Success);
          }
        }
        if (TaskState() != TBrokerTaskState::Success) throw ETaskUpdaterVerifyError(QStringLiteral("GET failed."));
      } catch (...) {
        if (!IsOwnVerifyError()) LogCurrentException(QStringLiteral("[TBrokerTaskUpdaterVerify.TaskExecute.1] exception: "));
        SetRetryCount(RetryCount() - 1);
      }
    } while (RetryCount() >= 0 && TaskState() != TBrokerTaskState::Success);
    if (TaskState() != TBrokerTaskState::Success)
      throw ETaskUpdaterVerifyError(QStringLiteral("Retrieve a version info failed."));
  } catch (...) {
    SetTaskState(TBrokerTaskState::Failed);
    if (remoteState == TRemoteDataState::Waiting)
      remoteState = TRemoteDataState::ConnectFailed;
    else if (remoteState == TRemoteDataState::Answered)
      remoteState = TRemoteDataState::ParseFailed;
    if (!IsOwnVerifyError()) LogCurrentException(QStringLiteral("[TBrokerTaskUpdaterVerify.TaskExecute.1] exception: "));
  }
  if (owner) {
    if (TaskState() == TBrokerTaskState::Success)
      UpdateStates(TDataState::Success, remoteState, QString());
    else
      UpdateStates(TDataState::Failed, remoteState, QString());
  } else {
    // Nobody else will end the wait of the shared object.
    UpdateStates(TDataState::Failed, TRemoteDataState::ConnectFailed, QString());
  }
}

// ---------------------------------------------------------------------------------------------
// The installation

TBrokerTaskUpdater::TBrokerTaskUpdater(TObject* AOwner, const QString& ALocale, TUpdaterFilesPtr AUpdaterFiles)
    : TBrokerLocalTask<void>(AOwner, ALocale), FUpdaterFiles(std::move(AUpdaterFiles))
{
  CheckOwner(AOwner);
}

TBrokerTaskUpdater::TBrokerTaskUpdater(const TBrokerTaskUpdater& ASource)
    : TBrokerLocalTask<void>(ASource.Owner(), ASource.Locale()), FUpdaterFiles(ASource.FUpdaterFiles)
{
}

std::unique_ptr<TBrokerTask> TBrokerTaskUpdater::TaskClone() const
{
  return std::make_unique<TBrokerTaskUpdater>(*this);
}

void TBrokerTaskUpdater::UpdateStates(TDataState AState, TRemoteDataState ARemoteState, const QString& ARemoteError) noexcept
{
  try {
    ControllerUpdater::WriteStates(FUpdaterFiles.get(), AState, ARemoteState, ARemoteError);
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBrokerTaskUpdater.TaskExecute.UpdateStates] exception: "));
  }
}

void TBrokerTaskUpdater::TaskDropped() noexcept
{
  UpdateStates(TDataState::Failed, TRemoteDataState::ConnectFailed, QString());
}

int TBrokerTaskUpdater::UpdateFile(const QString& AProgramFolder, const QString& ACachedFile, const TUpdaterFile* AFile,
                                   bool* ABackedUp)
{
  using namespace ControllerUpdater;
  if (ABackedUp) *ABackedUp = false;
  try {
    if (!AFile) throw ETaskUpdaterError(QStringLiteral("Empty file."));
    const QString target = TUpdaterRules::ResolveTarget(AProgramFolder, AFile->LocalName());
    if (target.isEmpty()) throw ETaskUpdaterError(QStringLiteral("Destination outside the program folder."));
    const QString backup = target + QStringLiteral(".bak");

    // The new content, complete, before anything in the program folder is touched.
    QFile source(ACachedFile);
    if (ACachedFile.isEmpty() || !source.open(QIODevice::ReadOnly)) throw EInOutError(QStringLiteral("Cannot open the cached file."));
    const qint64 sourceSize = source.size();
    if (sourceSize > MaxFileSize) throw EInOutError(QStringLiteral("Cached file too large."));
    const QByteArray raw = source.readAll();
    if (raw.size() != sourceSize) throw EInOutError(QStringLiteral("Cannot read the cached file."));
    source.close();
    QByteArray content;
    if (AFile->IsCompressed()) {
      if (!InflateZlibStream(raw, content, MaxFileSize)) throw EInOutError(QStringLiteral("Broken compressed stream."));
    } else {
      content = raw;
    }

    if (ExistsOrLink(backup) && !QFile::remove(backup)) throw EInOutError(QStringLiteral("Cannot delete the old backup."));
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                           QFileDevice::ReadOther;
    if (ExistsOrLink(target)) {
      permissions = QFile::permissions(target);
      if (!QFile::rename(target, backup)) throw EInOutError(QStringLiteral("Cannot move the file to its backup."));
      if (ABackedUp) *ABackedUp = true;
    } else {
      QDir().mkpath(QFileInfo(target).path());
    }

    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) throw EInOutError(QStringLiteral("Cannot create the file."));
    if (file.write(content) != content.size()) throw EInOutError(QStringLiteral("Cannot write the file."));
    if (!file.commit()) throw EInOutError(QStringLiteral("Cannot write the file."));
    // A replaced program keeps its permissions (an executable stays executable).
    QFile::setPermissions(target, permissions);
    return QFileInfo::exists(target) ? 0 : -8;
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBrokerTaskUpdater.UpdateFile] file: ") + ACachedFile + QStringLiteral(", exception: "));
    return -8;
  }
}

bool TBrokerTaskUpdater::Install(const QString& AProgramFolder, const TUpdaterFiles* AFiles,
                                 const TCachedFileName& ACachedFileName, const TForgetCachedFile& AForgetCachedFile)
{
  using namespace ControllerUpdater;
  std::vector<TInstallEntry> entries;
  {
    TDataLock lock(AFiles);
    if (!lock) throw ELockTimeoutError(QStringLiteral("Lock time-out"));
    for (int i = 0; i < AFiles->Count(); ++i) {
      const TUpdaterFile* item = AFiles->GetItem(i);
      entries.push_back({item->RemoteUrl(), item->LocalName(), item->IsCompressed()});
    }
  }

  // Two entries on one file (or one on another's ".bak") would make the second replacement delete
  // the backup of the first: such an update is refused before anything is touched.
  {
    QStringList names;
    QStringList targets;
    for (const TInstallEntry& entry : entries) {
      names.append(UpdaterDestinationKey(entry.LocalName));
      const QString target = TUpdaterRules::ResolveTarget(AProgramFolder, entry.LocalName);
      if (!target.isEmpty()) targets.append(TargetKey(target));
    }
    if (HasCollidingUpdaterKeys(names) || HasCollidingUpdaterKeys(targets)) {
      TLogger::Send(QStringLiteral("[TBrokerTaskUpdater.TaskExecute] update refused: two files share a destination"), TLogLevel::Warning);
      return false;
    }
  }

  bool ok = true;
  // The targets whose old file this run moved to ".bak": only these are ever restored.
  QStringList backedUp;
  for (const TInstallEntry& entry : entries) {
    try {
      TUpdaterFile file;
      file.SetRemoteUrl(entry.RemoteUrl);
      file.SetLocalName(entry.LocalName);
      file.SetIsCompressed(entry.IsCompressed);
      const QString cached = ACachedFileName ? ACachedFileName(entry.RemoteUrl) : QString();
      bool isBackedUp = false;
      const int code = UpdateFile(AProgramFolder, cached, &file, &isBackedUp);
      if (isBackedUp) backedUp.append(TUpdaterRules::ResolveTarget(AProgramFolder, entry.LocalName));
      if (code != 0) {
        ok = false;
        break;
      }
    } catch (...) {
      ok = false;
      if (!IsOwnUpdaterError())
        LogCurrentException(QStringLiteral("[TBrokerTaskUpdater.TaskExecute.1] file: ") + entry.LocalName + QStringLiteral(", exception: "));
      break;
    }
  }

  if (ok) {
    for (const QString& target : backedUp) {
      try {
        const QString backup = target + QStringLiteral(".bak");
        if (ExistsOrLink(backup)) QFile::remove(backup);
      } catch (...) {
        LogCurrentException(QStringLiteral("[TBrokerTaskUpdater.TaskExecute.2] file: ") + target + QStringLiteral(", exception: "));
      }
    }
    for (const TInstallEntry& entry : entries) {
      try {
        if (AForgetCachedFile) AForgetCachedFile(entry.RemoteUrl);
      } catch (...) {
        LogCurrentException(QStringLiteral("[TBrokerTaskUpdater.TaskExecute.3] url: ") + entry.RemoteUrl + QStringLiteral(", exception: "));
      }
    }
  } else {
    for (const QString& target : backedUp) {
      try {
        const QString backup = target + QStringLiteral(".bak");
        if (!ExistsOrLink(backup)) continue;
        if (ExistsOrLink(target)) QFile::remove(target);
        if (!QFile::rename(backup, target)) throw EInOutError(QStringLiteral("Cannot restore the file from its backup."));
      } catch (...) {
        LogCurrentException(QStringLiteral("[TBrokerTaskUpdater.TaskExecute.4] file: ") + target + QStringLiteral(", exception: "));
      }
    }
  }
  return ok;
}

void TBrokerTaskUpdater::TaskExecute()
{
  using namespace ControllerUpdater;
  TRemoteDataState remoteState = TRemoteDataState::Waiting;
  SetTaskState(TBrokerTaskState::Executing);
  UpdateStates(TDataState::Waiting, TRemoteDataState::Waiting, QString());
  const bool hasOwner = dynamic_cast<TBrokerLocalThread*>(Owner()) != nullptr;
  try {
    if (!hasOwner) throw Exception(QStringLiteral("Owner thread not exists."));
    TBroker* broker = FindBroker();
    if (!broker) throw Exception(QStringLiteral("Broker not exists."));
    if (!FUpdaterFiles) throw ETaskUpdaterError(QStringLiteral("Empty updater."));
    const bool ok = Install(
        TUpdaterRules::ProgramFolder(), FUpdaterFiles.get(),
        [broker](const QString& AUrl) { return broker->RetrieveDownloadedFileName(AUrl); },
        [broker](const QString& AUrl) { broker->DeleteDownloadedFile(AUrl); });
    SetTaskState(ok ? TBrokerTaskState::Success : TBrokerTaskState::Failed);
  } catch (...) {
    SetTaskState(TBrokerTaskState::Failed);
    if (remoteState == TRemoteDataState::Waiting) remoteState = TRemoteDataState::ConnectFailed;
    if (!IsOwnUpdaterError()) LogCurrentException(QStringLiteral("[TBrokerTaskUpdater.TaskExecute.5] exception: "));
  }
  if (hasOwner) {
    UpdateStates(TaskState() == TBrokerTaskState::Success ? TDataState::Success : TDataState::Failed, remoteState, QString());
  } else {
    UpdateStates(TDataState::Failed, TRemoteDataState::ConnectFailed, QString());
  }
}

// ---------------------------------------------------------------------------------------------
// Start routines

namespace ControllerUpdater {

// What both start routines do: the files wait; under the broker's lock AMakeTask makes the task
// and AQueue (a TBroker start method) queues it once, with duplicate removal. Without the lock, or
// when the task cannot be made, the files end Failed with ConnectFailed.
template <class TMakeTask>
void StartTask(TBroker* ABroker, const TUpdaterFilesPtr& AUpdaterFiles, const QString& APlace, TMakeTask AMakeTask,
               void (TBroker::*AQueue)(std::unique_ptr<TBrokerTask>, bool, bool))
{
  if (!ABroker) throw Exception(QStringLiteral("Empty broker"));
  if (!AUpdaterFiles) throw Exception(QStringLiteral("Empty updater"));
  AUpdaterFiles->SetState(TDataState::Waiting);
  std::unique_ptr<TBrokerTask> task;
  TBrokerLockGuard lock(ABroker->Critical());
  if (!lock) {
    WriteStates(AUpdaterFiles.get(), TDataState::Failed, TRemoteDataState::ConnectFailed, QString());
    return;
  }
  try {
    task = AMakeTask();
  } catch (...) {
    LogCurrentException(APlace);
    WriteStates(AUpdaterFiles.get(), TDataState::Failed, TRemoteDataState::ConnectFailed, QString());
    return;
  }
  (ABroker->*AQueue)(std::move(task), true, false);
}

}  // namespace ControllerUpdater

void StartUpdaterVerify(TBroker* ABroker, const TUpdaterFilesPtr& AUpdaterFiles)
{
  ControllerUpdater::StartTask(
      ABroker, AUpdaterFiles, QStringLiteral("[StartUpdaterVerify] exception: "),
      [&]() -> std::unique_ptr<TBrokerTask> {
        ABroker->SetIsUpdateAvailable(false);  // under the broker's lock, before the check runs
        return std::make_unique<TBrokerTaskUpdaterVerify>(ABroker->HttpThread(), ABroker->Locale(), ABroker->UpdaterUrl(), AUpdaterFiles);
      },
      &TBroker::StartHttpTask);
}

void StartUpdater(TBroker* ABroker, const TUpdaterFilesPtr& AUpdaterFiles)
{
  ControllerUpdater::StartTask(
      ABroker, AUpdaterFiles, QStringLiteral("[StartUpdater] exception: "),
      [&]() -> std::unique_ptr<TBrokerTask> {
        return std::make_unique<TBrokerTaskUpdater>(ABroker->LocalThread(), ABroker->Locale(), AUpdaterFiles);
      },
      &TBroker::StartLocalTask);
}

void StartUpdaterVerify(TBroker* ABroker, TUpdaterFiles* AUpdaterFiles)
{
  // The broker's own object: the broker outlives every task it runs, so a non-owning handle is safe.
  StartUpdaterVerify(ABroker, AUpdaterFiles ? TUpdaterFilesPtr(std::shared_ptr<void>(), AUpdaterFiles) : TUpdaterFilesPtr());
}
