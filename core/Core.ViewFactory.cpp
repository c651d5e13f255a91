#include "core/Core.ViewFactory.h"

#include "core/Core.Logging.h"

#include <QtCore/QHash>
#include <memory>

namespace CoreViewFactory {
struct TMaps
{
  QHash<QString, RViewBase> Classes;
  QHash<QString, RViewBase> Services;
};
std::unique_ptr<TMaps>& Instance()
{
  static std::unique_ptr<TMaps> instance;
  return instance;
}
void Insert(QHash<QString, RViewBase>& AMap, const QString& AKey, RViewBase AClass)
{
  if (AMap.contains(AKey)) throw EViewFactoryError(QStringLiteral("Duplicates not allowed: ") + AKey);
  AMap.insert(AKey, AClass);
}
} // namespace CoreViewFactory

void TViewFactory::Check()
{
  auto& instance = CoreViewFactory::Instance();
  if (instance) return;
  try {
    instance = std::make_unique<CoreViewFactory::TMaps>();
  } catch (...) {
    LogCurrentException(QStringLiteral("[TViewFactory.Check] exception: "));
  }
}

void TViewFactory::ViewRegister(RViewBase ARClass)
{
  Check();
  auto& instance = CoreViewFactory::Instance();
  if (!instance || !ARClass) return;
  CoreViewFactory::Insert(instance->Classes, ARClass->ClassName(), ARClass);
}

void TViewFactory::ServiceRegister(const QString& AServiceName, RViewBase ARClass)
{
  Check();
  auto& instance = CoreViewFactory::Instance();
  if (!instance || !ARClass) return;
  CoreViewFactory::Insert(instance->Services, AServiceName, ARClass);
}

void TViewFactory::ViewUnregister(RViewBase ARClass)
{
  auto& instance = CoreViewFactory::Instance();
  if (!instance || !ARClass) return;
  const QString key = ARClass->ClassName();
  if (instance->Classes.value(key) == ARClass) instance->Classes.remove(key);
}

void TViewFactory::ServiceUnregister(const QString& AServiceName, RViewBase ARClass)
{
  auto& instance = CoreViewFactory::Instance();
  if (!instance || !ARClass) return;
  if (instance->Services.value(AServiceName) == ARClass) instance->Services.remove(AServiceName);
}

RViewBase TViewFactory::GetClass(const QString& AClassName)
{
  Check();
  auto& instance = CoreViewFactory::Instance();
  if (!instance || AClassName.isEmpty()) return nullptr;
  return instance->Classes.value(AClassName, nullptr);
}

RViewBase TViewFactory::GetService(const QString& AServiceName)
{
  Check();
  auto& instance = CoreViewFactory::Instance();
  if (!instance || AServiceName.isEmpty()) return nullptr;
  return instance->Services.value(AServiceName, nullptr);
}

QStringList TViewFactory::ServiceNamesToArray(const QString& APrefix)
{
  Check();
  QStringList result;
  auto& instance = CoreViewFactory::Instance();
  if (!instance) return result;
  for (auto it = instance->Services.cbegin(); it != instance->Services.cend(); ++it)
    if (it.key().startsWith(APrefix, Qt::CaseSensitive)) result.append(it.key());
  return result;
}

void TViewFactory::LazyRegisterViews()
{
  Check();
  auto& instance = CoreViewFactory::Instance();
  if (!instance) return;
  // A copy: a registration inside LazyRegisterView must not invalidate the walk.
  const auto classes = instance->Classes;
  for (RViewBase item : classes)
    if (item && item->LazyRegisterView) item->LazyRegisterView();
}

namespace CoreViewFactory {
// The registry exists before any screen registers and is released at program end; a failure of
// either step is logged and never escapes into static initialization or exit.
struct TUnitLife
{
  TUnitLife()
  {
    try {
      TViewFactory::Check();
    } catch (...) {
      LogCurrentException(QStringLiteral("[Core.ViewFactory.DoInitialize] exception: "));
    }
  }
  ~TUnitLife()
  {
    auto& instance = Instance();
    try {
      if (instance) instance->Classes.clear();
      instance.reset();
    } catch (...) {
      LogCurrentException(QStringLiteral("[Core.ViewFactory.finalization] exception: "));
    }
  }
};
const TUnitLife UnitLife;
} // namespace CoreViewFactory
