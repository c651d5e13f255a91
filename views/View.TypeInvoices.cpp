#include "views/View.TypeInvoices.h"

#include "core/Core.Logging.h"
#include "models/Model.Translate.h"

#include <utility>

namespace ViewTypeInvoices {

// The right "type_invoices" comes with the program's table of rights (Model.RoleRights).
const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewTypeInvoices>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.TypeInvoices.DoInitialize] exception: "));
  }
  return true;
}();

}  // namespace ViewTypeInvoices

TViewTypeInvoices::TViewTypeInvoices(QWidget* AParent, TBroker* ABroker) : TViewTypeGridOf(AParent, ABroker)
{
  setObjectName(QStringLiteral("TViewTypeInvoices"));
}

void TViewTypeInvoices::LazyRegisterView()
{
  TViewBaseGrid::LazyRegisterView();
  const QString group = RetrieveTranslateGroup();
  TTranslatesManager::Register(group);
  const std::pair<const char*, const char*> texts[] = {
      {"type_invoices_title", "ТИПЫ ПЛАТЕЖЕЙ"},
      {"type_invoices_video", ""},
      {"type_invoices_error_export_retrieve", "Не удается загрузить список типов платежей для экспорта в Excel"},
      {"type_invoices_error_add", "Не удается добавить тип платежей"},
      {"type_invoices_error_delete", "Не удается удалить тип платежей"},
      {"type_invoices_error_update", "Не удается обновить тип платежей"},
      {"type_invoices_error_all_retrieve", "Не удается загрузить список типов платежей"},
      {"type_invoices_grid_column_select", "Выбор строк"},
      {"type_invoices_grid_column_title", "Название"},
      {"type_invoices_grid_column_visible", "Видимость"},
      {"type_invoices_grid_column_delete", "Удаление"},
      {"type_invoices_delete", "Вы действительно желаете удалить тип платежей?"},
      {"type_invoices_success_deleted", "Тип платежей успешно удален"},
  };
  for (const auto& [key, text] : texts) TTranslatesManager::Register(group, QString::fromUtf8(key), QString::fromUtf8(text));
}
