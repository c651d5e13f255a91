// The project types of one client system: one page in a grid (title, default flag, the five
// buttons of the type's linked screens and its duplicate, author, dates, visibility, delete), a
// title filter with a typing pause, the sort by title, paging, and for service administrators
// with the admin level of "type_projects" the client system switch.
//
// The own-grid list base does the list's machinery; the screen adds its columns, the management
// column's five buttons (painted into their cell and hit-tested on release), the author and date
// texts, the default flag that only the admin level sends, the duplicate, and the linked screens
// with the questionnaire template fetched or created first. Wait states beyond the base's: 5
// questionnaire template add, 6 its retrieve, 7 to 9 the linked screens, 10 the duplicate.
#pragma once

#include "controllers/inquirer_template/Controller.InquirerTemplate.h"
#include "controllers/type_project/Controller.TypeProject.h"
#include "views/base/list/View.Base.OwnGrid.h"

#include <QtCore/QRect>
#include <array>
#include <functional>
#include <memory>

class TViewTypeProjects : public TViewBaseOwnGrid
{
  Q_OBJECT

 public:
  // Columns of the grid; the tags of their headers are column + 1.
  enum TColumn : int { ColTitle = 0, ColIsDefault, ColButtons, ColAuthor, ColCreated, ColUpdated, ColVisible, ColDelete, ColCount };
  // The management column's buttons, left to right.
  enum TRowButton : int { BtnTimePlanTemplates = 0, BtnEstimates, BtnInquirer, BtnBonuses, BtnDuplicate, BtnCount };
  // What the management cell of one data row shows.
  struct TGridRow
  {
    qint64 Id = -1;
    std::array<bool, BtnCount> IsGreen{};
    std::array<bool, BtnCount> IsEnabled{};
  };

  TViewTypeProjects(QWidget* AParent, TBroker* ABroker);
  ~TViewTypeProjects() override;

  // ---- the properties the main window's switch procedures read
  QString FilterTitle() const;
  void SetFilterTitle(const QString& AValue);
  const TTypeProject* SelectedTypeProject() const;
  const TInquirerTemplate* SelectedInquirerTemplate() const;
  const TTypeProjects* TypeProjects() const { return FTypeProjects.get(); }
  // The management cell of data row AIndex (0 and up) as it stands now.
  TGridRow GridRowAt(int AIndex) const;
  // Where button AButton of data row ARow (grid row, 1 and up) is painted, in the grid viewport.
  QRect RowButtonRect(int ARow, TRowButton AButton) const;
  QRect RowButtonRectIn(const QRect& ACell, TRowButton AButton) const;
  // Widens the buttons column to its five buttons when a font or saved width makes it narrower.
  void FitButtonsColumn();

  // ---- overrides of the screen base
  void SetJsonConfig(const QJsonObject* AValue) override;
  bool GetIsBackAvaliable() override;
  void ApplyScreenOptions() override;
  bool IsBusy() const override;

  // Row actions by the id text the row carries.
  void GridButtonClick(TRowButton AButton, const QString& AIdText);
  // The list retrieve's status object (the tick takes its outcome over).
  const TTypeProjectsStatusPtr& StatusTypeProjectsRetrieve() const { return FStatusTypeProjectsRetrieve; }

 protected:
  int ItemCount() const override;
  qint64 ItemId(int AIndex) const override;
  int ItemIndexOfId(qint64 AId) const override;
  QString ItemTitle(int AIndex) const override;
  bool ItemChecked(int AIndex, int ATag) const override;
  QString ItemText(int AIndex, int ATag) const override;
  int PageCurrent() const override;
  int PageTotal() const override;
  void ClearItems() override;
  void SetItemTitle(int AIndex, const QString& ALocale, const QString& AText) override;
  void SetItemChecked(int AIndex, int ATag, bool AValue) override;
  bool IsItemCheckEditable(int AIndex, int ATag) const override;
  void StartListRetrieve(const TOwnGridQuery& AQuery) override;
  void StartItemAdd(qint64 AClientSystemId) override;
  void StartItemUpdate(int AIndex) override;
  void StartItemDelete(int AIndex) override;
  void StartItemRetrieve(int AIndex) override;
  TBrokerTaskStatusBase* StepStatus(TOwnGridStep AStep) const override;
  void TakePage(TBrokerTaskStatusBase* AStatus) override;
  bool TakeAddedItem(TBrokerTaskStatusBase* AStatus) override;
  qint64 TakeRetrievedItem(TBrokerTaskStatusBase* AStatus) override;
  void DeleteItem(int AIndex) override;
  RViewBase CardClass() const override;
  void PaintItemCell(QPainter* APainter, const QRect& ACell, int AIndex, int ATag) override;
  void ItemCellClick(int AIndex, int ATag, const QRect& ACell, const QPoint& APos) override;
  bool WaitOwnState(quint16 AWaitState, RViewBase& ANewView) override;

 private:
  void StartInquirerTemplate(const TTypeProject& AItem);
  // Takes a finished step of the screen's own: a failure shown under ACode, a success handed to
  // ASuccess under the lock; the status goes Idle and wait state 0 is applied. False while the
  // step still runs.
  bool TakeOwnStep(TBrokerTaskStatusBase* AStatus, const QString& ACode, const std::function<void()>& ASuccess);
  void TypeProjectDuplicateDone();
  void InquirerTemplateDone(const TInquirerTemplateStatusPtr& AStatus, const QString& ACode, RViewBase& ANewView);

  TTypeProjectStatusPtr FStatusTypeProjectAdd;
  TTypeProjectStatusPtr FStatusTypeProjectDelete;
  TTypeProjectStatusPtr FStatusTypeProjectDuplicate;
  TTypeProjectsStatusPtr FStatusTypeProjectsRetrieve;
  TTypeProjectStatusPtr FStatusTypeProjectUpdate;
  // Stays Idle: the screen opens no card and asks no in-use check.
  TTypeProjectStatusPtr FStatusIdle;
  std::unique_ptr<TTypeProjects> FTypeProjects;
  TInquirerTemplateStatusPtr FStatusInquirerTemplateAdd;
  TInquirerTemplateStatusPtr FStatusInquirerTemplateRetrieve;
  std::unique_ptr<TInquirerTemplate> FSelectedInquirerTemplate;
};

// The context the project types screen hands to the screen it opens (ATarget): for the time plan
// and estimate templates "ClientSystemId", "TypeProjectId" and "TypeProjectTitle"; for the bonuses
// "ClientSystemId" and the type through SetTypeProject(const TTypeProject*); for the
// questionnaire editor the type and the template's id through SetTypeProject and
// SetTemplateId(qint64). What the target does not declare is skipped.
void HandTypeProjectContext(TViewBase* ATarget, const TViewTypeProjects* ASource);
