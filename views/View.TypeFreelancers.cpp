#include "views/View.TypeFreelancers.h"

#include "core/Core.Common.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Logging.h"

namespace ViewTypeFreelancers {

// The right "type_freelancers" comes with the program's table of rights (Model.RoleRights).
const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewTypeFreelancers>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.TypeFreelancers.DoInitialize] exception: "));
  }
  return true;
}();

TOwnGridSetup MakeSetup()
{
  TOwnGridSetup setup;
  setup.HeaderTitle = QStringLiteral("ТИПЫ ФРИЛАНСЕРОВ");
  setup.RightKey = QStringLiteral("type_freelancers");
  setup.RightLevel = TOwnGridRightLevel::DataAccessAndView;
  setup.Columns = {
      {TOwnGridColumnKind::CardButton, QString(), 30, QString(), 0, QString()},
      {TOwnGridColumnKind::Title, QStringLiteral("Название"), 320, QStringLiteral("TitleWidth"), 1, QString()},
      {TOwnGridColumnKind::CheckBox, QStringLiteral("Видимость"), 80, QStringLiteral("VisibleWidth"), TViewTypeFreelancers::TagVisible,
       QStringLiteral("Visible")},
      {TOwnGridColumnKind::DeleteButton, QStringLiteral("Удаление"), 80, QStringLiteral("DeleteWidth"), 3, QStringLiteral("Delete")},
  };
  setup.IsDeleteColumnOnlyWhenEditable = true;
  setup.HasClearFilters = true;
  setup.IsFilterClearedByDefaults = false;
  setup.IsTemplateTenants = false;
  setup.IsTenantMoveGuarded = true;
  setup.IsFilterClearedByTenant = true;
  setup.DeleteQuestionText = QStringLiteral("Вы действительно желаете удалить тип фрилансера?");
  setup.Errors = {
      {TOwnGridStep::Add, QStringLiteral("#type_freelancer_add"), QStringLiteral("Не удается добавить новый тип фрилансера")},
      {TOwnGridStep::Delete, QStringLiteral("#type_freelancer_delete"), QStringLiteral("Не удается удалить тип фрилансера")},
      {TOwnGridStep::Retrieve, QStringLiteral("#type_freelancer_retrieve"), QStringLiteral("Не удается загрузить тип фрилансера")},
      {TOwnGridStep::Update, QStringLiteral("#type_freelancer_update"), QStringLiteral("Не удается обновить тип фрилансера")},
      {TOwnGridStep::List, QStringLiteral("#type_freelancers_retrieve"), QStringLiteral("Не удается загрузить список типов фрилансеров")},
  };
  return setup;
}

}  // namespace ViewTypeFreelancers

TViewTypeFreelancers::TViewTypeFreelancers(QWidget* AParent, TBroker* ABroker)
    : TViewBaseOwnGrid(AParent, ABroker, ViewTypeFreelancers::MakeSetup()),
      FStatusTypeFreelancerAdd(std::make_shared<TTypeFreelancerStatus>()),
      FStatusTypeFreelancerDelete(std::make_shared<TTypeFreelancerStatus>()),
      FStatusTypeFreelancerRetrieve(std::make_shared<TTypeFreelancerStatus>()),
      FStatusTypeFreelancerUpdate(std::make_shared<TTypeFreelancerStatus>()),
      FStatusTypeFreelancersRetrieve(std::make_shared<TTypeFreelancersStatus>()),
      FTypeFreelancers(std::make_unique<TTypeFreelancers>())
{
}

TViewTypeFreelancers::~TViewTypeFreelancers()
{
  TData::WaitAndFree(FStatusTypeFreelancerAdd, 10);
  TData::WaitAndFree(FStatusTypeFreelancerDelete, 10);
  TData::WaitAndFree(FStatusTypeFreelancerRetrieve, 10);
  TData::WaitAndFree(FStatusTypeFreelancerUpdate, 10);
  TData::WaitAndFree(FStatusTypeFreelancersRetrieve, 10);
}

const TTypeFreelancer* TViewTypeFreelancers::SelectedTypeFreelancer() const
{
  const int index = SelectedId() >= 0 ? FTypeFreelancers->IndexOfById(SelectedId()) : -1;
  return index >= 0 ? FTypeFreelancers->GetItem(index) : nullptr;
}

int TViewTypeFreelancers::ItemCount() const
{
  return FTypeFreelancers->Count();
}

qint64 TViewTypeFreelancers::ItemId(int AIndex) const
{
  return FTypeFreelancers->GetItem(AIndex)->Id();
}

int TViewTypeFreelancers::ItemIndexOfId(qint64 AId) const
{
  return FTypeFreelancers->IndexOfById(AId);
}

QString TViewTypeFreelancers::ItemTitle(int AIndex) const
{
  const TLocaleValue* title = FTypeFreelancers->GetItem(AIndex)->Title();
  const QString locale = UserLocaleId();
  QString text = TrimText(title->GetValue(locale));
  if (text.isEmpty() && locale.compare(QStringLiteral("ru"), Qt::CaseInsensitive) != 0)
    text = TrimText(title->GetValue(QStringLiteral("ru")));
  return text;
}

bool TViewTypeFreelancers::ItemChecked(int AIndex, int ATag) const
{
  return ATag == TagVisible && FTypeFreelancers->GetItem(AIndex)->Visible();
}

bool TViewTypeFreelancers::IsItemDeletable(int AIndex) const
{
  return !FTypeFreelancers->GetItem(AIndex)->IsTemplate();
}

const TBaseList* TViewTypeFreelancers::Paging() const
{
  return FTypeFreelancers.get();
}

void TViewTypeFreelancers::ClearItems()
{
  FTypeFreelancers->Clear();
}

void TViewTypeFreelancers::SetItemTitle(int AIndex, const QString& ALocale, const QString& AText)
{
  TTypeFreelancer* item = FTypeFreelancers->GetItem(AIndex);
  TLocaleValue title;
  title.Assign(item->Title());
  title.SetValue(ALocale, AText);
  item->SetTitle(&title);
}

void TViewTypeFreelancers::SetItemChecked(int AIndex, int ATag, bool AValue)
{
  if (ATag == TagVisible) FTypeFreelancers->GetItem(AIndex)->SetVisible(AValue);
}

void TViewTypeFreelancers::StartListRetrieve(const TOwnGridQuery& AQuery)
{
  TFilterTypeFreeLancers filter;
  filter.SetPage(AQuery.Page);
  filter.SetCount(AQuery.Count);
  filter.SetResponse(true);  // complete records
  filter.SetClientSystemId(AQuery.ClientSystemId);
  filter.SetTitle(AQuery.Title);
  filter.SetIsSortByTitle(AQuery.IsSortByTitle);
  filter.SetIsSortAsc(AQuery.IsSortAsc);
  ::StartTypeFreelancersRetrieve(Broker(), FStatusTypeFreelancersRetrieve, &filter);
}

void TViewTypeFreelancers::StartItemAdd(qint64 AClientSystemId)
{
  TTypeFreelancer item;
  item.SetClientSystemId(AClientSystemId);
  item.SetVisible(false);
  ::StartTypeFreelancerAdd(Broker(), FStatusTypeFreelancerAdd, &item);
}

void TViewTypeFreelancers::StartItemUpdate(int AIndex)
{
  ::StartTypeFreelancerUpdate(Broker(), FStatusTypeFreelancerUpdate, FTypeFreelancers->GetItem(AIndex));
}

void TViewTypeFreelancers::StartItemDelete(int AIndex)
{
  const TTypeFreelancer* source = FTypeFreelancers->GetItem(AIndex);
  TTypeFreelancer item;
  item.SetId(source->Id());
  item.SetClientSystemId(source->ClientSystemId());
  ::StartTypeFreelancerDelete(Broker(), FStatusTypeFreelancerDelete, &item);
}

void TViewTypeFreelancers::StartItemRetrieve(int AIndex)
{
  const TTypeFreelancer* source = FTypeFreelancers->GetItem(AIndex);
  TTypeFreelancer item;
  item.SetId(source->Id());
  item.SetClientSystemId(source->ClientSystemId());
  ::StartTypeFreelancerRetrieve(Broker(), FStatusTypeFreelancerRetrieve, &item);
}

TBrokerTaskStatusBase* TViewTypeFreelancers::StepStatus(TOwnGridStep AStep) const
{
  switch (AStep) {
    case TOwnGridStep::Add: return FStatusTypeFreelancerAdd.get();
    case TOwnGridStep::Delete: return FStatusTypeFreelancerDelete.get();
    case TOwnGridStep::Retrieve: return FStatusTypeFreelancerRetrieve.get();
    case TOwnGridStep::Update: return FStatusTypeFreelancerUpdate.get();
    case TOwnGridStep::List: return FStatusTypeFreelancersRetrieve.get();
    case TOwnGridStep::Check: break;  // a delete here asks no check
  }
  return FStatusTypeFreelancersRetrieve.get();
}

void TViewTypeFreelancers::TakePage(TBrokerTaskStatusBase*)
{
  FTypeFreelancers->Assign(FStatusTypeFreelancersRetrieve->Entity());
  FTypeFreelancers->SetState(TDataState::Idle);
}

bool TViewTypeFreelancers::TakeAddedItem(TBrokerTaskStatusBase*)
{
  const TTypeFreelancer* created = FStatusTypeFreelancerAdd->Entity();
  if (created->Id() < 0) return false;
  return FTypeFreelancers->Add(created) == 0;
}

qint64 TViewTypeFreelancers::TakeRetrievedItem(TBrokerTaskStatusBase*)
{
  const TTypeFreelancer* retrieved = FStatusTypeFreelancerRetrieve->Entity();
  const int index = retrieved->Id() >= 0 ? FTypeFreelancers->IndexOfById(retrieved->Id()) : -1;
  if (index < 0) return -1;
  TTypeFreelancer* item = FTypeFreelancers->GetItem(index);
  item->Assign(retrieved);
  item->SetState(TDataState::Idle);
  return item->Id();
}

void TViewTypeFreelancers::DeleteItem(int AIndex)
{
  FTypeFreelancers->Delete(AIndex);
}

RViewBase TViewTypeFreelancers::CardClass() const
{
  return TViewFactory::GetClass(QStringLiteral("TViewTypeFreelancer"));
}
