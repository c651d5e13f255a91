// A grid whose mouse-wheel handling is switched by tokens in its TagString: "#mouse_wheel:on#"
// scrolls as usual, "#mouse_wheel:smart#" scrolls only while the selection is away from the edge
// the wheel moves to, anything else leaves the wheel to the controls around the grid.
#pragma once

#include <QtWidgets/QTableWidget>

class TTMSFNCGrid : public QTableWidget
{
 public:
  explicit TTMSFNCGrid(QWidget* AParent = nullptr);

  QString TagString() const { return FTagString; }
  void SetTagString(const QString& AValue) { FTagString = AValue; }
  // Rows at the top that count as fixed (headers drawn as rows).
  int FixedRows() const { return FFixedRows; }
  void SetFixedRows(int AValue) { FFixedRows = AValue; }
  // Turns the wheel off: replaces the on or smart token, or adds the off token once.
  void DisableMouseWheel();
  // Whether the grid itself takes a wheel turn of ADelta (false: it goes to the controls around).
  bool IsWheelHandled(int ADelta) const;

 protected:
  void wheelEvent(QWheelEvent* AEvent) override;

 private:
  QString FTagString;
  int FFixedRows = 0;
};
