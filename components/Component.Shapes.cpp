#include "components/Component.Shapes.h"

#include <QtCore/QEvent>
#include <QtCore/QSet>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <vector>

namespace ComponentShapes {

// One per parent of top-aligned shapes: restacks them when the parent is resized (at once) and
// when shapes leave, hide, show or change their height (once per pass of the event loop, so that
// clearing or filtering a long list does not restack it for every row).
class TAlignTopKeeper : public QObject
{
 public:
  explicit TAlignTopKeeper(QWidget* AParent) : QObject(AParent)
  {
    setObjectName(QStringLiteral("erpAlignTopKeeper"));
    AParent->installEventFilter(this);
  }

  static TAlignTopKeeper* Ensure(QWidget* AParent)
  {
    if (!AParent) return nullptr;
    if (auto* keeper = static_cast<TAlignTopKeeper*>(AParent->findChild<QObject*>(QStringLiteral("erpAlignTopKeeper"), Qt::FindDirectChildrenOnly)))
      return keeper;
    return new TAlignTopKeeper(AParent);
  }

  void Schedule()
  {
    if (FIsScheduled) return;
    FIsScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          FIsScheduled = false;
          TRectangle::AlignTopChildren(static_cast<QWidget*>(parent()));
        },
        Qt::QueuedConnection);
  }

 protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override
  {
    if (AWatched == parent()) {
      if (AEvent->type() == QEvent::Resize) TRectangle::AlignTopChildren(static_cast<QWidget*>(AWatched));
      if (AEvent->type() == QEvent::ChildRemoved) Schedule();
    }
    return false;
  }

 private:
  bool FIsScheduled = false;
};

// Fill pictures scaled to a size, shared by the shapes that show one picture at one size (each
// sign-in screen made again shows the same background): the last few, used on the interface
// thread only.
QImage ScaledFill(const QImage& ASource, const QSize& ASize)
{
  struct TEntry
  {
    qint64 Key;
    QSize Size;
    QImage Image;
  };
  static std::vector<TEntry> recent;
  const qint64 key = ASource.cacheKey();
  for (const TEntry& entry : recent)
    if (entry.Key == key && entry.Size == ASize) return entry.Image;
  QImage image = ASource.size() == ASize ? ASource : ASource.scaled(ASize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (recent.size() >= 4) recent.erase(recent.begin());
  recent.push_back({key, ASize, image});
  return image;
}

} // namespace ComponentShapes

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
  FIsAlignTop = AValue;
  FAlignOrder = y();
  if (AValue) FAlignKeeper = ComponentShapes::TAlignTopKeeper::Ensure(parentWidget());
  AlignTopChildren(parentWidget());
}

void TRectangle::AlignTopChildren(QWidget* AParent)
{
  // Placing the shapes resizes them, which must not start another pass over the same parent.
  static QSet<QWidget*> aligning;
  if (!AParent || aligning.contains(AParent)) return;
  QList<TRectangle*> shapes;
  for (QObject* child : AParent->children()) {
    auto* shape = qobject_cast<TRectangle*>(child);
    // Only a shape hidden on purpose is out of the stack (a new child of a shown parent counts).
    const bool isHiddenOnPurpose = shape && shape->isHidden() && shape->testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (shape && shape->FIsAlignTop && !isHiddenOnPurpose) shapes.append(shape);
  }
  if (shapes.isEmpty()) return;
  aligning.insert(AParent);
  std::stable_sort(shapes.begin(), shapes.end(), [](const TRectangle* A, const TRectangle* B) { return A->FAlignOrder < B->FAlignOrder; });
  const QMargins padding = AParent->contentsMargins();
  int y = padding.top();
  for (TRectangle* shape : shapes) {
    const QMargins margins = shape->property("Margins").value<QMargins>();
    y += margins.top();
    const int width = AParent->width() - padding.left() - padding.right() - margins.left() - margins.right();
    shape->setGeometry(padding.left() + margins.left(), y, std::max(0, width), shape->height());
    y += shape->height() + margins.bottom();
  }
  aligning.remove(AParent);
}

void TRectangle::SetDisabledOpacity(double AValue)
{
  FDisabledOpacity = AValue;
  if (!isEnabled()) update();
}

bool TRectangle::event(QEvent* AEvent)
{
  const bool result = QWidget::event(AEvent);
  if (FIsAlignTop && FAlignKeeper && FAlignKeeper->parent() == parentWidget()) {
    const QEvent::Type type = AEvent->type();
    if (type == QEvent::ShowToParent || type == QEvent::HideToParent ||
        (type == QEvent::Resize && static_cast<QResizeEvent*>(AEvent)->oldSize().height() != height()))
      static_cast<ComponentShapes::TAlignTopKeeper*>(FAlignKeeper.data())->Schedule();
  }
  return result;
}

void TRectangle::changeEvent(QEvent* AEvent)
{
  QWidget::changeEvent(AEvent);
  if (AEvent->type() == QEvent::EnabledChange && !qFuzzyCompare(FDisabledOpacity, 1.0)) {
      update();
  }
}

void TRectangle::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setOpacity(isEnabled() ? FOpacity : FOpacity * FDisabledOpacity);
  const bool allSides = FSides == (Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
  const double inset = (FIsStroke && allSides) ? FStrokeThickness / 2.0 : 0.0;
  const QRectF shape = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
  const bool isPlainRect = !FIsCircle && FXRadius <= 0 && FYRadius <= 0;
  QPainterPath path;
  if (FIsCircle)
    path.addEllipse(shape);
  else
    path.addRoundedRect(shape, FXRadius, FYRadius);
  if (FFillKind == TFillKind::Solid && FFillColor.alpha() > 0) {
    // A square-cornered fill (screen areas, grid cells) takes the painter's fast path.
    if (isPlainRect)
      painter.fillRect(shape, FFillColor);
    else
      painter.fillPath(path, FFillColor);
  } else if (FFillKind == TFillKind::Bitmap && !FFillBitmap.isNull()) {
    // Scaling a screen-sized picture on every paint costs more than a frame; it is scaled once
    // per size, and a square-cornered shape draws it without a clip path.
    const qreal ratio = devicePixelRatioF();
    const QSize size = (shape.size() * ratio).toSize();
    if (!size.isEmpty()) {
      if (FFillScaledKey != FFillBitmap.cacheKey() || FFillScaled.size() != size) {
        FFillScaled = ComponentShapes::ScaledFill(FFillBitmap, size);
        FFillScaled.setDevicePixelRatio(ratio);
        FFillScaledKey = FFillBitmap.cacheKey();
      }
      if (isPlainRect) {
        painter.drawImage(shape.topLeft(), FFillScaled);
      } else {
        painter.save();
        painter.setClipPath(path);
        painter.drawImage(shape.topLeft(), FFillScaled);
        painter.restore();
      }
    }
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
