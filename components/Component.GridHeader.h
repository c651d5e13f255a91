// The header row of TGridView: a QHeaderView that places one control per column (a title, a
// filter box, sort and filter marks, buttons), keeps the controls on their sections while columns
// are resized, hidden or scrolled, and lets the user drag its bottom edge to change its height.
// Also the stacking panel that such a header control usually is, and the painted marks.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QMargins>
#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QHeaderView>

class QVariantAnimation;

class TGridHeaderView : public QHeaderView
{
  Q_OBJECT

 public:
  explicit TGridHeaderView(QWidget* AParent = nullptr);

  // The control of a section: parented to the header's viewport and kept on its section.
  void SetSectionWidget(int ALogical, QWidget* AWidget);
  QWidget* SectionWidget(int ALogical) const { return FWidgets.value(ALogical); }
  // Hands the control back, hidden and without parent; nullptr when there is none.
  QWidget* TakeSectionWidget(int ALogical);
  // Space kept between a section's edges and its control.
  QMargins SectionMargins() const { return FMargins; }
  void SetSectionMargins(const QMargins& AValue);
  int HeaderHeight() const { return FHeight; }
  void SetHeaderHeight(int AValue);
  bool IsHeightResizable() const { return FIsHeightResizable; }
  void SetIsHeightResizable(bool AValue) { FIsHeightResizable = AValue; }
  int MinimumHeaderHeight() const { return FMinHeight; }
  void SetMinimumHeaderHeight(int AValue) { FMinHeight = AValue; }
  void SetColors(const QColor& AFill, const QColor& ABorder, const QColor& AFont);
  // Puts every control on its section (hidden sections hide their controls).
  void UpdateSectionWidgets();

  QSize sizeHint() const override;

 signals:
  // The user dragged the bottom edge to a new height.
  void HeaderHeightChanged(int AHeight);

 protected:
  void paintSection(QPainter* APainter, const QRect& ARect, int ALogical) const override;
  void paintEvent(QPaintEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  bool viewportEvent(QEvent* AEvent) override;

 private:
  bool IsOnBottomEdge(const QPoint& APos) const;

  QHash<int, QPointer<QWidget>> FWidgets;
  QMargins FMargins;
  int FHeight = 30;
  int FMinHeight = 24;
  bool FIsHeightResizable = true;
  bool FIsDragging = false;
  int FDragStartY = 0;
  int FDragStartHeight = 0;
  QColor FFill = QColor(0xF1, 0xF3, 0xF6);
  QColor FBorder = QColor(0xE8, 0xE8, 0xE8);
  QColor FFont = QColor(0x33, 0x4D, 0x6E);
};

// A header control that stacks its children: those aligned to the top from the top edge down,
// those aligned to the bottom from the bottom edge up, each with its own margins (the style
// book's Margins), in the order of their "StackY" property; anchored children (the marks) keep
// their place at the top right corner. A child that names no margins keeps the room the header
// leaves around the captions it paints itself (DefaultChildMargins), never the section's edge. A
// panel that fills its background uses its palette's Window colour wherever it is placed.
class TGridHeaderPanel : public QWidget
{
  Q_OBJECT

 public:
  enum TStackAlign { StackNone = 0, StackTop = 1, StackBottom = 2, StackTopRight = 3 };
  static constexpr QMargins DefaultChildMargins{8, 4, 8, 4};

  explicit TGridHeaderPanel(QWidget* AParent = nullptr);
  static void SetStackAlign(QWidget* AChild, TStackAlign AAlign);
  static TStackAlign StackAlign(const QWidget* AChild);
  static double StackY(const QWidget* AChild);
  static void SetStackY(QWidget* AChild, double AValue);
  // The child's own margins (the style book's Margins), else DefaultChildMargins.
  static QMargins ChildMargins(const QWidget* AChild);
  // The height a child takes in the stack at the panel's current width (wrapped labels grow).
  int ChildHeight(const QWidget* AChild) const;
  void Relayout();

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;
  bool event(QEvent* AEvent) override;
};

// The filter and sort marks of a header: painted glyphs (a funnel, an up or down arrow) whose
// kind follows the style name the screen gives them ("filterstyle", "sortascstyle",
// "sortdescstyle"). A new sort flashes the mark in the accent colour for a moment.
class TGridHeaderMark : public QAbstractButton
{
  Q_OBJECT

 public:
  explicit TGridHeaderMark(QWidget* AParent = nullptr);
  void SetColors(const QColor& AColor, const QColor& AFlashColor);
  // Runs the short colour flash (at once to its end while animations are off).
  void Flash();
  bool IsFlashing() const;
  QColor CurrentColor() const;

  QSize sizeHint() const override { return QSize(12, 12); }

 protected:
  void paintEvent(QPaintEvent* AEvent) override;

 private:
  QColor FColor = QColor(0x90, 0xA0, 0xB7);
  QColor FFlashColor = QColor(0x27, 0x9C, 0xD9);
  double FFlash = 0.0;  // 1 at the start of a flash, 0 at rest
  QVariantAnimation* FAnimation = nullptr;
};
