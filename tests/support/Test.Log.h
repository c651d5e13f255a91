// The log lines written during a test: the memory log is switched on at Info level and only the
// lines sent after the capture was made are given back. The log's switches are put back when the
// capture ends.
#pragma once

#include "core/Core.Logging.h"
#include "support/Test.Guards.h"

#include <QtCore/QStringList>

namespace TestLog {

// The log lines written since the object was made.
class TLogCapture
{
 public:
  TLogCapture()
  {
    TLogger::SetIsToList(true);
    TLogger::SetLogLevel(TLogLevel::Info);
    FStart = TLogger::Count();
  }
  QStringList Lines() const
  {
    QStringList result;
    for (const TLogMessage& m : TLogger::Logs())
      if (m.Id > FStart) result << m.Message;
    return result;
  }

 private:
  TestGuards::TLoggerGuard FLog;
  qint64 FStart = 0;
};

}  // namespace TestLog
