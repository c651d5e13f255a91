// The interface languages: which ones the program offers, which one is current, and the texts of
// the current one by key. Languages and their tables are embedded resources: "RES_LANGS" (the
// list) and "LANG_" + code (key=value lines). English ("en", 1033) and Russian ("ru", 1049) are
// built in. Also: a text kept in several languages at once (TLocaleValue).
#pragma once

#include "core/Core.Object.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

struct TLocale
{
  QString Id;                  // the Windows language id as decimal text ("1033")
  QString Code;                // "en", "ru"
  QString Title;               // the language's own name ("Русский")
  QString InternationalTitle;  // its English name ("Russian")
  bool IsLeftToRight = true;

  void Clear();
  // "Русский - Russian"; only one of them when the other is empty.
  QString FullTitle() const;
};

// The locales in display order, as language pickers show them.
class TSortedLocales : public QList<TLocale>
{
 public:
  using QList<TLocale>::QList;
  // A copy of ASource's records (nullptr: empty); 0, or -2 after a logged failure (then empty).
  int Assign(const TSortedLocales* ASource);
  // The first record whose Code equals ACode regardless of case; -5 when there is none.
  int IndexOf(const QString& ACode) const;
};

// Locale code -> locale, codes compared exactly.
using TLocales = QHash<QString, TLocale>;

// One text per locale code; no lock of its own (the model that owns it guards it).
class TLocaleValue : public TObject
{
  ERP_CLASS(TLocaleValue)
 public:
  TLocaleValue() = default;

  // Copies every text of ASource (nullptr: empty); 0, or -2 after a logged failure (then empty).
  virtual int Assign(const TLocaleValue* ASource);
  virtual void Clear();

  // The text in that language; the empty text when there is none.
  QString GetValue(const QString& ALocaleCode) const;
  QString Values(const QString& ALocaleCode) const { return GetValue(ALocaleCode); }
  // Adds the text or replaces the one of that language.
  void SetValue(const QString& ALocaleCode, const QString& AValue);
  // The codes that have a text.
  QStringList LocaleCodesToArray() const;

 private:
  QMap<QString, QString> FValues;
};

// Raised when the interface cannot switch to a locale: "Locale \"de\" not found."
ERP_EXCEPTION(ELocaleManagerError, Exception)

// Class-wide state, made on first use (with the two built-in locales registered) and freed at
// program end. Changes happen on the user-interface thread; reads may come from any thread.
class TLocaleManager
{
 public:
  // Makes the state when there is none; a failure is logged and every operation then answers
  // as if nothing were registered.
  static void Check();
  // Empties and frees the state; the next use makes it again.
  static void Destroy();

  // The current locale code (empty at start). Setting a code that equals the current one
  // regardless of case does nothing; the empty code drops the translations; any other code
  // loads its table or raises ELocaleManagerError and leaves the code empty.
  static QString Locale();
  static QString GetLocale() { return Locale(); }
  static void SetLocale(const QString& ACode);

  // The current locale's text of AId; ADefault when it has none (no other language is tried).
  static QString GetLocaleValue(const QString& AId, const QString& ADefault);
  static QString LocaleValues(const QString& AId, const QString& ADefault) { return GetLocaleValue(AId, ADefault); }
  // True and the text when the current locale has one for AId; false and the empty text otherwise.
  static bool RetrieveLocaleValue(const QString& AId, QString& AValue);

  // Adds the locale under ACode or replaces the one of that code.
  static void RegisterLocale(const QString& AId, const QString& ACode, const QString& ATitle,
                             const QString& AInternationalTitle, bool AIsLeftToRight);
  // The code of the locale with that language id ("1049" gives "ru"); the empty text when AId is
  // no whole number of 0 or more or no locale has it.
  static QString IdToCode(const QString& AId);
  static TLocales GetLocales();
  // Every locale, ordered by international title regardless of case.
  static TSortedLocales GetSortedLocales();
  // Replaces every locale by those of ADictionary (nullptr: none); the current code stays.
  static void SetLocales(const TLocales* ADictionary);
  // The locales listed in "RES_LANGS"; no value after a logged failure. Touches no state, so it
  // may run on any thread.
  static std::optional<TLocales> FindLocales();
  // Loads the table "LANG_" + ACode as the translations: 0; -8 no such table (translations
  // kept); -10 a table without code or without any translation; -1, -2 other failures.
  static int LoadLocaleValues(const QString& ACode);

  // For tests: a folder whose files stand for the embedded resources; the empty text restores them.
  static void SetResourceFolder(const QString& AFolder);
};
