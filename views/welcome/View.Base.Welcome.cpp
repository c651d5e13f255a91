#include "views/welcome/View.Base.Welcome.h"

#include "components/Component.Shapes.h"
#include "core/Core.Logging.h"

TViewBaseWelcome::TViewBaseWelcome(QWidget* AParent, TBroker* ABroker) : TViewBase(AParent, ABroker)
{
  // The picture lies on a shape of its own, so the container's theme fill never replaces it.
  FBackground = new TRectangle(Container());
  FBackground->setObjectName(QStringLiteral("RectangleBackground"));
  FBackground->SetIsStroke(false);
  FBackground->SetFillColor(QColor(0x1D, 0x3B, 0x53));
  FShadow = new TRectangle(Container());
  FShadow->setObjectName(QStringLiteral("RectangleContainerShadow"));
  FShadow->SetIsStroke(false);
  FShadow->SetFillColor(QColor::fromRgba(0x80000000));
  FLayoutData = new QWidget(FShadow);
  FLayoutData->setObjectName(QStringLiteral("LayoutData"));
  FLayoutData->resize(500, 500);
  PlaceContent();
}

void TViewBaseWelcome::InitializeView()
{
  TViewBase::InitializeView();
  try {
    SetRectangleFromResource(FBackground, QStringLiteral("res_background_1920x1280"), QString());
  } catch (...) {
    LogCurrentException(QStringLiteral("[TViewBaseWelcome.InitializeView] exception: "));
  }
}

void TViewBaseWelcome::ResizeView()
{
  TViewBase::ResizeView();
  PlaceContent();
}

void TViewBaseWelcome::resizeEvent(QResizeEvent* AEvent)
{
  TViewBase::resizeEvent(AEvent);
  PlaceContent();
}

void TViewBaseWelcome::PlaceContent()
{
  const QRect area = Container()->rect().isEmpty() ? rect() : Container()->rect();
  FBackground->setGeometry(area);
  FShadow->setGeometry(area);
  FLayoutData->move((area.width() - FLayoutData->width()) / 2, (area.height() - FLayoutData->height()) / 2);
}
