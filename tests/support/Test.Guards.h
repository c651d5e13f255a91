// Guards of process-wide state for tests. Each one takes the state as it finds it and puts it back
// when it goes out of scope, also when a failed assertion ends the test early, so that no test
// leaves the next one a clock, a language, a lock limit, a variable or a registry it did not expect.
//
//   TestGuards::TClockGuard clock(QDateTime(QDate(2024, 5, 6), QTime(9, 0)));   // a fake clock
//   TestGuards::TLocaleGuard locale;                                            // languages
//   TestGuards::TScopedValue<bool> animations(&TStyleBook::IsAnimationsEnabled,
//                                             &TStyleBook::SetIsAnimationsEnabled, false);
#pragma once

#include "core/Core.Clock.h"
#include "core/Core.Keyring.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Logging.h"
#include "core/Core.ViewFactory.h"
#include "models/Model.Data.h"
#include "models/Model.Role.h"
#include "models/Model.Translate.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <clocale>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace TestGuards {

// A value behind a getter and a setter: kept on construction (and replaced when a value is
// given), set back at the end.
template <class T>
class TScopedValue
{
 public:
  template <class G, class S>
  TScopedValue(G AGet, S ASet) : FSet(ASet), FSaved(AGet())
  {
  }
  template <class G, class S>
  TScopedValue(G AGet, S ASet, const T& AValue) : TScopedValue(AGet, ASet)
  {
    FSet(AValue);
  }
  ~TScopedValue() { FSet(FSaved); }
  TScopedValue(const TScopedValue&) = delete;
  TScopedValue& operator=(const TScopedValue&) = delete;
  const T& Saved() const { return FSaved; }

 private:
  std::function<void(const T&)> FSet;
  T FSaved;
};

// The program clock: fake at ALocalNow for the guard's life (or left as it is), then as it was:
// real, or fake at the time it showed.
class TClockGuard
{
 public:
  TClockGuard() : FWasFake(TClock::IsFake()), FFakeNow(TClock::Now()) {}
  explicit TClockGuard(const QDateTime& ALocalNow) : TClockGuard() { TClock::SetFake(ALocalNow); }
  ~TClockGuard()
  {
    if (FWasFake) TClock::SetFake(FFakeNow);
    else TClock::UseReal();
  }
  TClockGuard(const TClockGuard&) = delete;
  TClockGuard& operator=(const TClockGuard&) = delete;

 private:
  bool FWasFake;
  QDateTime FFakeNow;
};

// The languages: the registered locales, the current code with its texts, and the embedded
// tables (a test's resource folder is dropped). Fresh starts from a new manager with only the
// built-in locales and no code.
class TLocaleGuard
{
 public:
  enum class TStart { AsIs, Fresh };
  explicit TLocaleGuard(TStart AStart = TStart::AsIs) : FLocale(TLocaleManager::Locale()), FLocales(TLocaleManager::GetLocales())
  {
    if (AStart == TStart::Fresh) Reset();
  }
  ~TLocaleGuard()
  {
    Reset();
    TLocaleManager::SetLocales(&FLocales);
    try {
      TLocaleManager::SetLocale(FLocale);
    } catch (...) {
    }
  }
  TLocaleGuard(const TLocaleGuard&) = delete;
  TLocaleGuard& operator=(const TLocaleGuard&) = delete;

  static void Reset()
  {
    TLocaleManager::SetResourceFolder(QString());
    TLocaleManager::Destroy();
  }

 private:
  QString FLocale;
  TLocales FLocales;
};

// The time a model object waits for its lock.
// The process's number format writes decimals with a comma (Qt's default locale and the C
// library's numeric locale) for the guard's lifetime.
class TCommaLocaleGuard
{
 public:
  TCommaLocaleGuard() : FSaved(QLocale()), FSavedC(std::setlocale(LC_NUMERIC, nullptr))
  {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    std::setlocale(LC_NUMERIC, "ru_RU.UTF-8");
  }
  ~TCommaLocaleGuard()
  {
    QLocale::setDefault(FSaved);
    std::setlocale(LC_NUMERIC, FSavedC.c_str());
  }
  TCommaLocaleGuard(const TCommaLocaleGuard&) = delete;
  TCommaLocaleGuard& operator=(const TCommaLocaleGuard&) = delete;

 private:
  QLocale FSaved;
  std::string FSavedC;
};

class TLockLimitGuard : public TScopedValue<int>
{
 public:
  explicit TLockLimitGuard(int AMs) : TScopedValue<int>(&TData::LockLimitMs, &TData::SetLockLimitMs, AMs) {}
};

// The log's switches: file prefix, level, file and memory list.
class TLoggerGuard
{
 public:
  TLoggerGuard()
      : FPrefix(TLogger::FilePrefix()), FLevel(TLogger::LogLevel()), FIsToFile(TLogger::IsToFile()), FIsToList(TLogger::IsToList())
  {
  }
  ~TLoggerGuard()
  {
    TLogger::SetFilePrefix(FPrefix);
    TLogger::SetLogLevel(FLevel);
    TLogger::SetIsToFile(FIsToFile);
    TLogger::SetIsToList(FIsToList);
  }
  TLoggerGuard(const TLoggerGuard&) = delete;
  TLoggerGuard& operator=(const TLoggerGuard&) = delete;

 private:
  QString FPrefix;
  TLogLevel FLevel;
  bool FIsToFile;
  bool FIsToList;
};

// One environment variable: set to AValue (std::nullopt: unset) for the guard's life. A change
// of TZ is handed to the C library at once and again at the end.
class TEnvGuard
{
 public:
  TEnvGuard(const char* AName, const std::optional<QByteArray>& AValue) : FName(AName), FIsSet(qEnvironmentVariableIsSet(AName))
  {
    if (FIsSet) FSaved = qgetenv(AName);
    Apply(AValue);
  }
  ~TEnvGuard() { Apply(FIsSet ? std::optional<QByteArray>(FSaved) : std::nullopt); }
  TEnvGuard(const TEnvGuard&) = delete;
  TEnvGuard& operator=(const TEnvGuard&) = delete;

 private:
  void Apply(const std::optional<QByteArray>& AValue)
  {
    if (AValue) qputenv(FName.constData(), *AValue);
    else qunsetenv(FName.constData());
    if (FName == "TZ") tzset();
  }

  QByteArray FName;
  bool FIsSet;
  QByteArray FSaved;
};

// A screen class in the registry for the guard's life, under its class name. IsReady() tells
// whether this guard put it there (the name was free); only then does it take it out again.
class TViewRegistration
{
 public:
  explicit TViewRegistration(RViewBase AClass) : FClass(AClass)
  {
    try {
      TViewFactory::ViewRegister(AClass);
      FIsMine = TViewFactory::GetClass(AClass->ClassName()) == AClass;
    } catch (const EViewFactoryError&) {
      FIsMine = false;
    }
  }
  ~TViewRegistration()
  {
    if (FIsMine) TViewFactory::ViewUnregister(FClass);
  }
  TViewRegistration(const TViewRegistration&) = delete;
  TViewRegistration& operator=(const TViewRegistration&) = delete;
  bool IsReady() const { return FIsMine; }

 private:
  RViewBase FClass;
  bool FIsMine = false;
};

// A screen class in the registry under a service name for the guard's life.
class TServiceRegistration
{
 public:
  TServiceRegistration(const QString& AServiceName, RViewBase AClass) : FName(AServiceName), FClass(AClass)
  {
    try {
      TViewFactory::ServiceRegister(AServiceName, AClass);
      FIsMine = TViewFactory::GetService(AServiceName) == AClass;
    } catch (const EViewFactoryError&) {
      FIsMine = false;
    }
  }
  ~TServiceRegistration()
  {
    if (FIsMine) TViewFactory::ServiceUnregister(FName, FClass);
  }
  TServiceRegistration(const TServiceRegistration&) = delete;
  TServiceRegistration& operator=(const TServiceRegistration&) = delete;
  bool IsReady() const { return FIsMine; }

 private:
  QString FName;
  RViewBase FClass;
  bool FIsMine = false;
};

// The registry of role rights: the rights it held, the test's own registrations gone.
class TRoleRightsGuard
{
 public:
  TRoleRightsGuard()
  {
    if (const TRoleRights* rights = TRoleRightsManager::GetRoleRights()) FSaved.Assign(rights);
  }
  ~TRoleRightsGuard()
  {
    if (TRoleRights* rights = TRoleRightsManager::GetRoleRights()) rights->Assign(&FSaved);
  }
  TRoleRightsGuard(const TRoleRightsGuard&) = delete;
  TRoleRightsGuard& operator=(const TRoleRightsGuard&) = delete;

 private:
  TRoleRights FSaved;
};

// The registry of text keys: the keys it held, the test's own registrations gone (groups, which
// only name, stay).
class TTranslatesGuard
{
 public:
  TTranslatesGuard()
  {
    if (const TTranslates* keys = TTranslatesManager::GetTranslates()) FSaved.Assign(keys);
  }
  ~TTranslatesGuard()
  {
    // The registry hands its list out read-only; a test puts it back as it found it.
    if (const TTranslates* keys = TTranslatesManager::GetTranslates()) const_cast<TTranslates*>(keys)->Assign(&FSaved);
  }
  TTranslatesGuard(const TTranslatesGuard&) = delete;
  TTranslatesGuard& operator=(const TTranslatesGuard&) = delete;

 private:
  TTranslates FSaved;
};

// The process's secret store: AKeyring for the guard's life, then the system keyring again
// (the store a process starts with; tests never stack two of these).
class TKeyringGuard
{
 public:
  explicit TKeyringGuard(std::shared_ptr<TKeyring> AKeyring) { TKeyring::SetInstance(std::move(AKeyring)); }
  ~TKeyringGuard() { TKeyring::SetInstance(nullptr); }
  TKeyringGuard(const TKeyringGuard&) = delete;
  TKeyringGuard& operator=(const TKeyringGuard&) = delete;
};

}  // namespace TestGuards
