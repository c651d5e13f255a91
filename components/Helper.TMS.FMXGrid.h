// The grid class of list screens and dialogs: the grid toolkit's view with the mouse-wheel switch
// kept as a token in its TagString: "#mouse_wheel:on#" scrolls one row per notch,
// "#mouse_wheel:smart#" scrolls only while the selection is away from the edge the wheel moves
// to, "#mouse_wheel:off#" (or no token) leaves the wheel to the controls around the grid.
#pragma once

#include "components/Component.Grid.h"

class TTMSFMXGrid : public TGridView
{
  Q_OBJECT

 public:
  explicit TTMSFMXGrid(QWidget* AParent = nullptr);

  QString TagString() const { return FTagString; }
  void SetTagString(const QString& AValue) { FTagString = AValue; }
  // Each replaces whichever other wheel token is present by its own, or appends its own.
  void DisableMouseWheel();
  void EnableMouseWheel();
  void SmartMouseWheel();
  // Whether the grid itself takes a wheel turn of ADelta (false: it goes to the parent).
  bool IsWheelHandled(int ADelta) const;

 protected:
  void wheelEvent(QWheelEvent* AEvent) override;

 private:
  void SetWheelToken(const QString& AToken);

  QString FTagString;
};
