// Small helpers of the control tests: the log lines written during a test and a shown widget.
#pragma once

#include "core/Core.Logging.h"
#include "support/Test.Log.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

namespace ComponentTestSupport {

using TestLog::TLogCapture;

// Shows the widget at the given size and lets the window system settle.
inline void ShowAt(QWidget& AWidget, int AWidth, int AHeight)
{
  AWidget.resize(AWidth, AHeight);
  AWidget.show();
  (void)QTest::qWaitForWindowExposed(&AWidget);
}

// Runs the steps the controls queued for later (zero-delay timers and posted calls).
inline void RunPostedSteps()
{
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

}  // namespace ComponentTestSupport
