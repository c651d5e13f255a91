#include "components/Helper.Common.h"

#include "core/Core.Logging.h"

#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>

void SafeFree(QWidget* AControl)
{
  if (!AControl) return;
  try {
    if (QWidget* parent = AControl->parentWidget()) {
      if (QLayout* layout = parent->layout()) layout->removeWidget(AControl);
      AControl->setParent(nullptr);
    }
    delete AControl;
  } catch (...) {
    LogCurrentException(QStringLiteral("[SafeFree(TControl)] exception: "));
  }
}
