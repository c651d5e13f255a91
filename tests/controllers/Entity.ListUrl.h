// The address a list retrieve of the newer generation sends for a filter, built by the same task
// template and traits the entity's own task uses, without a broker or a service.
#pragma once

#include "controllers/Controller.Broker.Http.h"
#include "controllers/Controller.Entity.Tasks.h"

#include <memory>

namespace EntityTest {

template <class TTraits>
class TListUrlProbe final : public TEntityListRetrieveTask<TListUrlProbe<TTraits>, TTraits>
{
  ERP_CLASS(TListUrlProbe)
  using TEntityListRetrieveTask<TListUrlProbe<TTraits>, TTraits>::TEntityListRetrieveTask;
  QString Url() const { return this->BuildUrl(); }
};

// The path and query (after the base URL) of a retrieve of AFilter in ALocale.
template <class TTraits>
QString ListUrl(const typename TTraits::Filter& AFilter, const QString& ALocale = QStringLiteral("ru"))
{
  const QString base = QStringLiteral("http://127.0.0.1:1");
  const auto worker = std::make_unique<TBrokerHttpThread>(nullptr);  // the owner a task needs; never started
  const TListUrlProbe<TTraits> task(worker.get(), ALocale, base,
                                    std::make_shared<TBrokerTaskStatus<typename TTraits::List>>(), &AFilter);
  return task.Url().mid(base.size());
}

}  // namespace EntityTest
