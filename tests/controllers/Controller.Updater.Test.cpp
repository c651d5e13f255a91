// The updater: manifest decisions, the bounds of sources and destinations, the check against the
// stand-in service and the installation with its backups and rollback.
#include "controllers/Controller.Updater.h"

#include "controllers/Controller.Broker.SlowHttp.h"
#include "controllers/Controller.Broker.h"
#include "controllers/Controller.Download.h"
#include "core/Core.Clock.h"
#include "models/Model.DownloadFile.h"
#include "support/Test.Standin.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QMap>
#include <QtCore/QTemporaryDir>
#include <zlib.h>

namespace ControllerUpdaterTest {

const QString OwnVersion = QStringLiteral("1.2.9");
const QString Updater = QStringLiteral("https://upd.example.com/app");

QByteArray Deflate(const QByteArray& AData)
{
  uLongf size = compressBound(uLong(AData.size()));
  QByteArray out(int(size), Qt::Uninitialized);
  EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(AData.constData()),
                      uLong(AData.size()), 9),
            Z_OK);
  out.resize(int(size));
  return out;
}

QByteArray ReadAll(const QString& AFileName)
{
  QFile file(AFileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteAll(const QString& AFileName, const QByteArray& AContent)
{
  QDir().mkpath(QFileInfo(AFileName).path());
  QFile file(AFileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(AContent);
}

QString Manifest(const QString& AVersion, const QString& AMinVersion, const QJsonArray& AFiles,
                 const QString& AMode = QStringLiteral("files"))
{
  QJsonObject manifest{{"version", AVersion}, {"min_version", AMinVersion}, {"update_win", AMode},
                       {"store_win", "https://store.example.com/app"}, {"setup_win", "setup/bruvex-setup.exe"},
                       {"files", AFiles}};
  return QString::fromUtf8(QJsonDocument(manifest).toJson());
}

QJsonObject FileEntry(const QString& ASource, const QString& ADestination, bool AIsCompressed = false,
                      const QString& APlatform = QStringLiteral("all"))
{
  return {{"platform", APlatform}, {"source", ASource}, {"compressed", AIsCompressed}, {"destination", ADestination}};
}

// Sets an environment variable for one test and puts the previous value back.
class TEnvVar
{
 public:
  TEnvVar(const char* AName, const QByteArray& AValue) : FName(AName), FHad(qEnvironmentVariableIsSet(AName)), FOld(qgetenv(AName))
  {
    qputenv(AName, AValue);
  }
  ~TEnvVar()
  {
    if (FHad) qputenv(FName, FOld);
    else qunsetenv(FName);
  }
  TEnvVar(const TEnvVar&) = delete;
  TEnvVar& operator=(const TEnvVar&) = delete;

 private:
  const char* FName;
  bool FHad;
  QByteArray FOld;
};

// Every file below AFolder (links not followed) with its content.
QMap<QString, QByteArray> Snapshot(const QString& AFolder)
{
  QMap<QString, QByteArray> result;
  QDirIterator it(AFolder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QFileInfo info(path);
    result.insert(QDir(AFolder).relativeFilePath(path), info.isSymLink() ? "link:" + info.symLinkTarget().toUtf8() : ReadAll(path));
  }
  return result;
}

// ---------------------------------------------------------------------------------------------
// Manifest decisions

TEST(UpdaterManifest, VersionDecisions)
{
  const struct {
    const char* Version;
    const char* MinVersion;
    bool IsUpdate;
    bool IsExpired;
  } cases[] = {{"1.2.10", "", true, false},     {"1.2.9", "", false, false},    {"1.2.9.7", "1.0", false, false},
               {"1.2.8", "1.3.0", false, true}, {"1.3", "1.2.9", true, false},  {"2.0.0", "1.2.10", true, true},
               {"1.2.x", "", false, false}};
  for (const auto& c : cases) {
    TUpdaterFiles files;
    const QJsonArray entries{FileEntry(QStringLiteral("v/a.bin"), QStringLiteral("a.bin"))};
    const TUpdaterManifestResult result =
        ReadUpdaterManifest(Manifest(QString::fromUtf8(c.Version), QString::fromUtf8(c.MinVersion), entries), Updater, OwnVersion, &files);
    EXPECT_TRUE(result.IsValid);
    EXPECT_EQ(result.IsUpdate, c.IsUpdate) << c.Version;
    EXPECT_EQ(result.IsAppExpired, c.IsExpired) << c.Version << " " << c.MinVersion;
    // No update: no file list and no download.
    EXPECT_EQ(files.Count(), c.IsUpdate ? 1 : 0) << c.Version;
    EXPECT_EQ(result.Downloads.size(), c.IsUpdate ? 1 : 0) << c.Version;
  }
  TUpdaterFiles files;
  for (const char* body : {"", "[]", "{}", "  {}  ", "not json", "{\"version\":"})
    EXPECT_FALSE(ReadUpdaterManifest(QString::fromUtf8(body), Updater, OwnVersion, &files).IsValid) << body;
}

TEST(UpdaterManifest, FilesAndInstallerAreTakenUnderTheUpdaterUrl)
{
  TUpdaterFiles files;
  const QJsonArray entries{FileEntry(QStringLiteral("v2/a.bin.z"), QStringLiteral(" bin/lib/a.bin "), true),
                           FileEntry(QStringLiteral("v2/mac.bin"), QStringLiteral("mac.bin"), false, QStringLiteral("mac")),
                           FileEntry(QString(), QStringLiteral("nosource.bin")),
                           FileEntry(QStringLiteral("v2/b.bin"), QStringLiteral("b.bin"), false, UpdaterPlatformTag())};
  TUpdaterManifestResult result = ReadUpdaterManifest(Manifest(QStringLiteral("1.3.0"), QString(), entries), Updater, OwnVersion, &files);
  ASSERT_TRUE(result.IsUpdate);
  ASSERT_FALSE(result.IsRefused);
  ASSERT_EQ(files.Count(), 2);
  EXPECT_EQ(files.GetItem(0)->RemoteUrl(), QStringLiteral("https://upd.example.com/app/v2/a.bin.z"));
  EXPECT_EQ(files.GetItem(0)->LocalName(), QStringLiteral("bin\\lib\\a.bin"));
  EXPECT_TRUE(files.GetItem(0)->IsCompressed());
  EXPECT_EQ(result.Downloads, QStringList({QStringLiteral("https://upd.example.com/app/v2/a.bin.z"),
                                           QStringLiteral("https://upd.example.com/app/v2/b.bin")}));
  EXPECT_EQ(files.WindowsUpdaterMode(), TUpdaterMode::Files);
  EXPECT_EQ(files.WindowsSetup(), QStringLiteral("setup/bruvex-setup.exe"));

  // A source with a leading "/" or a host-like first part still lies under the updater URL.
  const QJsonArray slashed{FileEntry(QStringLiteral("//evil.example.com/a.bin"), QStringLiteral("a.bin"))};
  result = ReadUpdaterManifest(Manifest(QStringLiteral("1.3.0"), QString(), slashed), Updater + QStringLiteral("/"), OwnVersion, &files);
  ASSERT_FALSE(result.IsRefused);
  EXPECT_EQ(result.Downloads, QStringList({QStringLiteral("https://upd.example.com/app/evil.example.com/a.bin")}));

  result = ReadUpdaterManifest(Manifest(QStringLiteral("1.3.0"), QString(), {}, QStringLiteral("setup")), Updater, OwnVersion, &files);
  EXPECT_EQ(files.WindowsSetup(), QStringLiteral("https://upd.example.com/app/setup/bruvex-setup.exe"));
  EXPECT_EQ(result.Downloads, QStringList({files.WindowsSetup()}));
}

TEST(UpdaterManifest, SourcesAndDestinationsOutsideTheirBoundsRefuseTheWholeUpdate)
{
  const struct {
    const char* Source;
    const char* Destination;
  } cases[] = {{"../other/a.bin", "a.bin"},        {"v2/../../other/a.bin", "a.bin"}, {"%2e%2e/other/a.bin", "a.bin"},
               {"v2/..%2Fa.bin", "a.bin"},          {"v2//a.bin", "a.bin"},
               {"https://evil.example.com/a.bin", "a.bin"}, {"v2\\..\\a.bin", "a.bin"},
               {"v2/a.bin", "/etc/passwd"},         {"v2/a.bin", "C:/Windows/a.dll"}, {"v2/a.bin", "c:a.dll"},
               {"v2/a.bin", "lib/../../a.bin"},     {"v2/a.bin", "lib//a.bin"},       {"v2/a.bin", "./a.bin"},
               {"v2/a.bin", ".."},                  {"v2/a.bin", ""},                 {"v2/a.bin", "\\\\server\\share\\a"}};
  for (const auto& c : cases) {
    TUpdaterFiles files;
    const QJsonArray entries{FileEntry(QStringLiteral("v2/good.bin"), QStringLiteral("good.bin")),
                             FileEntry(QString::fromUtf8(c.Source), QString::fromUtf8(c.Destination))};
    const TUpdaterManifestResult result =
        ReadUpdaterManifest(Manifest(QStringLiteral("1.3.0"), QString(), entries, QStringLiteral("setup")), Updater, OwnVersion, &files);
    EXPECT_TRUE(result.IsRefused) << c.Source << " -> " << c.Destination;
    EXPECT_TRUE(result.Downloads.isEmpty()) << c.Source;
    EXPECT_EQ(files.Count(), 0) << c.Source;
    EXPECT_TRUE(files.WindowsSetup().isEmpty()) << c.Source;
  }
  // An installer outside the updater URL refuses as well.
  QJsonObject manifest{{"version", "1.3.0"}, {"update_win", "setup"}, {"setup_win", "../evil/setup.exe"}};
  TUpdaterFiles files;
  EXPECT_TRUE(ReadUpdaterManifest(QString::fromUtf8(QJsonDocument(manifest).toJson()), Updater, OwnVersion, &files).IsRefused);
}

TEST(UpdaterManifest, DestinationsNamingOneFileOrItsBackupRefuseTheWholeUpdate)
{
  const struct {
    const char* First;
    const char* Second;
    bool IsRefused;
  } cases[] = {{"a.bin", "a.bin", true},           {"lib/a.bin", "lib\\a.bin", true},   {"A.BIN", "a.bin", true},
               {"a.bin", "a.bin.bak", true},       {"a.bin.BAK", "a.bin", true},        {"a.bin.", "a.bin", true},
               {"lib. \\a.bin", "lib/a.bin", true}, {"lib/a.bin", "lib/a.bin.bak ", true}, {"a", "a.bak", true},
               {"a.bin", "b.bin", false},          {"a.bin", "a.bin.old", false},       {"a.bin", "lib/a.bin", false},
               {"a.bin", "a.bin.bak.bak", false}};
  for (const auto& c : cases) {
    TUpdaterFiles files;
    const QJsonArray entries{FileEntry(QStringLiteral("v2/good.bin"), QStringLiteral("good.bin")),
                             FileEntry(QStringLiteral("v2/1.bin"), QString::fromUtf8(c.First)),
                             FileEntry(QStringLiteral("v2/2.bin"), QString::fromUtf8(c.Second))};
    const TUpdaterManifestResult result = ReadUpdaterManifest(Manifest(QStringLiteral("1.3.0"), QString(), entries), Updater, OwnVersion, &files);
    ASSERT_TRUE(result.IsUpdate) << c.First;
    EXPECT_EQ(result.IsRefused, c.IsRefused) << c.First << " / " << c.Second;
    EXPECT_EQ(files.Count(), c.IsRefused ? 0 : 3) << c.First << " / " << c.Second;
    EXPECT_EQ(result.Downloads.size(), c.IsRefused ? 0 : 3) << c.First << " / " << c.Second;
  }
}

TEST(UpdaterRules, UpdaterUrlMustBeHttpsExceptOnLoopback)
{
  const struct {
    const char* Url;
    bool IsAllowed;
  } cases[] = {{"https://upd.example.com/app", true}, {"https://upd.example.com", true}, {"http://127.0.0.1:8080/u", true},
               {"http://localhost/u", true},           {"http://[::1]:9000/u", true},    {"http://upd.example.com/app", false},
               {"ftp://upd.example.com/app", false},   {"file:///opt/updates", false},   {"https://user:pw@upd.example.com", false},
               {"", false},                             {"upd.example.com/app", false},   {"http://127.0.0.1.evil.com/u", false}};
  for (const auto& c : cases) EXPECT_EQ(TUpdaterRules::IsUpdaterUrlAllowed(QString::fromUtf8(c.Url)), c.IsAllowed) << c.Url;
}

TEST(UpdaterInflate, WholeStreamsOnly)
{
  const QByteArray data = QByteArray(100000, 'a') + QByteArray("tail");
  const QByteArray packed = Deflate(data);
  QByteArray out;
  EXPECT_TRUE(InflateZlibStream(packed, out, 1 << 20));
  EXPECT_EQ(out, data);
  EXPECT_FALSE(InflateZlibStream(packed.left(packed.size() - 6), out, 1 << 20));
  EXPECT_TRUE(out.isEmpty());
  EXPECT_FALSE(InflateZlibStream(QByteArray("not a zlib stream"), out, 1 << 20));
  EXPECT_FALSE(InflateZlibStream(QByteArray(), out, 1 << 20));
  EXPECT_FALSE(InflateZlibStream(packed, out, 1000));
}

// ---------------------------------------------------------------------------------------------
// Installation

class InstallTest : public ::testing::Test
{
 protected:
  QString Program(const QString& AName) const { return QDir(FProgram.path()).filePath(AName); }
  QString Cache(const QString& AName) const { return QDir(FCache.path()).filePath(AName); }
  // An entry of the update whose cached file holds AContent (compressed when asked).
  void AddEntry(const QString& ALocalName, const QByteArray& AContent, bool AIsCompressed)
  {
    const QString url = Updater + QStringLiteral("/v2/") + QString::number(FFiles.Count());
    const QString cached = Cache(QString::number(FFiles.Count()));
    WriteAll(cached, AIsCompressed ? Deflate(AContent) : AContent);
    FCached.insert(url, cached);
    TUpdaterFile file;
    file.SetRemoteUrl(url);
    file.SetLocalName(ALocalName);
    file.SetIsCompressed(AIsCompressed);
    ASSERT_EQ(FFiles.Add(&file), 0);
  }
  bool Install()
  {
    return TBrokerTaskUpdater::Install(
        FProgram.path(), &FFiles, [this](const QString& AUrl) { return FCached.value(AUrl); },
        [this](const QString& AUrl) { FForgotten.append(AUrl); });
  }

  QTemporaryDir FProgram;
  QTemporaryDir FCache;
  TUpdaterFiles FFiles;
  QMap<QString, QString> FCached;
  QStringList FForgotten;
};

TEST_F(InstallTest, PlainAndCompressedFilesReplaceTheProgramFiles)
{
  WriteAll(Program(QStringLiteral("bruvex")), "old program");
  QFile::setPermissions(Program(QStringLiteral("bruvex")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const QByteArray program = QByteArray("new program ") + QByteArray(300000, '\x01');
  AddEntry(QStringLiteral("bruvex"), program, true);
  AddEntry(QStringLiteral("lib\\plugins\\new.so"), QByteArray("\x00\x01\x02 plain", 9), false);

  ASSERT_TRUE(Install());
  EXPECT_EQ(ReadAll(Program(QStringLiteral("bruvex"))), program);
  EXPECT_EQ(ReadAll(Program(QStringLiteral("lib/plugins/new.so"))), QByteArray("\x00\x01\x02 plain", 9));
  EXPECT_TRUE(QFile::permissions(Program(QStringLiteral("bruvex"))) & QFileDevice::ExeOwner);
  EXPECT_FALSE(QFile::exists(Program(QStringLiteral("bruvex.bak"))));
  EXPECT_EQ(FForgotten.size(), 2);
}

TEST_F(InstallTest, FailureOfTheSecondOfThreeFilesRestoresWhatThisRunBackedUp)
{
  WriteAll(Program(QStringLiteral("a.bin")), "old a");
  WriteAll(Program(QStringLiteral("a.bin.bak")), "stale a from an earlier run");
  WriteAll(Program(QStringLiteral("b.bin")), "old b");
  WriteAll(Program(QStringLiteral("c.bin")), "old c");
  WriteAll(Program(QStringLiteral("c.bin.bak")), "stale c from an earlier run");
  AddEntry(QStringLiteral("a.bin"), "new a", false);
  AddEntry(QStringLiteral("b.bin"), "new b", true);
  AddEntry(QStringLiteral("c.bin"), "new c", false);
  // The second file's stream is cut short.
  const QString broken = FCached.value(FFiles.GetItem(1)->RemoteUrl());
  WriteAll(broken, Deflate(QByteArray(5000, 'b')).left(20));

  EXPECT_FALSE(Install());
  EXPECT_EQ(ReadAll(Program(QStringLiteral("a.bin"))), QByteArray("old a"));
  EXPECT_EQ(ReadAll(Program(QStringLiteral("b.bin"))), QByteArray("old b"));
  EXPECT_EQ(ReadAll(Program(QStringLiteral("c.bin"))), QByteArray("old c"));
  EXPECT_FALSE(QFile::exists(Program(QStringLiteral("a.bin.bak"))));
  // A stale backup that this run did not make is never moved over a current file.
  EXPECT_EQ(ReadAll(Program(QStringLiteral("c.bin.bak"))), QByteArray("stale c from an earlier run"));
  EXPECT_TRUE(FForgotten.isEmpty());
}

TEST_F(InstallTest, FailedInstallKeepsEveryOriginalByteEvenWhenEntriesShareAFile)
{
  // The entries in order; "!" marks the one that fails: "blocked\\x.bin" cannot be written (its
  // folder is a file), any other one carries a broken stream.
  const struct {
    const char* Name;
    QStringList Destinations;
  } cases[] = {
      {"second cannot be written", {"a.bin", "blocked\\x.bin!", "c.bin"}},
      {"one file twice", {"a.bin", "a.bin", "blocked\\x.bin!"}},
      {"one file twice, broken third", {"a.bin", "a.bin", "c.bin!"}},
      {"one file in two spellings", {"lib\\d.bin", "lib/d.bin", "c.bin!"}},
      {"a file and its backup", {"a.bin", "a.bin.bak", "blocked\\x.bin!"}},
      {"a file through a link of its folder", {"lib\\d.bin", "alias\\d.bin", "blocked\\x.bin!"}},
  };
  for (const auto& c : cases) {
    QTemporaryDir program;
    FProgram.swap(program);
    FFiles.Clear();
    FCached.clear();
    WriteAll(Program(QStringLiteral("a.bin")), "old a");
    WriteAll(Program(QStringLiteral("c.bin")), "old c");
    WriteAll(Program(QStringLiteral("lib/d.bin")), "old d");
    WriteAll(Program(QStringLiteral("blocked")), "a file, not a folder");
    ASSERT_TRUE(QFile::link(Program(QStringLiteral("lib")), Program(QStringLiteral("alias"))));
    const QMap<QString, QByteArray> before = Snapshot(FProgram.path());
    for (QString destination : c.Destinations) {
      const bool fails = destination.endsWith(QLatin1Char('!'));
      destination.chop(fails ? 1 : 0);
      AddEntry(destination, "new " + destination.toUtf8(), true);
      if (fails && !destination.startsWith(QStringLiteral("blocked")))
        WriteAll(FCached.value(FFiles.GetItem(FFiles.Count() - 1)->RemoteUrl()), Deflate("cut short").left(6));
    }

    EXPECT_FALSE(Install()) << c.Name;
    EXPECT_EQ(Snapshot(FProgram.path()), before) << c.Name;
    EXPECT_TRUE(FForgotten.isEmpty()) << c.Name;
  }
}

TEST_F(InstallTest, MissingCachedFileFailsAndNewFilesStay)
{
  WriteAll(Program(QStringLiteral("a.bin")), "old a");
  AddEntry(QStringLiteral("sub\\new.bin"), "new file", false);
  AddEntry(QStringLiteral("a.bin"), "new a", false);
  FCached.remove(FFiles.GetItem(1)->RemoteUrl());
  EXPECT_FALSE(Install());
  EXPECT_EQ(ReadAll(Program(QStringLiteral("sub/new.bin"))), QByteArray("new file"));
  EXPECT_EQ(ReadAll(Program(QStringLiteral("a.bin"))), QByteArray("old a"));
}

TEST_F(InstallTest, TargetsNeverLeaveTheProgramFolder)
{
  QTemporaryDir outside;
  ASSERT_TRUE(QFile::link(outside.path(), Program(QStringLiteral("linked"))));
  WriteAll(QDir(outside.path()).filePath(QStringLiteral("victim.bin")), "outside");
  TUpdaterFile file;
  file.SetLocalName(QStringLiteral("linked\\victim.bin"));
  const QString cached = Cache(QStringLiteral("x"));
  WriteAll(cached, "payload");
  EXPECT_EQ(TBrokerTaskUpdater::UpdateFile(FProgram.path(), cached, &file), -8);
  EXPECT_EQ(ReadAll(QDir(outside.path()).filePath(QStringLiteral("victim.bin"))), QByteArray("outside"));
  for (const char* name : {"..\\escape.bin", "\\abs.bin", "C:\\x.bin", "a\\.\\b"}) {
    file.SetLocalName(QString::fromUtf8(name));
    EXPECT_EQ(TBrokerTaskUpdater::UpdateFile(FProgram.path(), cached, &file), -8) << name;
  }
  EXPECT_FALSE(QFile::exists(QDir(FProgram.path()).filePath(QStringLiteral("../escape.bin"))));
}

// ---------------------------------------------------------------------------------------------
// The tasks through the broker

class UpdaterTaskTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    if (!TTestStandin::IsAvailable()) FAIL() << "erp-standin is not built";
    ASSERT_TRUE(FStandin.Start(TTestStandin::DemoSeed(), {QStringLiteral("--files"), FServer.path()})) << FStandin.Error().toStdString();
    TClock::SetFake(QDateTime(QDate(2024, 5, 31), QTime(9, 30, 0)));
    TBrokerTaskUpdaterVerify::SetVersionOverride(OwnVersion);
    FBroker = new TBroker();
    FBroker->SetDownloadedPath(FCache.path());
    FUpdaterUrl = FStandin.BaseUrl() + QStringLiteral("/files/upd");
  }
  void TearDown() override
  {
    TBrokerTaskUpdaterVerify::SetVersionOverride(QString());
    if (FBroker) FBroker->Terminate();
    TClock::UseReal();
  }
  void Serve(const QString& APath, const QByteArray& AContent) { WriteAll(QDir(FServer.path()).filePath(APath), AContent); }
  std::shared_ptr<TUpdaterFiles> Verify(const QString& AUpdaterUrl)
  {
    auto files = FBroker->UpdaterFilesShared();
    TBrokerTaskUpdaterVerify task(FBroker->HttpThread(), QStringLiteral("en"), AUpdaterUrl, files);
    task.TaskExecute();
    return files;
  }

  QTemporaryDir FServer;
  QTemporaryDir FCache;
  TTestStandin FStandin;
  TBroker* FBroker = nullptr;
  QString FUpdaterUrl;
};

TEST_F(UpdaterTaskTest, NewerManifestQueuesOneDownloadPerFile)
{
  Serve(QStringLiteral("upd/ver.json"),
        Manifest(QStringLiteral("1.3.0"), QStringLiteral("1.0.0"),
                 {FileEntry(QStringLiteral("v130/a.bin"), QStringLiteral("a.bin")),
                  FileEntry(QStringLiteral("v130/b.bin.z"), QStringLiteral("lib/b.bin"), true)})
            .toUtf8());
  const auto files = Verify(FUpdaterUrl);
  EXPECT_EQ(files->State(), TDataState::Success);
  EXPECT_EQ(files->RemoteState(), TRemoteDataState::Success);
  EXPECT_EQ(files->UpdateDownloaded(), 10);
  EXPECT_EQ(files->Version(), QStringLiteral("1.3.0"));
  ASSERT_EQ(files->Count(), 2);
  EXPECT_FALSE(FBroker->IsAppExpired());
  TBrokerSlowHttpThread* worker = FBroker->SlowHttpThread();
  EXPECT_EQ(worker->TaskInQueueCount(), 2);
  EXPECT_TRUE(worker->IsFileDownloading(FUpdaterUrl + QStringLiteral("/v130/a.bin")));
  EXPECT_TRUE(worker->IsFileDownloading(FUpdaterUrl + QStringLiteral("/v130/b.bin.z")));
  // The manifest goes without session headers.
  for (const QJsonValue& entry : FStandin.RequestLog())
    EXPECT_FALSE(entry.toObject().value(QStringLiteral("headers")).toObject().value(QStringLiteral("access-token")).toString().size() > 0);
}

TEST_F(UpdaterTaskTest, EqualVersionStartsNothingAndExpiryIsStillRead)
{
  Serve(QStringLiteral("upd/ver.json"),
        Manifest(OwnVersion, QStringLiteral("1.3.0"), {FileEntry(QStringLiteral("v/a.bin"), QStringLiteral("a.bin"))}).toUtf8());
  const auto files = Verify(FUpdaterUrl);
  EXPECT_EQ(files->State(), TDataState::Success);
  EXPECT_EQ(files->Count(), 0);
  EXPECT_TRUE(FBroker->IsAppExpired());
  EXPECT_EQ(FBroker->SlowHttpThread()->TaskInQueueCount(), 0);
}

TEST_F(UpdaterTaskTest, FailedChecksEndFailedWithoutDownloads)
{
  // No manifest (404), a body that is no object, a refused update, and an updater over plain http.
  auto files = Verify(FUpdaterUrl);
  EXPECT_EQ(files->State(), TDataState::Failed);
  EXPECT_EQ(files->RemoteState(), TRemoteDataState::ParseFailed);

  Serve(QStringLiteral("upd/ver.json"), "[1, 2]");
  files = Verify(FUpdaterUrl);
  EXPECT_EQ(files->State(), TDataState::Failed);

  Serve(QStringLiteral("upd/ver.json"),
        Manifest(QStringLiteral("1.3.0"), QString(), {FileEntry(QStringLiteral("../../evil.bin"), QStringLiteral("a.bin"))}).toUtf8());
  files = Verify(FUpdaterUrl);
  EXPECT_EQ(files->State(), TDataState::Failed);
  EXPECT_EQ(files->Count(), 0);

  FStandin.ClearRequestLog();
  files = Verify(QStringLiteral("http://updates.example.invalid/app"));
  EXPECT_EQ(files->State(), TDataState::Failed);
  EXPECT_EQ(files->RemoteState(), TRemoteDataState::ConnectFailed);
  EXPECT_EQ(FBroker->SlowHttpThread()->TaskInQueueCount(), 0);
  EXPECT_TRUE(FStandin.RequestLog().isEmpty());
}

TEST_F(UpdaterTaskTest, ARefusedManifestForgetsTheEarlierOne)
{
  Serve(QStringLiteral("upd/ver.json"),
        Manifest(QStringLiteral("1.3.0"), QString(),
                 {FileEntry(QStringLiteral("v130/a.bin"), QStringLiteral("a.bin")),
                  FileEntry(QStringLiteral("v130/b.bin"), QStringLiteral("b.bin"))},
                 QStringLiteral("store"))
            .toUtf8());
  auto files = Verify(FUpdaterUrl);
  ASSERT_EQ(files->State(), TDataState::Success);
  ASSERT_EQ(files->Count(), 2);
  FBroker->CheckUpdater();
  ASSERT_TRUE(FBroker->IsUpdateAvailable());

  // The next manifest writes one file twice: nothing of either manifest is offered or installed.
  Serve(QStringLiteral("upd/ver.json"),
        Manifest(QStringLiteral("1.4.0"), QString(),
                 {FileEntry(QStringLiteral("v140/a.bin"), QStringLiteral("a.bin")),
                  FileEntry(QStringLiteral("v140/a2.bin"), QStringLiteral("A.bin"))},
                 QStringLiteral("store"))
            .toUtf8());
  files = Verify(FUpdaterUrl);
  EXPECT_EQ(files->State(), TDataState::Failed);
  EXPECT_EQ(files->Count(), 0);
  EXPECT_TRUE(files->Version().isEmpty());
  EXPECT_TRUE(files->WindowsStoreUrl().isEmpty());
  FBroker->CheckUpdater();
  EXPECT_FALSE(FBroker->IsUpdateAvailable());
  EXPECT_EQ(FBroker->SlowHttpThread()->TaskInQueueCount(), 2);  // the first manifest's only
}

TEST_F(UpdaterTaskTest, DownloadedUpdateIsInstalledFromTheCache)
{
  QTemporaryDir program;
  TEnvVar programDir("BRUVEX_PROGRAM_DIR", program.path().toUtf8());
  WriteAll(QDir(program.path()).filePath(QStringLiteral("a.bin")), "old a");
  Serve(QStringLiteral("upd/v130/a.bin"), "new a");
  Serve(QStringLiteral("upd/v130/b.bin.z"), Deflate("new b"));
  Serve(QStringLiteral("upd/ver.json"),
        Manifest(QStringLiteral("1.3.0"), QString(),
                 {FileEntry(QStringLiteral("v130/a.bin"), QStringLiteral("a.bin")),
                  FileEntry(QStringLiteral("v130/b.bin.z"), QStringLiteral("lib/b.bin"), true)})
            .toUtf8());
  const auto shared = Verify(FUpdaterUrl);
  ASSERT_EQ(shared->Count(), 2);
  // Run the queued downloads as the download worker would.
  for (int i = 0; i < shared->Count(); ++i) {
    TBrokerTaskDownloadFile download(FBroker->SlowHttpThread(), QStringLiteral("en"), shared->GetItem(i)->RemoteUrl(), 0);
    download.TaskExecute();
    ASSERT_EQ(download.TaskState(), TBrokerTaskState::Success);
  }

  auto copy = std::make_shared<TUpdaterFiles>();
  ASSERT_EQ(copy->Assign(shared.get()), 0);
  TBrokerTaskUpdater install(FBroker->LocalThread(), QStringLiteral("en"), copy);
  install.TaskExecute();
  EXPECT_EQ(copy->State(), TDataState::Success);
  EXPECT_EQ(ReadAll(QDir(program.path()).filePath(QStringLiteral("a.bin"))), QByteArray("new a"));
  EXPECT_EQ(ReadAll(QDir(program.path()).filePath(QStringLiteral("lib/b.bin"))), QByteArray("new b"));
  // Installed files leave the cache.
  EXPECT_TRUE(FBroker->RetrieveDownloadedFileName(shared->GetItem(0)->RemoteUrl()).isEmpty());
}

TEST_F(UpdaterTaskTest, StartRoutinesNeverLeaveTheObjectWaiting)
{
  EXPECT_THROW(StartUpdater(nullptr, std::make_shared<TUpdaterFiles>()), Exception);
  EXPECT_THROW(StartUpdater(FBroker, nullptr), Exception);
  auto copy = std::make_shared<TUpdaterFiles>();
  FBroker->ChildTerminate();
  StartUpdater(FBroker, copy);
  EXPECT_EQ(copy->State(), TDataState::Failed);
  EXPECT_EQ(copy->RemoteState(), TRemoteDataState::ConnectFailed);
  StartUpdaterVerify(FBroker, FBroker->UpdaterFilesShared());
  EXPECT_EQ(FBroker->UpdaterFilesShared()->State(), TDataState::Failed);
}

}  // namespace ControllerUpdaterTest
