// The older generation of dictionary operations, declared once. A dictionary states what is its
// own in a traits struct and names its task classes; the templates here give the requests, the
// readers' use, the merge into the broker's list and the outcome (the shared frame of
// TBrokerHttpTask). Example (grades):
//
//   struct TGradeDictionary : TDictionaryMembers<TBrokerLegacyMember::Grades>  // the list and its four statuses
//   {
//     using Item = TGrade;
//     using List = TGrades;
//     static constexpr const char* Path = "/grades";
//     // The item's values of an add or update as query items, in the service's order.
//     static void WriteItem(QString& AUrl, const TGrade& AItem);
//     // Optional: the values of an add, when it sends fewer than an update.
//     static void WriteAddItem(QString& AUrl, const TGrade& AItem);
//     static bool ReadItem(const QJsonValue& AValue, TGrade* AItem);
//   };
//   ERP_DICTIONARY_TASK(TBrokerTaskGradeAdd, TDictionaryAddTask, TGradeDictionary)
//
// A dictionary that sends its item as a JSON body instead (jobs) names no WriteItem but
// `static QByteArray WriteBody(const Item&)`, which raises when the body cannot be built; its add
// status may keep the whole entry returned (TBrokerLegacyStatusItem) instead of its id.
//
// A retrieve also names its arguments: a struct with the values of the start method, in its
// order, and `QString Query() const` (the path and query after the base URL); it may add
// `bool IsRegistration() const` (a sign-up read: no new sign-in after a failure).
#pragma once

#include "controllers/Controller.Broker.Legacy.h"
#include "controllers/Controller.Broker.h"
#include "models/Model.BaseList.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonValue>
#include <functional>
#include <memory>
#include <type_traits>

// The status member of a check: "success" true or false with a 2xx status is the answer (false:
// still referenced); any other status takes the refusal path; any other text is no answer.
TBrokerAnswer ReadDictionaryCheckAnswer(const QJsonValue& ASuccess, int AStatus, bool& AIsUsed);

// The broker's slots of a dictionary with all five operations: its list, then the statuses of
// Add, Check, Delete and Update, in the order TBrokerLegacyMember keeps them.
template <TBrokerLegacyMember AList>
struct TDictionaryMembers
{
  static constexpr TBrokerLegacyMember ListMember = AList;
  static constexpr TBrokerLegacyMember AddMember = TBrokerLegacyMember(int(AList) + 1);
  static constexpr TBrokerLegacyMember CheckMember = TBrokerLegacyMember(int(AList) + 2);
  static constexpr TBrokerLegacyMember DeleteMember = TBrokerLegacyMember(int(AList) + 3);
  static constexpr TBrokerLegacyMember UpdateMember = TBrokerLegacyMember(int(AList) + 4);
};

// The broker's list of a dictionary (nullptr when the broker is gone).
template <class TDict>
typename TDict::List* BrokerDictionaryList(const TBroker* ABroker)
{
  return BrokerMember<typename TDict::List>(ABroker, TDict::ListMember);
}

// Status kind "entry": the whole entry that the service stored for a new one, where callers need
// more of it than its id. The item has no lock of its own: this object's lock guards it.
template <class TItem>
class TBrokerLegacyStatusItem : public TRemoteData
{
 public:
  int Assign(const TData* ASource) override
  {
    return AssignRemoteEntity(*this, ASource,
                              QStringLiteral("[") + QLatin1String(AssignLogName()) + QStringLiteral(".Assign] exception: "),
                              [this](const TBrokerLegacyStatusItem& ASource) { return FItem.Assign(&ASource.FItem); });
  }
  void Clear() override
  {
    TDataLock lock(this);
    if (!lock) return;
    TRemoteData::Clear();
    FItem.Clear();
  }
  // Copies the entry into ATarget under this object's lock: 0, the copy's code, -1 without a lock.
  int CopyItemTo(TItem* ATarget) const
  {
    TDataLock lock(this);
    return lock && ATarget ? ATarget->Assign(&FItem) : -1;
  }
  // The owned entry itself (never a copy); read its values under this object's lock.
  TItem* Item()
  {
    return &FItem;
  }
  // A copy of AValue into the entry (nullptr clears it), under the lock: 0 or the copy's code.
  int SetItem(const TItem* AValue)
  {
    TDataLock lock(this);
    if (!lock) return -1;
    if (!AValue) {
      FItem.Clear();
      return 0;
    }
    return FItem.Assign(AValue);
  }

 protected:
  // The class its Assign failures name; a status kind derived from another one may keep its
  // parent's log text.
  virtual const char* AssignLogName() const noexcept { return this->ClassName(); }

 private:
  TItem FItem;
};

// Common base: the task's class for its clone, the dictionary's traits.
template <class TSelf, class TDict>
class TDictionaryTask : public TBrokerLegacyTask
{
 public:
  using TBrokerLegacyTask::TBrokerLegacyTask;
  std::unique_ptr<TBrokerTask> TaskClone() const override
  {
    return std::make_unique<TSelf>(static_cast<const TSelf&>(*this));
  }

 protected:
  // The broker's member of this task's operation, as its own class.
  template <class T>
  T* MemberAs() const noexcept
  {
    return dynamic_cast<T*>(this->MemberData());
  }
  // The entry of an answer into the caller's status: a status over a locked item, or, for a plain
  // item, a status over its holder (TBrokerTaskStatus<TBrokerLegacyStatusItem<TItem>>).
  template <class TItem>
  bool WriteCallerItem(const TItem& AItem) const noexcept
  {
    if constexpr (std::is_base_of_v<TData, TItem>) {
      return this->WriteCallerEntity(&AItem);
    } else {
      try {
        TBrokerLegacyStatusItem<TItem> holder;
        return holder.SetItem(&AItem) == 0 && this->WriteCallerEntity(&holder);
      } catch (...) {
        return false;
      }
    }
  }
};

// A task that sends one item: owns its copy of it.
template <class TSelf, class TDict>
class TDictionaryItemTask : public TDictionaryTask<TSelf, TDict>
{
 public:
  using Item = typename TDict::Item;

  TDictionaryItemTask(TObject* AOwner, const QString& ALocale, TBrokerLegacyMember AMember, const Item* AItem,
                      const TBrokerLegacyCaller& ACaller = {})
      : TDictionaryTask<TSelf, TDict>(AOwner, ALocale, AMember, ACaller)
  {
    if (AItem && FItem.Assign(AItem) != 0) throw Exception(QStringLiteral("Copy the entity failed."));
  }
  TDictionaryItemTask(const TDictionaryItemTask& ASource) : TDictionaryTask<TSelf, TDict>(ASource)
  {
    if (FItem.Assign(&ASource.FItem) != 0) throw Exception(QStringLiteral("Copy the entity failed."));
  }
  const Item& Entity() const noexcept { return FItem; }

 protected:
  // The item's values of this operation as query items (none for a dictionary that sends a body).
  virtual void WriteItemQuery(QString& AUrl) const
  {
    if constexpr (requires(QString& U, const Item& A) { TDict::WriteItem(U, A); }) TDict::WriteItem(AUrl, FItem);
  }
  // A value that cannot be written (a number that is not one) fails the task before anything is sent.
  bool CheckInputs() const override
  {
    try {
      QString url;
      WriteItemQuery(url);
      return true;
    } catch (...) {
      return false;
    }
  }
  QString ItemUrl(const QString& APath) const
  {
    QString url = this->BaseUrlOrBroker() + APath;
    WriteItemQuery(url);
    return url;
  }
  QByteArray BuildBody() const override
  {
    if constexpr (requires(const Item& A) { TDict::WriteBody(A); })
      return TDict::WriteBody(FItem);
    else
      return QByteArray();
  }
  // Reads "data" into a new item: false when present and unreadable or, with AIsNeeded, absent.
  bool ReadAnswerItem(const QJsonValue& AData, Item& AResult, bool AIsNeeded) const
  {
    if (AData.isUndefined() || AData.isNull()) return !AIsNeeded;
    return TDict::ReadItem(AData, &AResult);
  }

 private:
  Item FItem;
};

// POST <Path>?<item query>, empty form body; the id of the new entry goes to the add status (the
// whole entry, for an add status of kind "entry" or a status the caller owns).
// An answer without a readable entry with an id is no answer (ParseFailed).
template <class TSelf, class TDict>
class TDictionaryAddTask : public TDictionaryItemTask<TSelf, TDict>
{
 public:
  static constexpr TBrokerLegacyMember StartMember = TDict::AddMember;
  static constexpr bool IsListMember = false;

  TDictionaryAddTask(TObject* AOwner, const QString& ALocale, const typename TDict::Item* AItem)
      : TDictionaryItemTask<TSelf, TDict>(AOwner, ALocale, TDict::AddMember, AItem)
  {
  }
  // Reporting into the caller's status (a TBrokerTaskStatus over the item).
  TDictionaryAddTask(TObject* AOwner, const QString& ALocale, const TBrokerLegacyCaller& ACaller,
                     const typename TDict::Item* AItem)
      : TDictionaryItemTask<TSelf, TDict>(AOwner, ALocale, TDict::AddMember, AItem, ACaller)
  {
  }

 protected:
  TBrokerHttpMethod Method() const override { return TBrokerHttpMethod::Post; }
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::Entity; }
  QString BuildUrl() const override { return this->ItemUrl(QLatin1String(TDict::Path)); }
  void WriteItemQuery(QString& AUrl) const override
  {
    if constexpr (requires { TDict::WriteAddItem(AUrl, this->Entity()); })
      TDict::WriteAddItem(AUrl, this->Entity());
    else
      TDictionaryItemTask<TSelf, TDict>::WriteItemQuery(AUrl);
  }
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo&) override
  {
    typename TDict::Item item;
    if (!this->ReadAnswerItem(AData, item, true) || item.Id() < 0) return false;
    if (this->CallerStatus()) return this->WriteCallerItem(item);
    if (auto* entry = this->template MemberAs<TBrokerLegacyStatusItem<typename TDict::Item>>())
      return entry->SetItem(&item) == 0;
    if (auto* status = this->template MemberAs<TBrokerLegacyStatusId>()) status->SetId(item.Id());
    return true;
  }
};

// PUT <Path>/<id>?<item query>, empty form body. An item without an id is refused locally. A
// status the caller owns receives the entry of the answer, when there is one; an update status
// of kind "entry" keeps the entry as the service stored it, and without one in the answer it has
// no result (ParseFailed). Any other update status keeps nothing.
template <class TSelf, class TDict>
class TDictionaryUpdateTask : public TDictionaryItemTask<TSelf, TDict>
{
 public:
  static constexpr TBrokerLegacyMember StartMember = TDict::UpdateMember;
  static constexpr bool IsListMember = false;

  TDictionaryUpdateTask(TObject* AOwner, const QString& ALocale, const typename TDict::Item* AItem)
      : TDictionaryItemTask<TSelf, TDict>(AOwner, ALocale, TDict::UpdateMember, AItem)
  {
  }
  TDictionaryUpdateTask(TObject* AOwner, const QString& ALocale, const TBrokerLegacyCaller& ACaller,
                        const typename TDict::Item* AItem)
      : TDictionaryItemTask<TSelf, TDict>(AOwner, ALocale, TDict::UpdateMember, AItem, ACaller)
  {
  }

 protected:
  TBrokerHttpMethod Method() const override { return TBrokerHttpMethod::Put; }
  bool CheckInputs() const override
  {
    return this->Entity().Id() >= 0 && TDictionaryItemTask<TSelf, TDict>::CheckInputs();
  }
  QString BuildUrl() const override
  {
    return this->ItemUrl(QLatin1String(TDict::Path) + QLatin1Char('/') + QString::number(this->Entity().Id()));
  }
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo&) override
  {
    typename TDict::Item item;
    auto* entry = this->template MemberAs<TBrokerLegacyStatusItem<typename TDict::Item>>();
    if (!this->ReadAnswerItem(AData, item, entry != nullptr)) return false;
    if (entry) return item.Id() >= 0 && entry->SetItem(&item) == 0;
    if (this->CallerStatus() && !AData.isUndefined() && !AData.isNull()) return this->WriteCallerItem(item);
    return true;
  }
};

// A task on one entry by its id. An id below 0 is refused locally: nothing is sent.
template <class TSelf, class TDict>
class TDictionaryIdTask : public TDictionaryTask<TSelf, TDict>
{
 public:
  TDictionaryIdTask(TObject* AOwner, const QString& ALocale, TBrokerLegacyMember AMember, qint64 AId,
                    const TBrokerLegacyCaller& ACaller = {})
      : TDictionaryTask<TSelf, TDict>(AOwner, ALocale, AMember, ACaller), FId(AId)
  {
  }
  qint64 Id() const noexcept { return FId; }

 protected:
  bool CheckInputs() const override { return FId >= 0; }

 private:
  qint64 FId;
};

// DELETE <Path>/<id>?id=<id>, sent as it stands: the id is a number and nothing else reaches the path.
// Traits with `static constexpr bool IsDeleteIdQuery = false` send no "?id=".
template <class TSelf, class TDict>
class TDictionaryDeleteTask : public TDictionaryIdTask<TSelf, TDict>
{
 public:
  static constexpr TBrokerLegacyMember StartMember = TDict::DeleteMember;
  static constexpr bool IsListMember = false;

  TDictionaryDeleteTask(TObject* AOwner, const QString& ALocale, qint64 AId)
      : TDictionaryIdTask<TSelf, TDict>(AOwner, ALocale, TDict::DeleteMember, AId)
  {
  }
  TDictionaryDeleteTask(TObject* AOwner, const QString& ALocale, const TBrokerLegacyCaller& ACaller, qint64 AId)
      : TDictionaryIdTask<TSelf, TDict>(AOwner, ALocale, TDict::DeleteMember, AId, ACaller)
  {
  }

 protected:
  TBrokerHttpMethod Method() const override { return TBrokerHttpMethod::Delete; }
  bool IsURLEncode() const override { return false; }
  QString BuildUrl() const override
  {
    const QString id = QString::number(this->Id());
    QString url = this->BaseUrlOrBroker() + QLatin1String(TDict::Path) + QLatin1Char('/') + id;
    if constexpr (requires { TDict::IsDeleteIdQuery; })
      if (!TDict::IsDeleteIdQuery) return url;
    return url + QStringLiteral("?id=") + id;
  }
};

// GET <Path>/entity_link_check?id=<id>; the check status learns whether the entry is still used.
template <class TSelf, class TDict>
class TDictionaryCheckTask : public TDictionaryIdTask<TSelf, TDict>
{
 public:
  static constexpr TBrokerLegacyMember StartMember = TDict::CheckMember;
  static constexpr bool IsListMember = false;

  TDictionaryCheckTask(TObject* AOwner, const QString& ALocale, qint64 AId)
      : TDictionaryIdTask<TSelf, TDict>(AOwner, ALocale, TDict::CheckMember, AId)
  {
  }
  // Reporting into the caller's status (a TBrokerTaskStatus over TBrokerLegacyStatusCheck).
  TDictionaryCheckTask(TObject* AOwner, const QString& ALocale, const TBrokerLegacyCaller& ACaller, qint64 AId)
      : TDictionaryIdTask<TSelf, TDict>(AOwner, ALocale, TDict::CheckMember, AId, ACaller)
  {
  }

 protected:
  QString BuildUrl() const override
  {
    QString url = this->BaseUrlOrBroker() + QLatin1String(TDict::Path) + QStringLiteral("/entity_link_check");
    this->AddIdItem(url, QStringLiteral("id"), this->Id());
    return url;
  }
  TBrokerAnswer ReadSuccess(const QJsonValue& ASuccess, int AStatus) const override
  {
    return ReadDictionaryCheckAnswer(ASuccess, AStatus, FIsUsed);
  }
  bool ParseData(const QJsonValue&, const TBrokerPagesInfo&) override
  {
    if (this->CallerStatus()) {
      TBrokerLegacyStatusCheck answer;
      answer.SetIsUsed(FIsUsed);
      return this->WriteCallerEntity(&answer);
    }
    if (auto* status = this->template MemberAs<TBrokerLegacyStatusCheck>()) status->SetIsUsed(FIsUsed);
    return true;
  }

 private:
  mutable bool FIsUsed = false;
};

// GET <base URL><Args.Query()>; the page is read item by item (entries without an id skipped) and
// merged by id into the broker's list, which keeps the pages read since it was last cleared (or
// into the list of a status the caller owns, a TBrokerTaskStatus over the list). A newer retrieval
// into the same list supersedes this one while it is queued or running.
template <class TSelf, class TDict, class TArgs>
class TDictionaryRetrieveTask : public TDictionaryTask<TSelf, TDict>
{
 public:
  static constexpr TBrokerLegacyMember StartMember = TDict::ListMember;
  static constexpr bool IsListMember = true;

  using List = typename TDict::List;

  template <class... A>
    requires(!(std::is_same_v<std::remove_cvref_t<A>, TBrokerLegacyCaller> || ...))
  TDictionaryRetrieveTask(TObject* AOwner, const QString& ALocale, A&&... AArgs)
      : TDictionaryTask<TSelf, TDict>(AOwner, ALocale, TDict::ListMember), FArgs{std::forward<A>(AArgs)...}
  {
    this->TrackGeneration();
  }
  template <class... A>
  TDictionaryRetrieveTask(TObject* AOwner, const QString& ALocale, const TBrokerLegacyCaller& ACaller, A&&... AArgs)
      : TDictionaryTask<TSelf, TDict>(AOwner, ALocale, TDict::ListMember, ACaller), FArgs{std::forward<A>(AArgs)...}
  {
  }
  const TArgs& Args() const noexcept { return FArgs; }

 protected:
  // A traits struct may name `static constexpr bool IsTotalItemsKept = true;`: the merge then
  // leaves the list's TotalItems as it was (a service whose list answer carries no such header).
  static constexpr bool IsTotalItemsKept = [] {
    if constexpr (requires { TDict::IsTotalItemsKept; })
      return bool(TDict::IsTotalItemsKept);
    else
      return false;
  }();

  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::List; }
  QString BuildUrl() const override { return this->BaseUrlOrBroker() + FArgs.Query(); }
  bool IsReAuthAllowed() const override
  {
    if constexpr (requires(const TArgs& A) { A.IsRegistration(); })
      return !FArgs.IsRegistration();
    else
      return true;
  }
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages) override
  {
    List page;
    const QJsonArray items = AData.toArray();
    for (const QJsonValue& value : items) {
      if (value.isNull()) continue;
      auto item = std::make_unique<typename TDict::Item>();
      if (!TDict::ReadItem(value, item.get())) return false;
      if (item->Id() < 0) continue;
      if (page.Take(std::move(item)) != 0) return false;
    }
    List* member = this->template MemberAs<List>();
    auto* caller = this->template MemberAs<TBrokerTaskStatus<List>>();
    if (caller) member = caller->Entity();
    if (!member) return true;
    TDataLock callerLock(caller);  // the caller's status, then its list
    if (caller && !callerLock) return true;
    TDataLock lock(member);
    if (!lock) return false;
    // A newer retrieval began while this page was on its way: it must not mix into that one's.
    if (this->IsSuperseded()) return true;
    member->MergeById(page);
    const bool isEmpty = member->Count() == 0;
    member->SetTotalPages(isEmpty ? 0 : APages.TotalPages);
    member->SetCurrentPage(isEmpty ? 0 : APages.CurrentPage);
    if constexpr (std::is_base_of_v<TBaseList, List> && !IsTotalItemsKept)
      member->SetTotalItems(isEmpty ? 0 : APages.TotalItems);
    return true;
  }

 private:
  TArgs FArgs;
};

// The broker's start method of an older operation: under the broker's lock, when its HTTP worker
// exists, the member is made ready (a status's previous result cleared; a list keeps its pages),
// marked Waiting and the task queued behind every queued one. Raises "Empty broker" for none.
// StartDictionary<TBrokerTaskIndustryAdd>(broker, &industry) makes and starts one task.
void StartDictionaryTask(TBroker* ABroker, TBrokerLegacyMember AMember, bool AIsList,
                         const std::function<std::unique_ptr<TBrokerTask>(TObject*, const QString&)>& AMake);

template <class TTask, class... A>
void StartDictionary(TBroker* ABroker, const A&... AArgs)
{
  StartDictionaryTask(ABroker, TTask::StartMember, TTask::IsListMember, [&](TObject* AWorker, const QString& ALocale) {
    return std::make_unique<TTask>(AWorker, ALocale, AArgs...);
  });
}

// The start routine of an older operation whose caller owns the status (checked by the caller):
// the status is begun (cleared, Waiting, a new generation) and TTask(worker, locale, {base URL,
// AStatus}, AArgs...) queued under the broker's lock, as BrokerStartTask does for the newer ones.
template <class TTask, class TStatus, class... A>
int StartDictionaryFor(TBroker* ABroker, const std::shared_ptr<TStatus>& AStatus, const TBrokerStartHow& AHow,
                       const A&... AArgs)
{
  return BrokerStartTask(ABroker, AStatus.get(), AHow, QString(),
                         [&](TObject* AWorker, const QString& ALocale, const QString& AUrlBase) {
                           return std::make_unique<TTask>(AWorker, ALocale, TBrokerLegacyCaller{AUrlBase, AStatus}, AArgs...);
                         });
}

// One-line declarations of a dictionary's status classes and tasks:
//   ERP_DICTIONARY_STATUS(TStatusLeadsourceAdd, TBrokerLegacyStatusId)
//   ERP_DICTIONARY_TASK(TBrokerTaskLeadsourceAdd, TDictionaryAddTask, TLeadsourceDictionary)
//   ERP_DICTIONARY_TASK(TBrokerTaskLeadsourcesRetrieve, TDictionaryRetrieveTask, TLeadsourceDictionary, TArgs)
#define ERP_DICTIONARY_STATUS(Name, Base) \
  class Name final : public Base          \
  {                                       \
    ERP_CLASS(Name)                       \
  };
#define ERP_DICTIONARY_TASK(Name, Base, ...)        \
  class Name final : public Base<Name, __VA_ARGS__> \
  {                                                 \
    ERP_CLASS(Name)                                 \
    using Base::Base;                               \
  };
// The same two for the older generation of an entity that has both: the class is named with
// "_OLD", while its log lines name it without the suffix.
#define ERP_LEGACY_STATUS(Name, Base) ERP_GENERATION_STATUS(Name, _OLD, Base)
#define ERP_LEGACY_TASK(Name, Base, ...) ERP_GENERATION_TASK(Name, _OLD, Base, __VA_ARGS__)
// The same with the generation's suffix given ("OldV2"): the class is Name##Suffix, logged as Name.
#define ERP_GENERATION_STATUS(Name, Suffix, Base)                             \
  class Name##Suffix final : public Base                                      \
  {                                                                           \
   public:                                                                    \
    static constexpr const char* StaticClassName() noexcept { return #Name; } \
    const char* ClassName() const noexcept override { return #Name; }         \
  };
#define ERP_GENERATION_TASK(Name, Suffix, Base, ...)                          \
  class Name##Suffix final : public Base<Name##Suffix, __VA_ARGS__>           \
  {                                                                           \
   public:                                                                    \
    static constexpr const char* StaticClassName() noexcept { return #Name; } \
    const char* ClassName() const noexcept override { return #Name; }         \
    using Base<Name##Suffix, __VA_ARGS__>::Base;                              \
  };
