// Translation elements and the process-wide registry of the screens' text keys: for each key its
// group and its Russian default, which screens show when the language table lacks the key.
#pragma once

#include "core/Core.LocaleManager.h"
#include "models/Model.OwnedList.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>

ERP_EXCEPTION(ETranslatesError, Exception)

// One translation element.
class TTranslate : public TRemoteData
{
  ERP_CLASS(TTranslate)
 public:
  TTranslate();
  ~TTranslate() override;
  int Assign(const TData* ASource) override;
  void Clear() override;

  qint64 Id() const;
  void SetId(qint64 AValue);
  QString Code() const;
  void SetCode(const QString& AValue);
  QString Group() const;
  void SetGroup(const QString& AValue);
  QString DefaultValue() const;
  void SetDefaultValue(const QString& AValue);
  // The key's texts by language code, as the editor exchanges them with the service. Reading
  // gives the owned object (use it under this item's lock); writing copies (nullptr empties).
  TLocaleValue* Value() const noexcept { return FValue.get(); }
  void SetValue(const TLocaleValue* AValue);

 private:
  std::unique_ptr<TLocaleValue> FValue;
  qint64 FId = -1;
  QString FCode;
  QString FGroup;
  QString FDefaultValue;
};

// An ordered list that owns its items.
class TTranslates : public TOwnedList<TTranslate, ETranslatesError>
{
  ERP_CLASS(TTranslates)
 public:
  TTranslates()
      : TOwnedList({.CreateStep = "Add.5", .CopyStep = "Add.6", .DeleteStep = "Delete.2", .AddLockCode = -1})
  {
  }

  using TOwnedList::Add;
  int Add(const QString& ACode, const QString& AGroup, const QString& ADefaultValue);
  int Add(const QString& ACode);
  // -5 when nothing matches. With AIsQuickFind the list must be sorted by the searched field.
  // Codes compare ignoring the case of the Latin letters only.
  int IndexOfByCode(const QString& ACode, bool AIsQuickFind) const;
};

// All state is class-wide; used from the user-interface thread after start-up registration.
// Look-ups go through a hash index over the keys folded in ASCII case, which answers exactly like
// a scan in registration order (the first registration of a key wins).
class TTranslatesManager
{
 public:
  static void Check();
  // Adds the group unless an equal (case-sensitive) name is there.
  static void Register(const QString& AGroup);
  // Appends a key with its default; no duplicate test (lookups find the first).
  static void Register(const QString& AGroup, const QString& ACode, const QString& ADefaultValue = QString());
  // The default of the first key equal to ACode ignoring ASCII case; empty when none.
  static QString RetrieveDefaultValue(const QString& ACode);
  static QStringList GetGroups();
  // The key list itself, owned by the registry.
  static const TTranslates* GetTranslates();
};
