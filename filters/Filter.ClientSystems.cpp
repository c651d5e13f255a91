#include "filters/Filter.ClientSystems.h"

#include "core/Core.Common.h"
#include "core/Core.Logging.h"

namespace FilterClientSystems {

const char* const ComboBoxSchema =
    R"({"only":["id","name","visible","accreditation_duration","begin_date_salary_calculation"]})";
const char* const TemplateSchema =
    R"({"only":["id","name","visible","country_id"],"include":{"country":{"only":["name","name_ru","name_en"]}}})";

void FilterAppendItem(QString& AUrl, const char* AKey, const QString& AValue)
{
  AUrl += QLatin1Char('&') + QLatin1String(AKey) + QLatin1Char('=') + EncodeUrlParam(AValue);
}

}  // namespace FilterClientSystems

TFilterClientSystems::TFilterClientSystems()
{
  TFilterClientSystems::Clear();
}

void TFilterClientSystems::Clear()
{
  TFilterListBase::Clear();
  FResponse = TFilterResponseClientSystems::ComboBoxList;
  FVisible = true;
  FIsTemplate = false;
  FIsRegistration = false;
  FNumber.clear();
  FTitle.clear();
  FUserLastName.clear();
  FUserFirstName.clear();
  FCountryId = -1;
  FCountry.clear();
  FIsSortByNumber = false;
  FIsSortByTitle = true;
  FIsSortAsc = true;
}

int TFilterClientSystems::Assign(const TFilterListBase* ASource)
{
  const QString place = QStringLiteral("[TFilterClientSystems.Assign] exception: ");
  return AssignDerived(*this, ASource, place, [this](const TFilterClientSystems& AFrom) {
    FResponse = AFrom.FResponse;
    FVisible = AFrom.FVisible;
    FIsTemplate = AFrom.FIsTemplate;
    FIsRegistration = AFrom.FIsRegistration;
    FNumber = AFrom.FNumber;
    FTitle = AFrom.FTitle;
    FUserLastName = AFrom.FUserLastName;
    FUserFirstName = AFrom.FUserFirstName;
    FCountryId = AFrom.FCountryId;
    FCountry = AFrom.FCountry;
    FIsSortByNumber = AFrom.FIsSortByNumber;
    FIsSortByTitle = AFrom.FIsSortByTitle;
    FIsSortAsc = AFrom.FIsSortAsc;
  });
}

QString TFilterClientSystems::QueryPath() const
{
  using namespace FilterClientSystems;
  QString url = FIsRegistration ? QStringLiteral("/sign_up/client_system_templates") : QStringLiteral("/client_systems");
  if (IsPages())
    url += QStringLiteral("?page=") + QString::number(Page()) + QStringLiteral("&count=") + QString::number(Count());
  else
    url += QStringLiteral("?skip_pagination=true");
  if (FIsRegistration) {
    if (FCountryId >= 0) FilterAppendItem(url, "filter_country_id", QString::number(FCountryId));
  } else if (FResponse == TFilterResponseClientSystems::ComboBoxList) {
    FilterAppendItem(url, "response_schema", QString::fromLatin1(ComboBoxSchema));
  } else if (FResponse == TFilterResponseClientSystems::TemplateList) {
    FilterAppendItem(url, "response_schema", QString::fromLatin1(TemplateSchema));
  }
  if (FVisible) url += QStringLiteral("&filter_visible=true");
  url += FIsTemplate ? QStringLiteral("&filter_template=true") : QStringLiteral("&filter_template=false");
  const QString number = TrimText(FNumber);
  if (!number.isEmpty()) FilterAppendItem(url, "filter_id", number);
  const QString title = TrimText(FTitle);
  if (!title.isEmpty()) FilterAppendItem(url, "filter_name", title);
  bool isSorted = false;
  if (FIsSortByNumber) {
    url += QStringLiteral("&order_by=id");
    isSorted = true;
  }
  if (FIsSortByTitle) {
    url += QStringLiteral("&order_by=name");
    isSorted = true;
  }
  if (isSorted) url += QStringLiteral("&sort_direction=") + (FIsSortAsc ? QStringLiteral("ASC") : QStringLiteral("DESC"));
  return url;
}
