// The activity indicator of the wait overlay: a ring of dots that turns while the control is
// enabled and visible.
#pragma once

#include <QtWidgets/QWidget>

class QTimer;

class TAniIndicator : public QWidget
{
 public:
  explicit TAniIndicator(QWidget* AParent = nullptr);
  bool IsRunning() const;
  void SetColor(const QColor& AValue);

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;
  void hideEvent(QHideEvent* AEvent) override;

 private:
  void UpdateTimer();
  QTimer* FTimer = nullptr;
  int FStep = 0;
  QColor FColor;
};
