// The column model of list screens: one TGridColumn per column of the grid, with the header
// controls a screen builds for it (title, filter box, marks, buttons) through chained builders,
// and TGridColumns, the ordered, lock-guarded list of them. The list-screen base reads it to lay
// the grid out, to keep the user's column choices, and to build filters, sorting and exports.
//
//   RegisterGridColumnText(QStringLiteral("title"), 200, TGridColumnVisibility::AlwaysVisible, true, nullptr)
//       ->AddHeaderTitle(Translate(QStringLiteral("title")), TTextAlign::Leading, TAlignLayout::Top, true)
//       ->AddHeaderEdit(TTextAlign::Leading, onChange, onTyping, TAlignLayout::Top)
//       ->AddHeaderFilter()->AddHeaderSorts(TGridColumnSort::Asc)->EnableExportToExcel();
#pragma once

#include "models/Model.BaseList.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <vector>

class QWidget;
class QLabel;
class QLineEdit;
class QAbstractButton;

ERP_EXCEPTION(EGridColumnsError, Exception)

enum class TGridColumnVisibility { Changeable, AlwaysVisible, AlwaysInvisible };
enum class TGridColumnHeaderType { Custom, Auto };
enum class TGridColumnSort { None, Asc, Desc };

// The kind of value a column shows (the members list screens use, in their usual order).
enum TValueType : int {
  vaNull, vaList, vaInt8, vaInt16, vaInt32, vaExtended, vaString, vaIdent, vaFalse, vaTrue, vaBinary, vaSet,
  vaLString, vaNil, vaCollection, vaSingle, vaCurrency, vaDate, vaWString, vaInt64, vaUTF8String, vaDouble
};
// Whole numbers and decimals: sorted and exported as numbers.
bool IsValueTypeNumber(TValueType AValue);
bool IsValueTypeInteger(TValueType AValue);

// Horizontal text alignment and the stacking side of a header control.
enum class TTextAlign { Center, Leading, Trailing };
enum class TAlignLayout { None, Top, Bottom, Left, Right, Client };

// Handlers of header controls; the sender is the control.
using TGridNotifyEvent = std::function<void(QObject* ASender)>;

class TGridColumn : public TObject
{
  ERP_CLASS(TGridColumn)
 public:
  // Tags of the header controls, by which the finders get them back.
  enum : int { TagTitle = 1, TagFilter = 2, TagSorts = 3, TagEdit = 4, TagEditButton = 5, TagButton1 = 6, TagButton2 = 7 };

  TGridColumn();
  void Clear();
  // Clear, then a copy of every field (the header container is shared). 0, -2 out of memory, -1.
  int Assign(const TGridColumn* ASource);

  // ---- fields
  QString Code() const { return FCode; }
  void SetCode(const QString& AValue) { FCode = AValue.trimmed(); }
  TValueType ValueType() const { return FValueType; }
  void SetValueType(TValueType AValue) { FValueType = AValue; }
  int DefaultOrder() const { return FDefaultOrder; }
  void SetDefaultOrder(int AValue) { FDefaultOrder = AValue; }
  int Order() const { return FOrder; }
  void SetOrder(int AValue) { FOrder = AValue; }
  TGridColumnVisibility Visibility() const { return FVisibility; }
  void SetVisibility(TGridColumnVisibility AValue) { FVisibility = AValue; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool AValue) { FVisible = AValue; }
  double Width() const { return FWidth; }
  void SetWidth(double AValue) { FWidth = AValue; }
  bool IsExportToExcel() const { return FIsExportToExcel; }
  void SetIsExportToExcel(bool AValue) { FIsExportToExcel = AValue; }
  TGridColumnHeaderType HeaderType() const { return FHeaderType; }
  void SetHeaderType(TGridColumnHeaderType AValue) { FHeaderType = AValue; }
  QWidget* HeaderContainer() const { return FHeaderContainer; }
  void SetHeaderContainer(QWidget* AValue) { FHeaderContainer = AValue; }
  bool IsFilter() const { return FIsFilter; }
  void SetIsFilter(bool AValue) { FIsFilter = AValue; }
  bool IsSort() const { return FIsSort; }
  void SetIsSort(bool AValue) { FIsSort = AValue; }
  TGridColumnSort Sort() const { return FSort; }
  void SetSort(TGridColumnSort AValue) { FSort = AValue; }
  bool IsFixed() const { return FIsFixed; }
  void SetIsFixed(bool AValue) { FIsFixed = AValue; }
  bool IsCustomizable() const { return FIsCustomizable; }
  void SetIsCustomizable(bool AValue) { FIsCustomizable = AValue; }
  // AlwaysVisible, or Changeable with Visible.
  bool IsShown() const;

  // ---- builders: each adds its control once, only to an Auto header, and returns the column
  TGridColumn* AddHeaderTitle(const QString& AText, TTextAlign AHorzAlign, TAlignLayout AAlign, bool AIsWordWrap);
  TGridColumn* AddHiddenHeaderTitle(const QString& AText);
  TGridColumn* AddHeaderEdit(TTextAlign AHorzAlign, const TGridNotifyEvent& AOnChange, const TGridNotifyEvent& AOnTyping,
                             TAlignLayout AAlign);
  TGridColumn* AddHeaderEditReadOnly(TTextAlign AHorzAlign, TAlignLayout AAlign);
  TGridColumn* AddHeaderEditButton(const TGridNotifyEvent& AOnClick);
  TGridColumn* AddHeaderButton1(const QString& AText, const TGridNotifyEvent& AOnClick, TAlignLayout AAlign);
  TGridColumn* AddHeaderButton2(const QString& AText, const TGridNotifyEvent& AOnClick, TAlignLayout AAlign);
  TGridColumn* AddHeaderFilter();
  TGridColumn* AddHeaderSorts(TGridColumnSort ASort);
  TGridColumn* EnableExportToExcel();
  TGridColumn* EnableFixed();

  // ---- finders: the first control with that tag in the container (depth first), or nullptr
  QLabel* RetrieveHeaderTitle() const;
  QAbstractButton* RetrieveHeaderFilter() const;
  QAbstractButton* RetrieveHeaderSorts() const;
  QLineEdit* RetrieveHeaderEdit() const;
  QAbstractButton* RetrieveHeaderEditButton() const;
  QAbstractButton* RetrieveHeaderButton1() const;
  QAbstractButton* RetrieveHeaderButton2() const;
  QWidget* RetrieveHeaderControl(int ATag) const;

  // The place of the next stacked control: its Y and margins.
  void RetrieveInitPosition(TAlignLayout AAlign, double& AY, double& AMarginTop, double& AMarginBottom) const;
  // The height the header's controls need.
  double RetrieveContentHeight() const;
  // The height of one header control as stacked (wrapped titles at the container's width).
  static double ControlHeight(const QWidget* AControl);

 private:
  bool IsBuildable(int ATag) const;
  QString LogPrefix(const char* AMethod) const;
  // Puts a new control into the stack at the next place and tags it.
  void PlaceStacked(QWidget* AControl, int ATag, TAlignLayout AAlign);
  QAbstractButton* AddMark(int ATag);
  TGridColumn* AddHeaderButton(int ATag, const QString& AText, const TGridNotifyEvent& AOnClick, TAlignLayout AAlign);

  QString FCode;
  TValueType FValueType = vaString;
  int FDefaultOrder = -1;
  int FOrder = -1;
  TGridColumnVisibility FVisibility = TGridColumnVisibility::Changeable;
  bool FVisible = true;
  double FWidth = 64.0;
  bool FIsExportToExcel = false;
  TGridColumnHeaderType FHeaderType = TGridColumnHeaderType::Custom;
  QWidget* FHeaderContainer = nullptr;
  bool FIsFilter = false;
  bool FIsSort = false;
  TGridColumnSort FSort = TGridColumnSort::None;
  bool FIsFixed = false;
  bool FIsCustomizable = true;
};

class TGridColumns : public TBaseList
{
  ERP_CLASS(TGridColumns)
 public:
  TGridColumns();
  ~TGridColumns() override;

  int Assign(const TData* ASource) override;
  void Clear() override;

  int Count() const;
  int Capacity() const;
  void SetCapacity(int AValue);
  // Raises EGridColumnsError "Out of bounds." outside 0..Count-1.
  TGridColumn* GetItem(int AIndex) const;
  TGridColumn* Items(int AIndex) const { return GetItem(AIndex); }
  // Appends a copy of ASource (defaults for nullptr): 0, the copy's code, -2 or -1.
  int Add(const TGridColumn* ASource);
  // 0, -4 outside the list, -2, -1.
  int Delete(int AIndex);
  // Index of the first match, -5 when none. Codes compare without regard to case.
  int IndexOfByCode(const QString& ACode, bool AIsQuickFind = false) const;
  int IndexOfByDefaultOrder(int ADefaultOrder, bool AIsQuickFind = false) const;
  int IndexOfByOrder(int AOrder, bool AIsQuickFind = false) const;
  // Stable: equal orders keep their list order.
  void SortByOrder(bool AIsByAsc);
  // Sorted ascending, then orders renumbered 0..Count-1.
  void NormalizeOrder();
  double RetrieveMaxContentHeight() const;

 private:
  std::vector<std::unique_ptr<TGridColumn>> FItems;
  int FCapacity = 0;
};
