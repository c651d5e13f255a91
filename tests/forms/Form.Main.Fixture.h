// A main window of its own for a test: the test clock, a private configuration folder, no broker
// running and animations off; everything is put back when the fixture ends.
#pragma once

#include "components/Component.StyleBook.h"
#include "core/Core.Clock.h"
#include "forms/main/Form.Main.h"

#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class TFormMainFixture
{
 public:
  TFormMainFixture()
  {
    TClock::SetFake(QDateTime(QDate(2024, 5, 6), QTime(9, 0)));
    TStyleBook::SetIsAnimationsEnabled(false);
    Options.Arguments = QStringList{QStringLiteral("bruvex")};
    Options.ConfigFileName = Folder.filePath(QStringLiteral("config/bruvex.cfg"));
    Options.CachePath = Folder.filePath(QStringLiteral("config/cached"));
    Options.StartupFileName = Folder.filePath(QStringLiteral("bruvex.cfg-startup"));
    Options.IsStartBroker = false;
    Options.OpenUrl = [](const QString&) { return true; };
  }
  ~TFormMainFixture()
  {
    Form.reset();
    TStyleBook::SetIsAnimationsEnabled(true);
    TClock::UseReal();
  }
  TFormMain* Make(const QSize& ASize = QSize(1200, 800))
  {
    EXPECT_TRUE(Folder.isValid());
    Form = std::make_unique<TFormMain>(Options);
    Form->resize(ASize);
    Form->show();
    return Form.get();
  }

  QTemporaryDir Folder;
  TFormMain::TOptions Options;
  std::unique_ptr<TFormMain> Form;
};
