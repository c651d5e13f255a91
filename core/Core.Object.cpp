#include "core/Core.Object.h"

#include <cxxabi.h>
#include <cstdlib>
#include <new>
#include <typeinfo>

Exception::Exception(const QString& AMessage)
    : FMessage(AMessage), FWhat(AMessage.toUtf8())
{
}

namespace CoreObject {

QString DemangledTypeName(const std::type_info& AType)
{
  int status = 0;
  char* name = abi::__cxa_demangle(AType.name(), nullptr, nullptr, &status);
  QString result = QString::fromLatin1(status == 0 && name ? name : AType.name());
  std::free(name);
  return result;
}

}  // namespace CoreObject

TExceptionInfo DescribeException(const std::exception& E) noexcept
{
  TExceptionInfo info;
  try {
    if (const auto* own = dynamic_cast<const Exception*>(&E)) {
      info.ClassName = QString::fromLatin1(own->ClassName());
      info.Message = own->Message();
      info.IsAbort = dynamic_cast<const EAbort*>(&E) != nullptr;
      info.IsConvertError = dynamic_cast<const EConvertError*>(&E) != nullptr;
    } else if (dynamic_cast<const std::bad_alloc*>(&E)) {
      info.ClassName = QStringLiteral("EOutOfMemory");
      info.Message = QStringLiteral("Out of memory");
      info.IsOutOfMemory = true;
    } else {
      info.ClassName = CoreObject::DemangledTypeName(typeid(E));
      info.Message = QString::fromUtf8(E.what());
    }
  } catch (...) {
    info.ClassName = QStringLiteral("Exception");
  }
  return info;
}

TExceptionInfo CurrentExceptionInfo() noexcept
{
  try {
    throw;
  } catch (const std::exception& e) {
    return DescribeException(e);
  } catch (...) {
    TExceptionInfo info;
    info.ClassName = QStringLiteral("Unknown");
    return info;
  }
}
