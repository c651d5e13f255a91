// A main window of its own for a test: the test clock, a private configuration folder, no broker
// running and animations off; everything is put back when the fixture ends.
#pragma once

#include "components/Component.StyleBook.h"
#include "core/Core.Clock.h"
#include "forms/main/Form.Main.h"
#include "support/Test.Guards.h"

#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class TFormMainFixture
{
 public:
  TFormMainFixture()
  {
    Options.Arguments = QStringList{QStringLiteral("bruvex")};
    Options.ConfigFileName = Folder.filePath(QStringLiteral("config/bruvex.cfg"));
    Options.CachePath = Folder.filePath(QStringLiteral("config/cached"));
    Options.StartupFileName = Folder.filePath(QStringLiteral("bruvex.cfg-startup"));
    Options.IsStartBroker = false;
    Options.OpenUrl = [](const QString&) { return true; };
  }
  ~TFormMainFixture() { Form.reset(); }
  TFormMain* Make(const QSize& ASize = QSize(1200, 800))
  {
    EXPECT_TRUE(Folder.isValid());
    Form = std::make_unique<TFormMain>(Options);
    Form->resize(ASize);
    Form->show();
    return Form.get();
  }

  // The window loads its language and changes the log's switches; all of it goes back at the end.
  const TestGuards::TLocaleGuard Locale;
  const TestGuards::TLoggerGuard Log;
  const TestGuards::TClockGuard Clock{QDateTime(QDate(2024, 5, 6), QTime(9, 0))};
  const TestGuards::TScopedValue<bool> Animations{&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, false};
  QTemporaryDir Folder;
  TFormMain::TOptions Options;
  std::unique_ptr<TFormMain> Form;
};
