#include "models/Model.RoleRights.h"

#include "core/Core.Logging.h"

namespace ModelRoleRights {

// Special flag, then the offered levels: data access, view, full view, extended, admin.
struct TLevels
{
  bool IsSpecial, DataAccess, View, FullView, Extended, Admin;
};
constexpr TLevels None{false, false, false, false, false, false};
constexpr TLevels Special{true, false, false, false, false, false};
constexpr TLevels DataView{false, true, true, false, false, false};
constexpr TLevels DataViewAdmin{false, true, true, false, false, true};
constexpr TLevels DataViewFull{false, true, true, true, false, false};
constexpr TLevels DataViewFullAdmin{false, true, true, true, false, true};
constexpr TLevels DataViewExtendedAdmin{false, true, true, false, true, true};
constexpr TLevels ViewFullAdmin{false, false, true, true, false, true};
constexpr TLevels All{false, true, true, true, true, true};

struct TRow
{
  const char* Id;
  TRoleGroup Group;
  TLevels Levels;
};

// The key "project_block_сharges" starts its last word with a Cyrillic letter, as the service names it.
constexpr TRow Rows[] = {
    {"client_requests", TRoleGroup::Common, DataViewFull},
    {"requests", TRoleGroup::Common, DataViewFullAdmin},
    {"system_messages", TRoleGroup::Common, DataViewFullAdmin},
    {"fast_report_groups", TRoleGroup::Common, None},
    {"bets", TRoleGroup::Administration, DataView},
    {"clientsdeparts", TRoleGroup::Administration, DataView},
    {"companies", TRoleGroup::Administration, DataView},
    {"company_profiles", TRoleGroup::Administration, DataView},
    {"departments", TRoleGroup::Administration, DataView},
    {"estimate_templates", TRoleGroup::Administration, DataView},
    {"freelancer_payment_method_settings", TRoleGroup::Administration, DataView},
    {"freelancer_payment_methods", TRoleGroup::Administration, DataView},
    {"grades", TRoleGroup::Administration, DataView},
    {"industries", TRoleGroup::Administration, DataView},
    {"jobs", TRoleGroup::Administration, DataView},
    {"leadsources", TRoleGroup::Administration, DataView},
    {"leadways", TRoleGroup::Administration, DataView},
    {"products", TRoleGroup::Administration, DataView},
    {"project_statuses", TRoleGroup::Administration, DataView},
    {"roles", TRoleGroup::Administration, DataView},
    {"structures", TRoleGroup::Administration, DataView},
    {"time_plan_templates", TRoleGroup::Administration, DataView},
    {"type_contracts", TRoleGroup::Administration, DataView},
    {"type_documents", TRoleGroup::Administration, DataView},
    {"type_expenses", TRoleGroup::Administration, DataView},
    {"type_freelancers", TRoleGroup::Administration, DataView},
    {"type_invoices", TRoleGroup::Administration, DataView},
    {"type_motivations", TRoleGroup::Administration, DataView},
    {"type_projects", TRoleGroup::Administration, DataView},
    {"type_properties", TRoleGroup::Administration, DataView},
    {"type_taxations", TRoleGroup::Administration, DataView},
    {"users", TRoleGroup::Administration, DataView},
    {"client_request_settings", TRoleGroup::Administration, DataViewAdmin},
    {"process", TRoleGroup::Administration, None},
    {"changelogs", TRoleGroup::Administration, Special},
    {"cities", TRoleGroup::Administration, Special},
    {"client_systems", TRoleGroup::Administration, Special},
    {"system_locales", TRoleGroup::Administration, Special},
    {"type_freelancer_templates", TRoleGroup::Administration, Special},
    {"email_message_templates", TRoleGroup::Directories, DataViewAdmin},
    {"production_calendar", TRoleGroup::Directories, DataViewAdmin},
    {"document_templates", TRoleGroup::Directories, DataViewFullAdmin},
    {"work_procedures", TRoleGroup::Directories, DataViewFullAdmin},
    {"project_block_bonuses", TRoleGroup::Projects, DataViewFullAdmin},
    {"project_block_client_request", TRoleGroup::Projects, DataViewFullAdmin},
    {"project_block_finance", TRoleGroup::Projects, DataViewFullAdmin},
    {"project_block_finish", TRoleGroup::Projects, DataViewFullAdmin},
    {"project_block_freelancers", TRoleGroup::Projects, DataViewFullAdmin},
    {"project_block_inquirer", TRoleGroup::Projects, DataViewFullAdmin},
    {"project_block_staff", TRoleGroup::Projects, DataViewFullAdmin},
    {"project_block_teams", TRoleGroup::Projects, DataViewFullAdmin},
    {"project_block_tenders", TRoleGroup::Projects, DataViewFullAdmin},
    {"project_block_сharges", TRoleGroup::Projects, DataViewFullAdmin},
    {"project_document_flows", TRoleGroup::Projects, DataViewFullAdmin},
    {"time_plans", TRoleGroup::Projects, DataViewFullAdmin},
    {"projects", TRoleGroup::Projects, All},
    {"estimates", TRoleGroup::Projects, None},
    {"project_block_estimates", TRoleGroup::Projects, None},
    {"place_works", TRoleGroup::Clients, DataView},
    {"freelancer_users", TRoleGroup::Clients, DataViewExtendedAdmin},
    {"client_people", TRoleGroup::Clients, DataViewFullAdmin},
    {"client_company_profile", TRoleGroup::Clients, ViewFullAdmin},
    {"client_people_profile", TRoleGroup::Clients, ViewFullAdmin},
    {"client_companies", TRoleGroup::Clients, None},
    {"specializations", TRoleGroup::Contractors, DataViewAdmin},
    {"contractors", TRoleGroup::Contractors, None},
    {"employee", TRoleGroup::Employees, DataViewAdmin},
    {"subordinates", TRoleGroup::Employees, DataViewFull},
    {"career_change_structure", TRoleGroup::Employees, None},
    {"employee_block_pinned_client", TRoleGroup::Employees, None},
    {"employee_block_pinned_structure", TRoleGroup::Employees, None},
    {"contractor_accreditation", TRoleGroup::Office, DataView},
    {"payment_without_project", TRoleGroup::Office, DataView},
    {"office_months", TRoleGroup::Office, DataViewAdmin},
    {"office_month_block_document_flows", TRoleGroup::Office, DataViewFullAdmin},
    {"office_month_block_estimates", TRoleGroup::Office, DataViewFullAdmin},
    {"office_month_block_finances", TRoleGroup::Office, DataViewFullAdmin},
    {"office_month_block_payments", TRoleGroup::Office, DataViewFullAdmin},
    {"office_month_block_tenders", TRoleGroup::Office, DataViewFullAdmin},
    {"office_month_block_time_plan", TRoleGroup::Office, DataViewFullAdmin},
    {"payrolls", TRoleGroup::Office, DataViewFullAdmin},
    {"cash_box_funds", TRoleGroup::Finances, DataViewFullAdmin},
    {"cash_boxes", TRoleGroup::Finances, DataViewFullAdmin},
    {"invoices", TRoleGroup::Finances, DataViewFullAdmin},
    {"cash_box_fund_operations", TRoleGroup::Finances, All},
    {"cash_box_operations", TRoleGroup::Finances, All},
    {"payments", TRoleGroup::Finances, None},
    {"office_statistics", TRoleGroup::Reports, DataViewFull},
    {"reports_finance_indicators", TRoleGroup::Reports, DataViewFull},
    {"fast_report_reports", TRoleGroup::Reports, None},
    {"document_flows", TRoleGroup::Documents, DataViewAdmin},
};

std::array<TRoleRightDefinition, std::size(Rows)> MakeDefinitions()
{
  std::array<TRoleRightDefinition, std::size(Rows)> result{};
  for (size_t i = 0; i < std::size(Rows); ++i) {
    const TRow& r = Rows[i];
    result[i] = TRoleRightDefinition{r.Id, r.Group, r.Levels.IsSpecial, r.Levels.DataAccess, r.Levels.View,
                                     r.Levels.FullView, r.Levels.Extended, r.Levels.Admin};
  }
  return result;
}

}  // namespace ModelRoleRights

std::span<const TRoleRightDefinition> RoleRightDefinitions()
{
  static const auto definitions = ModelRoleRights::MakeDefinitions();
  return definitions;
}

void RegisterRoleRightDefinitions()
{
  for (const TRoleRightDefinition& d : RoleRightDefinitions()) {
    const QString id = QString::fromUtf8(d.Id);
    TRoleRightsManager::Register(id, d.Group);
    TRoleRights* rights = TRoleRightsManager::GetRoleRights();
    TRoleRight* right = rights ? rights->GetItem(id) : nullptr;
    if (!right) continue;
    right->SetIsSpecial(d.IsSpecial);
    right->SetIsDataAccessVisible(d.IsDataAccessVisible);
    right->SetIsViewVisible(d.IsViewVisible);
    right->SetIsFullViewVisible(d.IsFullViewVisible);
    right->SetIsExtendedVisible(d.IsExtendedVisible);
    right->SetIsAdminVisible(d.IsAdminVisible);
  }
}
