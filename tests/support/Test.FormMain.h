// A main window stand-in for screen tests: it does nothing but keep the popups a screen shows
// (StartPopupMessage reaches the first main window among the top-level widgets).
#pragma once

#include "views/View.MainWindow.h"

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

class TTestFormMain : public QWidget, public IFormMain
{
 public:
  QStringList Popups;
  QStringList ErrorPopups;
  QWidget* FormWidget() override { return this; }
  QString StyleBook() const override { return QString(); }
  void ApplyLocale() override {}
  void ApplyRole(const TRole*) override {}
  void ApplyRoleRights() override {}
  void ApplyShowHint() override {}
  void ApplyTheme(const QString&, const QString&, int) override {}
  void UpdateActiveBookmark(TViewBase*) override {}
  void CollapseMenu() override {}
  void ShowShadow() override {}
  void HideShadow(bool) override {}
  void StartPopupMessage(const QString& AText, const QString&, TPopupMessageType AType) override
  {
    Popups << AText;
    if (AType == TPopupMessageType::Error) ErrorPopups << AText;
  }
};
