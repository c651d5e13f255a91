// Roles and their rights. A right says how far a role may go in one area (a list screen, a card
// block, a dictionary, a report): data access, view, full view, extended and admin. Every area
// registers its key with the process-wide TRoleRightsManager at program start; a role read from
// the service carries one right per registered key, in registration order.
#pragma once

#include "models/Model.OwnedList.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <array>
#include <atomic>

ERP_EXCEPTION(ERoleRightError, Exception)
ERP_EXCEPTION(ERoleRightsError, Exception)
ERP_EXCEPTION(ERoleError, Exception)
ERP_EXCEPTION(ERolesError, Exception)

// The area a right belongs to. "Unknow" is the system's own spelling.
enum class TRoleGroup {
  Unknow,
  Common,
  Administration,
  Directories,
  Projects,
  Clients,
  Contractors,
  Employees,
  Freelancers,
  Office,
  Finances,
  Reports,
  MaterialValues,
  Documents,
  Educations
};

// Key texts of the groups, indexed by the value ("" for Unknow, "admin", "finance" ...).
extern const std::array<const char*, 15> RoleGroupTexts;
QString RoleGroupToText(TRoleGroup AGroup);
// The group whose key text equals AText ignoring ASCII case; Unknow for any other text.
TRoleGroup TextToRoleGroup(const QString& AText);

class TRoleRights;

// One right. No lock of its own: whoever holds the list that contains it guards it.
// The level readers apply the special flag: a special right reads every level granted and no
// level offered for editing. Setters store the value unchanged.
class TRoleRight : public TObject
{
  ERP_CLASS(TRoleRight)
 public:
  TRoleRight() = default;
  TRoleRight(const TRoleRight&) = delete;
  TRoleRight& operator=(const TRoleRight&) = delete;

  void Clear();
  // Copies every stored field of ASource (nullptr: cleared). 0, -1 failure, -2 out of memory.
  int Assign(const TRoleRight* ASource);

  const QString& Id() const noexcept { return FId; }
  void SetId(const QString& AValue);
  TRoleGroup Group() const noexcept { return FGroup; }
  void SetGroup(TRoleGroup AValue) noexcept { FGroup = AValue; }
  bool IsSpecial() const noexcept { return FIsSpecial; }
  void SetIsSpecial(bool AValue) noexcept { FIsSpecial = AValue; }
  const QString& Title() const noexcept { return FTitle; }
  void SetTitle(const QString& AValue) { FTitle = AValue; }
  const QString& Description() const noexcept { return FDescription; }
  void SetDescription(const QString& AValue) { FDescription = AValue; }

  bool IsDataAccessVisible() const noexcept { return !FIsSpecial && FIsDataAccessVisible; }
  void SetIsDataAccessVisible(bool AValue) noexcept { FIsDataAccessVisible = AValue; }
  bool IsDataAccess() const noexcept { return FIsSpecial || FIsDataAccess; }
  void SetIsDataAccess(bool AValue) noexcept { FIsDataAccess = AValue; }
  bool IsViewVisible() const noexcept { return !FIsSpecial && FIsViewVisible; }
  void SetIsViewVisible(bool AValue) noexcept { FIsViewVisible = AValue; }
  bool IsView() const noexcept { return FIsSpecial || FIsView; }
  void SetIsView(bool AValue) noexcept { FIsView = AValue; }
  bool IsFullViewVisible() const noexcept { return !FIsSpecial && FIsFullViewVisible; }
  void SetIsFullViewVisible(bool AValue) noexcept { FIsFullViewVisible = AValue; }
  bool IsFullView() const noexcept { return FIsSpecial || FIsFullView; }
  void SetIsFullView(bool AValue) noexcept { FIsFullView = AValue; }
  bool IsExtendedVisible() const noexcept { return !FIsSpecial && FIsExtendedVisible; }
  void SetIsExtendedVisible(bool AValue) noexcept { FIsExtendedVisible = AValue; }
  bool IsExtended() const noexcept { return FIsSpecial || FIsExtended; }
  void SetIsExtended(bool AValue) noexcept { FIsExtended = AValue; }
  bool IsAdminVisible() const noexcept { return !FIsSpecial && FIsAdminVisible; }
  void SetIsAdminVisible(bool AValue) noexcept { FIsAdminVisible = AValue; }
  bool IsAdmin() const noexcept { return FIsSpecial || FIsAdmin; }
  void SetIsAdmin(bool AValue) noexcept { FIsAdmin = AValue; }

  // Stored data access and (stored admin, stored extended or special): records may be changed.
  bool IsEditable() const noexcept { return FIsDataAccess && (FIsAdmin || FIsExtended || FIsSpecial); }
  // Any stored level above data access, or special.
  bool IsGranted() const noexcept { return FIsView || FIsFullView || FIsExtended || FIsAdmin || FIsSpecial; }

 private:
  friend class TRoleRights;
  // The list that owns this right; told when the key changes so its index stays true.
  TRoleRights* FOwner = nullptr;

  QString FId;
  TRoleGroup FGroup = TRoleGroup::Unknow;
  bool FIsSpecial = false;
  QString FTitle;
  QString FDescription;
  bool FIsDataAccessVisible = false;
  bool FIsDataAccess = false;
  bool FIsViewVisible = false;
  bool FIsView = false;
  bool FIsFullViewVisible = false;
  bool FIsFullView = false;
  bool FIsExtendedVisible = false;
  bool FIsExtended = false;
  bool FIsAdminVisible = false;
  bool FIsAdmin = false;
};

// The rights of a role (or of the registry). Owns its items. Look-ups by key go through a hash
// index over the ASCII-folded keys that answers exactly like a scan from the first item.
class TRoleRights : public TOwnedList<TRoleRight, ERoleRightsError, ERoleRightError>
{
  ERP_CLASS(TRoleRights)
 public:
  TRoleRights() = default;

  // The item itself (owned by the list); raises ERoleRightsError "Out of bounds.".
  using TOwnedList::GetItem;
  // The first right whose key equals AId ignoring ASCII case; nullptr when none.
  TRoleRight* GetItem(const QString& AId) const;
  // Index of the first right with that key (ASCII case ignored); -5 when none. With AIsQuickFind
  // the list must be sorted by key.
  int IndexOfById(const QString& AId, bool AIsQuickFind) const;
  // The IsView / IsAdmin reader of the right with that key; false when there is none.
  bool GetIsView(const QString& AId) const;
  bool GetIsAdmin(const QString& AId) const;
  // By Title, only the letters a-z folded; ascending or descending. Stable.
  void SortByTitle(bool AIsByAsc);

 protected:
  void ItemStored(TObject* AItem, int AIndex) override;
  void ItemDeleting(TObject* AItem) override;

 private:
  friend class TRoleRight;
  void InvalidateIndex() const noexcept { FIsIndexDirty.store(true); }
  int FindIndex(const QString& AId) const;

  mutable QHash<QString, int> FIndex;  // folded key -> first index
  mutable std::atomic<bool> FIsIndexDirty{true};
};

// The process-wide registry of rights; made on first use and kept until program end.
class TRoleRightsManager
{
 public:
  static void Check();
  // The registered rights (owned by the registry; never free it). nullptr only while the
  // registry cannot be made.
  static TRoleRights* GetRoleRights();
  // Adds a right with that key and group unless the key (ASCII case ignored) is registered;
  // the first registration wins.
  static void Register(const QString& AId, TRoleGroup AGroup);
};

// A role of a tenant: a named set of rights. Every property access takes the role's lock.
class TRole : public TRemoteData
{
  ERP_CLASS(TRole)
 public:
  TRole();
  ~TRole() override;

  int Assign(const TData* ASource) override;
  void Clear() override;

  qint64 Id() const;
  void SetId(qint64 AValue);
  qint64 ClientSystemId() const;
  void SetClientSystemId(qint64 AValue);
  int Number() const;
  void SetNumber(int AValue);
  QString Title() const;
  void SetTitle(const QString& AValue);
  bool IsDefault() const;
  void SetIsDefault(bool AValue);
  bool Visible() const;
  void SetVisible(bool AValue);
  bool IsAdmin() const;
  void SetIsAdmin(bool AValue);
  qint64 AuthorId() const;
  void SetAuthorId(qint64 AValue);
  QString Author() const;
  void SetAuthor(const QString& AValue);
  // The role's own list (never replaced, never free it); writing copies (nullptr empties).
  TRoleRights* Rights() const noexcept { return FRights.get(); }
  void SetRights(const TRoleRights* AValue);

 private:
  std::unique_ptr<TRoleRights> FRights;
  qint64 FId = -1;
  qint64 FClientSystemId = -1;
  int FNumber = -1;
  QString FTitle;
  bool FIsDefault = false;
  bool FVisible = false;
  bool FIsAdmin = false;
  qint64 FAuthorId = -1;
  QString FAuthor;
};

// A page of roles; owns its items.
class TRoles : public TOwnedList<TRole, ERolesError, ERoleError>
{
  ERP_CLASS(TRoles)
 public:
  TRoles() = default;
};
