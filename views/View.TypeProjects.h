// The project types of one client system: one page in a grid (title, default flag, the five
// buttons of the type's linked screens and its duplicate, author, dates, visibility, delete), a
// title filter with a typing pause, the sort by title, paging, and for service administrators
// with the admin level of "type_projects" the client system switch.
//
// The grid is the grid toolkit's: the check boxes and the delete button are painted cells, the
// five buttons of the management column are painted by the screen into their cell and hit-tested
// on release; rows are reused on a refill. Everything that waits (the header flash, the typing
// pause, the results of the tasks) is finished on the screen's tick against the program clock.
#pragma once

#include "controllers/inquirer_template/Controller.InquirerTemplate.h"
#include "controllers/type_project/Controller.TypeProject.h"
#include "views/View.Base.AuthRole.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class TGridHeaderPanel;
class TImage;
class TRoleRight;
class TTMSFMXGrid;

class TViewTypeProjects : public TViewBaseAuthRole
{
  Q_OBJECT

 public:
  // Columns of the grid and the tags of their header rectangles (column + 1).
  enum TColumn : int { ColTitle = 0, ColIsDefault, ColButtons, ColAuthor, ColCreated, ColUpdated, ColVisible, ColDelete, ColCount };
  // The management column's buttons, left to right.
  enum TRowButton : int { BtnTimePlanTemplates = 0, BtnEstimates, BtnInquirer, BtnBonuses, BtnDuplicate, BtnCount };
  // What one data row shows beyond its cells.
  struct TGridRow
  {
    qint64 Id = -1;
    std::array<bool, BtnCount> IsGreen{};
    std::array<bool, BtnCount> IsEnabled{};
  };

  // The client system picker (TFormClientSystemsFind): the current id and title in, true and the
  // chosen system out when the user confirmed one. Tests answer it; the default runs the dialog.
  using TClientSystemPicker = std::function<bool(TViewTypeProjects* AView, qint64 ACurrentId, const QString& ACurrentTitle,
                                                 qint64& AChosenId, QString& AChosenTitle)>;
  static TClientSystemPicker& ClientSystemPicker();
  // The Yes/No question before a delete: the modal result (mrYes, mrNo). Tests answer it; the
  // default asks with the screen's message dialog.
  using TQuestion = std::function<int(TViewTypeProjects* AView, const QString& ATitle, const QString& AContent)>;
  static TQuestion& DeleteQuestion();

  TViewTypeProjects(QWidget* AParent, TBroker* ABroker);
  ~TViewTypeProjects() override;

  // ---- the properties the main window's switch procedures read
  QString FilterTitle() const;
  void SetFilterTitle(const QString& AValue);
  const TTypeProject* SelectedTypeProject() const;
  const TInquirerTemplate* SelectedInquirerTemplate() const;
  qint64 CurrentClientSystemId() const;
  int ItemsPerPage() const { return FItemsPerPage; }
  const TTypeProjects* TypeProjects() const { return FTypeProjects.get(); }
  int GridRowCount() const { return int(FGridRows.size()); }
  const TGridRow& GridRowAt(int AIndex) const { return FGridRows.at(std::size_t(AIndex)); }
  // Where button AButton of data row ARow (grid row, 1 and up) is painted, in the grid viewport.
  QRect RowButtonRect(int ARow, TRowButton AButton) const;
  QRect RowButtonRectIn(const QRect& ACell, TRowButton AButton) const;
  // Widens the buttons column to its five buttons when a font or saved width makes it narrower.
  void FitButtonsColumn();

  // ---- overrides of the screen base
  QJsonObject GetJsonConfig() override;
  void SetJsonConfig(const QJsonObject* AValue) override;
  bool GetIsBackAvaliable() override;
  bool GetIsBookmarked() override;
  void SetIsBookmarked(bool AValue) override;
  QString GetBookmarkTitle() override;
  void InitializeHelp() override;
  void InitializeView() override;
  // The theme's grid colours, header and paging bar.
  void ApplyScreenOptions() override;
  void ApplyDefaultValues() override;
  void BeforeSwitchToView() override;
  void AfterSwitchToView() override;
  void DisableClicks() override;
  void EnableClicks() override;
  void MakeError(const QString& AErrorCodes) override;
  using TViewBaseAuthRole::MakeError;
  void ResetEditFocuses() override;
  void ScreenTasks(RViewBase& ANewView) override;

  // ---- handlers (the controls' events land here; public for the main window and the tests)
  void ButtonAddClick();
  void ButtonClientSystemClick();
  void GridColumnClick();
  void GridEditFilterTyping();
  void ApplyItemsPerPage(int ACount);
  void ButtonFirstPageClick();
  void ButtonPrevPageClick();
  void ButtonNextPageClick();
  void ButtonLastPageClick();
  // Row actions by the id text the row carries.
  void GridButtonClick(TRowButton AButton, const QString& AIdText);
  void GridButtonDeleteClick(const QString& AIdText);
  // A check box of column ACol (ColIsDefault or ColVisible) of grid row ARow was toggled by the user.
  void GridCheckBoxChange(int ACol, int ARow);
  // The title of grid row ARow left its editor modified.
  void GridTitleEdited(int ARow, const QString& AText);

  // Whether a change of the box in column ACol is sent (the boxes are enabled exactly then).
  bool IsCheckBoxSendable(int ACol) const;
  bool IsEditable() const;
  // The list retrieve's status object (the tick takes its outcome over).
  const TTypeProjectsStatusPtr& StatusTypeProjectsRetrieve() const { return FStatusTypeProjectsRetrieve; }
  // Whether a task of the screen has not given its outcome yet.
  bool IsBusy() const;

 protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

 private:
  void BuildControls();
  void InitializeGrid();
  void StartTypeProjectsRetrieve(int APage);
  void AuthRoleRetrieveDone(bool AIsSuccess);
  void ClientSystemsRetrieveDone();
  void FitClientSystemWidth();
  void CheckFilterTyping();
  void CheckHeaderFlash();
  // Fills the title header cell (its theme colour, or the flash colour while the header flashes).
  void FillTitleHeader(const QColor& AColor);
  void TypeProjectsRetrieveDone();
  void TypeProjectUpdateDone();
  void TypeProjectAddDone(const TTypeProjectStatusPtr& AStatus, const QString& ACode);
  void TypeProjectDeleteDone();
  // Takes a finished step: a failure shown under ACode ("#connection" when its status cannot be
  // locked), a success handed to ASuccess under the lock; the status goes Idle and the wait state
  // is applied. False while the step still runs.
  bool TakeStepResult(TBrokerTaskStatusBase* AStatus, const QString& ACode, const std::function<void()>& ASuccess);
  void InquirerTemplateDone(const TInquirerTemplateStatusPtr& AStatus, const QString& ACode, RViewBase& ANewView);
  void StartInquirerTemplate(const TTypeProject& AItem);
  void GridClear();
  void GridRowsUpdate();
  void GridRowAdd(const TTypeProject* AItem);
  void GridRowUpdate(int AIndex, const TTypeProject* AItem);
  void GridRowDelete(int AIndex);
  void ApplyRowEnabling(int AIndex);
  void UpdatePages();
  void SetItemsPerPageText();
  void PaintRowButtons(QPainter* APainter, const QRect& ACell, int ARow);
  void OpenTitleEditor(int ARow);
  int IndexOfId(const QString& AIdText) const;
  void ReportFailure(TBrokerTaskStatusBase* AStatus, const QString& ACode);
  QString LogPrefix(const char* AMethod) const;

  // Controls (found by object name in tests).
  QLabel* LabelHeaderTitle = nullptr;
  QPushButton* ButtonAdd = nullptr;
  QWidget* LayoutClientSystem = nullptr;
  QLabel* LabelClientSystemTitle = nullptr;
  QLineEdit* EditClientSystem = nullptr;
  QToolButton* ButtonClientSystem = nullptr;
  QToolButton* SpeedButtonBookmark = nullptr;
  TTMSFMXGrid* GridData = nullptr;
  TGridHeaderPanel* RectangleGridHeaderTitle = nullptr;
  QLabel* LabelGridHeaderTitle = nullptr;
  TImage* ImageGridHeaderTitleSort = nullptr;
  QLineEdit* EditGridHeaderTitleFilter = nullptr;
  QWidget* LayoutPages = nullptr;
  QPushButton* ButtonItemsPerPage = nullptr;
  QPushButton* ButtonFirstPage = nullptr;
  QPushButton* ButtonPrevPage = nullptr;
  QPushButton* ButtonNextPage = nullptr;
  QPushButton* ButtonLastPage = nullptr;
  QLabel* LabelCurrentPage = nullptr;
  QMenu* PopupMenuItemsPerPage = nullptr;
  // The header flash's state: its sort direction as the sign of its Tag.
  QObject* AnimationGridHeaderTitleColor = nullptr;

  std::unique_ptr<TRoleRight> FRoleRight;
  qint64 FSelectedClientSystemId = -1;
  qint64 FSelectedTypeProjectId = -1;
  TTypeProjectStatusPtr FStatusTypeProjectAdd;
  TTypeProjectStatusPtr FStatusTypeProjectDelete;
  TTypeProjectStatusPtr FStatusTypeProjectDuplicate;
  TTypeProjectsStatusPtr FStatusTypeProjectsRetrieve;
  TTypeProjectStatusPtr FStatusTypeProjectUpdate;
  std::unique_ptr<TTypeProjects> FTypeProjects;
  TInquirerTemplateStatusPtr FStatusInquirerTemplateAdd;
  TInquirerTemplateStatusPtr FStatusInquirerTemplateRetrieve;
  std::unique_ptr<TInquirerTemplate> FSelectedInquirerTemplate;
  // Monotonic time of the last keystroke in the title filter; 0 when no retrieve is pending.
  qint64 FLastFilterChanged = 0;
  // Monotonic time the header flash started; 0 when none runs.
  qint64 FHeaderFlashStarted = 0;
  int FItemsPerPage = 50;
  std::vector<TGridRow> FGridRows;
  // Where the left button was last released over the grid (viewport coordinates).
  QPoint FLastRelease = QPoint(-1, -1);
  bool FIsClicksEnabled = true;
};

// The context the project types screen hands to the screen it opens (ATarget): for the time plan
// and estimate templates "ClientSystemId", "TypeProjectId" and "TypeProjectTitle"; for the bonuses
// "ClientSystemId" and the type through SetTypeProject(const TTypeProject*); for the
// questionnaire editor the type and the template's id through SetTypeProject and
// SetTemplateId(qint64). What the target does not declare is skipped.
void HandTypeProjectContext(TViewBase* ATarget, const TViewTypeProjects* ASource);
