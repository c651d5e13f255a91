// The side menu of the main window (RectangleMenu): top-level items, sections that fold open
// and shut, the "add" section, the administration section with its second group behind "ЕЩЕ",
// the collapse to a strip of icons, the highlight of the current screen's item and the
// visibility of every entry by the signed-in user's rights. Each item carries the class name of
// the screen it opens; the window decides what a click does.
#pragma once

#include "components/Component.Shapes.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;
class QVariantAnimation;

// Which grant of an item's right shows it.
enum class TMenuGrant { Always, View, Admin, AdminOfAdministrator };

struct TMenuItemDefinition
{
  const char* Name;       // "RectangleMenuItemBets"
  const char* Text;       // UTF-8
  const char* ClassName;  // the screen it opens
  const char* Right;      // the right's key; nullptr for Always
  TMenuGrant Grant;
  const char* Icon;       // picture base name, "" for the section bullet
  int Height;             // 50, one administration item 60
  int Group;              // administration group 1 or 2; 0 elsewhere
};

// The entries in display order; a section's items follow its header (Section > 0 names it).
struct TMenuEntryDefinition
{
  const char* Name;
  const char* Text;
  const char* Icon;
  bool IsSection;
  const TMenuItemDefinition* Items;  // a section's items, or the item itself
  int ItemCount;
};
const QList<TMenuEntryDefinition>& MenuEntryDefinitions();

class TMenuArrow;
struct TMenuSection;

class TFormMainMenu : public TRectangle
{
  Q_OBJECT

 public:
  static constexpr int ExpandedWidth = 250;
  static constexpr int CollapsedWidth = 43;
  static constexpr int ItemHeight = 50;
  static constexpr int AnimationMs = 200;

  explicit TFormMainMenu(QWidget* AParent);
  ~TFormMainMenu() override;

  // A click on an item: the class name it opens and the item's name.
  std::function<void(const QString& AClassName, const QString& AItemName)> OnItemClick;
  // The collapse or restore button was pressed (the window stores the state).
  std::function<void(bool AIsCollapsed)> OnCollapseClick;

  void ResetMenu(bool AIsInitialize);
  // Marks every item whose class equals the named item's class; the empty name clears marks.
  void SelectMenuItem(const QString& AItemName);
  QString SelectedClassName() const { return FSelectedClass; }
  void SetMenuCollapsed(bool AIsCollapsed);
  bool IsCollapsed() const;
  void ToggleSection(const QString& AHeaderName);
  void AdminMoreClick();
  // Heights and visibility by rights. AIsGranted(key, admin grant?) answers one right.
  void ApplyRights(const std::function<bool(const QString& AKey, bool AIsAdminGrant)>& AIsGranted, bool AIsAdministrator);
  void ApplyLook(const QString& ATheme, const QString& AFontName, int AFontSize);
  // Loads the item pictures now if they are due (the window does it while the first screen idles).
  void PreparePictures();

  // For the window and tests.
  TRectangle* Item(const QString& AName) const { return FItems.value(AName); }
  QLabel* ItemLabel(const QString& AName) const;
  bool IsItemShown(const QString& AName) const;
  bool IsItemSelected(const QString& AName) const;
  // Sections by header name: shown at all, expanded, current height and expanded height.
  bool IsSectionShown(const QString& AHeaderName) const;
  bool IsSectionExpanded(const QString& AHeaderName) const;
  int SectionHeight(const QString& AHeaderName) const;
  int SectionExpandedHeight(const QString& AHeaderName) const;
  QPushButton* ButtonAdminMore() const { return FButtonAdminMore; }
  int ItemIconIndent(const QString& AName) const;
  QWidget* ButtonCollapse() const { return FButtonCollapse; }
  QWidget* ButtonRestore() const { return FButtonRestore; }
  QLabel* LabelLogoTitle2() const { return FLabelLogoTitle2; }

 protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;

 private:
  TRectangle* MakeItem(QWidget* AParent, const TMenuItemDefinition& ADefinition, bool AIsInSection);
  TRectangle* MakeHeader(QWidget* AParent, const TMenuEntryDefinition& AEntry, TMenuSection* ASection);
  void LayoutSectionItems(TMenuSection* ASection);
  int LayoutAdminGroup(TMenuSection* ASection, int AGroup, const std::function<bool(const TMenuItemDefinition&)>& AIsShown);
  void StartSectionAnimation(TMenuSection* ASection, bool AIsForward);
  void SectionAnimationFinished(TMenuSection* ASection);
  void SetMenuItemIndents(bool AIsExpanded);
  // Every open section folds to its header (the collapsed strip shows no section items).
  void FoldSections();
  void MarkLabel(QLabel* ALabel, bool AIsSelected);
  void SelectClass(const QString& AClassName);
  void ApplyPictures();
  TMenuSection* Section(const QString& AHeaderName) const;

  QString FTheme;
  QString FSelectedClass;
  QWidget* FLayoutAppTitle = nullptr;
  QLabel* FLabelLogoTitle1 = nullptr;
  QLabel* FLabelLogoTitle2 = nullptr;
  TImage* FLogo = nullptr;
  QScrollArea* FScrollBox = nullptr;
  QWidget* FInner = nullptr;
  TRectangle* FVisibility = nullptr;
  TRectangle* FButtonCollapse = nullptr;
  TRectangle* FButtonRestore = nullptr;
  QPushButton* FButtonAdminMore = nullptr;
  QVariantAnimation* FAnimationOuter = nullptr;
  bool FIsCollapsedTarget = false;
  bool FIsPicturesDirty = true;
  QHash<QString, TRectangle*> FItems;
  QHash<QString, const TMenuItemDefinition*> FItemDefinitions;
  QList<TMenuSection*> FSections;
  QHash<TRectangle*, TImage*> FIcons;
  QHash<TRectangle*, QString> FIconNames;
};
