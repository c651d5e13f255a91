// The query of a list request, declared like an entity: its own values in one struct whose default
// member values are the values after Clear, one ERP_FIELD line per value, over the paging of
// TFilterListBase. A filter has no lock: whoever builds it owns it.
//
//   struct TFilterJobsFields { qint64 ClientSystemId = -1; QString Title; bool Visible = false; };
//   class TFilterJobs final : public TFilterEntity<TFilterJobs, TFilterJobsFields>
//   {
//     ERP_CLASS(TFilterJobs)
//    public:
//     ERP_FIELD(qint64, ClientSystemId)
//     ERP_FIELD(QString, Title)
//     ERP_FIELD(bool, Visible)
//   };
#pragma once

#include "filters/Filter.ListBase.h"
#include "models/Model.Entity.h"

#include <QtCore/QString>
#include <utility>

template <class TSelf, class TFields>
class TFilterEntity : public TFilterListBase
{
 public:
  using Fields = TFields;

  // The paging, then the values of a filter of the same class; a failure clears the filter and
  // is logged as "[<class>.Assign] exception: ...".
  int Assign(const TFilterListBase* ASource) override
  {
    return AssignDerived(static_cast<TSelf&>(*this), ASource,
                         QStringLiteral("[") + QLatin1String(this->ClassName()) + QStringLiteral(".Assign] exception: "),
                         [this](const TSelf& AFrom) { FFields = static_cast<const TFilterEntity&>(AFrom).FFields; });
  }
  void Clear() override
  {
    TFilterListBase::Clear();
    FFields = TFields{};
  }

  // The values themselves, to read or to set several at once (Fields names their struct).
  const TFields& Values() const noexcept { return FFields; }
  TFields& Values() noexcept { return FFields; }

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

 private:
  TFields FFields;
};
