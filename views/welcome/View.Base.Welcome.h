// Base of the full-window screens shown before or instead of normal work (welcome, sign-in,
// password and sign-up screens): a background picture dimmed by a half-transparent layer, the
// content centred in LayoutData; no side menu, no control bar, no back, help or bookmarking.
#pragma once

#include "views/View.Base.h"

class TViewBaseWelcome : public TViewBase
{
  Q_OBJECT

 public:
  TViewBaseWelcome(QWidget* AParent, TBroker* ABroker);

  bool GetIsBackAvaliable() override { return false; }
  bool GetIsBookmarkSupport() override { return false; }
  bool GetIsControlBarVisible() override { return false; }
  bool GetIsHelpAvaliable() override { return false; }
  bool GetIsMenuVisible() override { return false; }
  void InitializeView() override;
  void ResizeView() override;

  // The centred area that holds each descendant's content (design size 500 by 500).
  QWidget* LayoutData() const { return FLayoutData; }
  TRectangle* RectangleBackground() const { return FBackground; }
  TRectangle* RectangleContainerShadow() const { return FShadow; }

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void PlaceContent();

  TRectangle* FBackground = nullptr;
  TRectangle* FShadow = nullptr;
  QWidget* FLayoutData = nullptr;
};
