// A small frame that shows one user: full name, round photo (or a placeholder) and job, with an
// optional detail button (">", the host opens the profile) and delete button ("x", the host
// removes the user). Hosts create it, place it, give it a user and forward their timer and click
// state to it; it is never registered or navigated to, and it makes no server calls: the tasks
// that read users queue their photos, and the card shows a photo once the download cache has it.
#pragma once

#include "views/View.Base.h"

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class TImage;
class TRectangle;
class TUser;

class TViewUserCard : public TViewBase
{
  Q_OBJECT

 public:
  using TNotifyEvent = std::function<void(QObject* ASender)>;

  TViewUserCard(QWidget* AParent, TBroker* ABroker);
  ~TViewUserCard() override;

  void DisableClicks() override;
  void EnableClicks() override;
  void InitializeView() override;
  void ScreenTasks(RViewBase& ANewView) override;

  // The card's own user; writing copies AValue into it (nullptr empties it) and shows it.
  TUser* User() const { return FUser.get(); }
  void SetUser(const TUser* AValue);
  bool IsProfileEnabled() const { return FIsProfileEnabled; }
  void SetIsProfileEnabled(bool AValue);
  bool IsExcludeEnabled() const { return FIsExcludeEnabled; }
  void SetIsExcludeEnabled(bool AValue);
  TNotifyEvent OnProfile;
  TNotifyEvent OnExclude;

  void ButtonProfileClick();
  void ButtonExcludeClick();

  TRectangle* RectangleCard = nullptr;
  QLabel* LabelTitle = nullptr;
  QWidget* LayoutPhoto = nullptr;
  TImage* ImagePhotoEmpty = nullptr;
  TRectangle* CirclePhoto = nullptr;
  QLabel* LabelJob = nullptr;
  QWidget* LayoutButtons = nullptr;
  QWidget* LayoutButtonProfile = nullptr;
  QPushButton* ButtonProfile = nullptr;
  QWidget* LayoutButtonExclude = nullptr;
  QPushButton* ButtonExclude = nullptr;

 private:
  void ShowUser();
  // One try to show the photo from the download cache; nothing once it is shown.
  void TryShowPhoto();
  void UpdateButtonsWidth();

  std::unique_ptr<TUser> FUser;
  bool FIsProfileEnabled = false;
  bool FIsExcludeEnabled = false;
};
