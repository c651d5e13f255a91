// Optional values that stay distinguishable from a real 0 or false: an absent or JSON-null field
// is an empty record, written back as JSON null.
#pragma once

#include "core/Core.Object.h"


// Raised when the value of an empty record is asked for; its message is "Null value".
ERP_EXCEPTION(ENullException, Exception)

// The no-value marker: converting it to any Nullable<T> gives an empty record.
struct TNull
{
};

[[noreturn]] void RaiseNullException();

template <class T>
class Nullable
{
 public:
  // A default record is empty; its value is T's zero (false, 0, 0.0).
  constexpr Nullable() noexcept : FIsEmpty(true), FValue() {}
  constexpr Nullable(TNull) noexcept : FIsEmpty(true), FValue() {}
  constexpr Nullable(const T& AValue) : FIsEmpty(false), FValue(AValue) {}

  static Nullable Create(const T& AValue) { return Nullable(AValue); }

  constexpr bool IsEmpty() const noexcept { return FIsEmpty; }
  // Raises ENullException when empty.
  const T& Value() const
  {
    if (FIsEmpty) RaiseNullException();
    return FValue;
  }
  T GetValueOrDefault(const T& ADefaultValue = T()) const { return FIsEmpty ? ADefaultValue : FValue; }

  // The same as Value(); explicit so that a comparison with a plain T never goes through it silently.
  explicit operator T() const { return Value(); }

  // Equal when both are empty, or both hold equal values.
  friend bool operator==(const Nullable& ALeft, const Nullable& ARight)
  {
    if (ALeft.FIsEmpty || ARight.FIsEmpty) return ALeft.FIsEmpty == ARight.FIsEmpty;
    return ALeft.FValue == ARight.FValue;
  }
  friend bool operator!=(const Nullable& ALeft, const Nullable& ARight) { return !(ALeft == ARight); }

  // The orderings raise ENullException when either side is empty (checked before the values).
  friend bool operator<(const Nullable& ALeft, const Nullable& ARight) { return Compare(ALeft, ARight, [](const T& L, const T& R) { return L < R; }); }
  friend bool operator>(const Nullable& ALeft, const Nullable& ARight) { return Compare(ALeft, ARight, [](const T& L, const T& R) { return L > R; }); }
  friend bool operator<=(const Nullable& ALeft, const Nullable& ARight) { return Compare(ALeft, ARight, [](const T& L, const T& R) { return L <= R; }); }
  friend bool operator>=(const Nullable& ALeft, const Nullable& ARight) { return Compare(ALeft, ARight, [](const T& L, const T& R) { return L >= R; }); }

 private:
  template <class F>
  static bool Compare(const Nullable& ALeft, const Nullable& ARight, F AOrder)
  {
    if (ALeft.FIsEmpty || ARight.FIsEmpty) RaiseNullException();
    return AOrder(ALeft.FValue, ARight.FValue);
  }

  bool FIsEmpty;
  T FValue;
};
