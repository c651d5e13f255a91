// The home screen: the widget board every signed-in user lands on. Above the board a header shows
// the user's photo, name and e-mail, three round counters of the user's projects (each opens the
// projects list filtered to its group), the hints and tutorial switches and, for users with the
// right, a button that opens a new client request. A welcome hint covers the screen until the home
// configuration has been saved once.
#pragma once

#include "components/Component.ElidedLabel.h"
#include "controllers/Controller.Broker.Http.h"
#include "filters/Filter.Projects.h"
#include "views/View.Base.Widgets.h"

class QCheckBox;
class QLabel;
class TProjectsInfo;
class TRectangle;

class TViewMainV2 : public TViewBaseWidgets
{
  Q_OBJECT

 public:
  TViewMainV2(QWidget* AParent, TBroker* ABroker);
  ~TViewMainV2() override;

  // ---- class operations
  static void LazyRegisterView();
  static QString RetrieveTranslateGroup() { return QStringLiteral("main"); }
  static QString TranslateTitleItem() { return QStringLiteral("main_title"); }
  static QString TranslateVideoItem() { return QStringLiteral("main_video"); }

  // ---- properties
  TFilterProjectsByUser FilterProjectsByUser() const noexcept { return FFilterProjectsByUser; }
  TFilterProjectsByUser GetFilterProjectsByUser() const noexcept { return FFilterProjectsByUser; }
  void SetFilterProjectsByUser(TFilterProjectsByUser AValue) noexcept { FFilterProjectsByUser = AValue; }
  const TBrokerTaskStatusPtr<TProjectsInfo>& GetStatusProjectsInfoRetrieve() const noexcept { return FStatusProjectsInfoRetrieve; }

  // ---- overrides
  quint32 RetrieveColor(const QString& AName) override;
  QString GetConfig() override;
  void SetConfig(const QString& AValue) override;
  bool GetIsBackAvaliable() override { return false; }
  void AfterSwitchToView() override;
  void ApplyDefaultValues() override;
  void ApplyScreenOptions() override;
  void BeforeSwitchToView() override;
  void DisableClicks() override;
  void EnableClicks() override;
  void InitializeView() override;
  using TViewBaseWidgets::MakeError;
  void MakeError(const QString& AErrorCodes) override;
  void ResizeView() override;
  void ScreenTasks(RViewBase& ANewView) override;
  void StartDataRetrieve() override;
  void ApplyAuthRoleToComponents() override;
  QList<RViewBase> GetAvailableWidgets() override;
  QList<RViewBase> GetDefaultWidgets() override;

  // ---- steps
  // Photo, name and e-mail of the signed-in user.
  void ApplyUserToComponents();
  // Asks for the project counters unless a request is already waiting.
  void StartProjectsInfoRetrieve();
  // Shows the counters (or the failure) once the request has an outcome.
  void WaitProjectsInfoRetrieve();
  // 100 and more show "99+", a negative value shows nothing.
  void ApplyProjectCounts(int AProjectCount, int ACollobrateProjectCount, int ASubordinateProjectCount);
  static QString ProjectCountText(int AValue);

  // ---- handlers
  void EmployeeClick();
  void LabelProjectCountClick();
  void LabelCollobrateProjectCountClick();
  void LabelSubordinateProjectCountClick();
  void ButtonClientRequestClick();
  void SwitchShowHintClick();
  void SwitchTutorialModeClick();
  void PanelViewHintClick();

  // ---- controls
  QFrame* PanelHeader = nullptr;
  QWidget* LayoutHeader = nullptr;
  QWidget* LayoutPhoto = nullptr;
  TImage* ImagePhotoEmpty = nullptr;
  TRectangle* CirclePhoto = nullptr;
  QWidget* LayoutUser = nullptr;
  TElidedLabel* LabelUser = nullptr;
  QWidget* LayoutEmail = nullptr;
  TElidedLabel* LabelEmail = nullptr;
  QWidget* LayoutProjectCount = nullptr;
  QWidget* LayoutCollobrateProjectCount = nullptr;
  QWidget* LayoutSubordinateProjectCount = nullptr;
  TRectangle* CircleProjectCount = nullptr;
  TRectangle* CircleCollobrateProjectCount = nullptr;
  TRectangle* CircleSubordinateProjectCount = nullptr;
  QLabel* LabelProjectCount = nullptr;
  QLabel* LabelCollobrateProjectCount = nullptr;
  QLabel* LabelSubordinateProjectCount = nullptr;
  QLabel* LabelProjectCountTitle = nullptr;
  QLabel* LabelCollobrateProjectCountTitle = nullptr;
  QLabel* LabelSubordinateProjectCountTitle = nullptr;
  QWidget* LayoutOptions = nullptr;
  QWidget* LayoutShowHint = nullptr;
  QWidget* LayoutSwitchShowHint = nullptr;
  QCheckBox* SwitchShowHint = nullptr;
  QWidget* LayoutShowHintTitle = nullptr;
  QLabel* LabelShowHintTitle = nullptr;
  QWidget* LayoutTutorialMode = nullptr;
  QWidget* LayoutSwitchTutorialMode = nullptr;
  QCheckBox* SwitchTutorialMode = nullptr;
  QWidget* LayoutTutorialModeTitle = nullptr;
  QLabel* LabelTutorialModeTitle = nullptr;
  QWidget* LayoutClientRequest = nullptr;
  QPushButton* ButtonClientRequest = nullptr;
  TRectangle* RectangleViewHint = nullptr;
  QFrame* PanelViewHint = nullptr;
  QLabel* LabelViewHint1 = nullptr;
  QLabel* LabelViewHint2 = nullptr;
  QLabel* LabelViewHint3 = nullptr;
  QLabel* LabelViewHintClose = nullptr;

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

 private:
  // Asks for the screen of that registered class name; nothing when it is not registered.
  void NavigateTo(const char* AClassName, RViewBase& ANewView);
  void ApplyHeaderLook();
  // The initials placeholder, drawn again only when the user or the theme changed.
  void ApplyPlaceholderPhoto();
  void UpdateHeaderHeight();

  TBrokerTaskStatusPtr<TProjectsInfo> FStatusProjectsInfoRetrieve;
  TFilterProjectsByUser FFilterProjectsByUser = TFilterProjectsByUser::None;
  QString FPhotoUrl;
  QString FPlaceholderKey;
};
