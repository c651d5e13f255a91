// The open-task counts of each subordinate of the signed-in user: overdue, due today and the
// others, as the service groups them. The list keeps one item per subordinate id and merges an
// answer into itself by that id (the kind-keyed list base of the home summaries, keyed by id).
#pragma once

#include "models/Model.User.GroupRequests.h"

#include <QtCore/QString>

ERP_EXCEPTION(ESubordinateRequestsError, Exception)
ERP_EXCEPTION(ESubordinatesRequestsError, Exception)

// One subordinate with the three counts. No lock: touched through its list or as a private copy.
class TSubordinateRequests : public TUserGroupItem
{
  ERP_CLASS(TSubordinateRequests)
 public:
  TSubordinateRequests() = default;

  // The id in decimal ("-1" for a subordinate without one).
  QString GroupKey() const override { return QString::number(Id); }
  int Assign(const TUserGroupItem* ASource) override;
  void Clear() override;
  // Last name, first name and middle name, blanks and control characters trimmed.
  QString Title() const;

  qint64 Id = -1;
  QString LastName;
  QString FirstName;
  QString MiddleName;
  QString PreviewPhotoUrl;
  QString Job;
  int Expired = 0;
  int Today = 0;
  int Other = 0;
};

class TSubordinatesRequests : public TUserGroupsBase
{
  ERP_CLASS(TSubordinatesRequests)
 public:
  TSubordinatesRequests() = default;

  // The item itself (owned by the list); raises ESubordinatesRequestsError "Out of bounds.".
  TSubordinateRequests* GetItem(int AIndex) const;
  int Add(const TSubordinateRequests* ASource) { return AddItem(ASource); }
  // The first item with AId; -5 when none. With AIsQuickFind the list must be in ascending id order.
  int IndexOfById(qint64 AId, bool AIsQuickFind) const;
  std::unique_ptr<TUserGroupItem> NewItem() const override;

 protected:
  [[noreturn]] void RaiseError(bool AIsItem, const QString& AMessage) const override;
};
