#include "components/Component.Shapes.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

TRectangle::TRectangle(QWidget* AParent) : QWidget(AParent)
{
  setAttribute(Qt::WA_NoSystemBackground);
}

void TRectangle::SetFillKind(TFillKind AValue)
{
  if (FFillKind == AValue) return;
  FFillKind = AValue;
  update();
}

void TRectangle::SetFillColor(const QColor& AValue)
{
  FFillColor = AValue;
  if (FFillKind != TFillKind::Bitmap) FFillKind = TFillKind::Solid;
  update();
}

void TRectangle::SetFillBitmap(const QImage& AValue)
{
  FFillBitmap = AValue;
  FFillKind = TFillKind::Bitmap;
  update();
}

void TRectangle::SetIsStroke(bool AValue)
{
  FIsStroke = AValue;
  update();
}

void TRectangle::SetStrokeColor(const QColor& AValue)
{
  FStrokeColor = AValue;
  update();
}

void TRectangle::SetStrokeThickness(double AValue)
{
  FStrokeThickness = AValue;
  update();
}

void TRectangle::SetSides(Qt::Edges AValue)
{
  FSides = AValue;
  update();
}

void TRectangle::SetRadius(double AXRadius, double AYRadius)
{
  FXRadius = AXRadius;
  FYRadius = AYRadius;
  update();
}

void TRectangle::SetOpacity(double AValue)
{
  if (qFuzzyCompare(FOpacity, AValue)) return;
  FOpacity = AValue;
  update();
}

void TRectangle::SetIsCircle(bool AValue)
{
  FIsCircle = AValue;
  update();
}

bool TRectangle::HitTest() const
{
  return !testAttribute(Qt::WA_TransparentForMouseEvents);
}

void TRectangle::SetHitTest(bool AValue)
{
  setAttribute(Qt::WA_TransparentForMouseEvents, !AValue);
}

void TRectangle::SetIsAlignTop(bool AValue)
{
  if (FIsAlignTop == AValue) return;
  FIsAlignTop = AValue;
  if (QWidget* parent = parentWidget()) {
    if (AValue) {
      parent->installEventFilter(this);
      resize(parent->width(), height());
    } else {
      parent->removeEventFilter(this);
    }
  }
}

bool TRectangle::eventFilter(QObject* AWatched, QEvent* AEvent)
{
  if (FIsAlignTop && AWatched == parentWidget() && AEvent->type() == QEvent::Resize) resize(parentWidget()->width(), height());
  return QWidget::eventFilter(AWatched, AEvent);
}

void TRectangle::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setOpacity(FOpacity);
  const bool allSides = FSides == (Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
  const double inset = (FIsStroke && allSides) ? FStrokeThickness / 2.0 : 0.0;
  const QRectF shape = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
  QPainterPath path;
  if (FIsCircle)
    path.addEllipse(shape);
  else
    path.addRoundedRect(shape, FXRadius, FYRadius);
  if (FFillKind == TFillKind::Solid && FFillColor.alpha() > 0) {
    painter.fillPath(path, FFillColor);
  } else if (FFillKind == TFillKind::Bitmap && !FFillBitmap.isNull()) {
    painter.save();
    painter.setClipPath(path);
    painter.drawImage(shape, FFillBitmap);
    painter.restore();
  }
  if (FIsStroke && FStrokeThickness > 0 && FStrokeColor.alpha() > 0) {
    QPen pen(FStrokeColor, FStrokeThickness);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (allSides || FIsCircle) {
      painter.drawPath(path);
    } else {
      const QRectF r = QRectF(rect()).adjusted(FStrokeThickness / 2, FStrokeThickness / 2, -FStrokeThickness / 2, -FStrokeThickness / 2);
      if (FSides & Qt::TopEdge) painter.drawLine(r.topLeft(), r.topRight());
      if (FSides & Qt::BottomEdge) painter.drawLine(r.bottomLeft(), r.bottomRight());
      if (FSides & Qt::LeftEdge) painter.drawLine(r.topLeft(), r.bottomLeft());
      if (FSides & Qt::RightEdge) painter.drawLine(r.topRight(), r.bottomRight());
    }
  }
  PaintContent(painter, shape);
}

void TRectangle::PaintContent(QPainter&, const QRectF&) {}

void TRectangle::mousePressEvent(QMouseEvent* AEvent)
{
  if (AEvent->button() == Qt::LeftButton) FIsPressed = true;
  QWidget::mousePressEvent(AEvent);
  AEvent->accept();
}

void TRectangle::mouseReleaseEvent(QMouseEvent* AEvent)
{
  const bool wasPressed = FIsPressed;
  FIsPressed = false;
  QWidget::mouseReleaseEvent(AEvent);
  AEvent->accept();
  if (wasPressed && AEvent->button() == Qt::LeftButton && rect().contains(AEvent->position().toPoint()) && isEnabled()) emit clicked();
}

void TRectangle::mouseDoubleClickEvent(QMouseEvent* AEvent)
{
  QWidget::mouseDoubleClickEvent(AEvent);
  AEvent->accept();
  if (AEvent->button() == Qt::LeftButton && isEnabled()) emit doubleClicked();
}

TImage::TImage(QWidget* AParent) : QWidget(AParent)
{
  setAttribute(Qt::WA_NoSystemBackground);
}

void TImage::SetBitmap(const QImage& AValue)
{
  FBitmap = AValue;
  update();
}

void TImage::SetOpacity(double AValue)
{
  FOpacity = AValue;
  update();
}

void TImage::SetIsStretch(bool AValue)
{
  FIsStretch = AValue;
  update();
}

void TImage::SetHitTest(bool AValue)
{
  setAttribute(Qt::WA_TransparentForMouseEvents, !AValue);
}

void TImage::paintEvent(QPaintEvent*)
{
  if (FBitmap.isNull() || FBitmap.width() < 1) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setOpacity(FOpacity);
  QRectF target = rect();
  if (!FIsStretch) {
    QSizeF size = FBitmap.size();
    size.scale(target.size(), Qt::KeepAspectRatio);
    target = QRectF(QPointF(target.center().x() - size.width() / 2, target.center().y() - size.height() / 2), size);
  }
  painter.drawImage(target, FBitmap);
}
