#include "views/View.MainWindow.h"

#include "core/Core.ViewFactory.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

IFormMain* FindFormMain(const QObject* AObject)
{
  for (const QObject* item = AObject; item; item = item->parent())
    if (auto* form = dynamic_cast<IFormMain*>(const_cast<QObject*>(item))) return form;
  return nullptr;
}

IFormMain* FirstFormMain()
{
  const auto windows = QApplication::topLevelWidgets();
  for (QWidget* window : windows)
    if (auto* form = dynamic_cast<IFormMain*>(window)) return form;
  return nullptr;
}

const TViewClass* ViewClassOrNotice(const QObject* AFrom, const QString& AClassName)
{
  if (RViewBase cls = TViewFactory::GetClass(AClassName)) return cls;
  IFormMain* main = FindFormMain(AFrom);
  if (!main) main = FirstFormMain();
  if (main) main->ViewNotAvailable(AClassName);
  return nullptr;
}
