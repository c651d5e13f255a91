// The card "НАСТРОЙКА ТИПА МОТИВАЦИИ" of one motivation type: the bonus setup of the type (eleven
// bonus kinds with their percentages and how each is set, four switches, three correction tables,
// the ban on the attracted-client and realisation bonus for one project) and the companies and
// legal entities a director's bonus is calculated for (the leader bonus cards). The name and the
// visibility of the type are the list's business; the card saves only the setup.
//
// Opened from the motivation types list the card shows the list's type at once; entered from
// anywhere else it asks the service for the type it holds (nothing for a cleared type, which
// stays cleared with the save disabled). Every cell and button follows one rule: the role holds
// "type_motivations" with data access and view.
//
// After the first save of a type without setup the card takes the new setup's id from the
// answer, so the next save updates that record instead of making a second one.
#pragma once

#include "controllers/type_motivation/Controller.TypeMotivation.h"
#include "views/View.Base.AuthRole.h"

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class TElidedLabel;
class TRectangle;
class TTMSFMXGrid;
struct TGridCellLayout;

class TViewTypeMotivation final : public TViewBaseAuthRole
{
  Q_OBJECT

 public:
  enum TWaitState : quint16 { WaitNone = 0, WaitRole = 1, WaitRetrieve = 2, WaitUpdate = 3 };
  // The kind of a leader bonus card, kept in its close button's Tag.
  enum TCardKind : int { CardStructure = 1, CardCompany = 2 };

  // One leader bonus card: four controls owned by their parents (the card by PanelLeaderBonus).
  struct TLeaderBonusCard
  {
    TRectangle* RectangleCard = nullptr;
    QWidget* LayoutButtonClose = nullptr;
    QToolButton* ButtonClose = nullptr;
    TElidedLabel* LabelTitle = nullptr;
  };

  // The pick of a structure (company) or a legal entity for a new card: the dialog placed at
  // AButton, searching in the tenant AClientSystemId. True with AChosen filled when an entry was
  // chosen. The default runs TFormStructuresFind or TFormCompaniesFind; tests install their own
  // through an RAII guard.
  using TPickProc = std::function<bool(TViewTypeMotivation* AView, TCardKind AKind, QWidget* AButton,
                                       qint64 AClientSystemId, TSimpleItem& AChosen)>;
  static void SetPick(const TPickProc& AValue);
  static const TPickProc& Pick();

  // The pause between a close click and the removal of its card.
  static constexpr int CardRemovalDelayMs = 300;

  TViewTypeMotivation(QWidget* AParent, TBroker* ABroker);
  ~TViewTypeMotivation() override;

  // ---- properties
  // The card's own copy; writing copies AValue (nullptr clears it) and refills every control.
  const TTypeMotivation* TypeMotivation() const noexcept { return FTypeMotivation.get(); }
  void SetTypeMotivation(const TTypeMotivation* AValue);
  // The role holds "type_motivations" with both data access and view.
  bool IsEditable() const;
  // The leader bonus cards in the order of display and saving.
  const std::vector<TLeaderBonusCard>& LeaderBonusCards() const noexcept { return FLeaderBonusCards; }
  // Removals clicked and not run yet.
  int PendingCardRemovals() const noexcept { return int(FPendingRemovals.size()); }
  // No task of the card is running and every outcome has been read.
  bool IsSettled() const;

  // ---- overrides of the bases
  QString GetConfig() override;
  void SetConfig(const QString& AValue) override;
  QString GetBookmarkTitle() override;
  bool GetIsBookmarked() override;
  void SetIsBookmarked(bool AValue) override;
  void InitializeHelp() override;
  void AfterSwitchToView() override;
  void ApplyDefaultValues() override;
  void ApplyScreenOptions() override;
  void BeforeSwitchToView() override;
  void DisableClicks() override;
  void EnableClicks() override;
  void InitializeView() override;
  void MakeError(const QString& AErrorCodes) override;
  using TViewBase::MakeError;
  void ResetEditFocuses() override;
  void ResizeView() override;
  void ScreenTasks(RViewBase& ANewView) override;
  void ApplyAuthRoleToComponents() override;

  // ---- handlers
  void ButtonSaveClick();
  void GridData1CellCheckBoxClick(int ACol, int ARow);
  void GridData1GetCellReadOnly(int ACol, int ARow, bool& AIsReadOnly);
  void GridDataGetCellReadOnly(int ACol, int ARow, bool& AIsReadOnly);
  void GridDataGetCellLayout(int ACol, int ARow, TGridCellLayout& ALayout);
  void ButtonStructureAddClick();
  void ButtonCompanyAddClick();
  void ButtonCloseClick(QObject* ASender);

  // ---- steps
  void ApplyTypeMotivationToComponents();
  void ApplyComponentsToTypeMotivation();
  void UpdateGridData1Height();
  void UpdateGridDataHeight(int AIndex);  // the correction tables, 2 to 4
  void UpdateLayoutGrid2Visibility();
  void UpdateLayoutGrid3Visibility();
  void UpdateLayoutGrid4Visibility();
  void UpdateLayoutLeaderBonusVisibility();
  bool IsLayoutShown(const QWidget* ALayout) const;

  // ---- leader bonus cards
  void LeaderBonusCardAdd(bool AIsCompany, const TSimpleItem& AItem, bool AIsUpdate);
  void LeaderBonusCardDelete(int AIndex, bool AIsUpdate);
  void LeaderBonusCardFree(TLeaderBonusCard& ACard);
  void LeaderBonusCardsClear();
  void LeaderBonusCardsLoad();
  void LeaderBonusCardsArrange();
  // Runs the removals whose pause has passed on the program clock (the tick runs it too).
  void RunDueCardRemovals();

 private:
  struct TPendingRemoval
  {
    int Kind;
    qint64 Id;
    qint64 DueMs;
  };

  void BuildForm();
  void InitializeGridData1();
  void InitializeGridData(int AIndex);
  void ApplyEditability();
  void AddLeaderBonusCard(TCardKind AKind, QWidget* AButton);
  void SetLayoutShown(QWidget* ALayout, QLabel* ATitle, QWidget* ABody, bool AIsShown);
  void WaitTypeMotivationRetrieve();
  void WaitTypeMotivationUpdate();
  void AuthRoleRetrieveDone();
  bool IsAnyTicked(int AFromRow, int AToRow, std::initializer_list<int> ACols) const;
  TTMSFMXGrid* CorrectionGrid(int AIndex) const;
  static QString StatusErrorCode(const TRemoteData& AStatus, const QString& AOperation);
  QString LogPrefix(const char* AMethod) const;

  // ---- controls (found by object name)
  QWidget* LayoutHeader = nullptr;
  QToolButton* SpeedButtonBookmark = nullptr;
  QLabel* LabelHeaderTitle = nullptr;
  TElidedLabel* LabelHeaderValue = nullptr;
  QScrollArea* VertScrollBox = nullptr;
  QWidget* PanelArea = nullptr;
  QWidget* LayoutGrid1Header = nullptr;
  std::vector<TRectangle*> FGrid1Headers;
  TTMSFMXGrid* GridData1 = nullptr;
  // Correction tables 2 to 4 at indexes 0 to 2.
  QWidget* LayoutGrids[3] = {};
  QLabel* LabelGridTitles[3] = {};
  TTMSFMXGrid* GridDatas[3] = {};
  std::vector<TRectangle*> FGridHeaders[3];
  QWidget* LayoutDisableComplexBonus = nullptr;
  QCheckBox* CheckBoxDisableComplexBonus = nullptr;
  QLabel* LabelDisableComplexBonus = nullptr;
  QWidget* LayoutLeaderBonus = nullptr;
  QLabel* LabelLeaderBonusTitle = nullptr;
  QWidget* PanelLeaderBonus = nullptr;
  QPushButton* ButtonStructureAdd = nullptr;
  QPushButton* ButtonCompanyAdd = nullptr;
  QWidget* LayoutButtons = nullptr;
  QPushButton* ButtonSave = nullptr;

  // ---- fields
  TTypeMotivationStatusPtr FStatusTypeMotivationRetrieve;
  TTypeMotivationStatusPtr FStatusTypeMotivationUpdate;
  std::unique_ptr<TTypeMotivation> FTypeMotivation;
  std::vector<TLeaderBonusCard> FLeaderBonusCards;
  std::vector<TPendingRemoval> FPendingRemovals;
  bool FIsClicksEnabled = true;
};
