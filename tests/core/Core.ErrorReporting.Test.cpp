#include "core/Core.ErrorReporting.h"

#include "support/Test.Log.h"

#include <gtest/gtest.h>

#include <QtCore/QThread>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>

namespace CoreErrorReportingTest {

struct TForeignThrown
{
};

// Collects the report texts delivered while it lives.
class TCollector
{
 public:
  explicit TCollector(std::function<void(const QString&)> AAlso = {})
      : FHandle(TErExceptionReporter::Subscribe([this, AAlso](const TObject*, const TErExceptionReportMessage& AMessage) {
          const QString text = AMessage.Report()->ExceptionMessage();
          {
            std::lock_guard<std::mutex> lock(FMutex);
            FMessages << text;
            FReports << AMessage.Report();
          }
          if (AAlso) AAlso(text);
        }))
  {
  }
  ~TCollector() { TErExceptionReporter::Unsubscribe(FHandle); }
  QStringList Messages()
  {
    std::lock_guard<std::mutex> lock(FMutex);
    return FMessages;
  }
  IErExceptionReportPtr LastReport()
  {
    std::lock_guard<std::mutex> lock(FMutex);
    return FReports.isEmpty() ? nullptr : FReports.last();
  }

 private:
  std::mutex FMutex;
  QStringList FMessages;
  QList<IErExceptionReportPtr> FReports;
  quint64 FHandle;
};

TEST(CoreErrorReporting, ReportTextWithoutNames)
{
  TErCallStackEntry location;
  location.CodeAddress = 0xA1B2C3;
  const TErExceptionReport report(QStringLiteral("Out of bounds."), location, {});
  EXPECT_EQ(report.Report(), QStringLiteral("Out of bounds.\r\nAt address: $0000000000A1B2C3\r\n\r\n"));
  // Built once and kept: the second read hands out the same text.
  EXPECT_EQ(report.Report().constData(), report.Report().constData());
}

TEST(CoreErrorReporting, ReportTextWithNamesAndStack)
{
  TErCallStackEntry location;
  location.CodeAddress = 0x1010;
  location.RoutineAddress = 0x1000;
  location.RoutineName = QStringLiteral("TBroker.Execute");
  TErCallStackEntry named = location;
  named.ModuleName = QStringLiteral("/opt/bruvex/bin/bruvex");
  TErCallStackEntry unnamed;
  unnamed.CodeAddress = 0xFF;
  unnamed.ModuleName = QStringLiteral("/usr/lib/libQt6Core.so.6");
  const TErExceptionReport report(QStringLiteral("Boom"), location, {named, unnamed});
  EXPECT_EQ(report.Report(), QStringLiteral("Boom\r\n"
                                            "At address: $0000000000001010 (TBroker.Execute + 16)\r\n"
                                            "\r\n"
                                            "Call stack:\r\n"
                                            "bruvex                    $0000000000001010 TBroker.Execute + 16\r\n"
                                            "libQt6Core.so.6           $00000000000000FF\r\n"));
}

TEST(CoreErrorReporting, MessagesOfWhatWasThrown)
{
  struct Case { std::exception_ptr Thrown; QString Message; };
  const Case cases[] = {
      {std::make_exception_ptr(Exception(QStringLiteral("Out of bounds."))), QStringLiteral("Out of bounds.")},
      {std::make_exception_ptr(std::runtime_error("disk full")), QStringLiteral("disk full")},
      {std::make_exception_ptr(TForeignThrown()), QStringLiteral("Unknown Error (CoreErrorReportingTest::TForeignThrown)")},
      {std::make_exception_ptr(42), QStringLiteral("Unknown Error (int)")},
      {nullptr, QStringLiteral("Unknown Error")},
  };
  TCollector collector;
  for (const Case& c : cases) ReportException(c.Thrown, 0x10);
  QStringList expected;
  for (const Case& c : cases) expected << c.Message;
  EXPECT_EQ(collector.Messages(), expected);
  EXPECT_EQ(collector.LastReport()->ExceptionLocation().CodeAddress, 0x10u);
  EXPECT_TRUE(collector.LastReport()->CallStack().isEmpty());

  const Exception direct(QStringLiteral("direct"));
  ReportException(&direct, 0);
  ReportException(static_cast<const std::exception*>(nullptr), 0);
  EXPECT_EQ(collector.Messages().mid(5), (QStringList{QStringLiteral("direct"), QStringLiteral("Unknown Error")}));
}

TEST(CoreErrorReporting, AbortsAreNeverReported)
{
  TCollector collector;
  const EAbort abort(QStringLiteral("silent"));
  ReportException(&abort, 0);
  ReportException(std::make_exception_ptr(EAbort()), 0);
  GetExceptionReporterHandler()(nullptr, std::make_exception_ptr(EAbort()));
  EXPECT_TRUE(collector.Messages().isEmpty());
  // The application handler reports everything else.
  GetExceptionReporterHandler()(nullptr, std::make_exception_ptr(Exception(QStringLiteral("event loop"))));
  EXPECT_EQ(collector.Messages(), QStringList{QStringLiteral("event loop")});
}

TEST(CoreErrorReporting, NothingRaisedDuringAReportIsReported)
{
  // A subscriber that raises and reports again: neither escapes nor doubles the report.
  TCollector collector([](const QString& AText) {
    if (AText == QStringLiteral("first")) {
      ReportException(std::make_exception_ptr(Exception(QStringLiteral("inner"))), 0);
      throw std::runtime_error("subscriber failed");
    }
  });
  ReportException(std::make_exception_ptr(Exception(QStringLiteral("first"))), 0);
  ReportException(std::make_exception_ptr(Exception(QStringLiteral("second"))), 0);
  EXPECT_EQ(collector.Messages(), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
}

TEST(CoreErrorReporting, OneReportAtATimeInTheProcess)
{
  std::atomic<bool> inside{false}, release{false};
  TCollector collector([&](const QString& AText) {
    if (AText != QStringLiteral("worker")) return;
    inside = true;
    while (!release) QThread::msleep(1);
  });
  QThread* worker = QThread::create([] { ReportException(std::make_exception_ptr(Exception(QStringLiteral("worker"))), 0); });
  worker->start();
  while (!inside) QThread::msleep(1);
  // Started while the worker's report is being made: dropped, and the call returns at once.
  ReportException(std::make_exception_ptr(Exception(QStringLiteral("meanwhile"))), 0);
  release = true;
  worker->wait();
  delete worker;
  ReportException(std::make_exception_ptr(Exception(QStringLiteral("later"))), 0);
  EXPECT_EQ(collector.Messages(), (QStringList{QStringLiteral("worker"), QStringLiteral("later")}));
}

TEST(CoreErrorReporting, UnsubscribedHearsNothing)
{
  int calls = 0;
  const quint64 handle = TErExceptionReporter::Subscribe([&](const TObject* ASender, const TErExceptionReportMessage&) {
    EXPECT_EQ(ASender, TErExceptionReporter::Reporter());
    ++calls;
  });
  ReportException(std::make_exception_ptr(Exception(QStringLiteral("heard"))), 0);
  TErExceptionReporter::Unsubscribe(handle);
  ReportException(std::make_exception_ptr(Exception(QStringLiteral("unheard"))), 0);
  EXPECT_EQ(calls, 1);
}

TEST(CoreErrorReporting, AHandlerKeepsWhatItsBodyRaisesAndLogsItOnce)
{
  struct Case { const char* Name; std::function<void()> Body; QStringList Lines; };
  const QString prefix = QStringLiteral("[TViewBase.EditExit] exception: ");
  const Case cases[] = {
      {"own exception", [] { throw EConvertError(QStringLiteral("not a date")); },
       {prefix + QStringLiteral("EConvertError, detail: not a date")}},
      {"standard exception", [] { throw std::runtime_error("disk full"); },
       {prefix + QStringLiteral("std::runtime_error, detail: disk full")}},
      {"anything else thrown", [] { throw TForeignThrown(); }, {prefix + QStringLiteral("Unknown, detail: ")}},
      {"a body that ends normally", [] {}, {}},
  };
  for (const Case& c : cases) {
    const TestLog::TLogCapture log;
    int after = 0;
    RunHandler(prefix, [&] {
      if (c.Body) c.Body();
      ++after;
    });
    EXPECT_EQ(log.Lines(), c.Lines) << c.Name;
    EXPECT_EQ(after, c.Lines.isEmpty() ? 1 : 0) << c.Name;
  }
  const TestLog::TLogCapture log;
  RunHandler(prefix, nullptr);
  EXPECT_TRUE(log.Lines().isEmpty());
}

// Death tests here run in a fresh process of their own (threads are running); the style goes
// back to what it was whatever the test's outcome.
class TDeathTestStyle
{
 public:
  explicit TDeathTestStyle(const char* AStyle) : FPrevious(GTEST_FLAG_GET(death_test_style))
  {
    GTEST_FLAG_SET(death_test_style, AStyle);
  }
  ~TDeathTestStyle() { GTEST_FLAG_SET(death_test_style, FPrevious); }

 private:
  std::string FPrevious;
};

TEST(CoreErrorReportingDeathTest, UncaughtExceptionIsReportedBeforeTheEnd)
{
  const TDeathTestStyle style("threadsafe");
  EXPECT_DEATH(
      {
        TErExceptionReporter::Subscribe([](const TObject*, const TErExceptionReportMessage& AMessage) {
          std::fprintf(stderr, "reported: %s\n", qPrintable(AMessage.Report()->ExceptionMessage()));
        });
        try {
          throw Exception(QStringLiteral("fatal boom"));
        } catch (...) {
          std::terminate();
        }
      },
      "reported: fatal boom");
}

TEST(CoreErrorReportingDeathTest, AProcessThatEndsNormallyLeavesTheReporterReachable)
{
  // The reporter outlives the unit's end on purpose. Built with the leak checker (see
  // tools/bruvex-sanitize), a reporter whose last pointer that end dropped is a leak, and the
  // checker then ends the process with its own exit code instead of 0.
  const TDeathTestStyle style("threadsafe");
  EXPECT_EXIT(std::exit(0), ::testing::ExitedWithCode(0), "");
}

}  // namespace CoreErrorReportingTest
