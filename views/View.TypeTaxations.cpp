#include "views/View.TypeTaxations.h"

#include "core/Core.Logging.h"
#include "models/Model.Translate.h"

#include <utility>

namespace ViewTypeTaxations {

// The right "type_taxations" comes with the program's table of rights (Model.RoleRights).
const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewTypeTaxations>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.TypeTaxations.DoInitialize] exception: "));
  }
  return true;
}();

}  // namespace ViewTypeTaxations

TViewTypeTaxations::TViewTypeTaxations(QWidget* AParent, TBroker* ABroker) : TViewTypeGridOf(AParent, ABroker)
{
  setObjectName(QStringLiteral("TViewTypeTaxations"));
}

void TViewTypeTaxations::LazyRegisterView()
{
  TViewBaseGrid::LazyRegisterView();
  const QString group = RetrieveTranslateGroup();
  TTranslatesManager::Register(group);
  const std::pair<const char*, const char*> texts[] = {
      {"type_taxations_title", "ТИПЫ НАЛОГООБЛОЖЕНИЯ"},
      {"type_taxations_video", ""},
      {"type_taxations_error_export_retrieve", "Не удается загрузить список типов налогообложения для экспорта в Excel"},
      {"type_taxations_error_add", "Не удается добавить тип налогообложения"},
      {"type_taxations_error_delete", "Не удается удалить тип налогообложения"},
      {"type_taxations_error_update", "Не удается обновить тип налогообложения"},
      {"type_taxations_error_all_retrieve", "Не удается загрузить список типов налогообложения"},
      {"type_taxations_grid_column_select", "Выбор строк"},
      {"type_taxations_grid_column_title", "Тип налогообложения"},
      {"type_taxations_grid_column_vat", "Размер НДС (%)"},
      {"type_taxations_grid_column_visible", "Видимость"},
      {"type_taxations_grid_column_delete", "Удаление"},
      {"type_taxations_delete", "Вы действительно желаете удалить тип налогообложения?"},
      {"type_taxations_success_deleted", "Тип налогообложения успешно удален"},
  };
  for (const auto& [key, text] : texts) TTranslatesManager::Register(group, QString::fromUtf8(key), QString::fromUtf8(text));
}
