#include "views/View.TypeFreelancerTemplates.h"

#include "core/Core.Common.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Logging.h"

namespace ViewTypeFreelancerTemplates {

// The right "type_freelancer_templates" comes with the program's table of rights (Model.RoleRights).
const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewTypeFreelancerTemplates>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.TypeFreelancerTemplates.DoInitialize] exception: "));
  }
  return true;
}();

TOwnGridSetup MakeSetup()
{
  TOwnGridSetup setup;
  setup.HeaderTitle = QStringLiteral("ТИПЫ ФРИЛАНСЕРОВ");
  setup.RightKey = QStringLiteral("type_freelancer_templates");
  setup.RightLevel = TOwnGridRightLevel::Admin;
  setup.Columns = {
      {TOwnGridColumnKind::CardButton, QString(), 30, QString(), 0, QString()},
      {TOwnGridColumnKind::Title, QStringLiteral("Название"), 320, QStringLiteral("TitleWidth"), 1, QString()},
      {TOwnGridColumnKind::CheckBox, QStringLiteral("Видимость для администратора"), 110, QStringLiteral("AdminVisibleWidth"),
       TViewTypeFreelancerTemplates::TagAdminVisible, QStringLiteral("AdminVisible")},
      {TOwnGridColumnKind::CheckBox, QStringLiteral("Видимость для пользователей по умолчанию"), 120, QStringLiteral("VisibleWidth"),
       TViewTypeFreelancerTemplates::TagVisible, QStringLiteral("Visible")},
      {TOwnGridColumnKind::DeleteButton, QStringLiteral("Удаление"), 80, QStringLiteral("DeleteWidth"), 4, QStringLiteral("Delete")},
  };
  setup.IsDeleteColumnOnlyWhenEditable = false;
  setup.HasClearFilters = false;
  setup.IsFilterClearedByDefaults = true;
  setup.IsTemplateTenants = true;
  setup.IsTenantMoveGuarded = false;
  setup.IsFilterClearedByTenant = false;
  setup.TenantCaption = QStringLiteral("Шаблон ERP");
  setup.TenantDialogTitle = QStringLiteral("Выберите шаблон:");
  setup.DeleteQuestionText = QStringLiteral("Вы действительно желаете удалить тип фрилансера?");
  setup.Errors = {
      {TOwnGridStep::Add, QStringLiteral("#entity_add"), QStringLiteral("Не удается добавить новый тип фрилансера")},
      {TOwnGridStep::Delete, QStringLiteral("#entity_delete"), QStringLiteral("Не удается удалить тип фрилансера")},
      {TOwnGridStep::List, QStringLiteral("#entities_retrieve"), QStringLiteral("Не удается загрузить список типов фрилансеров")},
      {TOwnGridStep::Retrieve, QStringLiteral("#entity_retrieve"), QStringLiteral("Не удается загрузить тип фрилансера")},
      {TOwnGridStep::Update, QStringLiteral("#entity_update"), QStringLiteral("Не удается обновить тип фрилансера")},
  };
  return setup;
}

}  // namespace ViewTypeFreelancerTemplates

TViewTypeFreelancerTemplates::TViewTypeFreelancerTemplates(QWidget* AParent, TBroker* ABroker)
    : TViewBaseOwnGrid(AParent, ABroker, ViewTypeFreelancerTemplates::MakeSetup()),
      FStatusEntityAdd(std::make_shared<TTypeFreelancerTemplateStatus>()),
      FStatusEntityDelete(std::make_shared<TTypeFreelancerTemplateStatus>()),
      FStatusEntityRetrieve(std::make_shared<TTypeFreelancerTemplateStatus>()),
      FStatusEntityUpdate(std::make_shared<TTypeFreelancerTemplateStatus>()),
      FStatusEntitiesRetrieve(std::make_shared<TTypeFreelancerTemplatesStatus>()),
      FEntities(std::make_unique<TTypeFreelancerTemplates>())
{
}

TViewTypeFreelancerTemplates::~TViewTypeFreelancerTemplates()
{
  TData::WaitAndFree(FStatusEntityAdd, 10);
  TData::WaitAndFree(FStatusEntityDelete, 10);
  TData::WaitAndFree(FStatusEntityRetrieve, 10);
  TData::WaitAndFree(FStatusEntityUpdate, 10);
  TData::WaitAndFree(FStatusEntitiesRetrieve, 10);
}

const TTypeFreelancerTemplate* TViewTypeFreelancerTemplates::SelectedEntity() const
{
  const int index = SelectedId() >= 0 ? FEntities->IndexOfById(SelectedId()) : -1;
  return index >= 0 ? FEntities->GetItem(index) : nullptr;
}

int TViewTypeFreelancerTemplates::ItemCount() const
{
  return FEntities->Count();
}

qint64 TViewTypeFreelancerTemplates::ItemId(int AIndex) const
{
  return FEntities->GetItem(AIndex)->Id();
}

int TViewTypeFreelancerTemplates::ItemIndexOfId(qint64 AId) const
{
  return FEntities->IndexOfById(AId);
}

QString TViewTypeFreelancerTemplates::ItemTitle(int AIndex) const
{
  const TLocaleValue* title = FEntities->GetItem(AIndex)->Title();
  const QString locale = Locale();
  QString text = TrimText(title->GetValue(locale));
  if (text.isEmpty() && locale.compare(QStringLiteral("ru"), Qt::CaseInsensitive) != 0)
    text = TrimText(title->GetValue(QStringLiteral("ru")));
  return text;
}

bool TViewTypeFreelancerTemplates::ItemChecked(int AIndex, int ATag) const
{
  const TTypeFreelancerTemplate* item = FEntities->GetItem(AIndex);
  if (ATag == TagAdminVisible) return item->AdminVisible();
  return ATag == TagVisible && item->Visible();
}

const TBaseList* TViewTypeFreelancerTemplates::Paging() const
{
  return FEntities.get();
}

void TViewTypeFreelancerTemplates::ClearItems()
{
  FEntities->Clear();
}

void TViewTypeFreelancerTemplates::SetItemTitle(int AIndex, const QString& ALocale, const QString& AText)
{
  TTypeFreelancerTemplate* item = FEntities->GetItem(AIndex);
  TLocaleValue title;
  title.Assign(item->Title());
  title.SetValue(ALocale, AText);
  item->SetTitle(&title);
}

void TViewTypeFreelancerTemplates::SetItemChecked(int AIndex, int ATag, bool AValue)
{
  TTypeFreelancerTemplate* item = FEntities->GetItem(AIndex);
  if (ATag == TagAdminVisible) item->SetAdminVisible(AValue);
  else if (ATag == TagVisible) item->SetVisible(AValue);
}

void TViewTypeFreelancerTemplates::StartListRetrieve(const TOwnGridQuery& AQuery)
{
  TFilterTypeFreeLancerTemplates filter;
  filter.SetPage(AQuery.Page);
  filter.SetCount(AQuery.Count);
  filter.SetResponse(true);  // complete records
  filter.SetClientSystemId(AQuery.ClientSystemId);
  filter.SetTitle(AQuery.Title);
  filter.SetVisible(false);
  filter.SetIsSortByTitle(AQuery.IsSortByTitle);
  filter.SetIsSortAsc(AQuery.IsSortAsc);
  ::StartTypeFreelancerTemplatesRetrieve(Broker(), FStatusEntitiesRetrieve, &filter);
}

void TViewTypeFreelancerTemplates::StartItemAdd(qint64 AClientSystemId)
{
  TTypeFreelancerTemplate item;
  item.SetClientSystemId(AClientSystemId);
  item.SetAdminVisible(true);
  item.SetVisible(false);
  ::StartTypeFreelancerTemplateAdd(Broker(), FStatusEntityAdd, &item);
}

void TViewTypeFreelancerTemplates::StartItemUpdate(int AIndex)
{
  ::StartTypeFreelancerTemplateUpdate(Broker(), FStatusEntityUpdate, FEntities->GetItem(AIndex));
}

void TViewTypeFreelancerTemplates::StartItemDelete(int AIndex)
{
  const TTypeFreelancerTemplate* source = FEntities->GetItem(AIndex);
  TTypeFreelancerTemplate item;
  item.SetId(source->Id());
  item.SetClientSystemId(source->ClientSystemId());
  ::StartTypeFreelancerTemplateDelete(Broker(), FStatusEntityDelete, &item);
}

void TViewTypeFreelancerTemplates::StartItemRetrieve(int AIndex)
{
  const TTypeFreelancerTemplate* source = FEntities->GetItem(AIndex);
  TTypeFreelancerTemplate item;
  item.SetId(source->Id());
  item.SetClientSystemId(source->ClientSystemId());
  ::StartTypeFreelancerTemplateRetrieve(Broker(), FStatusEntityRetrieve, &item);
}

TBrokerTaskStatusBase* TViewTypeFreelancerTemplates::StepStatus(TOwnGridStep AStep) const
{
  switch (AStep) {
    case TOwnGridStep::Add: return FStatusEntityAdd.get();
    case TOwnGridStep::Delete: return FStatusEntityDelete.get();
    case TOwnGridStep::Retrieve: return FStatusEntityRetrieve.get();
    case TOwnGridStep::Update: return FStatusEntityUpdate.get();
    case TOwnGridStep::List: return FStatusEntitiesRetrieve.get();
    case TOwnGridStep::Check: break;  // a delete here asks no check
  }
  return FStatusEntitiesRetrieve.get();
}

void TViewTypeFreelancerTemplates::TakePage(TBrokerTaskStatusBase*)
{
  FEntities->Assign(FStatusEntitiesRetrieve->Entity());
  FEntities->SetState(TDataState::Idle);
}

bool TViewTypeFreelancerTemplates::TakeAddedItem(TBrokerTaskStatusBase*)
{
  const TTypeFreelancerTemplate* created = FStatusEntityAdd->Entity();
  if (created->Id() < 0) return false;
  return FEntities->Add(created) == 0;
}

qint64 TViewTypeFreelancerTemplates::TakeRetrievedItem(TBrokerTaskStatusBase*)
{
  const TTypeFreelancerTemplate* retrieved = FStatusEntityRetrieve->Entity();
  const int index = retrieved->Id() >= 0 ? FEntities->IndexOfById(retrieved->Id()) : -1;
  if (index < 0) return -1;
  TTypeFreelancerTemplate* item = FEntities->GetItem(index);
  item->Assign(retrieved);
  item->SetState(TDataState::Idle);
  return item->Id();
}

void TViewTypeFreelancerTemplates::DeleteItem(int AIndex)
{
  FEntities->Delete(AIndex);
}

RViewBase TViewTypeFreelancerTemplates::CardClass() const
{
  return TViewFactory::GetClass(QStringLiteral("TViewTypeFreelancerTemplate"));
}
