// The shape every entity of the program shares: its plain fields in one struct, read and written
// through one accessor mechanism, copied as a whole. Two kinds of items exist, chosen by a policy:
//   TLockedItem  a TRemoteData item that takes its own lock in every accessor (industries, grades);
//   TPlainItem   a small value without lock or states, guarded by the lock of whoever holds it
//                (countries inside a list or a card).
// An entity is then a declaration (grades):
//
//   struct TGradeFields { qint64 Id = -1; int Level = -1; QString Title; double Salary = 0; };
//   class TGrade final : public TEntity<TGrade, TGradeFields, TPlainItem>
//   {
//     ERP_CLASS(TGrade)
//    public:
//     ERP_FIELD(qint64, Id)
//     ERP_FIELD(int, Level)
//     ERP_FIELD(QString, Title)
//     ERP_FIELD(double, Salary)
//   };
//
// The values after Clear are the struct's default member values. An entity whose setters filter a
// value (a trimmed title) declares `static void NormalizeFields(Fields&)` with the same filters:
// SetFields applies it, so that no path stores a value its setter would not.
#pragma once

#include "models/Model.RemoteData.h"

#include <utility>

// Logs "[<class>.Assign] exception: ..." for the exception being handled and answers its code
// (-2 out of memory, else -1). Call only inside a catch block.
int EntityAssignFailed(const char* AClassName) noexcept;

struct TLockedItem
{
  using Base = TRemoteData;
};

struct TPlainItem
{
  using Base = TObject;
};

template <class TSelf, class TFields, class TPolicy = TLockedItem>
class TEntity;

// The locked item: Assign copies the states and, from an item of the same class, every field in
// one assignment under both locks (target, then source). A lock not had within its limit fails
// the copy: the item is cleared, "[<class>.Assign] exception: ELockTimeoutError ..." is logged and
// -1 is answered.
template <class TSelf, class TFields>
class TEntity<TSelf, TFields, TLockedItem> : public TRemoteData
{
 public:
  using Fields = TFields;

  int Assign(const TData* ASource) override
  {
    if (ASource == this) return 0;
    int code = 0;
    try {
      TDataAssignLock lock(this);
      code = TRemoteData::Assign(ASource);
      if (code != 0) {
        Clear();
        return code;
      }
      const auto* source = dynamic_cast<const TSelf*>(ASource);
      if (!source) return 0;
      TDataAssignLock sourceLock(source);
      FFields = static_cast<const TEntity*>(source)->FFields;
      code = CopyParts(*source);
      if (code != 0) Clear();
      return code;
    } catch (...) {
      // The log text is built only here: Assign runs for every item of every page.
      return RemoteEntityAssignFailed(*this, code,
                                      QStringLiteral("[") + QLatin1String(this->ClassName()) +
                                          QStringLiteral(".Assign] exception: "));
    }
  }
  void Clear() override
  {
    TDataLock lock(this);
    if (!lock) return;
    TRemoteData::Clear();
    ClearParts();
    FFields = TFields{};
  }

  // Every field read under one lock, so that they agree with each other.
  TFields Snapshot() const
  {
    TDataLock lock(this);
    return lock ? FFields : TFields{};
  }
  void SetFields(TFields AValue)
  {
    if constexpr (requires(TFields& F) { TSelf::NormalizeFields(F); }) TSelf::NormalizeFields(AValue);
    TDataLock lock(this);
    if (lock) FFields = std::move(AValue);
  }

 protected:
  // A lock not had within its limit reads the field's value after Clear and writes nothing.
  template <class V>
  V Read(V TFields::*AField) const
  {
    TDataLock lock(this);
    return lock ? FFields.*AField : TFields{}.*AField;
  }
  template <class V, class A>
  void Write(V TFields::*AField, A&& AValue)
  {
    TDataLock lock(this);
    if (lock) FFields.*AField = std::forward<A>(AValue);
  }
  // The fields themselves; the caller holds the item's lock.
  TFields& LockedFields() noexcept { return FFields; }
  const TFields& LockedFields() const noexcept { return FFields; }

  // The item's parts beyond its fields struct (a list it owns, a secret to wipe), both called
  // under the item's lock: CopyParts after the fields, from a source of the same class (not 0
  // fails the copy and clears the item); ClearParts before the fields take their defaults.
  virtual int CopyParts(const TSelf&) { return 0; }
  virtual void ClearParts() {}

 private:
  TFields FFields;
};

// The plain item: no lock, no states. Assign is typed to the item's own class.
template <class TSelf, class TFields>
class TEntity<TSelf, TFields, TPlainItem> : public TObject
{
 public:
  using Fields = TFields;

  // Clears, then copies every field of ASource (nullptr: stays cleared). 0, or -1 / -2 with the
  // item cleared and "[<class>.Assign] exception: ..." logged.
  int Assign(const TSelf* ASource)
  {
    if (ASource == this) return 0;
    try {
      Clear();
      if (ASource) FFields = static_cast<const TEntity*>(ASource)->FFields;
      return 0;
    } catch (...) {
      Clear();
      return EntityAssignFailed(this->ClassName());
    }
  }
  void Clear() { FFields = TFields{}; }

  const TFields& Snapshot() const noexcept { return FFields; }
  void SetFields(TFields AValue)
  {
    if constexpr (requires(TFields& F) { TSelf::NormalizeFields(F); }) TSelf::NormalizeFields(AValue);
    FFields = std::move(AValue);
  }

 protected:
  template <class V>
  V Read(V TFields::*AField) const
  {
    return FFields.*AField;
  }
  template <class V, class A>
  void Write(V TFields::*AField, A&& AValue)
  {
    FFields.*AField = std::forward<A>(AValue);
  }
  TFields& LockedFields() noexcept { return FFields; }
  const TFields& LockedFields() const noexcept { return FFields; }

 private:
  TFields FFields;
};

// The getter and the setter of one field of an entity's Fields struct, under the item's policy.
#define ERP_FIELD(Type, Name)                                           \
  Type Name() const { return this->Read(&Fields::Name); }              \
  void Set##Name(const Type& AValue) { this->Write(&Fields::Name, AValue); }

// As ERP_FIELD, with the setter storing AFilter(AValue) instead (a trimmed text, for example).
#define ERP_FIELD_FILTERED(Type, Name, AFilter)                         \
  Type Name() const { return this->Read(&Fields::Name); }              \
  void Set##Name(const Type& AValue) { this->Write(&Fields::Name, AFilter(AValue)); }
