#include "core/Core.ValueType.h"

void RaiseNullException()
{
  throw ENullException(QStringLiteral("Null value"));
}
