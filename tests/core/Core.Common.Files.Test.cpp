#include "core/Core.Common.h"
#include "core/Core.Platform.h"

#include "support/Test.Log.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace CoreCommonFilesTest {

using TestLog::TLogCapture;

// While alive, the calling thread loses root's power to read files regardless of their mode,
// so that a file of mode 000 is unreadable for it as for any user.
class TNoReadOverride
{
 public:
  TNoReadOverride()
  {
    FHeader.version = _LINUX_CAPABILITY_VERSION_3;
    FHeader.pid = 0;
    if (::syscall(SYS_capget, &FHeader, FSaved) != 0) return;
    __user_cap_data_struct reduced[2] = {FSaved[0], FSaved[1]};
    reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    FActive = ::syscall(SYS_capset, &FHeader, reduced) == 0;
  }
  ~TNoReadOverride()
  {
    if (FActive) ::syscall(SYS_capset, &FHeader, FSaved);
  }

 private:
  __user_cap_header_struct FHeader{};
  __user_cap_data_struct FSaved[2]{};
  bool FActive = false;
};

class CoreCommonFiles : public ::testing::Test
{
 protected:
  QString Write(const QString& AName, const QByteArray& AContent)
  {
    const QString path = FDir.filePath(AName);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(AContent);
    return path;
  }
  // A file with content that the test thread cannot open (under TNoReadOverride).
  QString Unreadable()
  {
    const QString path = Write(QStringLiteral("locked.pdf"), "secret content");
    QFile::setPermissions(path, QFileDevice::Permissions());
    return path;
  }

  QTemporaryDir FDir;
};

TEST_F(CoreCommonFiles, StringBase64RoundTrip)
{
  TLogCapture log;
  EXPECT_EQ(StringToBase64(QStringLiteral("Иван")), QStringLiteral("0JjQstCw0L0="));
  EXPECT_EQ(Base64ToString(QStringLiteral("0JjQstCw0L0=")), QStringLiteral("Иван"));
  EXPECT_EQ(StringToBase64(QString()), QString());
  EXPECT_EQ(Base64ToString(QString()), QString());
  EXPECT_TRUE(log.Lines().isEmpty());
  // A broken text is logged by its length only: it may be a token or a document.
  EXPECT_EQ(Base64ToString(QStringLiteral("not base64!")), QString());
  const QStringList lines = log.Lines();
  ASSERT_EQ(lines.size(), 1);
  EXPECT_TRUE(lines.first().startsWith(QStringLiteral("[Base64ToString] source: \"(11 characters)\", exception: EConvertError, detail: ")));
}

TEST_F(CoreCommonFiles, FileToBase64AndDataUris)
{
  struct Case { const char* Name; const char* Prefix; };
  const Case cases[] = {
      {"Scan.JPG", "data:image/jpg;base64,"},
      {"a.png", "data:image/png;base64,"},
      {"a.jpeg", "data:image/jpeg;base64,"},
      {"report.pdf", "data:file/pdf;base64,"},
      {"Book.XLSX", "data:file/vnd.openxmlformats-officedocument.spreadsheetml.sheet;base64,"},
      {"t.xls", "data:file/vnd.openxmlformats-officedocument.spreadsheetml.sheet;base64,"},
      {"letter.doc", "data:file/vnd.openxmlformats-officedocument.wordprocessingml.document;base64,"},
      {"noext", "data:file/;base64,"},
  };
  for (const Case& c : cases) {
    const QString path = Write(QString::fromUtf8(c.Name), "hello");
    EXPECT_EQ(FileToBase64(path, true), QString::fromUtf8(c.Prefix) + QStringLiteral("aGVsbG8=")) << c.Name;
    EXPECT_EQ(FileToBase64(path), QStringLiteral("aGVsbG8=")) << c.Name;
    QJsonObject o;
    TJSONObjectHelper::AddPairFile(o, QStringLiteral("file"), path);
    EXPECT_EQ(o.value(QStringLiteral("file")).toString(), QString::fromUtf8(c.Prefix) + QStringLiteral("aGVsbG8=")) << c.Name;
  }
  EXPECT_EQ(FileToBase64(FDir.filePath(QStringLiteral("missing.pdf")), true), QString());
}

TEST_F(CoreCommonFiles, AddPairFileOfMissingFileAddsNothing)
{
  QJsonObject o;
  TJSONObjectHelper::AddPairFile(o, QStringLiteral("file"), FDir.filePath(QStringLiteral("missing.pdf")));
  TJSONObjectHelper::AddPairFile(o, QStringLiteral("logo"), QString());
  EXPECT_TRUE(o.isEmpty());
  // An empty file is still a file: an empty data URI.
  TJSONObjectHelper::AddPairFile(o, QStringLiteral("file"), Write(QStringLiteral("empty.txt"), QByteArray()));
  EXPECT_EQ(o.value(QStringLiteral("file")).toString(), QStringLiteral("data:file/txt;base64,"));
}

TEST_F(CoreCommonFiles, UnreadableFileFailsTheBody)
{
  const QString path = Unreadable();
  TNoReadOverride noOverride;
  if (QFile(path).open(QIODevice::ReadOnly)) GTEST_SKIP() << "the file stays readable on this machine";
  TLogCapture log;
  QJsonObject o;
  EXPECT_THROW(TJSONObjectHelper::AddPairFile(o, QStringLiteral("file"), path), EInOutError);
  EXPECT_TRUE(o.isEmpty());
  ASSERT_EQ(log.Lines().size(), 1);
  EXPECT_TRUE(log.Lines().first().startsWith(QStringLiteral("[TJSONObjectHelper.AddPairFile] file: %1, exception: EInOutError, detail: ").arg(path)));
  // The plain readers report it by their neutral results, silently.
  EXPECT_EQ(FileToBase64(path, true), QString());
  EXPECT_FALSE(IsFileReadable(path));
  EXPECT_EQ(log.Lines().size(), 1);
}

TEST_F(CoreCommonFiles, IsFileReadableAndFileSize)
{
  TLogCapture log;
  const QString empty = Write(QStringLiteral("empty.bin"), QByteArray());
  const QString small = Write(QStringLiteral("small.bin"), "abc");
  const QString large = Write(QStringLiteral("large.bin"), QByteArray(1000, 'x'));
  EXPECT_FALSE(IsFileReadable(empty));
  EXPECT_TRUE(IsFileReadable(small));
  EXPECT_TRUE(IsFileReadable(large));
  EXPECT_FALSE(IsFileReadable(FDir.filePath(QStringLiteral("missing.bin"))));
  EXPECT_FALSE(IsFileReadable(FDir.path()));
  EXPECT_EQ(FileSize(empty), 0);
  EXPECT_EQ(FileSize(large), 1000);
  EXPECT_EQ(FileSize(FDir.filePath(QStringLiteral("missing.bin"))), -1);
  EXPECT_EQ(FileSize(FDir.filePath(QStringLiteral("lar*.bin"))), 1000);
  EXPECT_EQ(FileSize(FDir.filePath(QStringLiteral("none*.bin"))), -1);
  EXPECT_TRUE(log.Lines().isEmpty());
}

class CoreCommonOpenDocument : public CoreCommonFiles
{
 protected:
  void SetUp() override
  {
    SetDocumentOpener([this](const QUrl& AUrl) {
      FOpened << AUrl;
      return true;
    });
  }
  void TearDown() override { SetDocumentOpener({}); }

  QList<QUrl> FOpened;
};

TEST_F(CoreCommonOpenDocument, OpensDocumentsAndWebAddresses)
{
  TLogCapture log;
  const QString pdf = Write(QStringLiteral("Invoice 5.PDF"), "%PDF");
  const QString png = Write(QStringLiteral("a.png"), "png");
  EXPECT_TRUE(OpenDocument(pdf));
  EXPECT_TRUE(OpenDocument(QUrl::fromLocalFile(png).toString()));
  EXPECT_TRUE(OpenDocument(QStringLiteral("https://example.com/a?b=1")));
  EXPECT_TRUE(OpenDocument(QStringLiteral("HTTP://example.com/")));
  EXPECT_EQ(FOpened, (QList<QUrl>{QUrl::fromLocalFile(pdf), QUrl::fromLocalFile(png), QUrl(QStringLiteral("https://example.com/a?b=1")),
                                  QUrl(QStringLiteral("HTTP://example.com/"))}));
  EXPECT_TRUE(log.Lines().isEmpty());
}

TEST_F(CoreCommonOpenDocument, RefusesOtherSchemesAndFileTypes)
{
  const QString script = Write(QStringLiteral("run.sh"), "#!/bin/sh\n");
  const QString desktop = Write(QStringLiteral("app.desktop"), "[Desktop Entry]\n");
  const QString page = Write(QStringLiteral("page.html"), "<script></script>");
  const QString bare = Write(QStringLiteral("README"), "x");
  // A link with a document name that leads to a script is refused too.
  const QString link = FDir.filePath(QStringLiteral("nice.pdf"));
  ASSERT_TRUE(QFile::link(script, link));
  const QString cases[] = {script,
                           desktop,
                           page,
                           bare,
                           link,
                           FDir.filePath(QStringLiteral("missing.pdf")),
                           QStringLiteral("ftp://example.com/a.pdf"),
                           QStringLiteral("file:///usr/bin/env"),
                           QStringLiteral("smb://server/share/a.pdf"),
                           QStringLiteral("javascript://%0Aalert(1)")};
  for (const QString& name : cases) {
    TLogCapture log;
    EXPECT_FALSE(OpenDocument(name)) << name.toStdString();
    ASSERT_EQ(log.Lines().size(), 1) << name.toStdString();
    EXPECT_TRUE(log.Lines().first().startsWith(QStringLiteral("[OpenDocument] file: "))) << log.Lines().first().toStdString();
  }
  EXPECT_TRUE(FOpened.isEmpty());
  TLogCapture log;
  EXPECT_FALSE(OpenDocument(QString()));
  EXPECT_TRUE(log.Lines().isEmpty());
}

TEST_F(CoreCommonOpenDocument, LogLineKeepsNoQueryOrPassword)
{
  TLogCapture log;
  EXPECT_FALSE(OpenDocument(QStringLiteral("ftp://user:pw@example.com/a.pdf?token=abc")));
  ASSERT_EQ(log.Lines().size(), 1);
  const QString line = log.Lines().first();
  EXPECT_TRUE(line.startsWith(QStringLiteral("[OpenDocument] file: ftp://example.com/a.pdf, exception: "))) << line.toStdString();
  EXPECT_FALSE(line.contains(QStringLiteral("abc")));
  EXPECT_FALSE(line.contains(QStringLiteral("pw")));
}

}  // namespace CoreCommonFilesTest
