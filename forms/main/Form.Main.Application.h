// The application object of the program: an exception that escapes an event handler becomes an
// exception report (the reporter's subscribers log it) and the event loop goes on.
#pragma once

#include <QtWidgets/QApplication>

class TApplication : public QApplication
{
  Q_OBJECT

 public:
  TApplication(int& AArgc, char** AArgv);
  bool notify(QObject* AReceiver, QEvent* AEvent) override;
};
