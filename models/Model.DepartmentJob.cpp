#include "models/Model.DepartmentJob.h"

#include "core/Core.Logging.h"

int TDepartmentJobs::Add(qint64 AId, qint64 AClientSystemId, const QString& ADepartment, const QString& AJob,
                         bool AVisible)
{
  // Inside a handler: logs the step's line and answers -2 for out of memory, else -1.
  const auto failed = [](const char* AStep) {
    const TExceptionInfo e = CurrentExceptionInfo();
    LogException(QStringLiteral("[TDepartmentJobs.") + QLatin1String(AStep) + QStringLiteral("] exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  };
  std::unique_ptr<TDepartmentJob> item;
  try {
    item = std::make_unique<TDepartmentJob>();
  } catch (...) {
    return failed("Add.1");
  }
  try {
    item->SetFields({AId, AClientSystemId, ADepartment, AJob, AVisible});
  } catch (...) {
    return failed("Add.2");
  }
  return StoreItem(std::move(item), "Add.2");
}
