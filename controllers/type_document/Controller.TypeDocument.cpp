#include "controllers/type_document/Controller.TypeDocument.h"

#include "controllers/Controller.Broker.h"
#include "controllers/Controller.Entity.Json.h"
#include "core/Core.Common.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

namespace ControllerTypeDocument {

// The flags in the order of the body, with their keys.
struct TFlagKey
{
  bool TTypeDocumentFields::*Field;
  const char* Key;
};

constexpr TFlagKey FlagKeys[] = {
    {&TTypeDocumentFields::IsMandatory, "mandatory"},
    {&TTypeDocumentFields::Visible, "visible"},
    {&TTypeDocumentFields::IsCreateByAccountant, "creation_by_department_request"},
    {&TTypeDocumentFields::IsCreateByLawyer, "created_lawyer_request"},
    {&TTypeDocumentFields::IsCreateByUser, "creation_by_user_request"},
    {&TTypeDocumentFields::IsApproveByAccountant, "approval_by_department"},
    {&TTypeDocumentFields::IsApproveByLawyer, "approval_lawyer"},
    {&TTypeDocumentFields::IsControlDocumentSign, "control_process_signing_original_company"},
    {&TTypeDocumentFields::IsControlPartnerDocumentSend, "control_transfer_counterparty"},
    {&TTypeDocumentFields::IsControlPartnerDocumentReceive, "control_receipt_counterparty"},
    {&TTypeDocumentFields::IsControlPartnerDocumentReturn, "control_receipt_original_counterparty"},
    {&TTypeDocumentFields::IsControlPartnerDocumentSignSend, "control_return_signed_original_counterparty"},
    {&TTypeDocumentFields::IsControlAccountantSend, "control_transfer_original_department"},
    {&TTypeDocumentFields::IsControlAccountantReceive, "control_receipt_original_department"},
};

}  // namespace ControllerTypeDocument

QByteArray MakeTypeDocumentBody(const TTypeDocument& ATypeDocument)
{
  return WriteEntityBody("MakeTypeDocumentBody", "type_document", [&] {
    const TTypeDocumentFields f = ATypeDocument.Snapshot();
    QJsonObject item;
    item.insert(QStringLiteral("client_system_id"),
                f.ClientSystemId >= 0 ? QJsonValue(f.ClientSystemId) : QJsonValue(QJsonValue::Null));
    item.insert(QStringLiteral("name"), f.Title.trimmed().isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(f.Title));
    for (const auto& flag : ControllerTypeDocument::FlagKeys) item.insert(QLatin1String(flag.Key), f.*flag.Field);
    return item;
  });
}

bool ParseTypeDocument(const QJsonValue& AValue, TTypeDocument* ATypeDocument)
{
  if (!ATypeDocument || !AValue.isObject()) return false;
  ATypeDocument->Clear();
  const QJsonObject o = AValue.toObject();
  TTypeDocumentFields f;
  f.Id = SafeJsonInteger(o.value(QStringLiteral("id")), f.Id);
  f.ClientSystemId = SafeJsonInteger(o.value(QStringLiteral("client_system_id")), f.ClientSystemId);
  f.Title = SafeJsonString(o.value(QStringLiteral("name")));
  // A missing flag keeps its default: only the return of the original is tracked by default.
  for (const auto& flag : ControllerTypeDocument::FlagKeys)
    f.*flag.Field = IsTrueText(SafeJsonString(o.value(QLatin1String(flag.Key)),
                                              f.*flag.Field ? QStringLiteral("TRUE") : QStringLiteral("FALSE")));
  ATypeDocument->SetFields(std::move(f));
  return true;
}

bool ParseTypeDocuments(const QJsonValue& AValue, TTypeDocuments* AList)
{
  return ReadEntityList(AValue, AList, &ParseTypeDocument, TEntityListFault::ClearAndFail, TEntityListElements::All);
}

void TTypeDocumentEntity::WriteQuery(QString& AUrl, const TFilterTypeDocuments& AFilter)
{
  using Q = TBrokerHttpTask<>;
  const TFilterTypeDocumentsFields& f = AFilter.Values();
  // Page and count always go, whatever the filter's IsPages says.
  Q::AddIdItem(AUrl, QStringLiteral("filter_client_system"), f.ClientSystemId);
  Q::AddQueryItem(AUrl, QStringLiteral("page"), QString::number(AFilter.Page()));
  Q::AddQueryItem(AUrl, QStringLiteral("count"), QString::number(AFilter.Count()));
  if (const QString title = f.Title.trimmed(); !title.isEmpty()) Q::AddQueryItem(AUrl, QStringLiteral("filter_name"), title);
  if (f.Mandatory) Q::AddQueryItem(AUrl, QStringLiteral("filter_mandatory"), QStringLiteral("true"));
  if (f.Visible) Q::AddQueryItem(AUrl, QStringLiteral("filter_visible"), QStringLiteral("true"));
  if (f.IsSortByTitle) Q::AddSortItems(AUrl, QStringLiteral("name"), f.IsSortAsc);
}

int StartTypeDocumentsRetrieve(TBroker* ABroker, const TTypeDocumentsStatusPtr& AStatus, const TFilterTypeDocuments* AFilter)
{
  return StartEntityTask<TBrokerTaskTypeDocumentsRetrieve>(ABroker, AStatus, AFilter, "Empty filter", false);
}

QString TTypeDocumentsRetrieveArgs::Query() const
{
  using Q = TBrokerHttpTask<>;
  QString url = QStringLiteral("/type_documents");
  Q::AddIdItem(url, QStringLiteral("filter_client_system"), Filter.ClientSystemId());
  Q::AddQueryItem(url, QStringLiteral("page"), QString::number(Filter.Page()));
  Q::AddQueryItem(url, QStringLiteral("count"), QString::number(Filter.Count()));
  if (const QString title = Filter.Title().trimmed(); !title.isEmpty())
    Q::AddQueryItem(url, QStringLiteral("filter_name"), title);
  if (Filter.IsSortByTitle()) Q::AddSortItems(url, QStringLiteral("name"), Filter.IsSortAsc());
  return url;
}

TTypeDocuments* BrokerTypeDocuments(const TBroker* ABroker)
{
  return BrokerMember<TTypeDocuments>(ABroker, TBrokerLegacyMember::TypeDocuments);
}

TStatusTypeDocumentAdd* BrokerStatusTypeDocumentAdd(const TBroker* ABroker)
{
  return BrokerMember<TStatusTypeDocumentAdd>(ABroker, TBrokerLegacyMember::StatusTypeDocumentAdd);
}

TStatusTypeDocumentUpdate* BrokerStatusTypeDocumentUpdate(const TBroker* ABroker)
{
  return BrokerMember<TStatusTypeDocumentUpdate>(ABroker, TBrokerLegacyMember::StatusTypeDocumentUpdate);
}

TStatusTypeDocumentCheck* BrokerStatusTypeDocumentCheck(const TBroker* ABroker)
{
  return BrokerMember<TStatusTypeDocumentCheck>(ABroker, TBrokerLegacyMember::StatusTypeDocumentCheck);
}

TStatusTypeDocumentDelete* BrokerStatusTypeDocumentDelete(const TBroker* ABroker)
{
  return BrokerMember<TStatusTypeDocumentDelete>(ABroker, TBrokerLegacyMember::StatusTypeDocumentDelete);
}

void StartTypeDocumentsRetrieve(TBroker* ABroker, const TFilterTypeDocuments* AFilter)
{
  StartDictionary<TBrokerTaskTypeDocumentsRetrieve_OLD>(ABroker, AFilter);
}

void StartTypeDocumentAdd(TBroker* ABroker, const TTypeDocument* ATypeDocument)
{
  StartDictionary<TBrokerTaskTypeDocumentAdd>(ABroker, ATypeDocument);
}

void StartTypeDocumentUpdate(TBroker* ABroker, const TTypeDocument* ATypeDocument)
{
  StartDictionary<TBrokerTaskTypeDocumentUpdate>(ABroker, ATypeDocument);
}

void StartTypeDocumentCheck(TBroker* ABroker, qint64 ATypeDocumentId)
{
  StartDictionary<TBrokerTaskTypeDocumentCheck>(ABroker, ATypeDocumentId);
}

void StartTypeDocumentDelete(TBroker* ABroker, qint64 ATypeDocumentId)
{
  StartDictionary<TBrokerTaskTypeDocumentDelete>(ABroker, ATypeDocumentId);
}
