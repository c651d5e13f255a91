// The program's table of access rights: every area's key, its group and the levels its screens
// offer for editing. The registry (TRoleRightsManager) registers and configures them all when it
// is made, so every role read from the service carries the same rights whichever screens exist.
#pragma once

#include "models/Model.Role.h"

#include <span>

struct TRoleRightDefinition
{
  const char* Id;  // UTF-8: one key has a Cyrillic letter
  TRoleGroup Group;
  bool IsSpecial;
  bool IsDataAccessVisible;
  bool IsViewVisible;
  bool IsFullViewVisible;
  bool IsExtendedVisible;
  bool IsAdminVisible;
};

// The 91 rights in registration order.
std::span<const TRoleRightDefinition> RoleRightDefinitions();

// Registers every right of the table (first registration wins) and sets its special flag and
// offered levels on the registry's right. Called by the registry when it is made; repeating it
// changes nothing.
void RegisterRoleRightDefinitions();
