// The legal status types of one tenant, "РЕЕСТР ТИПОВ ЮРИДИЧЕСКОГО СТАТУСА": the own-grid list
// (the name edited in place, "Отображение", delete) on TViewBaseOwnGrid. Every keystroke in a name
// is sent at once, and each of those saves is watched on its own status, so a refused one shows
// "Не удается обновить тип юридического статуса". A delete asks the service first whether the
// type is in use. Users with data access and view of "type_properties" edit; failures show in
// the header's error label by the bits of MakeError. The screen owns all its status objects, so
// no other screen or dialog takes its answers.
#pragma once

#include "controllers/type_property/Controller.TypeProperty.h"
#include "views/base/list/View.Base.OwnGrid.Of.h"

#include <QtCore/QList>

// What the legal status types list says of its entity (see View.Base.OwnGrid.Of.h): no card, a
// new type visible and unnamed, a delete by id.
struct TTypePropertyOwnGridTraits
{
  using Item = TTypeProperty;
  using List = TTypeProperties;
  using ItemStatus = TTypePropertyStatus;
  using ListStatus = TTypePropertiesStatus;
  static TOwnGridSetup Setup();
  static RViewBase CardClass() { return nullptr; }
  static std::span<const TOwnGridCheck<Item>> Checks();
  static void PrepareNew(Item& AItem);
  static int StartList(TBroker* ABroker, const TTypePropertiesStatusPtr& AStatus, const TOwnGridQuery& AQuery);
  static int StartAdd(TBroker* ABroker, const TTypePropertyStatusPtr& AStatus, const Item* AItem);
  static int StartUpdate(TBroker* ABroker, const TTypePropertyStatusPtr& AStatus, const Item* AItem);
  static int StartDelete(TBroker* ABroker, const TTypePropertyStatusPtr& AStatus, const Item* AItem);
  // The created type as the answer gave it; false without one.
  static bool TakeAdded(List& AList, ItemStatus& AStatus);
};

extern template class TViewBaseOwnGridOf<TTypePropertyOwnGridTraits>;

class TViewTypeProperties : public TViewBaseOwnGridOf<TTypePropertyOwnGridTraits>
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

  const TTypeProperties* TypeProperties() const noexcept { return Entities(); }
  // The text an error mask shows.
  static QString ErrorMaskText(quint64 AErrorMask);
  // Saves whose outcome has not been taken yet.
  int PendingSaves() const noexcept { return int(FSaves.size()); }

  void InitializeHelp() override;
  void MakeError(quint64 AErrorMask) override;
  using TViewBaseOwnGrid::MakeError;
  bool IsBusy() const override;

 protected:
  // Every save goes on a status of its own (FSaves).
  void StartItemUpdate(int AIndex) override;
  void StartItemCheck(qint64 AId) override;
  bool IsCheckedItemInUse(TBrokerTaskStatusBase* AStatus) const override;
  TBrokerTaskStatusBase* StepStatus(TOwnGridStep AStep) const override;
  void ShowStepFailure(TOwnGridStep AStep, bool AIsAnswered, const QString& ARemoteError) override;
  void WaitItemUpdate() override;

 private:
  TTypePropertyCheckStatusPtr FStatusTypePropertyCheck;
  // One status per save sent, in the order sent.
  QList<TTypePropertyStatusPtr> FSaves;
};
