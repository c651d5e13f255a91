// Entry of every test executable: a Qt application object, headless, then GoogleTest.
#include <gtest/gtest.h>
#ifdef ERP_TESTS_UI
#include <QtWidgets/QApplication>
#else
#include <QtCore/QCoreApplication>
#endif
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <ctime>

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // One known zone east of UTC, so that every run converts service times the same way.
  if (qEnvironmentVariableIsEmpty("TZ")) {
    qputenv("TZ", "Europe/Moscow");
    tzset();
  }
  // Keep the tests' log and settings files out of the build tree and the user's home.
  QTemporaryDir scratch;
  if (qEnvironmentVariableIsEmpty("BRUVEX_LOG_DIR")) qputenv("BRUVEX_LOG_DIR", QDir(scratch.path()).filePath("Log").toUtf8());
  if (qEnvironmentVariableIsEmpty("BRUVEX_CONFIG_DIR")) qputenv("BRUVEX_CONFIG_DIR", QDir(scratch.path()).filePath("config").toUtf8());
  if (qEnvironmentVariableIsEmpty("BRUVEX_CACHE_DIR")) qputenv("BRUVEX_CACHE_DIR", QDir(scratch.path()).filePath("cache").toUtf8());
  // Each test process has a temporary folder of its own: tests that run in parallel on a fixed
  // test clock write files of the same name there.
  const QString temp = QDir(scratch.path()).filePath("tmp");
  if (QDir().mkpath(temp)) qputenv("TMPDIR", temp.toUtf8());
#ifdef ERP_TESTS_UI
  QApplication app(argc, argv);
#else
  QCoreApplication app(argc, argv);
#endif
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
