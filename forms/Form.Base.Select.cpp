#include "forms/Form.Base.Select.h"

#include "components/Component.StyleBook.h"

#include <QtWidgets/QPushButton>
#include <algorithm>
#include <cmath>

TFormBaseSelect::TFormBaseSelect(QWidget*, RViewBase ARView) : TFormBaseModal(QSize(460, 560))
{
  const RViewBase pickList = ViewClass<TViewBaseSelect>();
  TViewBase* view = HostScreen(ARView && ARView->InheritsFrom(pickList) ? ARView : pickList, nullptr);
  view->setGeometry(0, 0, width(), view->height());
  view->InitializeView();
}

TFormBaseSelect::~TFormBaseSelect()
{
  FreeScreen();
}

const TSelectItems* TFormBaseSelect::SelectedItems() const
{
  return View() ? &View()->SelectedItems() : nullptr;
}

const TSelectItems* TFormBaseSelect::OrderedItems() const
{
  return View() ? &View()->OrderedItems() : nullptr;
}

int TFormBaseSelect::MinClientWidth() const
{
  const TViewBaseSelect* view = View();
  if (!view) return 300;
  constexpr int margins = 20;
  constexpr int gap = 5;
  int result = margins + view->ButtonOk()->width() + view->ButtonCancel()->width() + gap;
  if (view->IsMultiSelect())
    result = std::max(result, margins + view->ButtonSelectAll()->width() + view->ButtonUnselectAll()->width() + gap);
  return (result / 2) * 2;
}

void TFormBaseSelect::UpdateClientWidth()
{
  TViewBaseSelect* view = View();
  if (!view) return;
  const int w = std::max(MinClientWidth(), int(std::lround(view->RetrieveContentWidth())));
  const int growth = w - width();
  const bool wasHandled = FIsResizeHandled;
  FIsResizeHandled = false;
  resize(w, height());
  FIsResizeHandled = wasHandled;
  move(x() - growth, y());
  view->setGeometry(0, 0, w, view->height());
}

bool TFormBaseSelect::StartModal(const QString& ATitle, const TSelectItems& AItems, bool AIsMultiSelect,
                                 bool AIsUnselect, bool AIsSelectOrder, bool AIsUpDownButtons,
                                 const TViewBaseSelect::TChangeEvent& AOnChange)
{
  return RunModal([&] {
    TViewBaseSelect* view = View();
    const int oldHeight = height();
    view->SetIsInitialized(true);
    view->ApplyScreenOptions();
    view->ApplyDefaultValues();

    view->SetTitle(ATitle);
    view->SetIsMultiSelect(AIsMultiSelect);
    view->SetIsUnselect(AIsUnselect);
    view->SetIsSelectOrder(AIsSelectOrder);
    view->SetIsUpDownButtons(AIsUpDownButtons);
    view->SetItems(AItems);
    view->SetOnChange(AOnChange);

    view->EnableClicks();
    // The buttons take their widths first, so the narrowest width counts them.
    view->ResizeView();
    UpdateClientWidth();
    view->UpdateHeight();
    const int newHeight = view->height();
    FIsResizeHandled = false;
    resize(width(), newHeight);
    FIsResizeHandled = true;
    // Placed above its control: the bottom edge stays.
    if (newHeight != oldHeight && TStyleBook::Tag(this) == 1) move(x(), y() + oldHeight - newHeight);
    view->setGeometry(0, 0, width(), newHeight);

    view->ResizeView();
  });
}

void TFormBaseSelect::PollScreen(bool& AIsOk, bool& AIsCancel)
{
  View()->ScreenTasks(AIsOk, AIsCancel);
}

void TFormBaseSelect::ShowScreen()
{
  TViewBaseSelect* view = View();
  setWindowTitle(view->GetTranslateTitle().isEmpty() ? QStringLiteral("Выбор") : view->GetTranslateTitle());
  view->BeforeSwitchToView();
  view->AfterSwitchToView();
}

void TFormBaseSelect::FitScreen()
{
  if (!FIsResizeHandled) return;
  TViewBaseSelect* view = View();
  view->setGeometry(0, 0, width(), view->height());
  view->ResizeView();
  if (width() != MinClientWidth()) UpdateClientWidth();
}
