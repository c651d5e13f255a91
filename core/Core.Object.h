// Root class and exception base of the program: every polymorphic class and exception class
// reports its own name, which log lines and error texts show.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <exception>

// Put ERP_CLASS(Name) first in the body of every class derived from TObject; it leaves access public.
#define ERP_CLASS(Name)                                                  \
 public:                                                                 \
  static constexpr const char* StaticClassName() noexcept { return #Name; } \
  const char* ClassName() const noexcept override { return #Name; }

class TObject
{
 public:
  virtual ~TObject() = default;
  static constexpr const char* StaticClassName() noexcept { return "TObject"; }
  virtual const char* ClassName() const noexcept { return "TObject"; }
};

// Base of the program's exceptions; the message is kept as text and as UTF-8 for what().
class Exception : public std::exception
{
 public:
  explicit Exception(const QString& AMessage = QString());
  virtual const char* ClassName() const noexcept { return "Exception"; }
  const QString& Message() const noexcept { return FMessage; }
  const char* what() const noexcept override { return FWhat.constData(); }

 private:
  QString FMessage;
  QByteArray FWhat;
};

// Declares an exception class that reports its own name: ERP_EXCEPTION(ETaskIndustryAddError, Exception)
#define ERP_EXCEPTION(Name, Base)                                          \
  class Name : public Base                                                 \
  {                                                                        \
   public:                                                                 \
    using Base::Base;                                                      \
    const char* ClassName() const noexcept override { return #Name; }     \
  };

ERP_EXCEPTION(EConvertError, Exception)   // a text that does not convert to a number or date
ERP_EXCEPTION(EListError, Exception)      // a failure of a list container
ERP_EXCEPTION(EAbort, Exception)          // the silent exception: never reported
ERP_EXCEPTION(EInOutError, Exception)     // a file that cannot be opened, read or written
ERP_EXCEPTION(ELockTimeoutError, Exception) // an object's lock was not had within its limit

// What a caught exception was: its class name as log lines show it and its message.
struct TExceptionInfo
{
  QString ClassName;
  QString Message;
  bool IsOutOfMemory = false;
  bool IsAbort = false;
  bool IsConvertError = false;
};

// Describes the exception being handled; call only inside a catch block.
TExceptionInfo CurrentExceptionInfo() noexcept;
TExceptionInfo DescribeException(const std::exception& E) noexcept;
