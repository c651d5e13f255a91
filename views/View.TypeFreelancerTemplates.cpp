#include "views/View.TypeFreelancerTemplates.h"

#include "core/Core.Logging.h"
#include "views/base/list/View.Base.OwnGrid.Of.Impl.h"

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

const TOwnGridCheck<TTypeFreelancerTemplate> Checks[] = {
    {TViewTypeFreelancerTemplates::TagAdminVisible, [](const TTypeFreelancerTemplate& AItem) { return AItem.AdminVisible(); },
     [](TTypeFreelancerTemplate& AItem, bool AValue) { AItem.SetAdminVisible(AValue); }},
    {TViewTypeFreelancerTemplates::TagVisible, [](const TTypeFreelancerTemplate& AItem) { return AItem.Visible(); },
     [](TTypeFreelancerTemplate& AItem, bool AValue) { AItem.SetVisible(AValue); }},
};

}  // namespace ViewTypeFreelancerTemplates

TOwnGridSetup TTypeFreelancerTemplateOwnGridTraits::Setup()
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

RViewBase TTypeFreelancerTemplateOwnGridTraits::CardClass()
{
  return TViewFactory::GetClass(QStringLiteral("TViewTypeFreelancerTemplate"));
}

std::span<const TOwnGridCheck<TTypeFreelancerTemplate>> TTypeFreelancerTemplateOwnGridTraits::Checks()
{
  return ViewTypeFreelancerTemplates::Checks;
}

void TTypeFreelancerTemplateOwnGridTraits::PrepareNew(Item& AItem)
{
  AItem.SetAdminVisible(true);
  AItem.SetVisible(false);
}

int TTypeFreelancerTemplateOwnGridTraits::StartList(TBroker* ABroker, const TTypeFreelancerTemplatesStatusPtr& AStatus,
                                                    const TOwnGridQuery& AQuery)
{
  TFilterTypeFreeLancerTemplates filter;
  FillOwnGridFilter(filter, AQuery);
  filter.SetResponse(true);  // complete records
  filter.SetVisible(false);
  return ::StartTypeFreelancerTemplatesRetrieve(ABroker, AStatus, &filter);
}

int TTypeFreelancerTemplateOwnGridTraits::StartAdd(TBroker* ABroker, const TTypeFreelancerTemplateStatusPtr& AStatus, const Item* AItem)
{
  return ::StartTypeFreelancerTemplateAdd(ABroker, AStatus, AItem);
}

int TTypeFreelancerTemplateOwnGridTraits::StartUpdate(TBroker* ABroker, const TTypeFreelancerTemplateStatusPtr& AStatus, const Item* AItem)
{
  return ::StartTypeFreelancerTemplateUpdate(ABroker, AStatus, AItem);
}

int TTypeFreelancerTemplateOwnGridTraits::StartDelete(TBroker* ABroker, const TTypeFreelancerTemplateStatusPtr& AStatus, const Item* AItem)
{
  return ::StartTypeFreelancerTemplateDelete(ABroker, AStatus, AItem);
}

int TTypeFreelancerTemplateOwnGridTraits::StartRetrieve(TBroker* ABroker, const TTypeFreelancerTemplateStatusPtr& AStatus,
                                                        const Item* AItem)
{
  return ::StartTypeFreelancerTemplateRetrieve(ABroker, AStatus, AItem);
}

template class TViewBaseOwnGridOf<TTypeFreelancerTemplateOwnGridTraits>;

TViewTypeFreelancerTemplates::TViewTypeFreelancerTemplates(QWidget* AParent, TBroker* ABroker) : TViewBaseOwnGridOf(AParent, ABroker) {}
