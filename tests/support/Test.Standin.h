// Runs the stand-in service for a test: a fresh data folder, a seed, the port read from its first
// line, plain HTTP access to it and to its test hooks (request log, scripted faults), and a stop
// at the end. A build without the stand-in fails the tests that need it (StandinIsBuilt).
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class QProcess;
class QTemporaryDir;

struct TTestHttpAnswer
{
  int Status = 0;  // 0: no answer
  QByteArray Body;
  QList<QPair<QByteArray, QByteArray>> Headers;  // names in lower case
  QByteArray Header(const QByteArray& AName) const;
  QJsonObject Json() const;
};

class TTestStandin
{
 public:
  TTestStandin();
  ~TTestStandin();
  TTestStandin(const TTestStandin&) = delete;
  TTestStandin& operator=(const TTestStandin&) = delete;

  // The stand-in's program, or empty when it is not built.
  static QString Binary();
  static bool IsAvailable() { return !Binary().isEmpty(); }
  // The seed shipped with the stand-in ("standin/seed/demo.json").
  static QString DemoSeed();

  // Starts on a free port of 127.0.0.1 with a new data folder; false (with Error() set) on failure.
  bool Start(const QString& ASeedFile = DemoSeed(), const QStringList& AExtraArgs = QStringList());
  void Stop();
  bool IsRunning() const;
  int Port() const { return FPort; }
  QString BaseUrl() const;
  QString DataFolder() const;
  const QString& Error() const { return FError; }

  // One plain request (no proxy, no session handling). APath starts with "/".
  TTestHttpAnswer Request(const QByteArray& AMethod, const QString& APath, const QByteArray& ABody = QByteArray(),
                          const QList<QPair<QByteArray, QByteArray>>& AHeaders = {}) const;

  // The requests the stand-in saw (secrets masked), oldest first; each has "method", "path",
  // "query", "headers" (names in lower case) and "body".
  QJsonArray RequestLog() const;
  void ClearRequestLog() const;
  // Scripts a fault: {"path", "kind" ("html", "malformed", "delay", "drop"), "method"?, "status"?,
  // "delay_ms"?, "times"?}.
  bool AddFault(const QJsonObject& AFault) const;
  void ClearFaults() const;

  // Signs in over plain HTTP and answers the session triple ("access-token", "client", "uid").
  bool SignIn(const QString& AEmail, const QString& APassword, QByteArray& AAccessToken, QByteArray& AClient,
              QByteArray& AUid) const;

  // The demo seed's accounts.
  static constexpr const char* AdminEmail = "admin@demo.local";
  static constexpr const char* AdminPassword = "demo-admin-1";
  static constexpr const char* AdminPhone = "70000000001";

 private:
  std::unique_ptr<QProcess> FProcess;
  std::unique_ptr<QTemporaryDir> FFolder;
  int FPort = 0;
  QString FError;
};

// Integration tests need the stand-in: ASSERT_TRUE(StandinIsBuilt()) fails them, naming what is
// missing, in a build that lost it (they never skip).
inline ::testing::AssertionResult StandinIsBuilt()
{
  if (TTestStandin::IsAvailable()) return ::testing::AssertionSuccess();
#ifdef ERP_STANDIN_BINARY
  return ::testing::AssertionFailure() << "the stand-in is not built: no program at " ERP_STANDIN_BINARY;
#else
  return ::testing::AssertionFailure() << "the stand-in is not built: the build has no erp-standin target";
#endif
}

// Waits (really, in small steps) until APredicate holds or AMs passed; for background threads.
template <class P>
bool WaitUntil(P APredicate, int AMs = 5000);
bool WaitUntilImpl(const std::function<bool()>& APredicate, int AMs);
template <class P>
bool WaitUntil(P APredicate, int AMs)
{
  return WaitUntilImpl(std::function<bool()>(APredicate), AMs);
}
