#include "models/Model.Widget.h"

#include "core/Core.Common.h"

#include <new>

TWidgetJustify StrToWidgetJustify(const QString& AText)
{
  if (AText.compare(QLatin1String("left"), Qt::CaseInsensitive) == 0) return TWidgetJustify::Left;
  if (AText.compare(QLatin1String("leftfit"), Qt::CaseInsensitive) == 0) return TWidgetJustify::LeftFit;
  if (AText.compare(QLatin1String("center"), Qt::CaseInsensitive) == 0) return TWidgetJustify::Center;
  if (AText.compare(QLatin1String("centerfit"), Qt::CaseInsensitive) == 0) return TWidgetJustify::CenterFit;
  return TWidgetJustify::Left;
}

int TWidgetArea::Assign(const TData* ASource)
{
  if (ASource == this) return 0;
  TDataLock lock(this);
  if (!lock) return -1;
  int result = 0;
  try {
    result = TData::Assign(ASource);
    if (result != 0) {
      Clear();
      return result;
    }
    if (const auto* source = dynamic_cast<const TWidgetArea*>(ASource)) {
      TDataAssignLock sourceLock(source);
      FJustify = source->FJustify;
      FTop = source->FTop;
      FLeft = source->FLeft;
      FWidth = source->FWidth;
      FHeight = source->FHeight;
    }
  } catch (...) {
    const TExceptionInfo info = CurrentExceptionInfo();
    if (info.IsOutOfMemory) result = -2;
    else if (result == 0) result = -1;
    try {
      Clear();
    } catch (...) {
    }
    LogException(QStringLiteral("[") + LogClassName("TWidgetArea", this) + QStringLiteral(".Assign] exception: "), info);
  }
  return result;
}

void TWidgetArea::Clear()
{
  TDataLock lock(this);
  TData::Clear();
  FJustify = TWidgetJustify::Left;
  FTop = FLeft = FWidth = FHeight = -1;
}

#define ERP_WIDGET_AREA_PROPERTY(Type, Name)    \
  Type TWidgetArea::Name() const                \
  {                                             \
    TDataLock lock(this);                       \
    return F##Name;                             \
  }                                             \
  void TWidgetArea::Set##Name(Type AValue)      \
  {                                             \
    TDataLock lock(this);                       \
    if (lock) F##Name = AValue;                 \
  }
ERP_WIDGET_AREA_PROPERTY(TWidgetJustify, Justify)
ERP_WIDGET_AREA_PROPERTY(int, Top)
ERP_WIDGET_AREA_PROPERTY(int, Left)
ERP_WIDGET_AREA_PROPERTY(int, Width)
ERP_WIDGET_AREA_PROPERTY(int, Height)
#undef ERP_WIDGET_AREA_PROPERTY
