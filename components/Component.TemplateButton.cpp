#include "components/Component.TemplateButton.h"

#include "components/Component.StyleBook.h"

#include <QtCore/QEvent>
#include <QtCore/QPropertyAnimation>
#include <QtGui/QPainter>

TTemplateButton::TTemplateButton(QWidget* AParent) : TRectangle(AParent)
{
  SetIsStroke(false);
  SetDisabledOpacity(0.6);
  setCursor(Qt::PointingHandCursor);
  FCaptionFont = TStyleBook::MakeFont(QStringLiteral("Arial"), 14);
}

void TTemplateButton::SetCaption(const QString& AValue)
{
  FCaption = AValue;
  setAccessibleName(AValue);
  update();
}

void TTemplateButton::SetCaptionColor(const QColor& AValue)
{
  FCaptionColor = AValue;
  update();
}

void TTemplateButton::SetCaptionFont(const QFont& AValue)
{
  FCaptionFont = AValue;
  update();
}

void TTemplateButton::SetPicture(const QImage& AValue, int APictureMargin)
{
  FPicture = AValue;
  FPictureMargin = APictureMargin;
  update();
}

void TTemplateButton::SetHoverOpacity(double AStart, double AStop, int ADurationMs, bool AIsEnabled)
{
  FHoverStart = AStart;
  FHoverStop = AStop;
  FIsHoverEnabled = AIsEnabled;
  if (!FHoverAnimation) FHoverAnimation = new QPropertyAnimation(this, "opacity", this);
  FHoverAnimation->stop();
  FHoverAnimation->setDuration(ADurationMs);
  FHoverAnimation->setStartValue(AStart);
  FHoverAnimation->setEndValue(AStop);
}

void TTemplateButton::RunHover(bool AIsOver)
{
  if (!FIsHoverEnabled || !FHoverAnimation || qFuzzyCompare(FHoverStart, FHoverStop)) return;
  FHoverAnimation->stop();
  // Leaving runs the fade forwards (to the resting value), entering runs it backwards.
  FHoverAnimation->setDirection(AIsOver ? QAbstractAnimation::Backward : QAbstractAnimation::Forward);
  TStyleBook::StartAnimation(FHoverAnimation);
}

void TTemplateButton::changeEvent(QEvent* AEvent)
{
  TRectangle::changeEvent(AEvent);
  // A button disabled under the mouse drops its hover look and rests at its own opacity.
  if (AEvent->type() == QEvent::EnabledChange && !isEnabled() && FIsHoverEnabled && FHoverAnimation) {
    FHoverAnimation->stop();
    SetOpacity(FHoverStop);
  }
}

void TTemplateButton::enterEvent(QEnterEvent* AEvent)
{
  TRectangle::enterEvent(AEvent);
  if (isEnabled()) RunHover(true);
}

void TTemplateButton::leaveEvent(QEvent* AEvent)
{
  TRectangle::leaveEvent(AEvent);
  RunHover(false);
}

void TTemplateButton::PaintContent(QPainter& APainter, const QRectF& ARect)
{
  const QRectF content = ARect.marginsRemoved(QMarginsF(contentsMargins()));
  if (!FPicture.isNull() && FPicture.width() > 1) {
    const QRectF box = content.adjusted(FPictureMargin, FPictureMargin, -FPictureMargin, -FPictureMargin);
    QSizeF size = FPicture.size();
    size.scale(box.size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2), size);
    APainter.setRenderHint(QPainter::SmoothPixmapTransform);
    APainter.drawImage(target, FPicture);
  }
  if (!FCaption.isEmpty()) {
    APainter.setFont(FCaptionFont);
    APainter.setPen(FCaptionColor);
    APainter.drawText(content, Qt::AlignCenter | Qt::TextSingleLine, FCaption);
  }
}
