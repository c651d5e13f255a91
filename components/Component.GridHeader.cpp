#include "components/Component.GridHeader.h"

#include "components/Component.StyleBook.h"

#include <QtCore/QVariantAnimation>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QLabel>
#include <algorithm>

namespace ComponentGridHeader {
constexpr int EdgeGrip = 5;        // the strip along the bottom edge that drags the height
constexpr int FlashMs = 600;
}  // namespace ComponentGridHeader

// ---------------------------------------------------------------------------------------------
// Header view

TGridHeaderView::TGridHeaderView(QWidget* AParent) : QHeaderView(Qt::Horizontal, AParent)
{
  setMouseTracking(true);
  setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  connect(this, &QHeaderView::sectionResized, this, [this] { UpdateSectionWidgets(); });
  connect(this, &QHeaderView::sectionMoved, this, [this] { UpdateSectionWidgets(); });
  connect(this, &QHeaderView::sectionCountChanged, this, [this] { UpdateSectionWidgets(); });
  connect(this, &QHeaderView::geometriesChanged, this, [this] { UpdateSectionWidgets(); });
}

void TGridHeaderView::SetSectionWidget(int ALogical, QWidget* AWidget)
{
  if (QWidget* old = FWidgets.value(ALogical); old && old != AWidget) {
    old->hide();
    old->setParent(nullptr);
  }
  if (!AWidget) {
    FWidgets.remove(ALogical);
    return;
  }
  FWidgets.insert(ALogical, AWidget);
  if (AWidget->parentWidget() != viewport()) AWidget->setParent(viewport());
  UpdateSectionWidgets();
}

QWidget* TGridHeaderView::TakeSectionWidget(int ALogical)
{
  QWidget* widget = FWidgets.take(ALogical).data();
  if (widget) {
    widget->hide();
    widget->setParent(nullptr);
  }
  return widget;
}

void TGridHeaderView::SetSectionMargins(const QMargins& AValue)
{
  FMargins = AValue;
  UpdateSectionWidgets();
}

void TGridHeaderView::SetHeaderHeight(int AValue)
{
  AValue = std::max(FMinHeight, AValue);
  if (AValue == FHeight) return;
  FHeight = AValue;
  updateGeometry();
  // The table lays itself out again on this signal.
  emit geometriesChanged();
  UpdateSectionWidgets();
}

void TGridHeaderView::SetColors(const QColor& AFill, const QColor& ABorder, const QColor& AFont)
{
  FFill = AFill;
  FBorder = ABorder;
  FFont = AFont;
  viewport()->update();
}

QSize TGridHeaderView::sizeHint() const
{
  QSize size = QHeaderView::sizeHint();
  size.setHeight(FHeight);
  return size;
}

void TGridHeaderView::UpdateSectionWidgets()
{
  if (FWidgets.isEmpty()) return;
  const int h = viewport()->height() > 0 ? viewport()->height() : FHeight;
  for (auto it = FWidgets.cbegin(); it != FWidgets.cend(); ++it) {
    QWidget* widget = it.value().data();
    const int logical = it.key();
    if (!widget) continue;
    if (logical >= count() || isSectionHidden(logical) || sectionSize(logical) <= 0) {
      if (!widget->isHidden()) widget->hide();
      continue;
    }
    const QRect section(sectionViewportPosition(logical), 0, sectionSize(logical), h);
    const QRect place = section.marginsRemoved(FMargins);
    if (widget->geometry() != place) widget->setGeometry(place);
    if (widget->isHidden() && !widget->property("erpHeaderHidden").toBool()) widget->show();
  }
}

void TGridHeaderView::paintSection(QPainter* APainter, const QRect& ARect, int ALogical) const
{
  APainter->save();
  APainter->fillRect(ARect, FFill);
  APainter->setPen(QPen(FBorder, 1));
  APainter->drawLine(ARect.left(), ARect.bottom(), ARect.right(), ARect.bottom());
  APainter->drawLine(ARect.right(), ARect.top() + 6, ARect.right(), ARect.bottom() - 6);
  if (!FWidgets.contains(ALogical) && model()) {
    const QString text = model()->headerData(ALogical, orientation(), Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
      QFont font = this->font();
      font.setBold(true);
      APainter->setFont(font);
      APainter->setPen(FFont);
      const QRect textRect = ARect.adjusted(8, 2, -8, -2);
      APainter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         QFontMetrics(font).elidedText(text, Qt::ElideRight, textRect.width()));
    }
  }
  APainter->restore();
}

void TGridHeaderView::paintEvent(QPaintEvent* AEvent)
{
  QHeaderView::paintEvent(AEvent);
  // The part right of the last section takes the header's fill too, not the style's empty section.
  const int end = length() - offset();
  if (end >= viewport()->width()) return;
  QPainter painter(viewport());
  const QRect rest(std::max(0, end), 0, viewport()->width() - std::max(0, end), viewport()->height());
  painter.fillRect(rest, FFill);
  painter.setPen(QPen(FBorder, 1));
  painter.drawLine(rest.left(), rest.bottom(), rest.right(), rest.bottom());
}

bool TGridHeaderView::IsOnBottomEdge(const QPoint& APos) const
{
  return FIsHeightResizable && APos.y() >= viewport()->height() - ComponentGridHeader::EdgeGrip && APos.y() <= viewport()->height();
}

void TGridHeaderView::mousePressEvent(QMouseEvent* AEvent)
{
  if (AEvent->button() == Qt::LeftButton && IsOnBottomEdge(AEvent->position().toPoint())) {
    FIsDragging = true;
    FDragStartY = int(AEvent->globalPosition().y());
    FDragStartHeight = FHeight;
    AEvent->accept();
    return;
  }
  QHeaderView::mousePressEvent(AEvent);
}

void TGridHeaderView::mouseMoveEvent(QMouseEvent* AEvent)
{
  if (FIsDragging) {
    const int height = std::max(FMinHeight, FDragStartHeight + int(AEvent->globalPosition().y()) - FDragStartY);
    if (height != FHeight) emit HeaderHeightChanged(height);
    AEvent->accept();
    return;
  }
  QHeaderView::mouseMoveEvent(AEvent);
  if (AEvent->buttons() == Qt::NoButton) {
    if (IsOnBottomEdge(AEvent->position().toPoint()))
      viewport()->setCursor(Qt::SizeVerCursor);
    else if (viewport()->cursor().shape() == Qt::SizeVerCursor)
      viewport()->unsetCursor();
  }
}

void TGridHeaderView::mouseReleaseEvent(QMouseEvent* AEvent)
{
  if (FIsDragging) {
    FIsDragging = false;
    AEvent->accept();
    return;
  }
  QHeaderView::mouseReleaseEvent(AEvent);
}

void TGridHeaderView::resizeEvent(QResizeEvent* AEvent)
{
  QHeaderView::resizeEvent(AEvent);
  UpdateSectionWidgets();
}

bool TGridHeaderView::viewportEvent(QEvent* AEvent)
{
  const bool result = QHeaderView::viewportEvent(AEvent);
  if (AEvent->type() == QEvent::Resize || AEvent->type() == QEvent::Show) UpdateSectionWidgets();
  return result;
}

// ---------------------------------------------------------------------------------------------
// Stacking panel

TGridHeaderPanel::TGridHeaderPanel(QWidget* AParent) : QWidget(AParent)
{
  // A panel that fills its background fills it with its own Window colour, not with the role of
  // the header's viewport it sits on (the platform's light button colour).
  setBackgroundRole(QPalette::Window);
}

void TGridHeaderPanel::SetStackAlign(QWidget* AChild, TStackAlign AAlign)
{
  if (AChild) AChild->setProperty("StackAlign", int(AAlign));
}

TGridHeaderPanel::TStackAlign TGridHeaderPanel::StackAlign(const QWidget* AChild)
{
  return AChild ? TStackAlign(AChild->property("StackAlign").toInt()) : StackNone;
}

double TGridHeaderPanel::StackY(const QWidget* AChild)
{
  return AChild ? AChild->property("StackY").toDouble() : 0.0;
}

void TGridHeaderPanel::SetStackY(QWidget* AChild, double AValue)
{
  if (AChild) AChild->setProperty("StackY", AValue);
}

QMargins TGridHeaderPanel::ChildMargins(const QWidget* AChild)
{
  if (!AChild) return QMargins();
  return AChild->property("Margins").isValid() ? TStyleBook::Margins(AChild) : DefaultChildMargins;
}

int TGridHeaderPanel::ChildHeight(const QWidget* AChild) const
{
  if (!AChild) return 0;
  if (const auto* label = qobject_cast<const QLabel*>(AChild)) {
    const QMargins margins = ChildMargins(label);
    const int width = std::max(1, this->width() - margins.left() - margins.right());
    if (label->wordWrap()) return label->heightForWidth(width);
    return label->sizeHint().height();
  }
  return AChild->height();
}

void TGridHeaderPanel::Relayout()
{
  QList<QWidget*> tops;
  QList<QWidget*> bottoms;
  for (QObject* object : children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (!child || child->isWindow()) continue;
    switch (StackAlign(child)) {
      case StackTop: tops << child; break;
      case StackBottom: bottoms << child; break;
      case StackTopRight: {
        const QMargins margins = ChildMargins(child);
        child->move(width() - child->width() - margins.right(), margins.top());
        break;
      }
      case StackNone: break;
    }
  }
  const auto byY = [](QWidget* A, QWidget* B) { return StackY(A) < StackY(B); };
  std::stable_sort(tops.begin(), tops.end(), byY);
  std::stable_sort(bottoms.begin(), bottoms.end(), byY);
  int y = 0;
  for (QWidget* child : tops) {
    if (child->isHidden() && !child->property("erpStackKeepsPlace").toBool()) continue;
    const QMargins margins = ChildMargins(child);
    const int h = ChildHeight(child);
    y += margins.top();
    child->setGeometry(margins.left(), y, std::max(0, width() - margins.left() - margins.right()), h);
    y += h + margins.bottom();
  }
  int bottom = height();
  for (QWidget* child : bottoms) {
    if (child->isHidden()) continue;
    const QMargins margins = ChildMargins(child);
    const int h = ChildHeight(child);
    bottom -= margins.bottom() + h;
    child->setGeometry(margins.left(), bottom, std::max(0, width() - margins.left() - margins.right()), h);
    bottom -= margins.top();
  }
}

void TGridHeaderPanel::resizeEvent(QResizeEvent* AEvent)
{
  QWidget::resizeEvent(AEvent);
  Relayout();
}

bool TGridHeaderPanel::event(QEvent* AEvent)
{
  const bool result = QWidget::event(AEvent);
  if (AEvent->type() == QEvent::LayoutRequest || AEvent->type() == QEvent::ChildAdded || AEvent->type() == QEvent::Show)
    Relayout();
  return result;
}

// ---------------------------------------------------------------------------------------------
// Marks

TGridHeaderMark::TGridHeaderMark(QWidget* AParent) : QAbstractButton(AParent)
{
  setFocusPolicy(Qt::NoFocus);
  // The mark paints itself at its design size; the theme's rules for icon buttons do not apply.
  setStyleSheet(QStringLiteral("* { min-width: 0px; min-height: 0px; padding: 0px; border: none; background: transparent; }"));
  resize(12, 12);
}

void TGridHeaderMark::SetColors(const QColor& AColor, const QColor& AFlashColor)
{
  FColor = AColor;
  FFlashColor = AFlashColor;
  update();
}

void TGridHeaderMark::Flash()
{
  if (!FAnimation) {
    FAnimation = new QVariantAnimation(this);
    FAnimation->setDuration(ComponentGridHeader::FlashMs);
    FAnimation->setStartValue(1.0);
    FAnimation->setEndValue(0.0);
    FAnimation->setEasingCurve(QEasingCurve::InQuad);
    connect(FAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& AValue) {
      FFlash = AValue.toDouble();
      update();
    });
    connect(FAnimation, &QVariantAnimation::finished, this, [this] {
      FFlash = 0.0;
      update();
    });
  }
  FAnimation->stop();
  FFlash = 1.0;
  TStyleBook::StartAnimation(FAnimation);
}

bool TGridHeaderMark::IsFlashing() const
{
  return FAnimation && FAnimation->state() == QAbstractAnimation::Running;
}

QColor TGridHeaderMark::CurrentColor() const
{
  if (FFlash <= 0.0) return FColor;
  const double t = std::clamp(FFlash, 0.0, 1.0);
  return QColor::fromRgbF(float(FColor.redF() + (FFlashColor.redF() - FColor.redF()) * t),
                          float(FColor.greenF() + (FFlashColor.greenF() - FColor.greenF()) * t),
                          float(FColor.blueF() + (FFlashColor.blueF() - FColor.blueF()) * t));
}

void TGridHeaderMark::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QString style = TStyleBook::StyleLookup(this);
  const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
  const QColor color = CurrentColor();
  if (FFlash > 0.0) {
    QColor halo = FFlashColor;
    halo.setAlphaF(float(0.18 * FFlash));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(QRectF(rect()));
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  QPainterPath path;
  if (style == QLatin1String("sortascstyle") || style == QLatin1String("sortdescstyle")) {
    // A filled arrow head over a short stem: up for ascending, down for descending.
    const bool isUp = style == QLatin1String("sortascstyle");
    const double cx = r.center().x();
    const double head = r.height() * 0.55;
    if (isUp) {
      path.moveTo(cx, r.top());
      path.lineTo(r.right(), r.top() + head);
      path.lineTo(r.left(), r.top() + head);
      path.closeSubpath();
      path.addRect(QRectF(cx - r.width() * 0.12, r.top() + head - 0.5, r.width() * 0.24, r.bottom() - r.top() - head + 0.5));
    } else {
      path.moveTo(cx, r.bottom());
      path.lineTo(r.right(), r.bottom() - head);
      path.lineTo(r.left(), r.bottom() - head);
      path.closeSubpath();
      path.addRect(QRectF(cx - r.width() * 0.12, r.top(), r.width() * 0.24, r.height() - head + 0.5));
    }
  } else {
    // A funnel.
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right(), r.top());
    path.lineTo(r.center().x() + r.width() * 0.12, r.top() + r.height() * 0.5);
    path.lineTo(r.center().x() + r.width() * 0.12, r.bottom());
    path.lineTo(r.center().x() - r.width() * 0.12, r.bottom() - r.height() * 0.15);
    path.lineTo(r.center().x() - r.width() * 0.12, r.top() + r.height() * 0.5);
    path.closeSubpath();
  }
  painter.setPen(QPen(color, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path);
}
