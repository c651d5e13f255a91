// The bets screen "СТАВКИ": a company's rates of work, each a named position tied to a city with
// an external and an internal rate and a visibility flag, edited in place in one grid of the grid
// toolkit. Every cell change is sent at once; each save's own status is watched, so that a save
// the service refuses shows "Не удается обновить ставку" instead of looking stored.
//
// The screen's list, add, check and delete report into status objects of its own, so that no
// dialog asking the broker for bets takes its answers, nor the screen theirs; the role and the
// companies come through the broker's result objects. A delete goes out only after the service
// said the rate is not in use. An administrator of the service picks the company.
// Its numbered buttons run their actions from ScreenTasks on the program clock:
//   1 add, 2 company "...", 3 a row's city "...", 4 a row's delete, 5 page size, 6 first page,
//   7 previous page, 8 next page, 9 last page.
#pragma once

#include "controllers/bet/Controller.Bet.h"
#include "views/View.Base.h"

#include <QtCore/QList>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class TBet;
class TBets;
class TGridHeaderMark;
class TGridHeaderPanel;
class TRoleRight;
class TTMSFMXGrid;
class TTemplateButton;

class TViewBets final : public TViewBase
{
  Q_OBJECT

 public:
  // Grid columns, left to right; the city's "..." has a narrow column of its own beside the city.
  enum TColumn : int { ColTitle = 0, ColCity, ColCityButton, ColExternal, ColInternal, ColVisible, ColDelete, ColFiller, ColCount };
  // The bits of MakeError: each selects one text; the last set bit in this order wins, the
  // connection bit wins over all.
  enum TErrorFlag : quint64 {
    ErrorConnection = 0x1,
    ErrorAdd = 0x400,
    ErrorInUse = 0x800,
    ErrorDelete = 0x1000,
    ErrorUpdate = 0x2000,
  };
  // Header filters retrieve page 1 only after this long without another change.
  static constexpr qint64 FilterPauseMs = 1000;
  // The header's colour flash before a new sort applies.
  static constexpr qint64 HeaderFlashMs = 50;

  // A choice of a picker: the id and title of a city or a company.
  struct TPick
  {
    qint64 Id = -1;
    QString Title;
  };
  // The dialogs the screen opens, answered by tests through these seams (restore them with a
  // guard). The question answers true for Yes; a picker answers true with a choice. The company
  // picker is handed the current company in AChoice; the city picker starts from no city. The
  // defaults open the city and client system search dialogs modally.
  using TAskDelete = std::function<bool(TViewBets* AView, const QString& AText)>;
  using TPickCity = std::function<bool(TViewBets* AView, TPick& AChoice)>;
  using TPickClientSystem = std::function<bool(TViewBets* AView, TPick& AChoice)>;
  static TAskDelete AskDelete;
  static TPickCity PickCity;
  static TPickClientSystem PickClientSystem;

  TViewBets(QWidget* AParent, TBroker* ABroker);
  ~TViewBets() override;

  // ---- overridden operations of the base
  QString GetConfig() override;
  void SetConfig(const QString& AValue) override;
  bool GetIsBackAvaliable() override { return false; }
  QString GetBookmarkTitle() override;
  bool GetIsBookmarked() override;
  void SetIsBookmarked(bool AValue) override;
  void InitializeHelp() override;
  void InitializeView() override;
  void ApplyDefaultValues() override;
  void BeforeSwitchToView() override;
  void AfterSwitchToView() override;
  void DisableClicks() override;
  void EnableClicks() override;
  void HideWait() override;
  void MakeError(quint64 AErrorMask) override;
  using TViewBase::MakeError;
  void ResetEditFocuses() override;
  void ScreenTasks(RViewBase& ANewView) override;

  // ---- what the screen shows and works for
  const TBets* Bets() const noexcept { return FBets.get(); }
  qint64 SelectedBetId() const noexcept { return FSelectedBetId; }
  // The rate of the list whose id is SelectedBetId, or nullptr.
  const TBet* SelectedBet() const;
  int ItemsPerPage() const noexcept { return FItemsPerPage; }
  // The company of the selector while it is shown, else the signed-in user's (-1 without a broker).
  qint64 ClientSystemId() const;
  bool IsClientSystemSelectorShown() const noexcept { return FIsSelectorShown; }
  bool IsEditable() const;
  // Saves whose outcome has not been taken yet.
  int PendingSaves() const noexcept { return int(FSaves.size()); }
  // Whether a list, add, check or delete of the screen runs or its outcome is not taken yet.
  bool IsBusy() const;
  // The error label's text (empty when no message is shown).
  QString ErrorText() const;
  // The text an error mask shows.
  static QString ErrorMaskText(quint64 AErrorMask);
  // A rate as typed: the trimmed text read with "." as the only decimal separator; nothing for
  // an empty or unreadable text, or a number that is not finite.
  static std::optional<double> ReadRate(const QString& AText);
  // A rate as shown: "." and up to 15 significant digits, no exponent below 1e15.
  static QString RateText(double AValue);

  // ---- handlers (bound by the screen; public so that a test can play the user's part)
  void EditFilterTyping();
  // A click on the title (ColTitle) or city (ColCity) header: starts the header's flash.
  void GridColumnClick(int ACol);
  // A keystroke in a title, external or internal cell of the rate with id ABetId.
  void GridEditTyping(qint64 ABetId, int ACol, const QString& AText);
  void GridCheckBoxChange(qint64 ABetId, bool AIsChecked);
  void ButtonCityClick(qint64 ABetId);
  void ButtonDeleteClick(qint64 ABetId);
  void ApplyItemsPerPage(int AValue);
  // A page read by the service shown: copied into the screen's list, the rows refilled (reused,
  // grown or shrunk at the end) and the paging bar updated, with the screen's updates suspended.
  void ShowBets(const TBets* ABets);

 private:
  struct TGridRow;
  struct TSave
  {
    qint64 BetId = -1;
    TStatusBetSavePtr Status;
  };

  void BuildControls();
  QWidget* MakeHeaderPanel(int ACol, const QString& ACaption, bool AIsSortable);
  void ApplyLooks();
  void ApplyPageButton(TTemplateButton* AButton, const QString& APicture, int ATag, bool AIsActive);

  void RunButton(int AIndex);
  void ButtonBetAddClicked();
  void ButtonClientSystemClicked();
  void ButtonCityClicked();
  void ButtonDeleteClicked();
  void ButtonItemsPerPageClicked();
  void ButtonFirstPageClicked();
  void ButtonPrevPageClicked();
  void ButtonNextPageClicked();
  void ButtonLastPageClicked();

  void AuthRoleRetrieveDone();
  void ClientSystemsRetrieveDone();
  void BetAddDone();
  void BetCheckDone();
  void BetDeleteDone();
  void CheckFilterTyping();
  void BetsRetrieveDone();
  void CheckSaves();
  void CheckHeaderFlash();
  void GridColumnAnimationFinish(int ACol);
  void UpdateSortMarks();

  void StartBetsRetrieve(int APage, int ACount);
  void SaveBet(const TBet* ABet);
  void GridRowsUpdate();
  void GridRowUpdate(int AIndex, const TBet* ABet);
  void GridRowsClear();
  void GridRowsRealign();
  void ApplyRowActions();
  void UpdatePages();
  int RowOfBet(qint64 ABetId) const;
  void BindEditor(int ACol, int ARow, QLineEdit* AEditor);
  void SetError(const QString& AText);

  // ---- controls (found by object name)
  QLabel* FLabelTitle = nullptr;
  TTemplateButton* FButtonAdd = nullptr;
  QLabel* FLabelAddWait = nullptr;
  QLabel* FLabelError = nullptr;
  QWidget* FLayoutClientSystem = nullptr;
  QLineEdit* FEditClientSystem = nullptr;
  TTemplateButton* FButtonClientSystem = nullptr;
  QToolButton* FButtonBookmark = nullptr;
  TTMSFMXGrid* FGrid = nullptr;
  QLineEdit* FEditFilterTitle = nullptr;
  QLineEdit* FEditFilterCity = nullptr;
  TGridHeaderMark* FSortMarks[2] = {nullptr, nullptr};
  QWidget* FHeaderPanels[2] = {nullptr, nullptr};
  QWidget* FLayoutPages = nullptr;
  TTemplateButton* FButtonFirstPage = nullptr;
  TTemplateButton* FButtonItemsPerPage = nullptr;
  TTemplateButton* FButtonPrevPage = nullptr;
  QLabel* FLabelPages = nullptr;
  TTemplateButton* FButtonNextPage = nullptr;
  TTemplateButton* FButtonLastPage = nullptr;
  QMenu* FMenuItemsPerPage = nullptr;

  // ---- state
  std::unique_ptr<TRoleRight> FRoleRight;
  qint64 FSelectedClientSystemId = -1;
  qint64 FSelectedBetId = -1;
  std::unique_ptr<TBets> FBets;
  std::optional<qint64> FLastFilterChanged;  // TClock::ElapsedMs of the last filter change
  int FItemsPerPage = 50;
  int FGridRows = 0;  // data rows the grid holds (reused on refill)
  bool FIsSelectorShown = false;
  bool FIsClicksEnabled = true;
  // Sort: the column whose mark is shown (-1: none) and each column's signed tag (sign: direction).
  int FSortColumn = ColTitle;
  int FSortTags[2] = {1, 2};
  int FFlashColumn = -1;
  qint64 FFlashStarted = 0;
  QList<TSave> FSaves;
  // The screen's own status objects (shared with their tasks).
  TBetsStatusPtr FStatusBetsRetrieve;
  TBetStatusPtr FStatusBetAdd;
  TBetCheckStatusPtr FStatusBetCheck;
  TBetStatusPtr FStatusBetDelete;
};
