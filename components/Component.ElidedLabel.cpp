#include "components/Component.ElidedLabel.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetrics>

TElidedLabel::TElidedLabel(QWidget* AParent) : QLabel(AParent)
{
  setWordWrap(false);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void TElidedLabel::SetFullText(const QString& AText)
{
  if (FFullText == AText) return;
  FFullText = AText;
  updateGeometry();
  Elide();
}

QSize TElidedLabel::minimumSizeHint() const
{
  const QFontMetrics metrics(font());
  const QMargins margins = contentsMargins();
  // Three letters and the ellipsis; a text hardly longer than that is never cut.
  const int whole = metrics.horizontalAdvance(FFullText);
  const int shortest = FFullText.size() <= 5 ? whole : metrics.horizontalAdvance(FFullText.left(3) + QChar(0x2026));
  return QSize(qMin(shortest, whole) + margins.left() + margins.right(), QLabel::minimumSizeHint().height());
}

QSize TElidedLabel::sizeHint() const
{
  const QFontMetrics metrics(font());
  const QMargins margins = contentsMargins();
  return QSize(metrics.horizontalAdvance(FFullText) + margins.left() + margins.right(), QLabel::sizeHint().height());
}

void TElidedLabel::resizeEvent(QResizeEvent* AEvent)
{
  QLabel::resizeEvent(AEvent);
  Elide();
}

void TElidedLabel::changeEvent(QEvent* AEvent)
{
  QLabel::changeEvent(AEvent);
  if (AEvent->type() == QEvent::FontChange || AEvent->type() == QEvent::StyleChange) {
    updateGeometry();
    Elide();
  }
}

void TElidedLabel::showEvent(QShowEvent* AEvent)
{
  QLabel::showEvent(AEvent);
  Elide();
}

void TElidedLabel::Elide()
{
  // Not on display, the label has no width of its own yet: it holds the whole text.
  const QString shown =
      isVisible() ? fontMetrics().elidedText(FFullText, Qt::ElideRight, qMax(0, contentsRect().width())) : FFullText;
  if (text() != shown) setText(shown);
  const QString tip = shown == FFullText ? QString() : FFullText;
  if (toolTip() != tip) setToolTip(tip);
}
