// Safe release of controls and text measuring for the screens.
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <QtGui/QFont>

class QLabel;
class QLayout;
class QLineEdit;
class QObject;
class QWidget;

// ---------------------------------------------------------------------------------------------
// Safe release of user-interface objects, on the user-interface thread. None raises or clears
// the caller's variable; a failure is one Error line and the caller goes on as if the object
// were gone. Null does nothing. Plain objects and non-visual Qt objects: core/Core.Common.h.

// Removes the object from its parent (a widget from its parent's layout, a layout from the
// layout holding it) and frees it; it is freed even when the removal fails.
void InternalSafeFree(QObject* AObject) noexcept;
// A control: removed from its parent, then freed.
void SafeFree(QWidget* AControl) noexcept;
// An edit box: the keyboard focus is taken off it first, so its focus-out work runs while it
// is still whole, then it is removed from its parent and freed, also when taking the focus off
// failed.
void SafeFree(QLineEdit* AEdit) noexcept;
// Any other user-interface object (a layout): removed from its parent, then freed.
void SafeFree(QLayout* ALayout) noexcept;

// ---------------------------------------------------------------------------------------------
// Text measuring for layouts.

enum class TTextTrimming { None, Character, Word };

// What the measuring takes of a text control: font, alignment, wrapping and trimming.
struct TTextSettings
{
  QFont Font;
  Qt::Alignment HorzAlign = Qt::AlignLeading;
  Qt::Alignment VertAlign = Qt::AlignVCenter;
  bool WordWrap = false;
  TTextTrimming Trimming = TTextTrimming::None;

  // The settings a label draws with (its polished font, alignment and wrapping); labels do not
  // trim, so the trimming the control intends is passed in.
  static TTextSettings FromLabel(const QLabel* ALabel, TTextTrimming ATrimming = TTextTrimming::None);
};

// The size of AText followed by "." (so trailing blanks count) laid out with the settings' font
// at its size + 0.1, their alignment, wrapping and trimming, within AMaxWidth (no limit when
// below 1) and without a height limit.
void MeasureText(const QString& AText, const TTextSettings& ASettings, double AMaxWidth, double& AWidth, double& AHeight);
double MeasureTextWidth(const QString& AText, const TTextSettings& ASettings, double AMaxWidth = 0);
double MeasureTextHeight(const QString& AText, const TTextSettings& ASettings, double AMaxWidth = 0);
