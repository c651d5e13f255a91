// Document types: the kinds of document a project or an office month of a tenant carries, with
// the rules of their document flow (who creates or approves one on request, which movements of the
// paper original are tracked). An item with its own lock and the list that the document type
// retrievals fill, with its own paging.
#pragma once

#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

ERP_EXCEPTION(ETypeDocumentError, Exception)
ERP_EXCEPTION(ETypeDocumentsError, Exception)

// The JSON key of each field is beside it.
struct TTypeDocumentFields
{
  qint64 Id = -1;                                // "id"
  qint64 ClientSystemId = -1;                    // "client_system_id"
  QString Title;                                 // "name"
  bool IsMandatory = false;                      // "mandatory"
  bool Visible = false;                          // "visible": offered in the pick lists
  bool IsCreateByAccountant = false;             // "creation_by_department_request"
  bool IsCreateByLawyer = false;                 // "created_lawyer_request"
  bool IsCreateByUser = false;                   // "creation_by_user_request"
  bool IsApproveByAccountant = false;            // "approval_by_department"
  bool IsApproveByLawyer = false;                // "approval_lawyer"
  bool IsControlDocumentSign = false;            // "control_process_signing_original_company"
  bool IsControlPartnerDocumentSend = false;     // "control_transfer_counterparty"
  bool IsControlPartnerDocumentReceive = false;  // "control_receipt_counterparty"
  bool IsControlPartnerDocumentReturn = true;    // "control_receipt_original_counterparty"
  bool IsControlPartnerDocumentSignSend = false; // "control_return_signed_original_counterparty"
  bool IsControlAccountantSend = false;          // "control_transfer_original_department"
  bool IsControlAccountantReceive = false;       // "control_receipt_original_department"

  bool operator==(const TTypeDocumentFields&) const = default;
};

class TTypeDocument final : public TEntity<TTypeDocument, TTypeDocumentFields>
{
  ERP_CLASS(TTypeDocument)
 public:
  ERP_FIELD(qint64, Id)
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(QString, Title)
  ERP_FIELD(bool, IsMandatory)
  ERP_FIELD(bool, Visible)
  ERP_FIELD(bool, IsCreateByAccountant)
  ERP_FIELD(bool, IsCreateByLawyer)
  ERP_FIELD(bool, IsCreateByUser)
  ERP_FIELD(bool, IsApproveByAccountant)
  ERP_FIELD(bool, IsApproveByLawyer)
  ERP_FIELD(bool, IsControlDocumentSign)
  ERP_FIELD(bool, IsControlPartnerDocumentSend)
  ERP_FIELD(bool, IsControlPartnerDocumentReceive)
  ERP_FIELD(bool, IsControlPartnerDocumentReturn)
  ERP_FIELD(bool, IsControlPartnerDocumentSignSend)
  ERP_FIELD(bool, IsControlAccountantSend)
  ERP_FIELD(bool, IsControlAccountantReceive)
};

// Its own paging (page, page size, pages), without the page-switch tests.
class TTypeDocuments final : public TOwnedList<TTypeDocument, ETypeDocumentsError, ETypeDocumentError, TPagedRemoteData>
{
  ERP_CLASS(TTypeDocuments)
 private:
  using TPagedRemoteData::IsSwitchToNextPageAvailable;
  using TPagedRemoteData::IsSwitchToPrevPageAvailable;
};
