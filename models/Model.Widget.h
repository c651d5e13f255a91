// Where one widget sits on a widget board: its justification and its top, left, width and
// height (-1: not set). Every property access takes the object's lock.
#pragma once

#include "models/Model.Data.h"

#include <QtCore/QString>

enum class TWidgetJustify { Left, LeftFit, Center, CenterFit };

// "left", "leftfit", "center", "centerfit" in any letter case; anything else gives Left.
TWidgetJustify StrToWidgetJustify(const QString& AText);

class TWidgetArea : public TData
{
  ERP_CLASS(TWidgetArea)
 public:
  TWidgetArea() = default;
  // Copies the five values of another TWidgetArea; any other source leaves the defaults.
  // 0, -1 failure, -2 out of memory, or the base's code (the object is then cleared).
  int Assign(const TData* ASource) override;
  void Clear() override;

  TWidgetJustify Justify() const;
  void SetJustify(TWidgetJustify AValue);
  int Top() const;
  void SetTop(int AValue);
  int Left() const;
  void SetLeft(int AValue);
  int Width() const;
  void SetWidth(int AValue);
  int Height() const;
  void SetHeight(int AValue);

 private:
  TWidgetJustify FJustify = TWidgetJustify::Left;
  int FTop = -1;
  int FLeft = -1;
  int FWidth = -1;
  int FHeight = -1;
};
