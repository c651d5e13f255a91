// What screens ask of the main window that hosts them: the main window implements IFormMain,
// and screens find it among their parents (or among the application's windows).
#pragma once

#include <QtCore/QString>

class QObject;
class QWidget;
class TRole;
class TViewBase;
struct TViewClass;
enum class TPopupMessageType : int;

class IFormMain
{
 public:
  virtual ~IFormMain() = default;

  // The window itself (placement of dialogs over it).
  virtual QWidget* FormWidget() = 0;
  // The style sheet of the window's theme, handed to the dialogs screens create.
  virtual QString StyleBook() const = 0;

  virtual void ApplyLocale() = 0;
  virtual void ApplyRole(const TRole* ARole) = 0;
  virtual void ApplyRoleRights() = 0;
  virtual void ApplyShowHint() = 0;
  virtual void ApplyTheme(const QString& ATheme, const QString& ABaseFontName, int ABaseFontSize) = 0;
  virtual void UpdateActiveBookmark(TViewBase* AView) = 0;
  virtual void CollapseMenu() = 0;
  virtual void ShowShadow() = 0;
  virtual void HideShadow(bool AIsAppToTop) = 0;
  virtual void StartPopupMessage(const QString& AText, const QString& AId, TPopupMessageType AType) = 0;
  // The signed-in user's photo changed; the window may refresh its picture of the user.
  virtual void CurrentPhotoChanged() {}
  // A screen that expects to lead to AClassName soon (a sign-in waiting for the service) asks the
  // window to make that screen ahead, in the idle moments of the wait; the switch then only shows it.
  virtual void PrepareView(const QString& AClassName) { (void)AClassName; }
  // A screen was asked for that the program does not have yet: the window logs it and tells the
  // user, so that a click never ends in silence.
  virtual void ViewNotAvailable(const QString& AClassName) { (void)AClassName; }
  // A screen's settings changed (the user arranged something): the window keeps them and writes
  // its configuration file now, so that a sign-out, a crash or a killed process loses nothing.
  virtual void ViewConfigChanged(TViewBase* AView) { (void)AView; }
};

// The first main window in the chain of AObject's parents, or nullptr.
IFormMain* FindFormMain(const QObject* AObject);
// The first main window among the application's top-level windows, or nullptr.
IFormMain* FirstFormMain();
// The registered screen class named AClassName; when the program has no such screen, the main
// window of AFrom (or the first one) is told through ViewNotAvailable and nullptr comes back.
const TViewClass* ViewClassOrNotice(const QObject* AFrom, const QString& AClassName);
