// The colour picker: a hue, saturation and brightness panel with red, green and blue edits, the
// colour being made over the colour the dialog was opened with. Colours are opaque ARGB values.
#pragma once

#include <QtWidgets/QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// A solid swatch of one colour.
class TColorBox : public QWidget
{
  Q_OBJECT

 public:
  explicit TColorBox(QWidget* AParent = nullptr);
  quint32 Color() const noexcept { return FColor; }
  void SetColor(quint32 AValue);

 protected:
  void paintEvent(QPaintEvent* AEvent) override;

 private:
  quint32 FColor = 0xFF000000;
};

// Saturation and brightness in a square, the hue in a strip at its right. Alpha is not used: every
// colour it holds or hands out is opaque. A linked colour box shows its colour.
class TColorPanel : public QWidget
{
  Q_OBJECT

 public:
  explicit TColorPanel(QWidget* AParent = nullptr);
  quint32 Color() const noexcept { return FColor; }
  // Takes the colour (made opaque), keeps the hue of a grey, updates the linked box; OnChange runs.
  void SetColor(quint32 AValue);
  TColorBox* ColorBox() const noexcept { return FColorBox; }
  void SetColorBox(TColorBox* AValue);
  // Runs after every change of the colour, by the mouse or by SetColor.
  std::function<void()> OnChange;

  // The two areas inside the panel, for painting and the mouse.
  QRect SquareRect() const;
  QRect HueRect() const;

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;

 private:
  void PickAt(const QPoint& APos);
  void ApplyHsv();

  quint32 FColor = 0xFFFF0000;
  double FHue = 0;
  double FSaturation = 1;
  double FValue = 1;
  int FDragArea = 0;  // 0 none, 1 square, 2 hue strip
  TColorBox* FColorBox = nullptr;
};

class TFormColor : public QDialog
{
  Q_OBJECT

 public:
  explicit TFormColor(QWidget* AParent = nullptr);

  // The look of the caller's theme and fonts.
  void ApplyTheme(const QString& AStyleBook, const QString& ATheme, const QString& ABaseFontName, int ABaseFontSize);
  // AColor becomes opaque at once; on OK it takes the panel's colour and the result is true.
  bool StartModal(const QString& ATitle, quint32& AColor);

  // The change handlers (public for the tests).
  void ColorPanelNewChange();
  void EditChange(QLineEdit* AEdit);
  // The text of an edit as a byte: a whole number 0..255, anything else 255.
  static int TextToByte(const QString& AText);

  QTabWidget* TabControlColor() const noexcept { return FTabControlColor; }
  TColorPanel* ColorPanelNew() const noexcept { return FColorPanelNew; }
  TColorBox* ColorBoxNew() const noexcept { return FColorBoxNew; }
  TColorBox* ColorBoxCurrent() const noexcept { return FColorBoxCurrent; }
  QLineEdit* EditRed() const noexcept { return FEditRed; }
  QLineEdit* EditGreen() const noexcept { return FEditGreen; }
  QLineEdit* EditBlue() const noexcept { return FEditBlue; }
  QPushButton* ButtonOk() const noexcept { return FButtonOk; }
  QPushButton* ButtonCancel() const noexcept { return FButtonCancel; }

 protected:
  void keyPressEvent(QKeyEvent* AEvent) override;
  void keyReleaseEvent(QKeyEvent* AEvent) override;

 private:
  QTabWidget* FTabControlColor = nullptr;
  TColorPanel* FColorPanelNew = nullptr;
  QLabel* FLabelRedTitle = nullptr;
  QLabel* FLabelGreen = nullptr;
  QLabel* FLabelBlue = nullptr;
  QLineEdit* FEditRed = nullptr;
  QLineEdit* FEditGreen = nullptr;
  QLineEdit* FEditBlue = nullptr;
  QWidget* FLayoutButtons = nullptr;
  QPushButton* FButtonOk = nullptr;
  QPushButton* FButtonCancel = nullptr;
  QLabel* FLabelNew = nullptr;
  QWidget* FRectangleColors = nullptr;
  TColorBox* FColorBoxNew = nullptr;
  TColorBox* FColorBoxCurrent = nullptr;
  QLabel* FLabelCurrent = nullptr;
};
