// The base of the cards that edit an entry's name in every interface language: one grid row per
// language (its title, and the entry's name in it), the name in the user's language in the header,
// and every finished cell edit sends the whole entry at once through the card's one update status.
// A descendant names its entry (its title per language), its right and how the update goes.
//
// Wait states: 1 while the role retrieve runs, 0 otherwise (then every tick looks for a finished
// save).
#pragma once

#include "views/View.Base.AuthRole.h"
#include "views/base/list/View.Base.OwnGrid.h"

#include <memory>

class QLabel;
class QToolButton;
class TBrokerTaskStatusBase;
class TLocaleValue;
class TRoleRight;
class TSortedLocales;
class TTMSFMXGrid;

struct TNameCardSetup
{
  QString RightKey;
  TOwnGridRightLevel RightLevel = TOwnGridRightLevel::DataAccessAndView;
  bool HasBookmark = true;
};

class TViewBaseNameCard : public TViewBaseAuthRole
{
  Q_OBJECT

 public:
  enum TColumn : int { ColLocale = 0, ColTitle, ColCount };

  TViewBaseNameCard(QWidget* AParent, TBroker* ABroker, TNameCardSetup ASetup);
  ~TViewBaseNameCard() override;

  // ---- overrides of the screen base
  QJsonObject GetJsonConfig() override;
  void SetJsonConfig(const QJsonObject* AValue) override;
  bool GetIsBackAvaliable() override { return true; }
  void InitializeHelp() override;
  void InitializeView() override;
  void ApplyScreenOptions() override;
  void ApplyDefaultValues() override;
  void BeforeSwitchToView() override;
  void AfterSwitchToView() override;
  void MakeError(const QString& AErrorCodes) override;
  using TViewBaseAuthRole::MakeError;
  void ResetEditFocuses() override;
  void ScreenTasks(RViewBase& ANewView) override;

  // The grid and the header from the card's entry.
  void ApplyEntityToComponents();
  bool IsEditAllowed() const;
  // A finished edit of the name in grid row ARow (the user's part; public for tests).
  void GridDataCellEditDone(int ARow, const QString& AText);
  QString HeaderValue() const;

 protected:
  // The card's own copy of the entry's names (never nullptr).
  virtual TLocaleValue* EntityTitle() const = 0;
  // Sends the whole entry through the update status.
  virtual void StartEntityUpdate() = 0;
  virtual TBrokerTaskStatusBase* StatusEntityUpdate() const = 0;
  QString LogPrefix(const QString& AMethod) const;

 private:
  void BuildControls();
  void WaitEntityUpdate();
  QString UserLocaleId() const;

  TNameCardSetup FSetup;
  QLabel* LabelHeaderTitle = nullptr;
  QLabel* LabelHeaderValue = nullptr;
  QToolButton* SpeedButtonBookmark = nullptr;
  TTMSFMXGrid* GridData = nullptr;
  std::unique_ptr<TSortedLocales> FSortedLocales;
  std::unique_ptr<TRoleRight> FRoleRight;
};
