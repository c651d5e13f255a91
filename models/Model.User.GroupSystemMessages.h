// The signed-in user's unread notifications counted by notification kind.
#pragma once

#include "models/Model.User.GroupRequests.h"

ERP_EXCEPTION(EUserGroupSystemMessagesError, Exception)
ERP_EXCEPTION(EUserGroupsSystemMessagesError, Exception)

// One notification kind and its number of unread notifications.
class TUserGroupSystemMessages : public TUserGroupItem
{
  ERP_CLASS(TUserGroupSystemMessages)
 public:
  TUserGroupSystemMessages() = default;

  QString GroupKey() const override { return MessageType; }
  int Assign(const TUserGroupItem* ASource) override;
  void Clear() override;

  // The notification kind code ("invoice_completion"): the item's key.
  QString MessageType;
  int Count = 0;
};

class TUserGroupsSystemMessages : public TUserGroupsBase
{
  ERP_CLASS(TUserGroupsSystemMessages)
 public:
  TUserGroupsSystemMessages() = default;

  // The item itself (owned by the list); raises EUserGroupsSystemMessagesError "Out of bounds.".
  TUserGroupSystemMessages* GetItem(int AIndex) const;
  int Add(const TUserGroupSystemMessages* ASource) { return AddItem(ASource); }
  int IndexOfByMessageType(const QString& AMessageType, bool AIsQuickFind) const
  {
    return IndexOfByKey(AMessageType, AIsQuickFind);
  }
  std::unique_ptr<TUserGroupItem> NewItem() const override;

 protected:
  [[noreturn]] void RaiseError(bool AIsItem, const QString& AMessage) const override;
};
