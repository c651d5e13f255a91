#include "forms/Form.Base.Find.h"

#include <QtWidgets/QApplication>

TFormBaseFind::TFormBaseFind(QWidget*, RViewBase ARView, TBroker* ABroker) : TFormBaseModal(QSize(464, 560))
{
  // At the centre of the window in front until the caller places it.
  if (const QWidget* main = QApplication::activeWindow())
    move(main->geometry().center() - QPoint(width() / 2, height() / 2));
  const RViewBase searchScreen = ViewClass<TViewBaseFind>();
  const RViewBase cls = ARView && ARView->InheritsFrom(searchScreen) ? ARView : searchScreen;
  TViewBase* view = HostScreen(cls, ABroker);
  TViewBase::RememberClass(cls);
  view->setGeometry(rect());
  view->InitializeView();
}

TFormBaseFind::~TFormBaseFind()
{
  FreeScreen();
}

bool TFormBaseFind::StartModal(const QString& ATitle, bool AIsUnselectEnable)
{
  return RunModal([&] {
    TViewBaseFind* view = GetView();
    view->setGeometry(rect());
    view->SetIsInitialized(true);
    view->ApplyScreenOptions();
    view->ResizeView();
    view->SetTitle(ATitle);
    view->SetIsUnselectEnable(AIsUnselectEnable);
  });
}

void TFormBaseFind::PollScreen(bool& AIsOk, bool& AIsCancel)
{
  GetView()->ScreenTasks(AIsOk, AIsCancel);
}
