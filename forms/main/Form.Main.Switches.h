// The switch table: every screen class the main window can switch to, registered in a fixed
// order with its switch procedure (which side-menu item it marks, when it resets the screen and
// what context it takes from the screen being left). A screen's entry comes with its screen.
#pragma once

#include "forms/main/Form.Main.h"

// How a switch procedure resets its screen.
enum class TSwitchReset { Standard, Always, Never };
// Which side-menu item a switch procedure marks: an item's name, none (clears) or unchanged.
struct TSwitchMenuMark
{
  enum class TKind { Item, None, Unchanged } Kind = TKind::None;
  QString ItemName;
  static TSwitchMenuMark Item(const char* AName) { return {TKind::Item, QString::fromLatin1(AName)}; }
  static TSwitchMenuMark None() { return {TKind::None, QString()}; }
  static TSwitchMenuMark Unchanged() { return {TKind::Unchanged, QString()}; }
};
// Copies context from the screen being left (APrev, may be nullptr) into the target.
using TSwitchContext = std::function<void(TViewBase* ATarget, TViewBase* APrev)>;

// The common shape of a switch procedure for AClass.
TFormMain::TViewSwitchProc MakeSwitchProc(TFormMain* AMain, RViewBase AClass, TSwitchMenuMark AMark, TSwitchReset AReset,
                                          TSwitchContext AContext = nullptr);
// Into the project type bonus table from the project types screen (which answers the invokable
// "TTypeProject* SelectedTypeProject()", nullptr when none is selected): its client system and
// a copy of the selected type. From any other screen nothing is handed over.
void HandOverTypeProjectBonuses(TViewBase* ATarget, TViewBase* APrev);
// Registers the table with the window, in order.
void MakeViewDictionaries(TFormMain* AMain);
