// Program entry: for now an empty main window; the main window unit replaces it.
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Korinta ERP"));
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Korinta ERP"));
  window.resize(1280, 800);
  window.show();
  return app.exec();
}
