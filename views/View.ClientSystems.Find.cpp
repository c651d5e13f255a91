#include "views/View.ClientSystems.Find.h"

#include "components/Component.StyleBook.h"
#include "core/Core.Common.h"
#include "core/Core.Logging.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace ViewClientSystemsFind {

// How long freeing the screen waits for a search that still writes its status object.
constexpr int FreeWaitSeconds = 10;

}  // namespace ViewClientSystemsFind

TViewClientSystemsFind::TViewClientSystemsFind(QWidget* AParent, TBroker* ABroker)
    : TViewBaseFind(AParent, ABroker),
      FStatus(std::make_shared<TClientSystemsStatus>()),
      FFilter(std::make_unique<TFilterClientSystems>()),
      FClientSystems(std::make_unique<TClientSystems>())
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

TViewClientSystemsFind::~TViewClientSystemsFind()
{
  TData::WaitAndFree(FStatus, ViewClientSystemsFind::FreeWaitSeconds);
}

void TViewClientSystemsFind::LogFailure(const char* AStep) const
{
  LogCurrentException(QStringLiteral("[TViewClientSystemsFind.") + QLatin1String(AStep) + QStringLiteral("] exception: "));
}

void TViewClientSystemsFind::SetFilter(const TFilterClientSystems* AValue)
{
  FFilter->Assign(AValue);
}

bool TViewClientSystemsFind::IsRegistration() const
{
  return LayoutGridHeaderRight->isHidden();
}

void TViewClientSystemsFind::SetIsRegistration(bool AValue)
{
  LayoutGridHeaderRight->setHidden(AValue);
}

TClientSystem* TViewClientSystemsFind::SelectedClientSystem() const
{
  if (SelectedItemId() < 0) return nullptr;
  const int index = FClientSystems->IndexOfById(SelectedItemId());
  return index >= 0 ? FClientSystems->GetItem(index) : nullptr;
}

void TViewClientSystemsFind::SetSelectedClientSystem(const TClientSystem* AValue)
{
  SetSelectedItemId(AValue ? AValue->Id() : -1);
  UpdateGridRows();
  EditFilterTyping();
}

// ---- the answers to the base -------------------------------------------------------------------

TRemoteData* TViewClientSystemsFind::GetStatusListRetrieve()
{
  return FStatus.get();
}

int TViewClientSystemsFind::RetrieveCurrentPage()
{
  return FClientSystems->CurrentPage();
}

int TViewClientSystemsFind::RetrieveItemsCount()
{
  return FClientSystems->Count();
}

int TViewClientSystemsFind::RetrieveTotalPages()
{
  return FClientSystems->TotalPages();
}

qint64 TViewClientSystemsFind::RetrieveItemId(int AIndex)
{
  return AIndex >= 0 && AIndex < FClientSystems->Count() ? FClientSystems->GetItem(AIndex)->Id() : -1;
}

QString TViewClientSystemsFind::RetrieveItemTitle(int AIndex)
{
  if (AIndex < 0 || AIndex >= FClientSystems->Count()) return QString();
  const TClientSystem* item = FClientSystems->GetItem(AIndex);
  QString title = item->Title();
  const QString extra = item->IsTemplate() ? item->Country() : item->UserPhone();
  if (!extra.isEmpty()) title += QStringLiteral(", ") + extra;
  return title;
}

void TViewClientSystemsFind::ApplyListRetrieve()
{
  FClientSystems->Assign(FStatus->Entity());
}

void TViewClientSystemsFind::ClearList()
{
  TViewBaseFind::ClearList();
  FClientSystems->Clear();
}

void TViewClientSystemsFind::StartListRetrieve(int APage, int ACount)
{
  TViewBaseFind::StartListRetrieve(APage, ACount);
  try {
    TFilterClientSystems filter;
    filter.Assign(FFilter.get());
    filter.SetPage(APage > 0 ? APage : 1);
    filter.SetCount(ACount > 0 ? ACount : ItemsPerPage());
    filter.SetVisible(true);
    filter.SetIsTemplate(CheckBoxIsTemplate->isChecked());
    filter.SetIsRegistration(IsRegistration());
    filter.SetTitle(TrimText(EditGridHeaderFilter->text()));
    filter.SetIsSortByNumber(false);
    filter.SetIsSortByTitle(true);
    filter.SetIsSortAsc(true);
    StartClientSystemsRetrieve(Broker(), FStatus, &filter);
  } catch (...) {
    LogFailure("StartListRetrieve");
  }
}

// ---- life cycle --------------------------------------------------------------------------------

void TViewClientSystemsFind::InitializeView()
{
  TViewBaseFind::InitializeView();
  FStatus->Entity()->Clear();
  FStatus->SetState(TDataState::Idle);
  SetFilter(nullptr);
  FClientSystems->Clear();
  SetSelectedItemId(-1);
  SetIsRegistration(false);
}

void TViewClientSystemsFind::BeforeSwitchToView()
{
  // The box shows the filter's choice without counting as a change by hand.
  SetCheckBoxChecked(CheckBoxIsTemplate, FFilter->IsTemplate(), QString(), true);
  TViewBaseFind::BeforeSwitchToView();
}

void TViewClientSystemsFind::AfterSwitchToView()
{
  // The first page may be in already; no wait overlay while it loads.
  CheckListRetrieve();
  ApplyWaitState();
  TViewBaseFind::AfterSwitchToView();
}

void TViewClientSystemsFind::ResizeView()
{
  TViewBaseFind::ResizeView();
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
    LogFailure("CheckBoxIsTemplateChange");
  }
}
