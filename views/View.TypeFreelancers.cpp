#include "views/View.TypeFreelancers.h"

#include "core/Core.Logging.h"
#include "views/base/list/View.Base.OwnGrid.Of.Impl.h"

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

const TOwnGridCheck<TTypeFreelancer> Checks[] = {
    {TViewTypeFreelancers::TagVisible, [](const TTypeFreelancer& AItem) { return AItem.Visible(); },
     [](TTypeFreelancer& AItem, bool AValue) { AItem.SetVisible(AValue); }},
};

}  // namespace ViewTypeFreelancers

TOwnGridSetup TTypeFreelancerOwnGridTraits::Setup()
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

RViewBase TTypeFreelancerOwnGridTraits::CardClass()
{
  return TViewFactory::GetClass(QStringLiteral("TViewTypeFreelancer"));
}

std::span<const TOwnGridCheck<TTypeFreelancer>> TTypeFreelancerOwnGridTraits::Checks()
{
  return ViewTypeFreelancers::Checks;
}

int TTypeFreelancerOwnGridTraits::StartList(TBroker* ABroker, const TTypeFreelancersStatusPtr& AStatus, const TOwnGridQuery& AQuery)
{
  TFilterTypeFreeLancers filter;
  FillOwnGridFilter(filter, AQuery);
  filter.SetResponse(true);  // complete records
  return ::StartTypeFreelancersRetrieve(ABroker, AStatus, &filter);
}

int TTypeFreelancerOwnGridTraits::StartAdd(TBroker* ABroker, const TTypeFreelancerStatusPtr& AStatus, const Item* AItem)
{
  return ::StartTypeFreelancerAdd(ABroker, AStatus, AItem);
}

int TTypeFreelancerOwnGridTraits::StartUpdate(TBroker* ABroker, const TTypeFreelancerStatusPtr& AStatus, const Item* AItem)
{
  return ::StartTypeFreelancerUpdate(ABroker, AStatus, AItem);
}

int TTypeFreelancerOwnGridTraits::StartDelete(TBroker* ABroker, const TTypeFreelancerStatusPtr& AStatus, const Item* AItem)
{
  return ::StartTypeFreelancerDelete(ABroker, AStatus, AItem);
}

int TTypeFreelancerOwnGridTraits::StartRetrieve(TBroker* ABroker, const TTypeFreelancerStatusPtr& AStatus, const Item* AItem)
{
  return ::StartTypeFreelancerRetrieve(ABroker, AStatus, AItem);
}

template class TViewBaseOwnGridOf<TTypeFreelancerOwnGridTraits>;

TViewTypeFreelancers::TViewTypeFreelancers(QWidget* AParent, TBroker* ABroker) : TViewBaseOwnGridOf(AParent, ABroker) {}
