#include "core/Core.ErrorReporting.h"

#include "core/Core.Format.h"
#include "core/Core.Logging.h"

#include <QtCore/QFileInfo>
#include <QtCore/QRecursiveMutex>
#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>
#include <vector>

namespace CoreErrorReporting {

const QString LineBreak = QStringLiteral("\r\n");

QString AddressText(quintptr AAddress)
{
  return u'$' + QStringLiteral("%1").arg(static_cast<qulonglong>(AAddress), 16, 16, QLatin1Char('0')).toUpper();
}

// Names of the program's own routines in the notation of its sources: scopes joined by ".".
QString FormatRoutineName(const QString& AName)
{
  QString result = AName;
  result.replace(QStringLiteral("::"), QStringLiteral("."));
  return result;
}

QString TypeName(const std::type_info* AType)
{
  if (!AType) return QString();
  int status = 0;
  char* name = abi::__cxa_demangle(AType->name(), nullptr, nullptr, &status);
  const QString result = QString::fromLatin1(status == 0 && name ? name : AType->name());
  std::free(name);
  return result;
}

// The subscribers of the report message. Delivery holds the (re-entrant) lock, so a subscriber
// may unsubscribe itself, and one removed from another thread is never called afterwards.
struct TEntry
{
  quint64 Handle = 0;
  TErExceptionReporter::TSubscriber Subscriber;
  bool IsActive = true;
};

struct TSubscribers
{
  QRecursiveMutex Mutex;
  std::vector<std::shared_ptr<TEntry>> Entries;
  quint64 NextHandle = 1;
};

// Never destroyed: a thread may still report while the program's statics are torn down.
TSubscribers& Subscribers()
{
  static TSubscribers* subscribers = new TSubscribers();
  return *subscribers;
}

void Deliver(const TObject* ASender, const TErExceptionReportMessage& AMessage)
{
  auto& s = Subscribers();
  QMutexLocker lock(&s.Mutex);
  const auto entries = s.Entries;
  for (const auto& entry : entries) {
    if (!entry->IsActive) continue;
    try {
      entry->Subscriber(ASender, AMessage);
    } catch (...) {
    }
  }
}

std::atomic<TErExceptionReporter*> Instance{nullptr};
// The reporter is made once and never freed: a detached worker may still be inside a report while
// the program's statics are torn down. This pointer keeps it reachable after the unit's end has
// cleared Instance, so the end of every process leaves nothing behind that no one points at.
TErExceptionReporter* Made = nullptr;
std::terminate_handler PreviousTerminate = nullptr;

// An exception that nothing caught: report it, then end the program as before.
[[noreturn]] void TerminateHook() noexcept
{
  if (std::exception_ptr current = std::current_exception())
    UnhandledExceptionHook(current, reinterpret_cast<quintptr>(__builtin_return_address(0)));
  const std::terminate_handler previous = PreviousTerminate;
  if (previous && previous != &TerminateHook) previous();
  std::abort();
}

// Unit start and end: the reporter and the run-time hook.
struct TUnit
{
  TUnit()
  {
    try {
      Made = new TErExceptionReporter();
    } catch (...) {
      Made = nullptr;
    }
    Instance.store(Made);
    PreviousTerminate = std::set_terminate(&TerminateHook);
  }
  ~TUnit()
  {
    try {
      if (std::get_terminate() == &TerminateHook) std::set_terminate(PreviousTerminate);
      // The reporter stays allocated (see Made): a detached worker may still be inside a report.
      Instance.store(nullptr);
    } catch (...) {
    }
  }
};

TUnit Unit;

}  // namespace CoreErrorReporting

// ---------------------------------------------------------------------------------------------

void TErCallStackEntry::Clear()
{
  CodeAddress = 0;
  RoutineAddress = 0;
  ModuleAddress = 0;
  RoutineName.clear();
  ModuleName.clear();
}

TErExceptionReport::TErExceptionReport(const QString& AExceptionMessage, const TErCallStackEntry& AExceptionLocation,
                                       const TErCallStack& ACallStack)
    : FExceptionMessage(AExceptionMessage), FExceptionLocation(AExceptionLocation), FCallStack(ACallStack)
{
}

QString TErExceptionReport::Report() const
{
  std::call_once(FReportBuilt, [this] {
    using namespace CoreErrorReporting;
    QString text = FExceptionMessage + LineBreak;
    text += QStringLiteral("At address: ") + AddressText(FExceptionLocation.CodeAddress);
    if (!FExceptionLocation.RoutineName.isEmpty()) {
      text += QStringLiteral(" (") + FExceptionLocation.RoutineName + QStringLiteral(" + ") +
              QString::number(FExceptionLocation.CodeAddress - FExceptionLocation.RoutineAddress) + u')';
    }
    text += LineBreak + LineBreak;
    if (!FCallStack.isEmpty()) {
      text += QStringLiteral("Call stack:") + LineBreak;
      for (const TErCallStackEntry& entry : FCallStack) {
        text += FormatText(QStringLiteral("%-25s %s"),
                           {QFileInfo(entry.ModuleName).fileName(), AddressText(entry.CodeAddress)});
        if (!entry.RoutineName.isEmpty())
          text += u' ' + entry.RoutineName + QStringLiteral(" + ") + QString::number(entry.CodeAddress - entry.RoutineAddress);
        text += LineBreak;
      }
    }
    FReport = text;
  });
  return FReport;
}

// ---------------------------------------------------------------------------------------------

TErExceptionReporter* TErExceptionReporter::Reporter()
{
  return CoreErrorReporting::Instance.load();
}

quint64 TErExceptionReporter::Subscribe(TSubscriber ASubscriber)
{
  auto& s = CoreErrorReporting::Subscribers();
  auto entry = std::make_shared<CoreErrorReporting::TEntry>();
  entry->Subscriber = std::move(ASubscriber);
  QMutexLocker lock(&s.Mutex);
  entry->Handle = s.NextHandle++;
  s.Entries.push_back(entry);
  return entry->Handle;
}

void TErExceptionReporter::Unsubscribe(quint64 AHandle)
{
  auto& s = CoreErrorReporting::Subscribers();
  QMutexLocker lock(&s.Mutex);
  for (auto it = s.Entries.begin(); it != s.Entries.end(); ++it) {
    if ((*it)->Handle != AHandle) continue;
    (*it)->IsActive = false;
    s.Entries.erase(it);
    return;
  }
}

void TErExceptionReporter::PublishReport(const std::exception* AException, quintptr AAddress) noexcept
{
  try {
    if (!AException) {
      Publish(QStringLiteral("Unknown Error"), {}, AAddress);
      return;
    }
    if (dynamic_cast<const EAbort*>(AException)) return;
    // No stack is captured, so every report holds the message and the address only.
    Publish(DescribeException(*AException).Message, {}, AAddress);
  } catch (...) {
  }
}

void TErExceptionReporter::PublishReport(std::exception_ptr AException, quintptr AAddress) noexcept
{
  if (!AException) {
    PublishReport(static_cast<const std::exception*>(nullptr), AAddress);
    return;
  }
  try {
    std::rethrow_exception(AException);
  } catch (const std::exception& e) {
    PublishReport(&e, AAddress);
  } catch (...) {
    try {
      const QString name = CoreErrorReporting::TypeName(abi::__cxa_current_exception_type());
      Publish(name.isEmpty() ? QStringLiteral("Unknown Error") : QStringLiteral("Unknown Error (") + name + u')', {},
              AAddress);
    } catch (...) {
    }
  }
}

void TErExceptionReporter::ApplicationExceptionHandler(const QObject* /*ASender*/, std::exception_ptr AException) noexcept
{
  PublishReport(AException, reinterpret_cast<quintptr>(__builtin_return_address(0)));
}

void TErExceptionReporter::Publish(const QString& AMessage, const TErCallStack& ACallStack, quintptr AAddress) noexcept
{
  // One report at a time in the whole process; one that starts meanwhile, also one raised by a
  // subscriber, is dropped.
  bool idle = false;
  if (!FReportingException.compare_exchange_strong(idle, true)) return;
  try {
    using namespace CoreErrorReporting;
    TErCallStackEntry location;
    location.CodeAddress = AAddress;
    // Addresses are not resolved to names here, so the lookup finds nothing.
    if (location.ModuleAddress == FModuleAddress) location.RoutineName = FormatRoutineName(location.RoutineName);
    TErCallStack stack = ACallStack.mid(0, FMaxCallStackDepth);
    for (TErCallStackEntry& entry : stack)
      if (entry.ModuleAddress == FModuleAddress) entry.RoutineName = FormatRoutineName(entry.RoutineName);
    const TErExceptionReportMessage message(std::make_shared<const TErExceptionReport>(AMessage, location, stack));
    Deliver(this, message);
  } catch (...) {
  }
  FReportingException.store(false);
}

// ---------------------------------------------------------------------------------------------

TErApplicationExceptionHandler GetExceptionReporterHandler()
{
  TErExceptionReporter* reporter = TErExceptionReporter::Reporter();
  if (!reporter) return {};
  return [reporter](const QObject* ASender, std::exception_ptr AException) {
    reporter->ApplicationExceptionHandler(ASender, std::move(AException));
  };
}

void ReportException(const std::exception* AException, quintptr AAddress) noexcept
{
  if (TErExceptionReporter* reporter = TErExceptionReporter::Reporter()) reporter->PublishReport(AException, AAddress);
}

void ReportException(std::exception_ptr AException, quintptr AAddress) noexcept
{
  if (TErExceptionReporter* reporter = TErExceptionReporter::Reporter()) reporter->PublishReport(AException, AAddress);
}

void AcquiredExceptionHook(std::exception_ptr AException) noexcept
{
  ReportException(std::move(AException), reinterpret_cast<quintptr>(__builtin_return_address(0)));
}

void UnhandledExceptionHook(std::exception_ptr AException, quintptr AAddress) noexcept
{
  ReportException(std::move(AException), AAddress);
}

void RunHandler(const QString& ALogPrefix, const std::function<void()>& ABody) noexcept
{
  try {
    if (ABody) ABody();
  } catch (...) {
    try {
      LogCurrentException(ALogPrefix);
    } catch (...) {
    }
  }
}
