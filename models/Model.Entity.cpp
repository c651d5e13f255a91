#include "models/Model.Entity.h"

#include "core/Core.Logging.h"

int EntityAssignFailed(const char* AClassName) noexcept
{
  try {
    const TExceptionInfo e = CurrentExceptionInfo();
    LogException(QStringLiteral("[") + QLatin1String(AClassName) + QStringLiteral(".Assign] exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  } catch (...) {
    return -1;
  }
}
