#include "views/View.Cities.Find.h"

#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "core/Core.Logging.h"
#include "views/View.Countries.Find.h"
#include "models/Model.Translate.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

namespace ViewCitiesFind {

const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewCitiesFind>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.Cities.Find.DoInitialize] exception: "));
  }
  return true;
}();

TViewCitiesFind::TCountryPicker& CountryPickerRef()
{
  static TViewCitiesFind::TCountryPicker picker;
  return picker;
}

// The default country dialog of the screen: placed at the country button over the dimmed window.
bool PickCountry(TViewCitiesFind& AView, QWidget* AButton, const TCountriesFindOptions& AOptions, const TCountry* ACurrent,
                 std::unique_ptr<TCountry>& AChosen)
{
  TFormCountriesFind form(nullptr, AView.Broker());
  form.ApplyTheme(AView.GetStyleBook(), AView.Theme(), AView.BaseFontName(), AView.BaseFontSize(), AView.Locale());
  AView.DialogMoveToButton(&form, AButton, 2, 8.0);
  AView.ShowShadow();
  struct TUndim
  {
    TViewCitiesFind& View;
    TFormCountriesFind& Form;
    ~TUndim()
    {
      View.HideShadow();
      Form.setStyleSheet(QString());
    }
  } undim{AView, form};
  if (!form.StartModal(&AOptions, ACurrent)) return false;
  if (const TCountry* chosen = form.SelectedCountry()) {
    AChosen = std::make_unique<TCountry>();
    AChosen->Assign(chosen);
  }
  return true;
}

}  // namespace ViewCitiesFind

TViewCitiesFind::TViewCitiesFind(QWidget* AParent, TBroker* ABroker) : TViewEntityFind(AParent, ABroker)
{
  // The country row goes above the search caption.
  LayoutFilterCountry = new QWidget(Container());
  LayoutFilterCountry->setObjectName(QStringLiteral("LayoutFilterCountry"));
  LayoutFilterCountry->setFixedHeight(30);
  auto* row = new QHBoxLayout(LayoutFilterCountry);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  LayoutFilterCountryTitle = new QWidget(LayoutFilterCountry);
  LayoutFilterCountryTitle->setObjectName(QStringLiteral("LayoutFilterCountryTitle"));
  LayoutFilterCountryTitle->setFixedWidth(100);
  auto* titleBox = new QHBoxLayout(LayoutFilterCountryTitle);
  titleBox->setContentsMargins(0, 0, 0, 0);
  LabelFilterCountryTitle = new QLabel(QStringLiteral("Страна"), LayoutFilterCountryTitle);
  LabelFilterCountryTitle->setObjectName(QStringLiteral("LabelFilterCountryTitle"));
  LabelFilterCountryTitle->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
  titleBox->addWidget(LabelFilterCountryTitle);
  row->addWidget(LayoutFilterCountryTitle);
  EditFilterCountry = new QLineEdit(LayoutFilterCountry);
  EditFilterCountry->setObjectName(QStringLiteral("EditFilterCountry"));
  EditFilterCountry->setReadOnly(true);
  row->addWidget(EditFilterCountry, 1);
  ButtonFilterCountry = new QToolButton(LayoutFilterCountry);
  ButtonFilterCountry->setObjectName(QStringLiteral("ButtonFilterCountry"));
  ButtonFilterCountry->setFixedSize(30, 30);
  ButtonFilterCountry->setFocusPolicy(Qt::NoFocus);
  row->addWidget(ButtonFilterCountry);
  connect(ButtonFilterCountry, &QToolButton::clicked, this, [this] { ButtonFilterCountryClick(); });
  auto* column = static_cast<QVBoxLayout*>(Container()->layout());
  auto* margins = new QHBoxLayout();
  margins->setContentsMargins(10, 0, 10, 5);
  margins->addWidget(LayoutFilterCountry);
  column->insertLayout(0, margins);
}

void TViewCitiesFind::LazyRegisterView()
{
  const QString group = RetrieveTranslateGroup();
  TTranslatesManager::Register(group);
  TTranslatesManager::Register(group, QStringLiteral("cities_find_title"), QStringLiteral("ПОИСК ГОРОДА"));
  TTranslatesManager::Register(group, QStringLiteral("cities_find_filter_country"), QStringLiteral("Страна"));
  TTranslatesManager::Register(group, QStringLiteral("cities_find_select_country"), QStringLiteral("Выберите страну:"));
}

TViewCitiesFind::TCountryPicker TViewCitiesFind::CountryPicker()
{
  return ViewCitiesFind::CountryPickerRef();
}

void TViewCitiesFind::SetCountryPicker(TCountryPicker AValue)
{
  ViewCitiesFind::CountryPickerRef() = std::move(AValue);
}

QString TCitiesFindTraits::FoundTitle(const TCity& ACity, const TCitiesFindOptions& AOptions)
{
  QString title = ACity.Title();
  if (const QString region = ACity.Region(); !region.isEmpty()) title += QStringLiteral(", ") + region;
  if (AOptions.Country()->Id() < 0)
    if (const QString country = ACity.Country(); !country.isEmpty()) title += QStringLiteral(", ") + country;
  return title;
}

void TViewCitiesFind::ApplyScreenOptions()
{
  TViewEntityFind::ApplyScreenOptions();
  try {
    LabelFilterCountryTitle->setText(Translate(QStringLiteral("cities_find_filter_country")));
    const QColor font = GridItems->Colors().Font;
    LabelFilterCountryTitle->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(font.name()));
    ApplyEditButtonStyle(EditFilterCountry, ButtonFilterCountry, false, false);
    ApplyCountryToComponents();
  } catch (...) {
    LogFailure(QStringLiteral("ApplyScreenOptions"));
  }
}

void TViewCitiesFind::ApplyCountryToComponents()
{
  const TCountry* country = GetOptions()->Country();
  QString text = country->Id() >= 0 ? country->Title() : Translate(QStringLiteral("filter_all"));
  if (country->Id() < 0 && text.isEmpty()) text = QStringLiteral("Все");
  SetEditTextNoTag(EditFilterCountry, text, true);
}

void TViewCitiesFind::BeforeSwitchToView()
{
  TViewEntityFind::BeforeSwitchToView();
  ApplyCountryToComponents();
}

void TViewCitiesFind::DisableClicks()
{
  TViewEntityFind::DisableClicks();
  DisableDropDownEditButton(ButtonFilterCountry);
}

void TViewCitiesFind::EnableClicks()
{
  TViewEntityFind::EnableClicks();
  EnableDropDownEditButton(ButtonFilterCountry);
}

void TViewCitiesFind::ResizeView()
{
  TViewEntityFind::ResizeView();
  AlignTitleWidths({LabelFilterCountryTitle}, false);
}

void TViewCitiesFind::ButtonFilterCountryClick()
{
  try {
    ResetErrors();
    ResetEditFocuses();
    TCountriesFindOptions options;
    options.SetIsMultiSelect(false);
    options.SetIsUnselect(true);
    QString title = Translate(QStringLiteral("select_items"));
    options.SetTitle(title.isEmpty() ? QStringLiteral("Выбор") : title);
    options.SetSearchTitle(Translate(QStringLiteral("cities_find_select_country")));
    std::unique_ptr<TCountry> chosen;
    const TCountry* current = GetOptions()->Country();
    const bool isConfirmed = ViewCitiesFind::CountryPickerRef()
                                 ? ViewCitiesFind::CountryPickerRef()(options, current, chosen)
                                 : ViewCitiesFind::PickCountry(*this, ButtonFilterCountry, options, current, chosen);
    if (!isConfirmed) return;
    GetOptions()->SetCountry(chosen.get());
    ApplyCountryToComponents();
    // Page 1 of the new country, after the same pause as typing.
    SetSelectedPage(1);
    SetLastStartDataRetrieve(TDateTime::Now());
  } catch (...) {
    LogFailure(QStringLiteral("ButtonFilterCountryClick"));
  }
}
