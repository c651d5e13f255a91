#include "forms/Form.Base.FindV2.h"

#include <cmath>

TFormBaseFindV2::TFormBaseFindV2(QWidget*, RViewBaseFindV2 ARView, TBroker* ABroker) : TFormBaseModal(QSize(464, 560))
{
  setObjectName(QString::fromLatin1(metaObject()->className()));
  try {
    if (!ARView || !ARView->Create || !ARView->InheritsFrom(ViewClass<TViewBaseFindV2>()))
      throw Exception(QStringLiteral("A search screen class is required."));
    HostScreen(ARView, ABroker)->InitializeView();
  } catch (...) {
    LogFailure("Create");
  }
}

TFormBaseFindV2::~TFormBaseFindV2()
{
  FreeScreen();
}

bool TFormBaseFindV2::StartModal()
{
  return RunModal([this] {
    TViewBaseFindV2* view = View();
    view->setGeometry(0, 0, width(), view->height());
    view->SetIsInitialized(true);
    view->ApplyScreenOptions();
    view->ApplyDefaultValues();
    resize(width(), int(std::lround(double(view->height()))));
    view->setGeometry(rect());
    view->ResizeView();
  });
}

void TFormBaseFindV2::PollScreen(bool& AIsOk, bool& AIsCancel)
{
  View()->ScreenTasks(AIsOk, AIsCancel);
}
