// The program's self-update: the check task reads the manifest "ver.json" under the updater URL
// and starts the downloads of the update into the download cache; the install task replaces the
// program's files with the cached ones, keeping a ".bak" of each replaced file until all succeeded.
#pragma once

#include "controllers/Controller.Broker.Http.h"
#include "controllers/Controller.Broker.Local.h"
#include "models/Model.UpdaterFile.h"

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>

class TBroker;

ERP_EXCEPTION(ETaskUpdaterVerifyError, Exception)
ERP_EXCEPTION(ETaskUpdaterError, Exception)

using TUpdaterFilesPtr = std::shared_ptr<TUpdaterFiles>;

// Rules that keep an update inside its own server and the program folder.
class TUpdaterRules
{
 public:
  // The updater URL must be https; plain http only for 127.0.0.1, localhost and ::1.
  static bool IsUpdaterUrlAllowed(const QString& AUpdaterUrl);
  // AUrl lies under AUpdaterUrl: same scheme, host and port, no user part, and a path below the
  // updater's path without empty, "." or ".." segments (encoded ones included).
  static bool IsUnderUpdaterUrl(const QString& AUpdaterUrl, const QString& AUrl);
  // The full URL of a manifest path: the updater URL, "/" and the path (no doubled "/").
  static QString JoinUrl(const QString& AUpdaterUrl, const QString& APath);
  // The file of a "destination" (separators "\") inside AProgramFolder, or empty when it would
  // leave the folder (also through a link of an existing folder on the way).
  static QString ResolveTarget(const QString& AProgramFolder, const QString& ALocalName);
  // The folder updates install into: the environment variable BRUVEX_PROGRAM_DIR when set, else
  // the folder of the running program.
  static QString ProgramFolder();
  // The program's own version as the manifest compares it: major.minor.build.
  static QString OwnVersion();
};

// What reading a manifest decided.
struct TUpdaterManifestResult
{
  bool IsValid = false;        // a JSON object with at least one pair
  bool IsAppExpired = false;   // "min_version" is newer than the program
  bool IsUpdate = false;       // "version" is newer than the program
  bool IsRefused = false;      // the update names a source or destination outside its bounds, or
                               // two files on one destination (or one on another's ".bak")
  QStringList Downloads;       // the URLs to fetch into the cache (installer and files)
};

// Reads a manifest body into AFiles (which is cleared first) by the manifest rules, with the
// bounds above; starts nothing. An update that is refused leaves AFiles without entries and
// without an installer URL. Destinations are compared as UpdaterDestinationKey gives them.
TUpdaterManifestResult ReadUpdaterManifest(const QString& ABody, const QString& AUpdaterUrl,
                                           const QString& AOwnVersion, TUpdaterFiles* AFiles);

// Merges a fresh manifest into the shared object under its lock: the manifest fields are copied,
// UpdateDownloaded becomes 10, and each fresh entry replaces the shared entry of the same URL or
// is appended. 0, or a negative code.
int MergeUpdaterFiles(TUpdaterFiles* ATarget, const TUpdaterFiles* AFresh);

// Inflates a whole zlib stream (RFC 1950). False for a broken or short stream, or an output above
// AMaxSize bytes.
bool InflateZlibStream(const QByteArray& ASource, QByteArray& ADest, qint64 AMaxSize);

// The check: GET "ver.json" under the updater URL without session headers, decide, start the
// downloads and merge into the broker's shared object.
class TBrokerTaskUpdaterVerify : public TBrokerHttpTask<void>
{
  ERP_CLASS(TBrokerTaskUpdaterVerify)
 public:
  // AOwner must be a TBrokerHttpThread ("TBrokerHttpThread for owner is required.").
  TBrokerTaskUpdaterVerify(TObject* AOwner, const QString& ALocale, const QString& AUrlBase, TUpdaterFilesPtr AUpdaterFiles);
  TBrokerTaskUpdaterVerify(const TBrokerTaskUpdaterVerify& ASource);

  const TUpdaterFilesPtr& UpdaterFiles() const noexcept { return FUpdaterFiles; }

  void TaskExecute() override;
  std::unique_ptr<TBrokerTask> TaskClone() const override;
  void TaskDropped() noexcept override;
  const void* StatusKey() const noexcept override { return FUpdaterFiles.get(); }

  // The program version the manifest is compared with; tests may set another one.
  static QString VersionOverride();
  static void SetVersionOverride(const QString& AValue);

 protected:
  QString BuildUrl() const override;

 private:
  void UpdateStates(TDataState AState, TRemoteDataState ARemoteState, const QString& ARemoteError) noexcept;

  TUpdaterFilesPtr FUpdaterFiles;
};

// The installation: replace each file of the update in the program folder.
class TBrokerTaskUpdater : public TBrokerLocalTask<void>
{
  ERP_CLASS(TBrokerTaskUpdater)
 public:
  // AOwner must be a TBrokerLocalThread ("TBrokerLocalThread for owner is required.").
  TBrokerTaskUpdater(TObject* AOwner, const QString& ALocale, TUpdaterFilesPtr AUpdaterFiles);
  TBrokerTaskUpdater(const TBrokerTaskUpdater& ASource);

  const TUpdaterFilesPtr& UpdaterFiles() const noexcept { return FUpdaterFiles; }

  void TaskExecute() override;
  std::unique_ptr<TBrokerTask> TaskClone() const override;
  void TaskDropped() noexcept override;
  const void* StatusKey() const noexcept override { return FUpdaterFiles.get(); }

  // Replaces one file: 0 when the target exists after writing, -8 otherwise. The cached file is
  // read (and inflated) in full before the target is touched; ABackedUp tells whether this call
  // moved the old target to its ".bak".
  static int UpdateFile(const QString& AProgramFolder, const QString& ACachedFile, const TUpdaterFile* AFile,
                        bool* ABackedUp = nullptr);

  // How the installation finds a cached file and forgets it afterwards (the broker's download
  // cache normally); a test may install from its own files.
  using TCachedFileName = std::function<QString(const QString& AUrl)>;
  using TForgetCachedFile = std::function<void(const QString& AUrl)>;
  // Installs the entries of AFiles into AProgramFolder; true when every file was replaced. On
  // failure every file this run backed up is restored from its ".bak". Entries that name one file
  // twice, or one entry's ".bak", give false before anything is touched.
  static bool Install(const QString& AProgramFolder, const TUpdaterFiles* AFiles, const TCachedFileName& ACachedFileName,
                      const TForgetCachedFile& AForgetCachedFile);

  // The largest file an update may inflate to.
  static constexpr qint64 MaxFileSize = qint64(1) << 30;

 protected:
  bool Work() override { return false; }

 private:
  void UpdateStates(TDataState AState, TRemoteDataState ARemoteState, const QString& ARemoteError) noexcept;

  TUpdaterFilesPtr FUpdaterFiles;
};

// Start routines. Both raise (assertion texts "Empty broker" / "Empty updater") on a missing
// argument, mark the object Waiting and queue the task with duplicate removal, not out of turn.
void StartUpdaterVerify(TBroker* ABroker, const TUpdaterFilesPtr& AUpdaterFiles);
// The broker's cycle passes its own object, which lives as long as the broker.
void StartUpdaterVerify(TBroker* ABroker, TUpdaterFiles* AUpdaterFiles);
void StartUpdater(TBroker* ABroker, const TUpdaterFilesPtr& AUpdaterFiles);
