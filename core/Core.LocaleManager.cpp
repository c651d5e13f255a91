#include "core/Core.LocaleManager.h"

#include "core/Core.Common.h"
#include "core/Core.Logging.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRecursiveMutex>
#include <QtCore/QRegularExpression>
#include <algorithm>
#include <memory>

namespace CoreLocaleManager {

ERP_EXCEPTION(EResNotFound, Exception)
ERP_EXCEPTION(EInvalidCast, Exception)

struct TInstance
{
  TLocales Locales;
  TSortedLocales SortedLocales;
  QString Locale;
  QHash<QString, QString> Translations;
};

struct TState
{
  QRecursiveMutex Mutex;
  std::unique_ptr<TInstance> Instance;
  QString ResourceFolder;  // tests only
};

// Never destroyed, so that a late caller during program end finds a valid lock.
TState& State()
{
  static TState* state = new TState();
  return *state;
}

// The state, made on first use; nullptr when making it failed. Call with the lock held.
TInstance* Instance()
{
  TLocaleManager::Check();
  return State().Instance.get();
}

void RebuildSorted(TInstance& AInstance)
{
  TSortedLocales sorted;
  sorted.reserve(AInstance.Locales.size());
  for (auto it = AInstance.Locales.cbegin(); it != AInstance.Locales.cend(); ++it) sorted.append(it.value());
  // Ties by code, so the order never depends on the dictionary's.
  std::sort(sorted.begin(), sorted.end(), [](const TLocale& A, const TLocale& B) {
    const int byTitle = A.InternationalTitle.compare(B.InternationalTitle, Qt::CaseInsensitive);
    return byTitle != 0 ? byTitle < 0 : A.Code < B.Code;
  });
  AInstance.SortedLocales = sorted;
}

// The path of the resource named AName regardless of case. Only names listed in the resource
// folder can match, so no code can reach another file. Raises EResNotFound.
QString FindResource(const QString& AName)
{
  QString folder;
  {
    auto& s = State();
    QMutexLocker lock(&s.Mutex);
    folder = s.ResourceFolder;
  }
  const QDir dir(folder.isEmpty() ? QStringLiteral(":/") : folder);
  const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
  for (const QString& entry : entries)
    if (entry.compare(AName, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
  throw EResNotFound(QStringLiteral("Resource ") + AName + QStringLiteral(" not found"));
}

// The UTF-8 text of a resource, without its byte-order mark; raises EInOutError.
QString ReadText(const QString& APath)
{
  QFile file(APath);
  if (!file.open(QIODevice::ReadOnly)) throw EInOutError(file.errorString());
  QString text = QString::fromUtf8(file.readAll());
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  return text;
}

QStringList ReadLines(const QString& APath)
{
  static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
  return ReadText(APath).split(breaks);
}

// Unit end: the state is freed.
struct TUnit
{
  ~TUnit()
  {
    try {
      TLocaleManager::Destroy();
    } catch (...) {
      LogCurrentException(QStringLiteral("[Core.LocaleManager.DoFinalize] exception: "));
    }
  }
};

TUnit Unit;

}  // namespace CoreLocaleManager

// ---------------------------------------------------------------------------------------------
// TLocale, TSortedLocales

void TLocale::Clear()
{
  Id.clear();
  Code.clear();
  Title.clear();
  InternationalTitle.clear();
  IsLeftToRight = true;
}

QString TLocale::FullTitle() const
{
  const QString title = Title.trimmed();
  const QString international = InternationalTitle.trimmed();
  if (international.isEmpty()) return title;
  return title.isEmpty() ? international : title + QStringLiteral(" - ") + international;
}

int TSortedLocales::Assign(const TSortedLocales* ASource)
{
  if (ASource == this) return 0;
  try {
    clear();
    if (ASource) append(*ASource);
    return 0;
  } catch (...) {
    clear();
    LogCurrentException(QStringLiteral("[TSortedLocales.Assign] exception: "));
    return -2;
  }
}

int TSortedLocales::IndexOf(const QString& ACode) const
{
  for (qsizetype i = 0; i < size(); ++i)
    if (at(i).Code.compare(ACode, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return -5;
}

// ---------------------------------------------------------------------------------------------
// TLocaleValue

int TLocaleValue::Assign(const TLocaleValue* ASource)
{
  if (ASource == this) return 0;
  try {
    Clear();
    if (ASource) FValues = ASource->FValues;
    return 0;
  } catch (...) {
    Clear();
    LogCurrentException(QStringLiteral("[TLocaleValue.Assign] exception: "));
    return -2;
  }
}

void TLocaleValue::Clear()
{
  FValues.clear();
}

QString TLocaleValue::GetValue(const QString& ALocaleCode) const
{
  return FValues.value(ALocaleCode);
}

void TLocaleValue::SetValue(const QString& ALocaleCode, const QString& AValue)
{
  FValues.insert(ALocaleCode, AValue);
}

QStringList TLocaleValue::LocaleCodesToArray() const
{
  return FValues.keys();
}

// ---------------------------------------------------------------------------------------------
// TLocaleManager

void TLocaleManager::Check()
{
  auto& s = CoreLocaleManager::State();
  QMutexLocker lock(&s.Mutex);
  if (s.Instance) return;
  try {
    s.Instance = std::make_unique<CoreLocaleManager::TInstance>();
  } catch (...) {
    LogCurrentException(QStringLiteral("[TLocaleManager.Check] exception: "));
    return;
  }
  // The built-in locales, registered with the state itself rather than at static start-up.
  try {
    RegisterLocale(QStringLiteral("1033"), QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("English"), true);
    RegisterLocale(QStringLiteral("1049"), QStringLiteral("ru"), QStringLiteral("Русский"), QStringLiteral("Russian"), true);
  } catch (...) {
    LogCurrentException(QStringLiteral("[Core.LocaleManager.DoInitialize] exception: "));
  }
}

void TLocaleManager::Destroy()
{
  auto& s = CoreLocaleManager::State();
  QMutexLocker lock(&s.Mutex);
  if (!s.Instance) return;
  s.Instance->Translations.clear();
  s.Instance->Locales.clear();
  s.Instance->SortedLocales.clear();
  s.Instance.reset();
}

QString TLocaleManager::Locale()
{
  auto& s = CoreLocaleManager::State();
  QMutexLocker lock(&s.Mutex);
  const auto* instance = CoreLocaleManager::Instance();
  return instance ? instance->Locale : QString();
}

void TLocaleManager::SetLocale(const QString& ACode)
{
  auto& s = CoreLocaleManager::State();
  QMutexLocker lock(&s.Mutex);
  auto* instance = CoreLocaleManager::Instance();
  if (!instance) throw ELocaleManagerError(QStringLiteral("Locale \"") + ACode + QStringLiteral("\" not found."));
  if (ACode.compare(instance->Locale, Qt::CaseInsensitive) == 0) return;
  instance->Locale = ACode;
  if (ACode.isEmpty()) {
    instance->Translations.clear();
    return;
  }
  if (LoadLocaleValues(ACode) != 0) {
    instance->Locale.clear();
    throw ELocaleManagerError(QStringLiteral("Locale \"") + ACode + QStringLiteral("\" not found."));
  }
}

QString TLocaleManager::GetLocaleValue(const QString& AId, const QString& ADefault)
{
  auto& s = CoreLocaleManager::State();
  QMutexLocker lock(&s.Mutex);
  const auto* instance = CoreLocaleManager::Instance();
  if (!instance) return ADefault;
  const auto it = instance->Translations.constFind(AId);
  return it != instance->Translations.cend() ? it.value() : ADefault;
}

bool TLocaleManager::RetrieveLocaleValue(const QString& AId, QString& AValue)
{
  auto& s = CoreLocaleManager::State();
  QMutexLocker lock(&s.Mutex);
  const auto* instance = CoreLocaleManager::Instance();
  if (instance) {
    const auto it = instance->Translations.constFind(AId);
    if (it != instance->Translations.cend()) {
      AValue = it.value();
      return true;
    }
  }
  AValue.clear();
  return false;
}

void TLocaleManager::RegisterLocale(const QString& AId, const QString& ACode, const QString& ATitle,
                                    const QString& AInternationalTitle, bool AIsLeftToRight)
{
  auto& s = CoreLocaleManager::State();
  QMutexLocker lock(&s.Mutex);
  auto* instance = CoreLocaleManager::Instance();
  if (!instance) return;
  instance->Locales.insert(ACode, TLocale{AId, ACode, ATitle, AInternationalTitle, AIsLeftToRight});
  CoreLocaleManager::RebuildSorted(*instance);
}

QString TLocaleManager::IdToCode(const QString& AId)
{
  if (TextToInt64(AId) < 0) return QString();
  auto& s = CoreLocaleManager::State();
  QMutexLocker lock(&s.Mutex);
  const auto* instance = CoreLocaleManager::Instance();
  if (!instance) return QString();
  for (const TLocale& locale : instance->SortedLocales)
    if (locale.Id.compare(AId, Qt::CaseInsensitive) == 0) return locale.Code;
  return QString();
}

TLocales TLocaleManager::GetLocales()
{
  auto& s = CoreLocaleManager::State();
  QMutexLocker lock(&s.Mutex);
  const auto* instance = CoreLocaleManager::Instance();
  return instance ? instance->Locales : TLocales();
}

TSortedLocales TLocaleManager::GetSortedLocales()
{
  auto& s = CoreLocaleManager::State();
  QMutexLocker lock(&s.Mutex);
  const auto* instance = CoreLocaleManager::Instance();
  return instance ? instance->SortedLocales : TSortedLocales();
}

void TLocaleManager::SetLocales(const TLocales* ADictionary)
{
  auto& s = CoreLocaleManager::State();
  QMutexLocker lock(&s.Mutex);
  auto* instance = CoreLocaleManager::Instance();
  if (!instance) return;
  instance->Locales = ADictionary ? *ADictionary : TLocales();
  CoreLocaleManager::RebuildSorted(*instance);
}

std::optional<TLocales> TLocaleManager::FindLocales()
{
  try {
    QString text;
    try {
      text = CoreLocaleManager::ReadText(CoreLocaleManager::FindResource(QStringLiteral("res_langs")));
    } catch (...) {
      text.clear();
    }
    TLocales locales;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) return locales;
    if (!document.isObject()) throw CoreLocaleManager::EInvalidCast(QStringLiteral("Invalid class typecast"));
    const QJsonArray langs = document.object().value(QStringLiteral("langs")).toArray();
    for (const QJsonValue& lang : langs) {
      if (!lang.isObject()) continue;
      const QJsonObject object = lang.toObject();
      TLocale locale;
      locale.Id = SafeJsonString(object.value(QStringLiteral("id")));
      locale.Code = SafeJsonString(object.value(QStringLiteral("code")));
      locale.Title = SafeJsonString(object.value(QStringLiteral("title")));
      locale.InternationalTitle = SafeJsonString(object.value(QStringLiteral("international")));
      locale.IsLeftToRight = SafeJsonBoolean(object.value(QStringLiteral("ltr")), true);
      locales.insert(locale.Code, locale);
    }
    return locales;
  } catch (...) {
    LogCurrentException(QStringLiteral("[TLocaleManager.FindLocales] exception: "));
    return std::nullopt;
  }
}

int TLocaleManager::LoadLocaleValues(const QString& ACode)
{
  auto& s = CoreLocaleManager::State();
  QMutexLocker lock(&s.Mutex);
  int result = -5;
  TLocale locale;
  try {
    auto* instance = CoreLocaleManager::Instance();
    if (!instance) return -1;
    QStringList lines;
    result = -8;
    const QString path = CoreLocaleManager::FindResource(QStringLiteral("lang_") + ACode);
    try {
      lines = CoreLocaleManager::ReadLines(path);
    } catch (...) {
      lines.clear();
    }
    instance->Translations.clear();
    for (const QString& raw : lines) {
      const QString line = raw.trimmed();
      const qsizetype equals = line.indexOf(u'=');
      if (line.isEmpty() || equals < 0) continue;
      const QString key = line.left(equals).trimmed();
      const QString text = line.mid(equals + 1);
      if (key.isEmpty()) continue;
      if (key.compare(QStringLiteral("id"), Qt::CaseInsensitive) == 0) locale.Id = text;
      else if (key.compare(QStringLiteral("code"), Qt::CaseInsensitive) == 0) locale.Code = text;
      else if (key.compare(QStringLiteral("title"), Qt::CaseInsensitive) == 0) locale.Title = text;
      else if (key.compare(QStringLiteral("international"), Qt::CaseInsensitive) == 0) locale.InternationalTitle = text;
      else if (key.compare(QStringLiteral("ltr"), Qt::CaseInsensitive) == 0) locale.IsLeftToRight = IsTrueText(text);
      else instance->Translations.insert(key, text);
    }
    if (!locale.Code.isEmpty() && !instance->Translations.isEmpty()) {
      RegisterLocale(locale.Id, locale.Code, locale.Title, locale.InternationalTitle, locale.IsLeftToRight);
      result = 0;
    } else {
      result = -10;
    }
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    if (e.IsOutOfMemory) result = -2;
    else if (result == 0) result = -1;
    LogException(QStringLiteral("[TLocaleManager.LoadLocaleValues] code: \"") + ACode + QStringLiteral("\", exception: "), e);
  }
  return result;
}

void TLocaleManager::SetResourceFolder(const QString& AFolder)
{
  auto& s = CoreLocaleManager::State();
  QMutexLocker lock(&s.Mutex);
  s.ResourceFolder = AFolder;
}
