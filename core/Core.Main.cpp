// The program's entry: the content scale from the settings, one instance per user (take-over
// with "-restart"), the main window and the event loop; an exception that escapes them is written
// to the log file.
#include "core/Core.Logging.h"
#include "core/Core.Object.h"
#include "core/Core.Platform.h"
#include "core/Core.SingleInstance.h"
#include "forms/main/Form.Main.Application.h"
#include "forms/main/Form.Main.h"
#include "forms/main/Form.Main.Settings.h"
#include "views/View.Base.Widgets.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtGui/QFontDatabase>
#include <cstdio>
#include <memory>

namespace CoreMain {
// The saved content scale works through Qt's scale factor, which must be set before the
// application object exists (a value the user set in the environment wins).
void ApplyScaleFactor()
{
  if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) return;
  const int scale = ReadScaleFromConfigFile(TFormMain::GetConfigFileName());
  if (scale != 100) qputenv("QT_SCALE_FACTOR", QByteArray::number(scale / 100.0, 'f', 2));
}
} // namespace CoreMain

int main(int argc, char** argv)
{
  QElapsedTimer started;
  started.start();
  std::unique_ptr<TSingleInstance> instance;
  try {
    CoreMain::ApplyScaleFactor();
    TApplication app(argc, argv);
    instance = std::make_unique<TSingleInstance>();
    if (instance->CheckSingleInstance(QCoreApplication::arguments())) {
      std::fputs("bruvex is already running; its window was brought to the front\n", stderr);
      return 0;
    }
    QApplication::setApplicationName(QString::fromLatin1(TFormMain::Caption()));
    QApplication::setApplicationDisplayName(QString::fromLatin1(TFormMain::Caption()));
    // The design's Windows interface font stands for the desktop's own one here.
    SetDefaultUiFontFamily(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    {
      // Boards fill one widget per tick, so the window answers while a dashboard opens.
      TViewBaseWidgets::SetIsBuildOnTicks(true);
      TFormMain window;
      // Start-up measuring: report when the first screen is shown and the queue is idle, then end.
      if (qEnvironmentVariableIsSet("BRUVEX_EXIT_WHEN_IDLE")) {
        window.OnFirstIdle = [&started] {
          std::printf("first-screen-idle %lld ms\n", static_cast<long long>(started.elapsed()));
          std::fflush(stdout);
          QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        };
      }
      instance->OnActivate = [&window] { window.ActivateFromCommand(); };
      instance->OnClose = [&window] { window.CloseFromCommand(); };
      window.show();
      instance->Listen();
      QApplication::exec();
      instance->OnActivate = nullptr;
      instance->OnClose = nullptr;
    }
    instance->Release();
  } catch (...) {
    TLogger::SetIsToFile(true);
    LogCurrentException(QStringLiteral("[Application] exception: "));
    if (instance) instance->Release();
  }
  return 0;
}
