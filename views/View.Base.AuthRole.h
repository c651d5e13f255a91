// Base of every screen whose controls follow the signed-in user's role rights or that works in
// one of the client systems (tenants) the user may see. It fetches the user's role and the list
// of client systems through the broker and hands the role to the screen's controls.
//
// The usual flow of a descendant: BeforeSwitchToView calls StartAuthRoleRetrieve(1); ScreenTasks
// calls WaitAuthRoleRetrieve while the wait state is 1; once the role is known the screen starts
// its own retrieval, or first StartClientSystemsRetrieve(2) and handles wait state 2 itself by
// reading StatusClientSystemsRetrieve().
#pragma once

#include "controllers/Controller.Broker.Http.h"
#include "views/View.Base.h"

#include <functional>
#include <memory>

class TClientSystems;
class TRole;

class TViewBaseAuthRole : public TViewBase
{
  Q_OBJECT

 public:
  // Called once the role retrieval has an outcome: the screen and whether the role arrived.
  using TFinishProc = std::function<void(TViewBaseAuthRole* ASender, bool AIsSuccess)>;

  TViewBaseAuthRole(QWidget* AParent, TBroker* ABroker);
  ~TViewBaseAuthRole() override;

  // ---- properties
  bool IsClientSystem() const noexcept { return FIsClientSystem; }
  // Stores the value, then calls IsClientSystemChanged with it.
  void SetIsClientSystem(bool AValue);
  // The client system the screen works in; -1 for none.
  qint64 ClientSystemId() const noexcept { return FClientSystemId; }
  void SetClientSystemId(qint64 AValue) noexcept { FClientSystemId = AValue; }
  // The screen's own copy of the user's role as last retrieved (never free it; never nullptr).
  TRole* AuthRole() const noexcept { return FAuthRole.get(); }
  // Copies ARole into the owned role (nullptr clears it), then ApplyAuthRoleToComponents.
  void SetAuthRole(const TRole* ARole);

  // ---- overrides of the base
  void ApplyDefaultValues() override;

  // ---- new virtual operations
  // Empty in the base.
  virtual void IsClientSystemChanged(bool AValue);
  // Asks the service for the signed-in user's role; the wait state becomes AWaitState. Nothing
  // without a broker.
  virtual void StartAuthRoleRetrieve(quint16 AWaitState);
  // Asks for every visible client system, sorted by title ascending, in one request; the wait
  // state becomes AWaitState. Nothing without a broker. The base has no waiting step for it.
  virtual void StartClientSystemsRetrieve(quint16 AWaitState);
  // Called from ScreenTasks while the role retrieval's wait state is set: once the status has an
  // outcome it takes the role (or reports "#connection"), sets the status Idle, asks the main
  // window to apply the role, calls AFinishProc (optional) and applies wait state 0.
  virtual void WaitAuthRoleRetrieve(const TFinishProc& AFinishProc = TFinishProc());
  // Hook: shows, hides and enables controls by the rights of AuthRole(). Empty in the base; runs
  // every time AuthRole is written.
  virtual void ApplyAuthRoleToComponents();

 protected:
  // The status objects of the two retrievals (never nullptr while the screen lives). Read and
  // reset them under their own locks.
  const TBrokerTaskStatusPtr<TRole>& StatusAuthRoleRetrieve() const noexcept { return FStatusAuthRoleRetrieve; }
  const TBrokerTaskStatusPtr<TClientSystems>& StatusClientSystemsRetrieve() const noexcept
  {
    return FStatusClientSystemsRetrieve;
  }

 private:
  QString LogPrefix(const char* AMethod) const;

  TBrokerTaskStatusPtr<TRole> FStatusAuthRoleRetrieve;
  TBrokerTaskStatusPtr<TClientSystems> FStatusClientSystemsRetrieve;
  bool FIsClientSystem = false;
  qint64 FClientSystemId = -1;
  std::unique_ptr<TRole> FAuthRole;
};
