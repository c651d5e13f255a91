// Stand-ins for screens the program does not have yet, under the very names the home screen and
// its widgets ask for. A test registers them for its own duration (TScreenDoubles), so that a
// check of where a click leads compares with a real class: a widget that asks for nothing, or for
// another screen, fails it. Should the program get one of these screens, its double goes.
#pragma once

#include "support/Test.Guards.h"
#include "views/View.Base.h"

#include <memory>
#include <vector>

class TViewEmployee : public TViewBase
{
  Q_OBJECT
 public:
  TViewEmployee(QWidget* AParent, TBroker* ABroker);
};

class TViewRequests : public TViewBase
{
  Q_OBJECT
 public:
  TViewRequests(QWidget* AParent, TBroker* ABroker);
};

class TViewSystemMessages : public TViewBase
{
  Q_OBJECT
 public:
  TViewSystemMessages(QWidget* AParent, TBroker* ABroker);
};

class TViewProjects : public TViewBase
{
  Q_OBJECT
 public:
  TViewProjects(QWidget* AParent, TBroker* ABroker);
};

class TViewClientRequest : public TViewBase
{
  Q_OBJECT
 public:
  TViewClientRequest(QWidget* AParent, TBroker* ABroker);
};

class TViewERPStep1 : public TViewBase
{
  Q_OBJECT
 public:
  TViewERPStep1(QWidget* AParent, TBroker* ABroker);
};

namespace ViewTestDoubles {

// The doubles in the screen registry for the holder's life, each under its class name.
class TScreenDoubles
{
 public:
  TScreenDoubles();
  // False when a name was taken already (then that double is not in the registry).
  bool IsReady() const;

 private:
  std::vector<std::unique_ptr<TestGuards::TViewRegistration>> FRegistrations;
};

}  // namespace ViewTestDoubles
