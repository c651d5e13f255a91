#include "views/View.TypeMotivations.h"

#include "core/Core.Logging.h"
#include "views/View.TypeMotivation.h"

namespace ViewTypeMotivations {

// The right "type_motivations" comes with the program's table of rights (Model.RoleRights).
const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewTypeMotivations>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.TypeMotivations.DoInitialize] exception: "));
  }
  return true;
}();

TOwnGridSetup MakeSetup()
{
  TOwnGridSetup setup;
  setup.HeaderTitle = QStringLiteral("ТИПЫ МОТИВАЦИОННЫХ СИСТЕМ");
  setup.RightKey = QStringLiteral("type_motivations");
  setup.RightLevel = TOwnGridRightLevel::DataAccessAndView;
  setup.Columns = {
      {TOwnGridColumnKind::Title, QStringLiteral("Название"), 350, QStringLiteral("TitleWidth"), 1, QString()},
      {TOwnGridColumnKind::CardButton, QStringLiteral("Настройка"), 80, QStringLiteral("OptionsWidth"), 2, QStringLiteral("Options")},
      {TOwnGridColumnKind::CheckBox, QStringLiteral("Видимость"), 80, QStringLiteral("VisibleWidth"), TViewTypeMotivations::TagVisible,
       QStringLiteral("Visible")},
      {TOwnGridColumnKind::DeleteButton, QStringLiteral("Удаление"), 80, QStringLiteral("DeleteWidth"), 4, QStringLiteral("Delete")},
  };
  setup.IsDeleteColumnOnlyWhenEditable = true;
  setup.HasClearFilters = true;
  setup.IsFilterClearedByDefaults = false;
  setup.IsTemplateTenants = false;
  setup.IsTenantMoveGuarded = true;
  setup.IsFilterClearedByTenant = true;
  setup.DeleteQuestionText = QStringLiteral("Вы действительно желаете удалить тип мотивации?");
  setup.Errors = {
      {TOwnGridStep::Add, QStringLiteral("#type_motivation_add"), QStringLiteral("Не удается добавить новый тип мотивации")},
      {TOwnGridStep::Delete, QStringLiteral("#type_motivation_delete"), QStringLiteral("Не удается удалить тип мотивации")},
      {TOwnGridStep::Retrieve, QStringLiteral("#type_motivation_retrieve"), QStringLiteral("Не удается загрузить тип мотивации")},
      {TOwnGridStep::Update, QStringLiteral("#type_motivation_update"), QStringLiteral("Не удается обновить тип мотивации")},
      {TOwnGridStep::List, QStringLiteral("#type_motivations_retrieve"), QStringLiteral("Не удается загрузить список типов мотиваций")},
  };
  return setup;
}

}  // namespace ViewTypeMotivations

TViewTypeMotivations::TViewTypeMotivations(QWidget* AParent, TBroker* ABroker)
    : TViewBaseOwnGrid(AParent, ABroker, ViewTypeMotivations::MakeSetup()),
      FStatusTypeMotivationAdd(std::make_shared<TTypeMotivationStatus>()),
      FStatusTypeMotivationDelete(std::make_shared<TTypeMotivationStatus>()),
      FStatusTypeMotivationRetrieve(std::make_shared<TTypeMotivationStatus>()),
      FStatusTypeMotivationUpdate(std::make_shared<TTypeMotivationStatus>()),
      FStatusTypeMotivationsRetrieve(std::make_shared<TTypeMotivationsStatus>()),
      FTypeMotivations(std::make_unique<TTypeMotivations>())
{
}

TViewTypeMotivations::~TViewTypeMotivations()
{
  TData::WaitAndFree(FStatusTypeMotivationAdd, 10);
  TData::WaitAndFree(FStatusTypeMotivationDelete, 10);
  TData::WaitAndFree(FStatusTypeMotivationRetrieve, 10);
  TData::WaitAndFree(FStatusTypeMotivationUpdate, 10);
  TData::WaitAndFree(FStatusTypeMotivationsRetrieve, 10);
}

const TTypeMotivation* TViewTypeMotivations::SelectedTypeMotivation() const
{
  const int index = SelectedId() >= 0 ? FTypeMotivations->IndexOfById(SelectedId()) : -1;
  return index >= 0 ? FTypeMotivations->GetItem(index) : nullptr;
}

int TViewTypeMotivations::ItemCount() const
{
  return FTypeMotivations->Count();
}

qint64 TViewTypeMotivations::ItemId(int AIndex) const
{
  return FTypeMotivations->GetItem(AIndex)->Id();
}

int TViewTypeMotivations::ItemIndexOfId(qint64 AId) const
{
  return FTypeMotivations->IndexOfById(AId);
}

QString TViewTypeMotivations::ItemTitle(int AIndex) const
{
  return FTypeMotivations->GetItem(AIndex)->Title();
}

bool TViewTypeMotivations::ItemChecked(int AIndex, int ATag) const
{
  return ATag == TagVisible && FTypeMotivations->GetItem(AIndex)->Visible();
}

const TBaseList* TViewTypeMotivations::Paging() const
{
  return FTypeMotivations.get();
}

void TViewTypeMotivations::ClearItems()
{
  FTypeMotivations->Clear();
}

void TViewTypeMotivations::SetItemTitle(int AIndex, const QString&, const QString& AText)
{
  // As typed, not trimmed; an empty title included.
  FTypeMotivations->GetItem(AIndex)->SetTitle(AText);
}

void TViewTypeMotivations::SetItemChecked(int AIndex, int ATag, bool AValue)
{
  if (ATag == TagVisible) FTypeMotivations->GetItem(AIndex)->SetVisible(AValue);
}

void TViewTypeMotivations::StartListRetrieve(const TOwnGridQuery& AQuery)
{
  // Hidden types are listed too: the filter keeps Visible false.
  TFilterTypeMotivations filter;
  filter.SetPage(AQuery.Page);
  filter.SetCount(AQuery.Count);
  filter.SetClientSystemId(AQuery.ClientSystemId);
  filter.SetTitle(AQuery.Title);
  filter.SetIsSortByTitle(AQuery.IsSortByTitle);
  filter.SetIsSortAsc(AQuery.IsSortAsc);
  ::StartTypeMotivationsRetrieve(Broker(), FStatusTypeMotivationsRetrieve, &filter);
}

void TViewTypeMotivations::StartItemAdd(qint64 AClientSystemId)
{
  TTypeMotivation item;
  item.SetClientSystemId(AClientSystemId);
  item.SetVisible(false);
  ::StartTypeMotivationAdd(Broker(), FStatusTypeMotivationAdd, &item);
}

void TViewTypeMotivations::StartItemUpdate(int AIndex)
{
  // The name and the visibility only; the setup is the card's.
  ::StartTypeMotivationUpdate(Broker(), FStatusTypeMotivationUpdate, FTypeMotivations->GetItem(AIndex), true, false);
}

void TViewTypeMotivations::StartItemDelete(int AIndex)
{
  const TTypeMotivation* source = FTypeMotivations->GetItem(AIndex);
  TTypeMotivation item;
  item.SetId(source->Id());
  item.SetClientSystemId(source->ClientSystemId());
  ::StartTypeMotivationDelete(Broker(), FStatusTypeMotivationDelete, &item);
}

void TViewTypeMotivations::StartItemRetrieve(int AIndex)
{
  const TTypeMotivation* source = FTypeMotivations->GetItem(AIndex);
  TTypeMotivation item;
  item.SetId(source->Id());
  item.SetClientSystemId(source->ClientSystemId());
  ::StartTypeMotivationRetrieve(Broker(), FStatusTypeMotivationRetrieve, &item);
}

TBrokerTaskStatusBase* TViewTypeMotivations::StepStatus(TOwnGridStep AStep) const
{
  switch (AStep) {
    case TOwnGridStep::Add: return FStatusTypeMotivationAdd.get();
    case TOwnGridStep::Delete: return FStatusTypeMotivationDelete.get();
    case TOwnGridStep::Retrieve: return FStatusTypeMotivationRetrieve.get();
    case TOwnGridStep::Update: return FStatusTypeMotivationUpdate.get();
    case TOwnGridStep::List: return FStatusTypeMotivationsRetrieve.get();
    case TOwnGridStep::Check: break;  // a delete here asks no check
  }
  return FStatusTypeMotivationsRetrieve.get();
}

void TViewTypeMotivations::TakePage(TBrokerTaskStatusBase*)
{
  FTypeMotivations->Assign(FStatusTypeMotivationsRetrieve->Entity());
  FTypeMotivations->SetState(TDataState::Idle);
}

bool TViewTypeMotivations::TakeAddedItem(TBrokerTaskStatusBase*)
{
  const TTypeMotivation* created = FStatusTypeMotivationAdd->Entity();
  if (created->Id() < 0) return false;
  return FTypeMotivations->Add(created) == 0;
}

qint64 TViewTypeMotivations::TakeRetrievedItem(TBrokerTaskStatusBase*)
{
  const TTypeMotivation* retrieved = FStatusTypeMotivationRetrieve->Entity();
  const int index = retrieved->Id() >= 0 ? FTypeMotivations->IndexOfById(retrieved->Id()) : -1;
  if (index < 0) return -1;
  TTypeMotivation* item = FTypeMotivations->GetItem(index);
  item->Assign(retrieved);
  item->SetState(TDataState::Idle);
  return item->Id();
}

void TViewTypeMotivations::DeleteItem(int AIndex)
{
  FTypeMotivations->Delete(AIndex);
}

RViewBase TViewTypeMotivations::CardClass() const
{
  return ::ViewClass<TViewTypeMotivation>();
}
