// The legal status types of one tenant, "РЕЕСТР ТИПОВ ЮРИДИЧЕСКОГО СТАТУСА": the own-grid list
// (the name edited in place, "Отображение", delete) on TViewBaseOwnGrid. Every keystroke in a name
// is sent at once, and each of those saves is watched on its own status, so a refused one shows
// "Не удается обновить тип юридического статуса". A delete asks the service first whether the
// type is in use. Users with data access and view of "type_properties" edit; failures show in
// the header's error label by the bits of MakeError. The screen owns all its status objects, so
// no other screen or dialog takes its answers.
#pragma once

#include "controllers/type_property/Controller.TypeProperty.h"
#include "views/base/list/View.Base.OwnGrid.h"

#include <QtCore/QList>

class TViewTypeProperties : public TViewBaseOwnGrid
{
  Q_OBJECT

 public:
  // Header tag of the visibility column.
  static constexpr int TagVisible = 2;
  // The bits of MakeError: each selects one text; the last set bit in this order wins, the
  // connection bits win over all.
  enum TErrorFlag : quint64 {
    ErrorConnection = 0x1,
    ErrorServer = 0x2,
    ErrorAdd = 0x400,
    ErrorInUse = 0x800,
    ErrorDelete = 0x1000,
    ErrorUpdate = 0x2000,
  };

  TViewTypeProperties(QWidget* AParent, TBroker* ABroker);
  ~TViewTypeProperties() override;

  const TTypeProperties* TypeProperties() const noexcept { return FTypeProperties.get(); }
  // The text an error mask shows.
  static QString ErrorMaskText(quint64 AErrorMask);
  // Saves whose outcome has not been taken yet.
  int PendingSaves() const noexcept { return int(FSaves.size()); }

  void InitializeHelp() override;
  void MakeError(quint64 AErrorMask) override;
  using TViewBaseOwnGrid::MakeError;
  bool IsBusy() const override;

 protected:
  int ItemCount() const override;
  qint64 ItemId(int AIndex) const override;
  int ItemIndexOfId(qint64 AId) const override;
  QString ItemTitle(int AIndex) const override;
  bool ItemChecked(int AIndex, int ATag) const override;
  int PageCurrent() const override;
  int PageTotal() const override;
  void ClearItems() override;
  void SetItemTitle(int AIndex, const QString& ALocale, const QString& AText) override;
  void SetItemChecked(int AIndex, int ATag, bool AValue) override;
  void StartListRetrieve(const TOwnGridQuery& AQuery) override;
  void StartItemAdd(qint64 AClientSystemId) override;
  void StartItemUpdate(int AIndex) override;
  void StartItemDelete(int AIndex) override;
  void StartItemRetrieve(int AIndex) override;
  void StartItemCheck(qint64 AId) override;
  bool IsCheckedItemInUse(TBrokerTaskStatusBase* AStatus) const override;
  TBrokerTaskStatusBase* StepStatus(TOwnGridStep AStep) const override;
  void TakePage(TBrokerTaskStatusBase* AStatus) override;
  bool TakeAddedItem(TBrokerTaskStatusBase* AStatus) override;
  qint64 TakeRetrievedItem(TBrokerTaskStatusBase* AStatus) override;
  void DeleteItem(int AIndex) override;
  RViewBase CardClass() const override;
  void ShowStepFailure(TOwnGridStep AStep, bool AIsAnswered, const QString& ARemoteError) override;
  void WaitItemUpdate() override;

 private:
  TTypePropertyStatusPtr FStatusTypePropertyAdd;
  TTypePropertyCheckStatusPtr FStatusTypePropertyCheck;
  TTypePropertyStatusPtr FStatusTypePropertyDelete;
  TTypePropertiesStatusPtr FStatusTypePropertiesRetrieve;
  // Stays Idle: the screen opens no card and keeps one status per save instead.
  TTypePropertyStatusPtr FStatusIdle;
  // One status per save sent, in the order sent.
  QList<TTypePropertyStatusPtr> FSaves;
  std::unique_ptr<TTypeProperties> FTypeProperties;
};
