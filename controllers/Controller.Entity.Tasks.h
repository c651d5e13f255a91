// The newer generation of entity operations, declared once. The screen owns a status object over
// the entity (or its list), starts the operation through the entity's start routine and polls the
// status; the task writes only that status object. An entity states what is its own in a traits
// struct and names its task classes; the templates here give URLs, bodies, readers' use and the
// outcome (the shared frame of TBrokerHttpTask). Example (taxation types):
//
//   struct TTypeTaxationEntity
//   {
//     using Item = TTypeTaxation;
//     using List = TTypeTaxations;
//     using Filter = TFilterTypeTaxations;
//     static constexpr const char* Path = "/type_taxations";
//     static constexpr TEntitySuccess Success = TEntitySuccess::TrueText;
//     // The body of an add or update, only the fields the mask allows. Raise to refuse it.
//     static QByteArray WriteBody(const TTypeTaxation& AItem, const QString& AFields);
//     static bool ReadItem(const QJsonValue& AValue, TTypeTaxation* AItem);
//     static bool ReadList(const QJsonValue& AValue, TTypeTaxations* AList);
//     // The filter's query items, appended after "?locale=..".
//     static void WriteQuery(QString& AUrl, const TFilterTypeTaxations& AFilter);
//   };
//   class TBrokerTaskTypeTaxationAdd final : public TEntityAddTask<TBrokerTaskTypeTaxationAdd, TTypeTaxationEntity>
//   {
//     ERP_CLASS(TBrokerTaskTypeTaxationAdd)
//     using TEntityAddTask::TEntityAddTask;
//   };
//
// Optional members of the traits: `static void WriteDeleteQuery(QString&, const Item&)` (items
// after the locale of a delete), `static constexpr bool IsReAuth = false` (a task that never asks
// for a new sign-in, such as the currency lookup), `static constexpr bool IsTotalItemsRead = true`
// (a list takes "Total-Count" into TotalItems), `static constexpr TEntityListStore ListStore =
// TEntityListStore::MergeById` (a list retrieve merges its page into the status's list instead of
// replacing it; document types), `static constexpr TEntityLocaleItem LocaleItem =
// TEntityLocaleItem::ListOnly` (the URLs of the single-item operations carry no locale item; the
// list's still does; freelancer types) or `TEntityLocaleItem::Nowhere` (no "?locale=.." in any URL
// of the entity; project type bonuses), `static void WriteRetrieveQuery(QString&, const Item&)`
// and `WriteUpdateQuery` (items of a single retrieve or an update, as WriteDeleteQuery), and a
// list query that needs the task's locale: `static void WriteQuery(QString&, const Filter&, const
// QString& ALocale)`; `static constexpr bool IsWithAuth = false` (sent without the session headers;
// the currency lookup), `static QString ListPath(const Filter&)` (the path template of a list
// retrieve, "#locale#" where the locale goes, instead of Path + "?#locale#"), `static bool
// IsSignUpRead(const Filter&)` (a list read through the sign-up area: no new sign-in after a
// failure).
#pragma once

#include "controllers/Controller.Broker.Http.h"
#include "core/Core.DateTime.h"
#include "models/Model.BaseList.h"

#include <QtCore/QByteArray>
#include <QtCore/QJsonValue>
#include <QtCore/QString>
#include <type_traits>

// How an answer's "success" reads as accepted: JSON true or the text "true" in any letter case,
// or the JSON value true only (a text "true" is then a refusal).
enum class TEntitySuccess { TrueText, JsonBoolean };

TBrokerAnswer ReadEntitySuccess(TEntitySuccess APolicy, const QJsonValue& ASuccess);

// How a list retrieve stores its page in the status object's list: the page replaces the list
// (elements with a negative id included), or it is merged by id (an item already there takes the
// page's values, any other is added, the list's other items stay; elements of the page with a
// negative id are left out).
enum class TEntityListStore { Replace, MergeById };

// Which URLs of an entity carry the "?locale=.." item: all of them, only the list retrieve's, or
// none.
enum class TEntityLocaleItem { Everywhere, ListOnly, Nowhere };

// A field mask allows a field when it is empty or holds the field's token ("#vat#") exactly as
// written, letter case included.
bool IsEntityFieldAllowed(const QString& AFields, const char* AToken);

// A "created_at"/"updated_at" of an answer: a value with a time is UTC and comes back in local
// time; a date alone is a calendar date and stays that date; anything else is 0.
TDateTime ReadEntityStamp(const QJsonValue& AValue);

// The outcome policies every newer task of an entity shares.
template <class TTraits, class TBase>
class TEntityTaskBase : public TBase
{
 public:
  using TBase::TBase;

 protected:
  TBrokerAnswer ReadSuccess(const QJsonValue& ASuccess, int) const override
  {
    return ReadEntitySuccess(TTraits::Success, ASuccess);
  }
  bool IsReAuthAllowed() const override
  {
    if constexpr (requires { TTraits::IsReAuth; })
      return TTraits::IsReAuth;
    else
      return true;
  }
  bool IsWithAuth() const override
  {
    if constexpr (requires { TTraits::IsWithAuth; })
      return TTraits::IsWithAuth;
    else
      return true;
  }
  // Path + "/" + id (empty below 0) + ASuffix + "?locale=.." (the locale as the traits' LocaleItem
  // says for a list's URL, AIsList, or a single item's).
  QString EntityUrl(qint64 AId, bool AIsWithId, bool AIsList, const char* ASuffix = "") const
  {
    TEntityLocaleItem localeItem = TEntityLocaleItem::Everywhere;
    if constexpr (requires { TTraits::LocaleItem; }) localeItem = TTraits::LocaleItem;
    const bool isLocaleSent =
        localeItem == TEntityLocaleItem::Everywhere || (AIsList && localeItem == TEntityLocaleItem::ListOnly);
    QString path = QLatin1String(TTraits::Path);
    if (AIsWithId) path += QStringLiteral("/#id#") + QLatin1String(ASuffix);
    if (isLocaleSent) path += QStringLiteral("?#locale#");
    return this->BaseUrlOrBroker() + this->ExpandPath(path, AId);
  }
};

// A task that sends a copy of one entity; an entity without an id is refused locally when the
// operation needs one.
template <class TSelf, class TTraits, bool IsIdNeeded>
class TEntityItemTask : public TEntityTaskBase<TTraits, TBrokerHttpTaskEntity<typename TTraits::Item>>
{
  using Base = TEntityTaskBase<TTraits, TBrokerHttpTaskEntity<typename TTraits::Item>>;

 public:
  using Item = typename TTraits::Item;
  using Base::Base;

  std::unique_ptr<TBrokerTask> TaskClone() const override
  {
    return std::make_unique<TSelf>(static_cast<const TSelf&>(*this));
  }

 protected:
  bool CheckInputs() const override { return !IsIdNeeded || this->Entity()->Id() >= 0; }
  // Path + "/" + id + "?locale=..", or without the locale item when the traits say so.
  QString ItemUrl(qint64 AId, bool AIsWithId) const { return this->EntityUrl(AId, AIsWithId, false); }
  // The entity in the answer: a present object is read and stored; an absent one is accepted
  // only when AIsNeeded is false (the status's entity then stays cleared).
  bool StoreAnswerItem(const QJsonValue& AData, bool AIsNeeded)
  {
    if (AData.isUndefined() || AData.isNull()) return !AIsNeeded;
    Item item;
    if (!AData.isObject() || !TTraits::ReadItem(AData, &item)) return false;
    if (AIsNeeded && item.Id() < 0) return false;
    this->WriteEntity(&item);
    return true;
  }
};

// A task that sends the entity's fields allowed by a mask as a JSON body. The owner must be the
// HTTP worker.
template <class TSelf, class TTraits, bool IsIdNeeded>
class TEntityBodyTask : public TEntityItemTask<TSelf, TTraits, IsIdNeeded>
{
  using Base = TEntityItemTask<TSelf, TTraits, IsIdNeeded>;

 public:
  using Item = typename TTraits::Item;

  TEntityBodyTask(TObject* AOwner, const QString& ALocale, const QString& AUrlBase, TBrokerTaskStatusPtr<Item> AStatus,
                  const Item* AItem, const QString& AFields)
      : Base((TBrokerHttpTask<>::CheckOwner(AOwner), AOwner), ALocale, AUrlBase, std::move(AStatus), AItem), FFields(AFields)
  {
  }
  TEntityBodyTask(const TEntityBodyTask& ASource) = default;
  const QString& Fields() const noexcept { return FFields; }

 protected:
  QByteArray BuildBody() const override { return TTraits::WriteBody(*this->Entity(), FFields); }

 private:
  QString FFields;
};

// POST <Path>?locale=.. with the body; the entity of the answer goes into the status object. The
// caller needs the new entry's id: an answer without an entity with an id is no answer.
template <class TSelf, class TTraits>
class TEntityAddTask : public TEntityBodyTask<TSelf, TTraits, false>
{
 public:
  using TEntityBodyTask<TSelf, TTraits, false>::TEntityBodyTask;

 protected:
  TBrokerHttpMethod Method() const override { return TBrokerHttpMethod::Post; }
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::Entity; }
  QString BuildUrl() const override { return this->ItemUrl(-1, false); }
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo&) override { return this->StoreAnswerItem(AData, true); }
};

// PUT <Path>/<id>?locale=.. with the body; an entity in the answer goes into the status object.
template <class TSelf, class TTraits>
class TEntityUpdateTask : public TEntityBodyTask<TSelf, TTraits, true>
{
 public:
  using TEntityBodyTask<TSelf, TTraits, true>::TEntityBodyTask;

 protected:
  TBrokerHttpMethod Method() const override { return TBrokerHttpMethod::Put; }
  QString BuildUrl() const override
  {
    QString url = this->ItemUrl(this->Entity()->Id(), true);
    if constexpr (requires(QString& AUrl, const typename TTraits::Item& AItem) { TTraits::WriteUpdateQuery(AUrl, AItem); })
      TTraits::WriteUpdateQuery(url, *this->Entity());
    return url;
  }
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo&) override { return this->StoreAnswerItem(AData, false); }
};

// DELETE <Path>/<id>?locale=.. and the traits' delete items; states only.
template <class TSelf, class TTraits>
class TEntityDeleteTask : public TEntityItemTask<TSelf, TTraits, true>
{
 public:
  using TEntityItemTask<TSelf, TTraits, true>::TEntityItemTask;

 protected:
  TBrokerHttpMethod Method() const override { return TBrokerHttpMethod::Delete; }
  QString BuildUrl() const override
  {
    QString url = this->ItemUrl(this->Entity()->Id(), true);
    if constexpr (requires(QString& AUrl, const typename TTraits::Item& AItem) { TTraits::WriteDeleteQuery(AUrl, AItem); })
      TTraits::WriteDeleteQuery(url, *this->Entity());
    return url;
  }
};

// GET <Path>/<id>?locale=.. and the traits' retrieve items; the entity read goes into the status object.
template <class TSelf, class TTraits>
class TEntityRetrieveTask : public TEntityItemTask<TSelf, TTraits, true>
{
 public:
  using TEntityItemTask<TSelf, TTraits, true>::TEntityItemTask;

 protected:
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::Entity; }
  QString BuildUrl() const override
  {
    QString url = this->ItemUrl(this->Entity()->Id(), true);
    if constexpr (requires(QString& AUrl, const typename TTraits::Item& AItem) { TTraits::WriteRetrieveQuery(AUrl, AItem); })
      TTraits::WriteRetrieveQuery(url, *this->Entity());
    return url;
  }
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo&) override { return this->StoreAnswerItem(AData, true); }
};

// GET <Path>/<id>/duplicate?locale=..: the service stores a copy of the entity and answers it;
// the copy (with its own id) goes into the status object. The GET creates, so it is sent once.
template <class TSelf, class TTraits>
class TEntityDuplicateTask : public TEntityItemTask<TSelf, TTraits, true>
{
 public:
  using TEntityItemTask<TSelf, TTraits, true>::TEntityItemTask;

 protected:
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::Entity; }
  bool IsPureRead() const override { return false; }
  QString BuildUrl() const override { return this->EntityUrl(this->Entity()->Id(), true, false, "/duplicate"); }
  QString FailText() const override { return QStringLiteral("Duplicate a entity failed."); }
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo&) override { return this->StoreAnswerItem(AData, true); }
};

// GET <Path>?locale=.. and the filter's items, with the paging headers. The page REPLACES the
// status object's list (the start routine emptied it); an empty page has no paging.
template <class TSelf, class TTraits>
class TEntityListRetrieveTask : public TEntityTaskBase<TTraits, TBrokerHttpTask<typename TTraits::List>>
{
  using Base = TEntityTaskBase<TTraits, TBrokerHttpTask<typename TTraits::List>>;

 public:
  using List = typename TTraits::List;
  using Filter = typename TTraits::Filter;

  TEntityListRetrieveTask(TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
                          TBrokerTaskStatusPtr<List> AStatus, const Filter* AFilter)
      : Base((TBrokerHttpTask<>::CheckOwner(AOwner), AOwner), ALocale, AUrlBase, std::move(AStatus))
  {
    if (AFilter && FFilter.Assign(AFilter) != 0) throw Exception(QStringLiteral("Copy the filter failed."));
  }
  TEntityListRetrieveTask(const TEntityListRetrieveTask& ASource) : Base(ASource)
  {
    if (FFilter.Assign(&ASource.FFilter) != 0) throw Exception(QStringLiteral("Copy the filter failed."));
  }
  std::unique_ptr<TBrokerTask> TaskClone() const override
  {
    return std::make_unique<TSelf>(static_cast<const TSelf&>(*this));
  }
  const Filter& FilterData() const noexcept { return FFilter; }

 protected:
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::List; }
  QString BuildUrl() const override
  {
    QString url;
    if constexpr (requires { TTraits::ListPath(FFilter); })
      url = this->BaseUrlOrBroker() + this->ExpandPath(TTraits::ListPath(FFilter));
    else
      url = this->EntityUrl(-1, false, true);
    if constexpr (requires(QString& AUrl, const Filter& AFilter) { TTraits::WriteQuery(AUrl, AFilter, QString()); })
      TTraits::WriteQuery(url, FFilter, this->Locale());
    else
      TTraits::WriteQuery(url, FFilter);
    return url;
  }
  bool IsReAuthAllowed() const override
  {
    if constexpr (requires { TTraits::IsSignUpRead(FFilter); })
      if (TTraits::IsSignUpRead(FFilter)) return false;
    return Base::IsReAuthAllowed();
  }
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages) override
  {
    List page;
    if (!TTraits::ReadList(AData, &page)) return false;
    if constexpr (requires { TTraits::ListStore; })
      if (TTraits::ListStore == TEntityListStore::MergeById) return MergePage(page, APages);
    const bool isEmpty = page.Count() == 0;
    if constexpr (requires { TTraits::IsTotalItemsRead; })
      if (TTraits::IsTotalItemsRead) page.SetTotalItems(isEmpty ? 0 : APages.TotalItems);
    page.SetTotalPages(isEmpty ? 0 : APages.TotalPages);
    page.SetCurrentPage(isEmpty ? 0 : APages.CurrentPage);
    this->WriteEntity(&page);
    return true;
  }
  // Merges APage by id into the status's list under the status's lock (then the list's, then each
  // item's); an empty list afterwards has no paging, otherwise it takes the answer's.
  bool MergePage(List& APage, const TBrokerPagesInfo& APages)
  {
    for (int i = APage.Count() - 1; i >= 0; --i)
      if (APage.GetItem(i)->Id() < 0 && APage.Delete(i) != 0) return false;
    TBrokerTaskStatus<List>* status = this->Status().get();
    if (!status) return true;
    TDataLock lock(status);
    if (!lock) return false;
    if (this->IsSuperseded()) return true;  // a newer request owns the list: nothing of this page goes in
    List* list = status->Entity();
    if (list->MergeById(APage) != 0) return false;
    const bool isEmpty = list->Count() == 0;
    if constexpr (requires { TTraits::IsTotalItemsRead; })
      if (TTraits::IsTotalItemsRead) list->SetTotalItems(isEmpty ? 0 : APages.TotalItems);
    list->SetTotalPages(isEmpty ? 0 : APages.TotalPages);
    list->SetCurrentPage(isEmpty ? 0 : APages.CurrentPage);
    return true;
  }

 private:
  Filter FFilter;
};

// The start routine of a newer operation: raises "Empty broker", "Empty status" and AEmptyData
// ("Empty data", "Empty filter") for a null argument; then the status is cleared, marked Waiting
// and the task made with the broker's worker, locale and base URL and queued. A task that needs
// an id its entity does not have is refused at once: Failed with ConnectFailed, nothing sent, -5.
// A task that cannot be made leaves its status Failed with ConnectFailed and its exception goes
// on to the caller. Otherwise 0.
template <class TTask, class TStatus, class TData, class... TArgs>
int StartEntityTask(TBroker* ABroker, const std::shared_ptr<TStatus>& AStatus, const TData* AData,
                    const char* AEmptyData, bool AIsRefused, const TArgs&... AArgs)
{
  BrokerCheckStart(ABroker, AStatus.get(), AData, AEmptyData);
  return BrokerStartHttpTask<TTask>(ABroker, AStatus, {.IsRefused = AIsRefused}, AData, AArgs...);
}

// The start routine of an operation on one entity named by its id (retrieve, delete, duplicate):
// as StartEntityTask, raising "Empty id" for an id below 0; the task carries an entity with that id.
template <class TTask, class TStatus>
int StartEntityIdTask(TBroker* ABroker, const std::shared_ptr<TStatus>& AStatus, qint64 AId)
{
  typename TTask::Item item;
  item.SetId(AId);
  return StartEntityTask<TTask>(ABroker, AStatus, AId >= 0 ? &item : nullptr, "Empty id", false);
}
