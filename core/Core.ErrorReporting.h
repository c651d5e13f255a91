// The exception reporter: exceptions that no code of the program handles itself become reports
// (message, address, call stack) delivered to the subscribers of the report message. The reporter
// itself shows, writes and sends nothing. Core only: the user-interface layer's event-loop handler
// passes what it catches to ReportException.
#pragma once

#include "core/Core.Object.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

class QObject;

struct TErCallStackEntry
{
  quintptr CodeAddress = 0;
  quintptr RoutineAddress = 0;  // start of the routine holding CodeAddress, 0 when not found
  quintptr ModuleAddress = 0;   // base of the module holding it, 0 when not found
  QString RoutineName;
  QString ModuleName;           // the module's file path

  void Clear();
};

using TErCallStack = QList<TErCallStackEntry>;

class IErExceptionReport
{
 public:
  virtual ~IErExceptionReport() = default;
  virtual QString ExceptionMessage() const = 0;
  virtual TErCallStackEntry ExceptionLocation() const = 0;
  virtual TErCallStack CallStack() const = 0;
  // The report text, built on the first read and kept.
  virtual QString Report() const = 0;
};

// Shared by every holder; freed with the last reference.
using IErExceptionReportPtr = std::shared_ptr<const IErExceptionReport>;

class TErExceptionReport : public TObject, public IErExceptionReport
{
  ERP_CLASS(TErExceptionReport)
 public:
  TErExceptionReport(const QString& AExceptionMessage, const TErCallStackEntry& AExceptionLocation,
                     const TErCallStack& ACallStack);

  QString ExceptionMessage() const override { return FExceptionMessage; }
  TErCallStackEntry ExceptionLocation() const override { return FExceptionLocation; }
  TErCallStack CallStack() const override { return FCallStack; }
  QString Report() const override;

 private:
  QString FExceptionMessage;
  TErCallStackEntry FExceptionLocation;
  TErCallStack FCallStack;
  mutable std::once_flag FReportBuilt;
  mutable QString FReport;
};

// The message that carries one report to the subscribers.
class TErExceptionReportMessage : public TObject
{
  ERP_CLASS(TErExceptionReportMessage)
 public:
  explicit TErExceptionReportMessage(IErExceptionReportPtr AReport) : FReport(std::move(AReport)) {}
  const IErExceptionReportPtr& Report() const noexcept { return FReport; }

 private:
  IErExceptionReportPtr FReport;
};

class TErExceptionReporter : public TObject
{
  ERP_CLASS(TErExceptionReporter)
 public:
  using TSubscriber = std::function<void(const TObject* ASender, const TErExceptionReportMessage& AMessage)>;

  TErExceptionReporter() = default;

  // The one reporter of the process, made at program start; nullptr when that failed or after
  // program end, and then nothing is reported.
  static TErExceptionReporter* Reporter();

  // Subscribers run synchronously, in the thread that reports, before the report call returns;
  // they must be safe on any thread. After Unsubscribe returns the subscriber is not called again.
  static quint64 Subscribe(TSubscriber ASubscriber);
  static void Unsubscribe(quint64 AHandle);

  // Makes a report of AException (nullptr: "Unknown Error") at code address AAddress and delivers
  // it. Never raises. Aborts (EAbort) are not reported, nor anything raised while a report is
  // being made (in any thread).
  void PublishReport(const std::exception* AException, quintptr AAddress) noexcept;
  // The same for any thrown object; one that is no std::exception gives
  // "Unknown Error (" + its type name + ")".
  void PublishReport(std::exception_ptr AException, quintptr AAddress) noexcept;

  // The handler for the application's exception event.
  void ApplicationExceptionHandler(const QObject* ASender, std::exception_ptr AException) noexcept;

  int MaxCallStackDepth() const noexcept { return FMaxCallStackDepth; }

 private:
  void Publish(const QString& AMessage, const TErCallStack& ACallStack, quintptr AAddress) noexcept;

  int FMaxCallStackDepth = 20;
  quintptr FModuleAddress = 0;
  std::atomic<bool> FReportingException{false};
};

// The application's exception event handler bound to the reporter; empty when there is none.
using TErApplicationExceptionHandler = std::function<void(const QObject* ASender, std::exception_ptr AException)>;
TErApplicationExceptionHandler GetExceptionReporterHandler();

// Reports through the reporter when it exists; nothing otherwise. Never raise.
void ReportException(const std::exception* AException, quintptr AAddress) noexcept;
void ReportException(std::exception_ptr AException, quintptr AAddress) noexcept;
// An exception taken over from the code that raised it (one that ended a worker, for example).
void AcquiredExceptionHook(std::exception_ptr AException) noexcept;
// An exception nothing caught, before the program ends.
void UnhandledExceptionHook(std::exception_ptr AException, quintptr AAddress) noexcept;

// The exception boundary of an event handler, slot or timer callback. Qt does not support an
// exception passing through its code and leaves its own state half done (focus, pointers it
// guards), so none may leave one: the handler's body runs in here, and whatever it raises is
// logged once at level Error as ALogPrefix + class name + ", detail: " + message (the line of
// LogCurrentException) and goes no further. Never raises.
void RunHandler(const QString& ALogPrefix, const std::function<void()>& ABody) noexcept;
