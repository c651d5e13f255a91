// Motivation types: the bonus schemes assigned to employees. An item carries the type's identity,
// the id of its settings record and the settings: the periodic motivations it includes, eleven
// percentage kinds of bonus (TM1-TM7, TM11-TM14), three correction tables (TM8-TM10), and the
// structures and companies over which a director's bonus is calculated. The model stores and
// copies these values as written; it computes nothing and checks nothing.
#pragma once

#include "core/Core.Item.h"
#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

#include <array>
#include <memory>
#include <variant>

ERP_EXCEPTION(ETypeMotivationError, Exception)
ERP_EXCEPTION(ETypeMotivationsError, Exception)

// The settings of a kind that pays a percentage of one figure, in their order: a fixed percentage
// and its value (5 means 5 %), set by the leader per project, floating with the project, corrected
// by the client's satisfaction (TM8) and by the project's deadline (TM9). The director's bonuses
// (TM6, TM7, TM11, TM12) have only the fixed percentage, its value and the two corrections.
#define ERP_TYPE_MOTIVATION_KIND(X, Kind)     \
  X(bool, Kind##IsFixedPercent, false)        \
  X(double, Kind##Percent, 0.0)               \
  X(bool, Kind##IsLeaderPercent, false)       \
  X(bool, Kind##IsFloatPercent, false)        \
  X(bool, Kind##IsSatisfaction, false)        \
  X(bool, Kind##IsDeadline, false)
#define ERP_TYPE_MOTIVATION_DIRECTOR_KIND(X, Kind) \
  X(bool, Kind##IsFixedPercent, false)             \
  X(double, Kind##Percent, 0.0)                    \
  X(bool, Kind##IsSatisfaction, false)             \
  X(bool, Kind##IsDeadline, false)

// The one table of the item's 98 scalars (type, name, value after Clear) in declaration order.
// The fields struct, the accessors and TypeMotivationFieldTable are all made from it, so Clear,
// Assign and whoever walks the table see the same fields.
#define ERP_TYPE_MOTIVATION_FIELDS(X)                                                                     \
  X(qint64, Id, -1)                                                                                       \
  X(qint64, ClientSystemId, -1)                                                                           \
  X(QString, Title, QString())                                                                            \
  X(bool, Visible, false)                                                                                 \
  X(qint64, ExtendedId, -1) /* the settings record holding every field below */                          \
  X(bool, IsDisableComplexBonus, false) /* attracted-client and implementation bonus: only the larger */ \
  X(bool, IsMonthlyKPI, false)                                                                            \
  X(bool, IsQuarterlyKPI, false)                                                                          \
  X(bool, IsAnnualKPI, false)                                                                             \
  X(bool, IsDeadline, false)                                                                              \
  ERP_TYPE_MOTIVATION_KIND(X, TM1)          /* project profit of an implemented project */                \
  ERP_TYPE_MOTIVATION_KIND(X, TM2)          /* net profit of an implemented project */                    \
  ERP_TYPE_MOTIVATION_KIND(X, TM3)          /* planned project profit of an attracted client */           \
  ERP_TYPE_MOTIVATION_KIND(X, TM4)          /* actual project profit of an attracted client */            \
  ERP_TYPE_MOTIVATION_KIND(X, TM5)          /* actual net profit of an attracted client */                \
  ERP_TYPE_MOTIVATION_DIRECTOR_KIND(X, TM6) /* planned project profit of the company or department */     \
  ERP_TYPE_MOTIVATION_DIRECTOR_KIND(X, TM7) /* planned net profit of the company or department */         \
  /* TM8: percent of the bonus granted by the client's satisfaction, 10 % to 100 % */                    \
  X(double, TM8_10Percents, 0.0)                                                                          \
  X(double, TM8_20Percents, 0.0)                                                                          \
  X(double, TM8_30Percents, 0.0)                                                                          \
  X(double, TM8_40Percents, 0.0)                                                                          \
  X(double, TM8_50Percents, 0.0)                                                                          \
  X(double, TM8_60Percents, 0.0)                                                                          \
  X(double, TM8_70Percents, 0.0)                                                                          \
  X(double, TM8_80Percents, 0.0)                                                                          \
  X(double, TM8_90Percents, 0.0)                                                                          \
  X(double, TM8_100Percents, 0.0)                                                                         \
  /* TM9: by the delay of a project's completion that is not the manager's fault, 1 to 10 months */      \
  X(double, TM9_1Month, 0.0)                                                                              \
  X(double, TM9_2Months, 0.0)                                                                             \
  X(double, TM9_3Months, 0.0)                                                                             \
  X(double, TM9_4Months, 0.0)                                                                             \
  X(double, TM9_5Months, 0.0)                                                                             \
  X(double, TM9_6Months, 0.0)                                                                             \
  X(double, TM9_7Months, 0.0)                                                                             \
  X(double, TM9_8Months, 0.0)                                                                             \
  X(double, TM9_9Months, 0.0)                                                                             \
  X(double, TM9_10Months, 0.0)                                                                            \
  /* TM10: client bonus by the time since the client was attracted, 6 to 60 months */                    \
  X(double, TM10_6Months, 0.0)                                                                            \
  X(double, TM10_12Months, 0.0)                                                                           \
  X(double, TM10_18Months, 0.0)                                                                           \
  X(double, TM10_24Months, 0.0)                                                                           \
  X(double, TM10_30Months, 0.0)                                                                           \
  X(double, TM10_36Months, 0.0)                                                                           \
  X(double, TM10_42Months, 0.0)                                                                           \
  X(double, TM10_48Months, 0.0)                                                                           \
  X(double, TM10_54Months, 0.0)                                                                           \
  X(double, TM10_60Months, 0.0)                                                                           \
  ERP_TYPE_MOTIVATION_DIRECTOR_KIND(X, TM11) /* actual project profit of the company or department */     \
  ERP_TYPE_MOTIVATION_DIRECTOR_KIND(X, TM12) /* actual net profit of the company or department */         \
  ERP_TYPE_MOTIVATION_KIND(X, TM13)          /* actual turnover without VAT, attracted client */          \
  ERP_TYPE_MOTIVATION_KIND(X, TM14)          /* actual turnover without VAT, implemented project */

#define ERP_TYPE_MOTIVATION_MEMBER(Type, Name, Default) Type Name = Default;
struct TTypeMotivationFields
{
  ERP_TYPE_MOTIVATION_FIELDS(ERP_TYPE_MOTIVATION_MEMBER)

  bool operator==(const TTypeMotivationFields&) const = default;
};
#undef ERP_TYPE_MOTIVATION_MEMBER

// One row of the table: the field's name and where it lies in the fields struct.
struct TTypeMotivationField
{
  using TMember = std::variant<qint64 TTypeMotivationFields::*, QString TTypeMotivationFields::*,
                               bool TTypeMotivationFields::*, double TTypeMotivationFields::*>;
  const char* Name;
  TMember Member;
};

#define ERP_TYPE_MOTIVATION_COUNT(Type, Name, Default) +1
inline constexpr int TypeMotivationFieldCount = 0 ERP_TYPE_MOTIVATION_FIELDS(ERP_TYPE_MOTIVATION_COUNT);
#undef ERP_TYPE_MOTIVATION_COUNT
static_assert(TypeMotivationFieldCount == 98, "a motivation type has 98 scalar settings");

// The 98 scalars in declaration order.
const std::array<TTypeMotivationField, TypeMotivationFieldCount>& TypeMotivationFieldTable();

class TTypeMotivation final : public TEntity<TTypeMotivation, TTypeMotivationFields>
{
  ERP_CLASS(TTypeMotivation)
 public:
  TTypeMotivation();
  ~TTypeMotivation() override;

#define ERP_TYPE_MOTIVATION_ACCESSOR(Type, Name, Default) ERP_FIELD(Type, Name)
  ERP_TYPE_MOTIVATION_FIELDS(ERP_TYPE_MOTIVATION_ACCESSOR)
#undef ERP_TYPE_MOTIVATION_ACCESSOR

  // The owned lists (id and title) themselves; never replaced, never free them.
  TSimpleItems* Structures() const noexcept { return FStructures.get(); }
  TSimpleItems* Companies() const noexcept { return FCompanies.get(); }
  // Copy AValue's entries into the owned list (nullptr empties it); the copy's code is not passed on.
  void SetStructures(const TSimpleItems* AValue);
  void SetCompanies(const TSimpleItems* AValue);

 protected:
  // Structures, then Companies only when the structures were copied.
  int CopyParts(const TTypeMotivation& ASource) override;
  void ClearParts() override;

 private:
  std::unique_ptr<TSimpleItems> FStructures;
  std::unique_ptr<TSimpleItems> FCompanies;
};

class TTypeMotivations final : public TOwnedList<TTypeMotivation, ETypeMotivationsError, ETypeMotivationError>
{
  ERP_CLASS(TTypeMotivations)
};
