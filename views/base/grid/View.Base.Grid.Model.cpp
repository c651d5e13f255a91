#include "views/base/grid/View.Base.Grid.Model.h"

#include "components/Component.GridHeader.h"
#include "components/Component.StyleBook.h"
#include "core/Core.Common.h"
#include "core/Core.Logging.h"

#include <QtCore/QEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <algorithm>
#include <cmath>
#include <new>

namespace ViewBaseGridModel {

constexpr double MinTitleEditHeight = 56.0;
constexpr int MarkSize = 12;

Qt::Alignment HorzAlign(TTextAlign AAlign)
{
  switch (AAlign) {
    case TTextAlign::Center: return Qt::AlignHCenter;
    case TTextAlign::Trailing: return Qt::AlignRight;
    case TTextAlign::Leading: break;
  }
  return Qt::AlignLeft;
}

TGridHeaderPanel::TStackAlign StackOf(TAlignLayout AAlign)
{
  if (AAlign == TAlignLayout::Top) return TGridHeaderPanel::StackTop;
  if (AAlign == TAlignLayout::Bottom) return TGridHeaderPanel::StackBottom;
  // Only top and bottom stacking is supported in a header.
  throw EGridColumnsError(QStringLiteral("Unsupported align"));
}

QWidget* FindTagged(const QWidget* AParent, int ATag)
{
  if (!AParent) return nullptr;
  for (QObject* object : AParent->children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (!child) continue;
    if (TStyleBook::Tag(child) == ATag) return child;
    if (QWidget* found = FindTagged(child, ATag)) return found;
  }
  return nullptr;
}

int MarginsHeight(const QWidget* AControl, double AHeight)
{
  const QMargins margins = TStyleBook::Margins(AControl);
  return int(std::lround(margins.top() + AHeight + margins.bottom()));
}

}  // namespace ViewBaseGridModel

bool IsValueTypeInteger(TValueType AValue)
{
  return AValue == vaInt8 || AValue == vaInt16 || AValue == vaInt32 || AValue == vaInt64;
}

bool IsValueTypeNumber(TValueType AValue)
{
  return IsValueTypeInteger(AValue) || AValue == vaExtended || AValue == vaSingle || AValue == vaCurrency || AValue == vaDouble;
}

// ---------------------------------------------------------------------------------------------
// TGridColumn

TGridColumn::TGridColumn()
{
  Clear();
}

void TGridColumn::Clear()
{
  FCode.clear();
  FValueType = vaString;
  FDefaultOrder = -1;
  FOrder = -1;
  FVisibility = TGridColumnVisibility::Changeable;
  FVisible = true;
  FWidth = 64.0;
  FIsExportToExcel = false;
  FHeaderType = TGridColumnHeaderType::Custom;
  FHeaderContainer = nullptr;
  FIsFilter = false;
  FIsSort = false;
  FSort = TGridColumnSort::None;
  FIsFixed = false;
  FIsCustomizable = true;
}

int TGridColumn::Assign(const TGridColumn* ASource)
{
  try {
    Clear();
    if (!ASource) return 0;
    FCode = ASource->FCode;
    FValueType = ASource->FValueType;
    FDefaultOrder = ASource->FDefaultOrder;
    FOrder = ASource->FOrder;
    FVisibility = ASource->FVisibility;
    FVisible = ASource->FVisible;
    FWidth = ASource->FWidth;
    FIsExportToExcel = ASource->FIsExportToExcel;
    FHeaderType = ASource->FHeaderType;
    FHeaderContainer = ASource->FHeaderContainer;
    FIsFilter = ASource->FIsFilter;
    FIsSort = ASource->FIsSort;
    FSort = ASource->FSort;
    FIsFixed = ASource->FIsFixed;
    FIsCustomizable = ASource->FIsCustomizable;
    return 0;
  } catch (const std::bad_alloc&) {
    Clear();
    return -2;
  } catch (...) {
    LogCurrentException(LogPrefix("Assign"));
    Clear();
    return -1;
  }
}

bool TGridColumn::IsShown() const
{
  return FVisibility == TGridColumnVisibility::AlwaysVisible || (FVisibility == TGridColumnVisibility::Changeable && FVisible);
}

QString TGridColumn::LogPrefix(const char* AMethod) const
{
  return QStringLiteral("[") + LogClassName("TGridColumn", this) + QLatin1Char('.') + QLatin1String(AMethod) +
         QStringLiteral("] exception: ");
}

bool TGridColumn::IsBuildable(int ATag) const
{
  return FHeaderType == TGridColumnHeaderType::Auto && FHeaderContainer && !RetrieveHeaderControl(ATag);
}

void TGridColumn::PlaceStacked(QWidget* AControl, int ATag, TAlignLayout AAlign)
{
  double y = 0;
  double marginTop = 0;
  double marginBottom = 0;
  RetrieveInitPosition(AAlign, y, marginTop, marginBottom);
  TStyleBook::SetTag(AControl, ATag);
  TStyleBook::SetTagString(AControl, TStyleBook::TagString(FHeaderContainer));
  TStyleBook::SetMargins(AControl, QMargins(0, int(marginTop), 0, int(marginBottom)));
  TGridHeaderPanel::SetStackY(AControl, y);
  TGridHeaderPanel::SetStackAlign(AControl, ViewBaseGridModel::StackOf(AAlign));
  AControl->move(0, int(y));
}

TGridColumn* TGridColumn::AddHeaderTitle(const QString& AText, TTextAlign AHorzAlign, TAlignLayout AAlign, bool AIsWordWrap)
{
  if (!IsBuildable(TagTitle)) return this;
  ViewBaseGridModel::StackOf(AAlign);
  auto* label = new QLabel(FHeaderContainer);
  label->setAlignment(ViewBaseGridModel::HorzAlign(AHorzAlign) | Qt::AlignTop);
  label->setWordWrap(AIsWordWrap);
  label->setText(AText);
  PlaceStacked(label, TagTitle, AAlign);
  return this;
}

TGridColumn* TGridColumn::AddHiddenHeaderTitle(const QString& AText)
{
  if (!IsBuildable(TagTitle)) return this;
  AddHeaderTitle(AText, TTextAlign::Center, TAlignLayout::Top, false);
  if (QLabel* title = RetrieveHeaderTitle()) title->hide();
  return this;
}

TGridColumn* TGridColumn::AddHeaderEdit(TTextAlign AHorzAlign, const TGridNotifyEvent& AOnChange,
                                        const TGridNotifyEvent& AOnTyping, TAlignLayout AAlign)
{
  if (!IsBuildable(TagEdit)) return this;
  ViewBaseGridModel::StackOf(AAlign);
  auto* edit = new QLineEdit(FHeaderContainer);
  edit->setAlignment(ViewBaseGridModel::HorzAlign(AHorzAlign) | Qt::AlignVCenter);
  edit->setClearButtonEnabled(false);
  edit->resize(edit->width(), 30);
  PlaceStacked(edit, TagEdit, AAlign);
  if (AOnTyping) QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, AOnTyping] { AOnTyping(edit); });
  if (AOnChange)
    // A change counts when the user changed the text and then pressed Enter or left the box.
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, AOnChange] {
      if (!edit->isModified()) return;
      edit->setModified(false);
      AOnChange(edit);
    });
  return this;
}

TGridColumn* TGridColumn::AddHeaderEditReadOnly(TTextAlign AHorzAlign, TAlignLayout AAlign)
{
  if (!IsBuildable(TagEdit)) return this;
  AddHeaderEdit(AHorzAlign, TGridNotifyEvent(), TGridNotifyEvent(), AAlign);
  if (QLineEdit* edit = RetrieveHeaderEdit()) {
    // Its value is chosen through its drop-down button.
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
  }
  return this;
}

TGridColumn* TGridColumn::AddHeaderEditButton(const TGridNotifyEvent& AOnClick)
{
  QLineEdit* edit = RetrieveHeaderEdit();
  if (!edit || !IsBuildable(TagEditButton)) return this;
  auto* button = new QToolButton(edit);
  TStyleBook::SetTag(button, TagEditButton);
  TStyleBook::SetTagString(button, TStyleBook::TagString(FHeaderContainer));
  button->setFocusPolicy(Qt::NoFocus);
  button->setCursor(Qt::PointingHandCursor);
  button->resize(24, 24);
  edit->setTextMargins(0, 0, 24, 0);
  // Kept at the right edge inside the box.
  class TEditButtonKeeper : public QObject
  {
   public:
    TEditButtonKeeper(QLineEdit* AEdit, QToolButton* AButton) : QObject(AButton), FEdit(AEdit), FButton(AButton) { Place(); }
    bool eventFilter(QObject*, QEvent* AEvent) override
    {
      if (AEvent->type() == QEvent::Resize) Place();
      return false;
    }
    void Place() { FButton->move(FEdit->width() - FButton->width() - 3, (FEdit->height() - FButton->height()) / 2); }
    QLineEdit* FEdit;
    QToolButton* FButton;
  };
  edit->installEventFilter(new TEditButtonKeeper(edit, button));
  if (AOnClick) QObject::connect(button, &QToolButton::clicked, button, [button, AOnClick] { AOnClick(button); });
  return this;
}

TGridColumn* TGridColumn::AddHeaderButton(int ATag, const QString& AText, const TGridNotifyEvent& AOnClick, TAlignLayout AAlign)
{
  if (!IsBuildable(ATag)) return this;
  ViewBaseGridModel::StackOf(AAlign);
  auto* button = new QPushButton(FHeaderContainer);
  button->setText(AText);
  button->setFocusPolicy(Qt::NoFocus);
  button->resize(button->width(), 22);
  PlaceStacked(button, ATag, AAlign);
  if (AOnClick) QObject::connect(button, &QPushButton::clicked, button, [button, AOnClick] { AOnClick(button); });
  return this;
}

TGridColumn* TGridColumn::AddHeaderButton1(const QString& AText, const TGridNotifyEvent& AOnClick, TAlignLayout AAlign)
{
  return AddHeaderButton(TagButton1, AText, AOnClick, AAlign);
}

TGridColumn* TGridColumn::AddHeaderButton2(const QString& AText, const TGridNotifyEvent& AOnClick, TAlignLayout AAlign)
{
  return AddHeaderButton(TagButton2, AText, AOnClick, AAlign);
}

QAbstractButton* TGridColumn::AddMark(int ATag)
{
  auto* mark = new TGridHeaderMark(FHeaderContainer);
  TStyleBook::SetTag(mark, ATag);
  TStyleBook::SetTagString(mark, TStyleBook::TagString(FHeaderContainer));
  mark->resize(ViewBaseGridModel::MarkSize, ViewBaseGridModel::MarkSize);
  TStyleBook::SetMargins(mark, QMargins(4, 3, 0, 0));
  TGridHeaderPanel::SetStackAlign(mark, TGridHeaderPanel::StackTopRight);
  mark->move(FHeaderContainer->width() - ViewBaseGridModel::MarkSize, 3);
  mark->setAttribute(Qt::WA_TransparentForMouseEvents);
  mark->hide();
  return mark;
}

TGridColumn* TGridColumn::AddHeaderFilter()
{
  if (FIsFilter || !IsBuildable(TagFilter)) return this;
  FIsFilter = true;
  AddMark(TagFilter);
  return this;
}

TGridColumn* TGridColumn::AddHeaderSorts(TGridColumnSort ASort)
{
  if (FIsSort || !IsBuildable(TagSorts)) return this;
  FIsSort = true;
  FSort = ASort;
  AddMark(TagSorts);
  return this;
}

TGridColumn* TGridColumn::EnableExportToExcel()
{
  FIsExportToExcel = true;
  return this;
}

TGridColumn* TGridColumn::EnableFixed()
{
  FIsFixed = true;
  return this;
}

QWidget* TGridColumn::RetrieveHeaderControl(int ATag) const
{
  try {
    return ViewBaseGridModel::FindTagged(FHeaderContainer, ATag);
  } catch (...) {
    LogCurrentException(LogPrefix("RetrieveHeaderControl"));
    return nullptr;
  }
}

QLabel* TGridColumn::RetrieveHeaderTitle() const
{
  return qobject_cast<QLabel*>(RetrieveHeaderControl(TagTitle));
}

QAbstractButton* TGridColumn::RetrieveHeaderFilter() const
{
  return qobject_cast<QAbstractButton*>(RetrieveHeaderControl(TagFilter));
}

QAbstractButton* TGridColumn::RetrieveHeaderSorts() const
{
  return qobject_cast<QAbstractButton*>(RetrieveHeaderControl(TagSorts));
}

QLineEdit* TGridColumn::RetrieveHeaderEdit() const
{
  return qobject_cast<QLineEdit*>(RetrieveHeaderControl(TagEdit));
}

QAbstractButton* TGridColumn::RetrieveHeaderEditButton() const
{
  return qobject_cast<QAbstractButton*>(RetrieveHeaderControl(TagEditButton));
}

QAbstractButton* TGridColumn::RetrieveHeaderButton1() const
{
  return qobject_cast<QAbstractButton*>(RetrieveHeaderControl(TagButton1));
}

QAbstractButton* TGridColumn::RetrieveHeaderButton2() const
{
  return qobject_cast<QAbstractButton*>(RetrieveHeaderControl(TagButton2));
}

double TGridColumn::ControlHeight(const QWidget* AControl)
{
  if (!AControl) return 0;
  if (const auto* panel = qobject_cast<const TGridHeaderPanel*>(AControl->parentWidget())) return panel->ChildHeight(AControl);
  if (const auto* label = qobject_cast<const QLabel*>(AControl)) return label->sizeHint().height();
  return AControl->height();
}

void TGridColumn::RetrieveInitPosition(TAlignLayout AAlign, double& AY, double& AMarginTop, double& AMarginBottom) const
{
  AY = 0;
  AMarginTop = 0;
  AMarginBottom = 0;
  try {
    if ((AAlign != TAlignLayout::Top && AAlign != TAlignLayout::Bottom) || FHeaderType != TGridColumnHeaderType::Auto ||
        !FHeaderContainer)
      return;
    bool hasChildren = false;
    for (QObject* object : FHeaderContainer->children())
      if (qobject_cast<QWidget*>(object)) hasChildren = true;
    if (!hasChildren) return;
    AY = RetrieveContentHeight();
    if (std::lround(AY) >= 1) {
      if (AAlign == TAlignLayout::Top)
        AMarginTop = 2;
      else
        AMarginBottom = 2;
    }
  } catch (...) {
    LogCurrentException(LogPrefix("RetrieveInitPosition"));
    AY = 0;
    AMarginTop = 0;
    AMarginBottom = 0;
  }
}

double TGridColumn::RetrieveContentHeight() const
{
  double h = 0;
  const QLabel* title = RetrieveHeaderTitle();
  if (title) {
    // A hidden title adds nothing.
    if (!title->isHidden()) h = ViewBaseGridModel::MarginsHeight(title, ControlHeight(title));
  } else if (FIsFilter || FIsSort) {
    const QWidget* mark = RetrieveHeaderFilter();
    if (!mark) mark = RetrieveHeaderSorts();
    if (mark) h = mark->height() + TStyleBook::Margins(mark).bottom();
  }
  for (const QWidget* control : {static_cast<const QWidget*>(RetrieveHeaderEdit()), static_cast<const QWidget*>(RetrieveHeaderButton1()),
                                 static_cast<const QWidget*>(RetrieveHeaderButton2())})
    if (control) h += ViewBaseGridModel::MarginsHeight(control, ControlHeight(control));
  if (h < ViewBaseGridModel::MinTitleEditHeight && title && RetrieveHeaderEdit()) h = ViewBaseGridModel::MinTitleEditHeight;
  return h;
}

// ---------------------------------------------------------------------------------------------
// TGridColumns

TGridColumns::TGridColumns() = default;

TGridColumns::~TGridColumns()
{
  FItems.clear();
}

int TGridColumns::Assign(const TData* ASource)
{
  int result = TBaseList::Assign(ASource);
  if (result != 0) return result;
  const auto* source = dynamic_cast<const TGridColumns*>(ASource);
  if (!source) return 0;
  TDataLock lock(this);
  TDataLock sourceLock(source);
  if (!lock || !sourceLock) return -1;
  FItems.clear();
  SetCapacity(source->Count());
  for (int i = 0; i < int(source->FItems.size()); ++i) {
    try {
      result = Add(source->FItems[std::size_t(i)].get());
      if (result != 0) throw EGridColumnsError(QStringLiteral("Assign failed with code: ") + QString::number(result));
    } catch (...) {
      LogCurrentException(QStringLiteral("[") + LogClassName("TGridColumns", this) + QStringLiteral(".Assign] index: ") +
                          QString::number(i) + QStringLiteral(", exception: "));
      FItems.clear();
      return result != 0 ? result : -1;
    }
  }
  return 0;
}

void TGridColumns::Clear()
{
  TBaseList::Clear();
  TDataLock lock(this);
  if (!lock) return;
  while (!FItems.empty()) FItems.pop_back();
}

int TGridColumns::Count() const
{
  TDataLock lock(this);
  return int(FItems.size());
}

int TGridColumns::Capacity() const
{
  TDataLock lock(this);
  return std::max(FCapacity, int(FItems.size()));
}

void TGridColumns::SetCapacity(int AValue)
{
  TDataLock lock(this);
  if (!lock) return;
  FCapacity = std::max(AValue, int(FItems.size()));
  FItems.reserve(std::size_t(FCapacity));
}

TGridColumn* TGridColumns::GetItem(int AIndex) const
{
  TDataLock lock(this);
  if (AIndex < 0 || AIndex >= int(FItems.size())) throw EGridColumnsError(QStringLiteral("Out of bounds."));
  return FItems[std::size_t(AIndex)].get();
}

int TGridColumns::Add(const TGridColumn* ASource)
{
  TDataLock lock(this);
  if (!lock) return -1;
  std::unique_ptr<TGridColumn> column;
  try {
    column = std::make_unique<TGridColumn>();
  } catch (const std::bad_alloc&) {
    return -2;
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + LogClassName("TGridColumns", this) + QStringLiteral(".Add.3] exception: "));
    return -1;
  }
  try {
    const int result = column->Assign(ASource);
    if (result != 0) return result;
    FItems.push_back(std::move(column));
    return 0;
  } catch (const std::bad_alloc&) {
    return -2;
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + LogClassName("TGridColumns", this) + QStringLiteral(".Add.4] exception: "));
    return -1;
  }
}

int TGridColumns::Delete(int AIndex)
{
  TDataLock lock(this);
  if (!lock) return -1;
  if (AIndex < 0 || AIndex >= int(FItems.size())) return -4;
  try {
    FItems.erase(FItems.begin() + AIndex);
    return 0;
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + LogClassName("TGridColumns", this) + QStringLiteral(".Delete.2] index: ") +
                        QString::number(AIndex) + QStringLiteral(", exception: "));
    return -1;
  }
}

namespace ViewBaseGridModel {

// Linear, or halving over a list sorted by the key.
template <class K>
int IndexOf(const std::vector<std::unique_ptr<TGridColumn>>& AItems, bool AIsQuickFind, K AKeyCompare)
{
  if (AItems.empty()) return -5;
  if (!AIsQuickFind) {
    for (int i = 0; i < int(AItems.size()); ++i)
      if (AKeyCompare(AItems[std::size_t(i)].get()) == 0) return i;
    return -5;
  }
  int low = 0;
  int high = int(AItems.size()) - 1;
  while (low <= high) {
    const int middle = (low + high) / 2;
    const int c = AKeyCompare(AItems[std::size_t(middle)].get());
    if (c == 0) return middle;
    if (c < 0)
      low = middle + 1;
    else
      high = middle - 1;
  }
  return -5;
}

}  // namespace ViewBaseGridModel

int TGridColumns::IndexOfByCode(const QString& ACode, bool AIsQuickFind) const
{
  TDataLock lock(this);
  const QString code = ACode.trimmed();
  return ViewBaseGridModel::IndexOf(FItems, AIsQuickFind,
                                    [&code](const TGridColumn* C) { return C->Code().compare(code, Qt::CaseInsensitive); });
}

int TGridColumns::IndexOfByDefaultOrder(int ADefaultOrder, bool AIsQuickFind) const
{
  TDataLock lock(this);
  return ViewBaseGridModel::IndexOf(FItems, AIsQuickFind, [ADefaultOrder](const TGridColumn* C) {
    return C->DefaultOrder() < ADefaultOrder ? -1 : (C->DefaultOrder() > ADefaultOrder ? 1 : 0);
  });
}

int TGridColumns::IndexOfByOrder(int AOrder, bool AIsQuickFind) const
{
  TDataLock lock(this);
  return ViewBaseGridModel::IndexOf(FItems, AIsQuickFind, [AOrder](const TGridColumn* C) {
    return C->Order() < AOrder ? -1 : (C->Order() > AOrder ? 1 : 0);
  });
}

void TGridColumns::SortByOrder(bool AIsByAsc)
{
  TDataLock lock(this);
  if (!lock || FItems.size() < 2) return;
  std::stable_sort(FItems.begin(), FItems.end(), [AIsByAsc](const auto& A, const auto& B) {
    return AIsByAsc ? A->Order() < B->Order() : A->Order() > B->Order();
  });
}

void TGridColumns::NormalizeOrder()
{
  TDataLock lock(this);
  if (!lock) return;
  SortByOrder(true);
  for (int i = 0; i < int(FItems.size()); ++i) FItems[std::size_t(i)]->SetOrder(i);
}

double TGridColumns::RetrieveMaxContentHeight() const
{
  TDataLock lock(this);
  double result = 0;
  for (const auto& column : FItems)
    if (column->IsShown()) result = std::max(result, column->RetrieveContentHeight());
  return result;
}
