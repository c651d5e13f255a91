// The program's message boxes: the theme's sheet and palette, buttons in the theme's button
// style, a flat icon of the message's kind drawn for the theme, and a width that shows the whole
// window title. The main window's task dialogs and the screens' message dialogs are made here.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QMessageBox>
#include <memory>

enum class TMessageBoxKind { Information, Confirmation, Warning, Error };

struct TMessageBoxButton
{
  QString Caption;
  QMessageBox::ButtonRole Role = QMessageBox::AcceptRole;
  int Result = 0;
  QString ObjectName;
};

struct TMessageBoxRequest
{
  TMessageBoxKind Kind = TMessageBoxKind::Information;
  QString Title;
  QString Content;
  QList<TMessageBoxButton> Buttons;
  QString Theme;       // "light" or "dark" (the theme codes of TStyleBook)
  QString StyleSheet;  // empty: the theme's own sheet
  QString ObjectName;
  // The result of the button that Enter presses (0: the box's own choice).
  int DefaultResult = 0;
};

// The box, made and styled but not shown; each button carries its result in the property "result".
std::unique_ptr<QMessageBox> MakeMessageBox(const TMessageBoxRequest& ARequest, QWidget* AParent);
// Shows the box modally and answers the result of the button pressed, ANoAnswer when closed.
int ExecMessageBox(const TMessageBoxRequest& ARequest, QWidget* AParent, int ANoAnswer);
// The flat icon of a kind in a theme, ASize device-independent pixels square.
QPixmap MessageBoxIcon(TMessageBoxKind AKind, const QString& ATheme, int ASize, qreal ADevicePixelRatio);
