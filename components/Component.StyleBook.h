// The look layer of the screens: the theme style sheets (light and dark) whose rules match the
// controls' style names, the theme palette, tags of controls, font sizes in design pixels, and
// the switch that lets tests and benchmarks run animations to their end at once.
#pragma once

#include <QtCore/QMargins>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

class QAbstractAnimation;
class QFont;
class QImage;
class QObject;
class QWidget;

// The named pictures of a theme ("link", "options", "settings", "delete", "error",
// "error_alternate", "wait", "wait_alternate"), given by the host to its screens.
class TThemeBitmaps
{
 public:
  explicit TThemeBitmaps(const QString& ATheme);
  // The picture, or an empty one for a name the theme does not have.
  QImage Bitmap(const QString& AName) const;
  // The shared set of the light or the dark theme.
  static const TThemeBitmaps* ForTheme(const QString& ATheme);

 private:
  QString FFolder;
};

class TStyleBook
{
 public:
  // True for the theme "dark" in any letter case; every other theme is light.
  static bool IsDark(const QString& ATheme);
  // The style sheet of the theme (loaded once from the program's resources).
  static const QString& Sheet(const QString& ATheme);
  // A picture of the program's resources (":/pictures/..."), decoded once and shared: a screen made
  // again would otherwise decode its pictures again (the sign-in background alone about 10 ms).
  // The null image when it cannot be read.
  static QImage ResourcePicture(const QString& APath);
  // ARGB colour of a palette element ("area", "backgound", ...); 0 for an unknown name.
  static quint32 ThemeColor(const QString& ATheme, const QString& AName);

  // The style name of a control, kept as the dynamic property "styleLookup" that the sheets
  // match; setting a different name re-polishes the control.
  static QString StyleLookup(const QObject* AControl);
  static void SetStyleLookup(QWidget* AControl, const QString& AStyleLookup);
  // Sets a dynamic property that the sheets match and re-polishes when it changed.
  static void SetStyleProperty(QWidget* AControl, const char* AName, const QVariant& AValue);
  static void Repolish(QWidget* AControl);

  // The integer tag and text tag every control may carry.
  static int Tag(const QObject* AControl);
  static void SetTag(QObject* AControl, int AValue);
  static QString TagString(const QObject* AControl);
  static void SetTagString(QObject* AControl, const QString& AValue);
  // Outer margins of a control, used by the layout helpers (the space kept around it).
  static QMargins Margins(const QObject* AControl);
  static void SetMargins(QObject* AControl, const QMargins& AValue);

  // Font sizes are design pixels (1/96 inch), as the designs give them.
  static void SetFontSize(QFont& AFont, double ASize);
  static double FontSize(const QFont& AFont);
  static QFont MakeFont(const QString& AFamily, double ASize, bool AIsBold = false);

  // Animations: when switched off (tests, benchmarks), a started animation jumps to its end at
  // once, so its finish handlers run synchronously.
  static bool IsAnimationsEnabled();
  static void SetIsAnimationsEnabled(bool AValue);
  static void StartAnimation(QAbstractAnimation* AAnimation);
};
