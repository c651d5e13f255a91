#include "views/View.TypeMotivations.h"

#include "core/Core.Logging.h"
#include "views/View.TypeMotivation.h"
#include "views/base/list/View.Base.OwnGrid.Of.Impl.h"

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

const TOwnGridCheck<TTypeMotivation> Checks[] = {
    {TViewTypeMotivations::TagVisible, [](const TTypeMotivation& AItem) { return AItem.Visible(); },
     [](TTypeMotivation& AItem, bool AValue) { AItem.SetVisible(AValue); }},
};

}  // namespace ViewTypeMotivations

TOwnGridSetup TTypeMotivationOwnGridTraits::Setup()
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

RViewBase TTypeMotivationOwnGridTraits::CardClass()
{
  return ::ViewClass<TViewTypeMotivation>();
}

std::span<const TOwnGridCheck<TTypeMotivation>> TTypeMotivationOwnGridTraits::Checks()
{
  return ViewTypeMotivations::Checks;
}

int TTypeMotivationOwnGridTraits::StartList(TBroker* ABroker, const TTypeMotivationsStatusPtr& AStatus, const TOwnGridQuery& AQuery)
{
  // Hidden types are listed too: the filter keeps Visible false.
  TFilterTypeMotivations filter;
  FillOwnGridFilter(filter, AQuery);
  return ::StartTypeMotivationsRetrieve(ABroker, AStatus, &filter);
}

int TTypeMotivationOwnGridTraits::StartAdd(TBroker* ABroker, const TTypeMotivationStatusPtr& AStatus, const Item* AItem)
{
  return ::StartTypeMotivationAdd(ABroker, AStatus, AItem);
}

int TTypeMotivationOwnGridTraits::StartUpdate(TBroker* ABroker, const TTypeMotivationStatusPtr& AStatus, const Item* AItem)
{
  // The name and the visibility only.
  return ::StartTypeMotivationUpdate(ABroker, AStatus, AItem, true, false);
}

int TTypeMotivationOwnGridTraits::StartDelete(TBroker* ABroker, const TTypeMotivationStatusPtr& AStatus, const Item* AItem)
{
  return ::StartTypeMotivationDelete(ABroker, AStatus, AItem);
}

int TTypeMotivationOwnGridTraits::StartRetrieve(TBroker* ABroker, const TTypeMotivationStatusPtr& AStatus, const Item* AItem)
{
  return ::StartTypeMotivationRetrieve(ABroker, AStatus, AItem);
}

template class TViewBaseOwnGridOf<TTypeMotivationOwnGridTraits>;

TViewTypeMotivations::TViewTypeMotivations(QWidget* AParent, TBroker* ABroker) : TViewBaseOwnGridOf(AParent, ABroker) {}
