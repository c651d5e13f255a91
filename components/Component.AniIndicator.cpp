#include "components/Component.AniIndicator.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <cmath>

TAniIndicator::TAniIndicator(QWidget* AParent) : QWidget(AParent), FColor(0x27, 0x9C, 0xD9)
{
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
}

bool TAniIndicator::IsRunning() const
{
  return FTimer && FTimer->isActive();
}

void TAniIndicator::SetColor(const QColor& AValue)
{
  FColor = AValue;
  update();
}

void TAniIndicator::UpdateTimer()
{
  const bool run = isEnabled() && isVisible();
  if (run && !FTimer) {
    FTimer = new QTimer(this);
    FTimer->setInterval(80);
    connect(FTimer, &QTimer::timeout, this, [this] {
      FStep = (FStep + 1) % 12;
      update();
    });
  }
  if (!FTimer) return;
  if (run && !FTimer->isActive()) FTimer->start();
  if (!run) FTimer->stop();
}

void TAniIndicator::changeEvent(QEvent* AEvent)
{
  QWidget::changeEvent(AEvent);
  if (AEvent->type() == QEvent::EnabledChange) UpdateTimer();
}

void TAniIndicator::showEvent(QShowEvent* AEvent)
{
  QWidget::showEvent(AEvent);
  UpdateTimer();
}

void TAniIndicator::hideEvent(QHideEvent* AEvent)
{
  QWidget::hideEvent(AEvent);
  UpdateTimer();
}

void TAniIndicator::paintEvent(QPaintEvent*)
{
  if (!isEnabled()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double side = std::min(width(), height());
  const QPointF centre(width() / 2.0, height() / 2.0);
  const double radius = side * 0.32;
  const double dot = side * 0.06;
  for (int i = 0; i < 12; ++i) {
    const int age = (FStep - i + 12) % 12;
    QColor colour = FColor;
    colour.setAlphaF(std::max(0.12, 1.0 - age / 12.0));
    const double angle = i * M_PI / 6.0 - M_PI / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle)), dot, dot);
  }
}
