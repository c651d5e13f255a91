// Small entity, list and tasks over the broker's generic bases, for the broker's own tests.
#pragma once

#include "controllers/Controller.Broker.Http.h"
#include "controllers/Controller.Broker.Local.h"
#include "core/Core.Common.h"
#include "models/Model.BaseList.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

namespace BrokerTest {

class TProbe : public TRemoteData
{
  ERP_CLASS(TProbe)
 public:
  int Assign(const TData* ASource) override
  {
    TDataLock lock(this);
    const int result = TRemoteData::Assign(ASource);
    if (const auto* source = dynamic_cast<const TProbe*>(ASource)) {
      FId = source->Id();
      FTitle = source->Title();
      FTotalItems = source->TotalItems();
      FCount = source->Count();
    }
    return result;
  }
  void Clear() override
  {
    TDataLock lock(this);
    TRemoteData::Clear();
    FId = -1;
    FTitle.clear();
    FTotalItems = 0;
    FCount = 0;
  }
  qint64 Id() const { TDataLock l(this); return FId; }
  void SetId(qint64 A) { TDataLock l(this); FId = A; }
  QString Title() const { TDataLock l(this); return FTitle; }
  void SetTitle(const QString& A) { TDataLock l(this); FTitle = A; }
  int TotalItems() const { TDataLock l(this); return FTotalItems; }
  void SetTotalItems(int A) { TDataLock l(this); FTotalItems = A; }
  int Count() const { TDataLock l(this); return FCount; }
  void SetCount(int A) { TDataLock l(this); FCount = A; }

 private:
  qint64 FId = -1;
  QString FTitle;
  int FTotalItems = 0;
  int FCount = 0;
};

using TProbeStatus = TBrokerTaskStatus<TProbe>;
using TProbeStatusPtr = TBrokerTaskStatusPtr<TProbe>;

struct TProbeOptions
{
  TBrokerHttpMethod Method = TBrokerHttpMethod::Get;
  TBrokerResultKind Kind = TBrokerResultKind::Entity;
  bool IsPureRead = true;
  bool IsBodyBroken = false;
  QByteArray Body;
};

// A request of any method to a path under the base URL; reads "data" as one entity ("id",
// "name") or, for a list, counts the items and takes the paging headers.
class TProbeTask : public TBrokerHttpTask<TProbe>
{
  ERP_CLASS(TProbeTask)
 public:
  TProbeTask(TObject* AOwner, const QString& ALocale, const QString& AUrlBase, TProbeStatusPtr AStatus, const QString& APath,
             TProbeOptions AOptions = TProbeOptions())
      : TBrokerHttpTask<TProbe>(AOwner, ALocale, AUrlBase, std::move(AStatus)), FPath(APath), FOptions(std::move(AOptions))
  {
  }
  TProbeTask(const TProbeTask& ASource) : TBrokerHttpTask<TProbe>(ASource), FPath(ASource.FPath), FOptions(ASource.FOptions) {}
  std::unique_ptr<TBrokerTask> TaskClone() const override { return std::make_unique<TProbeTask>(*this); }

 protected:
  TBrokerHttpMethod Method() const override { return FOptions.Method; }
  TBrokerResultKind ResultKind() const override { return FOptions.Kind; }
  bool IsPureRead() const override { return FOptions.IsPureRead; }
  QString BuildUrl() const override { return BaseUrlOrBroker() + ExpandPath(FPath); }
  QByteArray BuildBody() const override
  {
    if (FOptions.IsBodyBroken) throw EInOutError(QStringLiteral("The file vanished."));
    return FOptions.Body;
  }
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages) override
  {
    TProbe probe;
    if (FOptions.Kind == TBrokerResultKind::List) {
      if (!AData.isArray()) return false;
      probe.SetCount(static_cast<int>(AData.toArray().size()));
      probe.SetTotalItems(APages.TotalItems);
      probe.SetId(APages.TotalPages * 1000 + APages.CurrentPage);
    } else if (FOptions.Kind == TBrokerResultKind::Entity) {
      if (!AData.isObject()) return false;
      probe.SetId(SafeJsonInteger(AData.toObject().value(QStringLiteral("id")), qint64(-1)));
      probe.SetTitle(SafeJsonString(AData.toObject().value(QStringLiteral("name"))));
      if (probe.Id() < 0) return false;
    }
    WriteEntity(&probe);
    return true;
  }

 private:
  QString FPath;
  TProbeOptions FOptions;
};

// A task that never runs (for queue tests): the class tells duplicates apart.
template <int N>
class TQueueTask : public TBrokerHttpTask<TProbe>
{
 public:
  static constexpr const char* StaticClassName() noexcept { return "TQueueTask"; }
  const char* ClassName() const noexcept override { return "TQueueTask"; }
  TQueueTask(TObject* AOwner, TProbeStatusPtr AStatus, int AMark)
      : TBrokerHttpTask<TProbe>(AOwner, QString(), QStringLiteral("http://127.0.0.1:9"), std::move(AStatus)), Mark(AMark)
  {
  }
  TQueueTask(const TQueueTask& ASource) : TBrokerHttpTask<TProbe>(ASource), Mark(ASource.Mark) {}
  std::unique_ptr<TBrokerTask> TaskClone() const override { return std::make_unique<TQueueTask>(*this); }
  int Mark;

 protected:
  QString BuildUrl() const override { return UrlBase(); }
};

template <int N>
class TQueueSubTask : public TQueueTask<N>
{
 public:
  using TQueueTask<N>::TQueueTask;
  const char* ClassName() const noexcept override { return "TQueueSubTask"; }
  std::unique_ptr<TBrokerTask> TaskClone() const override { return std::make_unique<TQueueSubTask>(*this); }
};

// A local task that writes its mark into the status entity.
class TLocalProbeTask : public TBrokerLocalTask<TProbe>
{
  ERP_CLASS(TLocalProbeTask)
 public:
  TLocalProbeTask(TObject* AOwner, TProbeStatusPtr AStatus, int AMark)
      : TBrokerLocalTask<TProbe>(AOwner, QString(), std::move(AStatus)), Mark(AMark)
  {
  }
  TLocalProbeTask(const TLocalProbeTask& ASource) : TBrokerLocalTask<TProbe>(ASource), Mark(ASource.Mark) {}
  std::unique_ptr<TBrokerTask> TaskClone() const override { return std::make_unique<TLocalProbeTask>(*this); }
  int Mark;

 protected:
  bool Work() override
  {
    TProbe probe;
    probe.SetId(Mark);
    return WriteEntity(&probe);
  }
};

}  // namespace BrokerTest
