#include "models/Model.User.GroupSystemMessages.h"

#include "core/Core.Logging.h"

void TUserGroupSystemMessages::Clear()
{
  MessageType.clear();
  Count = 0;
}

int TUserGroupSystemMessages::Assign(const TUserGroupItem* ASource)
{
  return AssignItem(*this, ASource);
}

TUserGroupSystemMessages* TUserGroupsSystemMessages::GetItem(int AIndex) const
{
  return static_cast<TUserGroupSystemMessages*>(ItemAt(AIndex));
}

std::unique_ptr<TUserGroupItem> TUserGroupsSystemMessages::NewItem() const
{
  return std::make_unique<TUserGroupSystemMessages>();
}

void TUserGroupsSystemMessages::RaiseError(bool AIsItem, const QString& AMessage) const
{
  if (AIsItem) throw EUserGroupSystemMessagesError(AMessage);
  throw EUserGroupsSystemMessagesError(AMessage);
}
