#include "views/View.ClientSystems.Find.h"

#include "components/Component.StyleBook.h"
#include "core/Core.Common.h"
#include "core/Core.Logging.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

TViewClientSystemsFind::TViewClientSystemsFind(QWidget* AParent, TBroker* ABroker) : TViewStatusListFind(AParent, ABroker)
{
  auto* right = static_cast<QHBoxLayout*>(LayoutGridHeaderRight->layout());
  CheckBoxIsTemplate = new QCheckBox(LayoutGridHeaderRight);
  CheckBoxIsTemplate->setObjectName(QStringLiteral("CheckBoxIsTemplate"));
  CheckBoxIsTemplate->setFixedSize(22, 26);
  TStyleBook::SetMargins(CheckBoxIsTemplate, QMargins(10, 2, 2, 2));
  LabelIsTemplate = new QLabel(QStringLiteral("Шаблоны ERP"), LayoutGridHeaderRight);
  LabelIsTemplate->setObjectName(QStringLiteral("LabelIsTemplate"));
  LabelIsTemplate->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
  TStyleBook::SetMargins(LabelIsTemplate, QMargins(2, 2, 2, 2));
  right->setContentsMargins(10, 2, 2, 2);
  right->setSpacing(4);
  right->addWidget(CheckBoxIsTemplate);
  right->addWidget(LabelIsTemplate);
  connect(CheckBoxIsTemplate, &QCheckBox::toggled, this, [this] { CheckBoxIsTemplateChange(); });
}

bool TViewClientSystemsFind::IsRegistration() const
{
  return LayoutGridHeaderRight->isHidden();
}

void TViewClientSystemsFind::SetIsRegistration(bool AValue)
{
  LayoutGridHeaderRight->setHidden(AValue);
}

QString TViewClientSystemsFind::ItemTitle(const TClientSystem& AItem) const
{
  QString title = AItem.Title();
  const QString extra = AItem.IsTemplate() ? AItem.Country() : AItem.UserPhone();
  if (!extra.isEmpty()) title += QStringLiteral(", ") + extra;
  return title;
}

void TViewClientSystemsFind::PrepareFilter(TFilterClientSystems& AFilter, const QString& AText)
{
  AFilter.SetVisible(true);
  AFilter.SetIsTemplate(CheckBoxIsTemplate->isChecked());
  AFilter.SetIsRegistration(IsRegistration());
  AFilter.SetTitle(AText);
  AFilter.SetIsSortByNumber(false);
  AFilter.SetIsSortByTitle(true);
  AFilter.SetIsSortAsc(true);
}

// ---- life cycle --------------------------------------------------------------------------------

void TViewClientSystemsFind::InitializeView()
{
  TViewStatusListFind::InitializeView();
  SetIsRegistration(false);
}

void TViewClientSystemsFind::BeforeSwitchToView()
{
  // The box shows the filter's choice without counting as a change by hand.
  SetCheckBoxChecked(CheckBoxIsTemplate, Filter()->IsTemplate(), QString(), true);
  TViewStatusListFind::BeforeSwitchToView();
}

void TViewClientSystemsFind::ResizeView()
{
  TViewStatusListFind::ResizeView();
  const QMargins box = TStyleBook::Margins(CheckBoxIsTemplate);
  const QMargins label = TStyleBook::Margins(LabelIsTemplate);
  LabelIsTemplate->adjustSize();
  LayoutGridHeaderRight->setFixedWidth(box.left() + CheckBoxIsTemplate->width() + box.right() + label.left() +
                                       LabelIsTemplate->sizeHint().width() + label.right());
}

void TViewClientSystemsFind::CheckBoxIsTemplateChange()
{
  try {
    SetLastFilterChanged(TDateTime::Now());
    SetTitle(QStringLiteral("Выберите ") +
             (CheckBoxIsTemplate->isChecked() ? QStringLiteral("шаблон ERP") : QStringLiteral("клиента ERP")) +
             QLatin1Char(':'));
  } catch (...) {
    LogCurrentException(QStringLiteral("[TViewClientSystemsFind.CheckBoxIsTemplateChange] exception: "));
  }
}
