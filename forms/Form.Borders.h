// The border picker: the four border lines of a cell, each none or one of three thicknesses. The
// user chooses a line on the left and clicks a side (in the preview or on its button) to give it
// that line; a side that already has it loses it.
#pragma once

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QDialog>
#include <array>

class QLabel;
class QPushButton;

// One option of the line chooser: "Нет" or a sample line; a dashed outline marks the chosen one.
class TBorderWidthOption : public QWidget
{
  Q_OBJECT

 public:
  TBorderWidthOption(int ATag, QWidget* AParent);
  int Tag() const noexcept { return FTag; }
  // 1 when chosen, else 0.
  double OutlineThickness() const noexcept { return FOutlineThickness; }
  void SetOutlineThickness(double AValue);
  QColor LineColor;

 protected:
  void paintEvent(QPaintEvent* AEvent) override;

 private:
  int FTag;
  double FOutlineThickness = 0;
};

// A side of the preview: draws only its edge that faces the middle, as thick as its value.
class TBorderSide : public QWidget
{
  Q_OBJECT

 public:
  TBorderSide(Qt::Edge AEdge, QWidget* AParent);
  Qt::Edge Edge() const noexcept { return FEdge; }
  double Thickness() const noexcept { return FThickness; }
  void SetThickness(double AValue);
  QColor LineColor;

 signals:
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;

 private:
  Qt::Edge FEdge;
  double FThickness = 0;
};

// A speed button with the text "___" turned to face its side.
class TBorderSideButton : public QAbstractButton
{
  Q_OBJECT

 public:
  TBorderSideButton(double ARotation, QWidget* AParent);
  double Rotation() const noexcept { return FRotation; }
  QColor TextColor;
  QColor HoverColor;
  QColor FrameColor;

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void enterEvent(QEnterEvent* AEvent) override;
  void leaveEvent(QEvent* AEvent) override;

 private:
  double FRotation;
  bool FIsHover = false;
};

class TFormBorders : public QDialog
{
  Q_OBJECT

 public:
  explicit TFormBorders(QWidget* AParent = nullptr);

  void ApplyTheme(const QString& AStyleBook, const QString& ATheme, const QString& ABaseFontName, int ABaseFontSize);
  // Shows no line chosen and the four values; on OK writes each side's thickness back and
  // answers true. Cancel, Escape and closing leave the values untouched.
  bool StartModal(const QString& ATitle, int& ABorderTop, int& ABorderLeft, int& ABorderRight, int& ABorderBottom);

  // ---- handlers (public for the tests)
  // Marks the option whose tag is AWidth as chosen.
  void SelectBorderWidth(int AWidth);
  // A click on the chooser (tag 0) or on one of its options.
  void BorderWidthClick(QObject* ASender);
  // 1, 2 or 3 for the chosen sample line, else 0.
  int RetrieveBorderWidth() const;
  void BorderTopClick();
  void BorderLeftClick();
  void BorderRightClick();
  void BorderBottomClick();

  QWidget* RectangleBorderWidth() const noexcept { return FRectangleBorderWidth; }
  TBorderWidthOption* RectangleBorderWidthOption(int ATag) const { return FOptions.at(std::size_t(ATag)); }
  TBorderSide* RectangleBorderTop() const noexcept { return FSideTop; }
  TBorderSide* RectangleBorderLeft() const noexcept { return FSideLeft; }
  TBorderSide* RectangleBorderRight() const noexcept { return FSideRight; }
  TBorderSide* RectangleBorderBottom() const noexcept { return FSideBottom; }
  TBorderSideButton* ButtonTop() const noexcept { return FButtonTop; }
  TBorderSideButton* ButtonBottom() const noexcept { return FButtonBottom; }
  TBorderSideButton* ButtonLeft() const noexcept { return FButtonLeft; }
  TBorderSideButton* ButtonRight() const noexcept { return FButtonRight; }
  QPushButton* ButtonOk() const noexcept { return FButtonOk; }
  QPushButton* ButtonCancel() const noexcept { return FButtonCancel; }

 protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void keyReleaseEvent(QKeyEvent* AEvent) override;

 private:
  void ToggleSide(TBorderSide* ASide);

  QLabel* FLabelBorderWidth = nullptr;
  QWidget* FRectangleBorderWidth = nullptr;
  std::array<TBorderWidthOption*, 4> FOptions{};
  QWidget* FRectangleBorders = nullptr;
  TBorderSide* FSideTop = nullptr;
  TBorderSide* FSideLeft = nullptr;
  TBorderSide* FSideRight = nullptr;
  TBorderSide* FSideBottom = nullptr;
  TBorderSideButton* FButtonTop = nullptr;
  TBorderSideButton* FButtonBottom = nullptr;
  TBorderSideButton* FButtonLeft = nullptr;
  TBorderSideButton* FButtonRight = nullptr;
  QPushButton* FButtonOk = nullptr;
  QPushButton* FButtonCancel = nullptr;
};
