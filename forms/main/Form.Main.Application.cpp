#include "forms/main/Form.Main.Application.h"

#include "core/Core.ErrorReporting.h"

TApplication::TApplication(int& AArgc, char** AArgv) : QApplication(AArgc, AArgv) {}

bool TApplication::notify(QObject* AReceiver, QEvent* AEvent)
{
  try {
    return QApplication::notify(AReceiver, AEvent);
  } catch (...) {
    ReportException(std::current_exception(), 0);
  }
  return false;
}
