// The screen of the very first start: the user belongs to an existing tenant (the sign-in screen
// follows) or is the administrator of a new one (the sign-up wizard follows).
#pragma once

#include "views/welcome/View.Base.Welcome.h"

class QLabel;
class QPushButton;
class QRadioButton;

class TViewWelcome : public TViewBaseWelcome
{
  Q_OBJECT

 public:
  TViewWelcome(QWidget* AParent, TBroker* ABroker);

  void ApplyDefaultValues() override;
  void InitializeView() override;
  void ScreenTasks(RViewBase& ANewView) override;
  void ButtonNextClick();

  QLabel* LabelTitle = nullptr;
  QLabel* LabelInfo = nullptr;
  QRadioButton* RadioButtonUser = nullptr;
  QRadioButton* RadioButtonAdmin = nullptr;
  QPushButton* ButtonNext = nullptr;

 private:
  void SwitchToAuth(RViewBase& ANewView);
  void SwitchToERPStep1(RViewBase& ANewView);
};
