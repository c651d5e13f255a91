// Roles and their rights. A right says how far a role may go in one area (a list screen, a card
// block, a dictionary, a report): data access, view, full view, extended and admin. Every area
// registers its key with the process-wide TRoleRightsManager at program start; a role read from
// the service carries one right per registered key, in registration order.
#pragma once

#include "models/Model.Entity.h"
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

// The stored fields of one right, with the defaults of Clear.
struct TRoleRightFields
{
  QString Id;
  TRoleGroup Group = TRoleGroup::Unknow;
  bool IsSpecial = false;
  QString Title;
  QString Description;
  bool IsDataAccessVisible = false;
  bool IsDataAccess = false;
  bool IsViewVisible = false;
  bool IsView = false;
  bool IsFullViewVisible = false;
  bool IsFullView = false;
  bool IsExtendedVisible = false;
  bool IsExtended = false;
  bool IsAdminVisible = false;
  bool IsAdmin = false;
};

// One right. No lock of its own: whoever holds the list that contains it guards it.
// The level readers apply the special flag: a special right reads every level granted and no
// level offered for editing. Setters store the value unchanged.
class TRoleRight : public TEntity<TRoleRight, TRoleRightFields, TPlainItem>
{
  ERP_CLASS(TRoleRight)
 public:
  TRoleRight() = default;
  TRoleRight(const TRoleRight&) = delete;
  TRoleRight& operator=(const TRoleRight&) = delete;

  // Both tell the owning list that the key may have changed.
  void Clear();
  // Copies every stored field of ASource (nullptr: cleared). 0, -1 failure, -2 out of memory.
  int Assign(const TRoleRight* ASource);

  QString Id() const { return Read(&Fields::Id); }
  void SetId(const QString& AValue);
  ERP_FIELD(TRoleGroup, Group)
  ERP_FIELD(bool, IsSpecial)
  ERP_FIELD(QString, Title)
  ERP_FIELD(QString, Description)

  bool IsDataAccessVisible() const noexcept { return Level(&Fields::IsDataAccessVisible, false); }
  void SetIsDataAccessVisible(bool AValue) { Write(&Fields::IsDataAccessVisible, AValue); }
  bool IsDataAccess() const noexcept { return Level(&Fields::IsDataAccess, true); }
  void SetIsDataAccess(bool AValue) { Write(&Fields::IsDataAccess, AValue); }
  bool IsViewVisible() const noexcept { return Level(&Fields::IsViewVisible, false); }
  void SetIsViewVisible(bool AValue) { Write(&Fields::IsViewVisible, AValue); }
  bool IsView() const noexcept { return Level(&Fields::IsView, true); }
  void SetIsView(bool AValue) { Write(&Fields::IsView, AValue); }
  bool IsFullViewVisible() const noexcept { return Level(&Fields::IsFullViewVisible, false); }
  void SetIsFullViewVisible(bool AValue) { Write(&Fields::IsFullViewVisible, AValue); }
  bool IsFullView() const noexcept { return Level(&Fields::IsFullView, true); }
  void SetIsFullView(bool AValue) { Write(&Fields::IsFullView, AValue); }
  bool IsExtendedVisible() const noexcept { return Level(&Fields::IsExtendedVisible, false); }
  void SetIsExtendedVisible(bool AValue) { Write(&Fields::IsExtendedVisible, AValue); }
  bool IsExtended() const noexcept { return Level(&Fields::IsExtended, true); }
  void SetIsExtended(bool AValue) { Write(&Fields::IsExtended, AValue); }
  bool IsAdminVisible() const noexcept { return Level(&Fields::IsAdminVisible, false); }
  void SetIsAdminVisible(bool AValue) { Write(&Fields::IsAdminVisible, AValue); }
  bool IsAdmin() const noexcept { return Level(&Fields::IsAdmin, true); }
  void SetIsAdmin(bool AValue) { Write(&Fields::IsAdmin, AValue); }

  // Stored data access and (stored admin, stored extended or special): records may be changed.
  bool IsEditable() const noexcept;
  // Any stored level above data access, or special.
  bool IsGranted() const noexcept;

 private:
  friend class TRoleRights;
  // A level as read: a granted level (AIsGranted) reads true for a special right, an offered one
  // reads false.
  bool Level(bool Fields::*AField, bool AIsGranted) const noexcept
  {
    const Fields& f = LockedFields();
    return AIsGranted ? (f.IsSpecial || f.*AField) : (!f.IsSpecial && f.*AField);
  }
  void TouchOwner() const noexcept;

  // The list that owns this right; told when the key changes so its index stays true.
  TRoleRights* FOwner = nullptr;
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

struct TRoleFields
{
  qint64 Id = -1;
  qint64 ClientSystemId = -1;
  int Number = -1;
  QString Title;
  bool IsDefault = false;
  bool Visible = false;
  bool IsAdmin = false;
  qint64 AuthorId = -1;
  QString Author;
};

// A role of a tenant: a named set of rights. Every property access takes the role's lock; Assign
// and Clear take the rights along.
class TRole : public TEntity<TRole, TRoleFields>
{
  ERP_CLASS(TRole)
 public:
  TRole();
  ~TRole() override;

  ERP_FIELD(qint64, Id)
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(int, Number)
  ERP_FIELD(QString, Title)
  ERP_FIELD(bool, IsDefault)
  ERP_FIELD(bool, Visible)
  ERP_FIELD(bool, IsAdmin)
  ERP_FIELD(qint64, AuthorId)
  ERP_FIELD(QString, Author)
  // The role's own list (never replaced, never free it); writing copies (nullptr empties).
  TRoleRights* Rights() const noexcept { return FRights.get(); }
  void SetRights(const TRoleRights* AValue);

 protected:
  int CopyParts(const TRole& ASource) override;
  void ClearParts() override;

 private:
  std::unique_ptr<TRoleRights> FRights;
};

// A page of roles; owns its items.
class TRoles : public TOwnedList<TRole, ERolesError, ERoleError>
{
  ERP_CLASS(TRoles)
 public:
  TRoles() = default;
};
