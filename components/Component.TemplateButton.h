// A drawn button of the screens: a rounded rectangle with a caption or a picture that fades its
// opacity on hover and takes the screen's shared press animation (see TViewBase's template
// buttons). The screen styles it from its templates and handles its clicked() signal. A disabled
// button is drawn at 0.6 of its opacity, does not fade and takes no clicks.
#pragma once

#include "components/Component.Shapes.h"

class QPropertyAnimation;

class TTemplateButton : public TRectangle
{
  Q_OBJECT

 public:
  explicit TTemplateButton(QWidget* AParent = nullptr);

  QString Caption() const { return FCaption; }
  void SetCaption(const QString& AValue);
  QColor CaptionColor() const { return FCaptionColor; }
  void SetCaptionColor(const QColor& AValue);
  QFont CaptionFont() const { return FCaptionFont; }
  void SetCaptionFont(const QFont& AValue);
  // A picture instead of (or with) the caption, fitted into the button less APictureMargin.
  const QImage& Picture() const { return FPicture; }
  void SetPicture(const QImage& AValue, int APictureMargin = 0);

  // The hover fade: the opacity rests at AStop and moves to AStart while the mouse is over it.
  void SetHoverOpacity(double AStart, double AStop, int ADurationMs, bool AIsEnabled);
  QPropertyAnimation* HoverAnimation() const { return FHoverAnimation; }
  double HoverStart() const { return FHoverStart; }
  double HoverStop() const { return FHoverStop; }

 protected:
  void PaintContent(QPainter& APainter, const QRectF& ARect) override;
  void changeEvent(QEvent* AEvent) override;
  void enterEvent(QEnterEvent* AEvent) override;
  void leaveEvent(QEvent* AEvent) override;

 private:
  void RunHover(bool AIsOver);

  QString FCaption;
  QColor FCaptionColor = Qt::white;
  QFont FCaptionFont;
  QImage FPicture;
  int FPictureMargin = 0;
  QPropertyAnimation* FHoverAnimation = nullptr;
  double FHoverStart = 1.0;
  double FHoverStop = 1.0;
  bool FIsHoverEnabled = false;
};
