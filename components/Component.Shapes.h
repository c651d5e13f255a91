// Drawn shapes of the screens: a rectangle (or circle) with fill colour or picture, stroke,
// rounded corners and opacity, and a picture control. Both can be animated by property name
// ("fillColor", "opacity").
#pragma once

#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

class TRectangle : public QWidget
{
  Q_OBJECT
  Q_PROPERTY(QColor fillColor READ FillColor WRITE SetFillColor)
  Q_PROPERTY(double opacity READ Opacity WRITE SetOpacity)

 public:
  enum class TFillKind { None, Solid, Bitmap };

  explicit TRectangle(QWidget* AParent = nullptr);

  TFillKind FillKind() const { return FFillKind; }
  void SetFillKind(TFillKind AValue);
  QColor FillColor() const { return FFillColor; }
  // Also makes the fill solid.
  void SetFillColor(const QColor& AValue);
  const QImage& FillBitmap() const { return FFillBitmap; }
  QImage& FillBitmapRef() { return FFillBitmap; }
  // Also makes the fill a picture, stretched to the shape.
  void SetFillBitmap(const QImage& AValue);

  bool IsStroke() const { return FIsStroke; }
  void SetIsStroke(bool AValue);
  QColor StrokeColor() const { return FStrokeColor; }
  void SetStrokeColor(const QColor& AValue);
  double StrokeThickness() const { return FStrokeThickness; }
  void SetStrokeThickness(double AValue);
  // The sides the stroke is drawn on (all four by default).
  Qt::Edges Sides() const { return FSides; }
  void SetSides(Qt::Edges AValue);
  double XRadius() const { return FXRadius; }
  double YRadius() const { return FYRadius; }
  void SetRadius(double AXRadius, double AYRadius);
  double Opacity() const { return FOpacity; }
  void SetOpacity(double AValue);
  // Drawn as an ellipse (a round picture).
  bool IsCircle() const { return FIsCircle; }
  void SetIsCircle(bool AValue);
  // Whether the shape takes mouse clicks (off: clicks go to what lies below).
  bool HitTest() const;
  void SetHitTest(bool AValue);
  // Top alignment: the parent stacks its top-aligned shapes from its top padding down, in the
  // order of the y each had when it was made top-aligned, each as wide as the parent less its
  // padding and the shape's margins (the dynamic property "Margins"); shapes hidden on purpose
  // take no room. Making a shape top-aligned and resizing the parent restack at once; a shape
  // shown, hidden, removed or changed in height restacks them on the next pass of the event loop.
  bool IsAlignTop() const { return FIsAlignTop; }
  void SetIsAlignTop(bool AValue);
  static void AlignTopChildren(QWidget* AParent);
  // The share of its opacity a disabled shape is drawn with (1: no change).
  double DisabledOpacity() const { return FDisabledOpacity; }
  void SetDisabledOpacity(double AValue);

 signals:
  void clicked();
  void doubleClicked();

 protected:
  bool event(QEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  void paintEvent(QPaintEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
  // Draws the shape's own content (captions, pictures) above the fill; nothing in the base.
  virtual void PaintContent(class QPainter& APainter, const QRectF& ARect);

 private:
  TFillKind FFillKind = TFillKind::Solid;
  QColor FFillColor = Qt::white;
  QImage FFillBitmap;
  // The fill picture scaled to the shape, made again only when the picture or the size changes.
  QImage FFillScaled;
  qint64 FFillScaledKey = 0;
  bool FIsStroke = true;
  QColor FStrokeColor = Qt::black;
  double FStrokeThickness = 1.0;
  Qt::Edges FSides = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
  double FXRadius = 0;
  double FYRadius = 0;
  double FOpacity = 1.0;
  bool FIsCircle = false;
  bool FIsPressed = false;
  bool FIsAlignTop = false;
  int FAlignOrder = 0;
  QPointer<QObject> FAlignKeeper;
  double FDisabledOpacity = 1.0;
};

// A picture control; an empty (0 x 0) bitmap draws nothing.
class TImage : public QWidget
{
  Q_OBJECT
  Q_PROPERTY(double opacity READ Opacity WRITE SetOpacity)

 public:
  explicit TImage(QWidget* AParent = nullptr);

  const QImage& Bitmap() const { return FBitmap; }
  void SetBitmap(const QImage& AValue);
  double Opacity() const { return FOpacity; }
  void SetOpacity(double AValue);
  // Stretched to the whole control (else fitted, keeping its proportions).
  void SetIsStretch(bool AValue);
  void SetHitTest(bool AValue);

 protected:
  void paintEvent(QPaintEvent* AEvent) override;

 private:
  QImage FBitmap;
  double FOpacity = 1.0;
  bool FIsStretch = false;
};
