// The help screen: the help lines of the screen it was opened over, as one block of text.
#pragma once

#include "views/View.Base.h"

class QLabel;
class QScrollArea;

class TViewHelp : public TViewBase
{
  Q_OBJECT

 public:
  TViewHelp(QWidget* AParent, TBroker* ABroker);

  static bool RetrieveIsViewHelp() { return true; }
  bool GetIsHelpAvaliable() override { return false; }
  void ApplyScreenOptions() override;

  void ShowHelp(const QString& AHelp);
  // The lines joined with CR LF (none after the last).
  void ShowHelp(const QStringList& AHelp);
  QString HelpText() const;

  QScrollArea* VertScrollBoxContent = nullptr;
  QLabel* TextContent = nullptr;
};
