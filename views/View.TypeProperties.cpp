#include "views/View.TypeProperties.h"

#include "core/Core.Logging.h"
#include "views/base/list/View.Base.OwnGrid.Of.Impl.h"

namespace ViewTypeProperties {

// The right "type_properties" comes with the program's table of rights (Model.RoleRights).
const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewTypeProperties>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.TypeProperties.DoInitialize] exception: "));
  }
  return true;
}();

struct TErrorText
{
  quint64 Flag;
  const char* Text;
};
// In the order of the mask's table: the last set bit wins.
const TErrorText ErrorTexts[] = {
    {TViewTypeProperties::ErrorAdd, "Не удается добавить новый тип юридического статуса"},
    {TViewTypeProperties::ErrorInUse, "Тип юридического статуса используется, удаление невозможно"},
    {TViewTypeProperties::ErrorDelete, "Не удается удалить тип юридического статуса"},
    {TViewTypeProperties::ErrorUpdate, "Не удается обновить тип юридического статуса"},
};

const TOwnGridCheck<TTypeProperty> Checks[] = {
    {TViewTypeProperties::TagVisible, [](const TTypeProperty& AItem) { return AItem.Visible(); },
     [](TTypeProperty& AItem, bool AValue) { AItem.SetVisible(AValue); }},
};

}  // namespace ViewTypeProperties

TOwnGridSetup TTypePropertyOwnGridTraits::Setup()
{
  TOwnGridSetup setup;
  setup.HeaderTitle = QStringLiteral("РЕЕСТР ТИПОВ ЮРИДИЧЕСКОГО СТАТУСА");
  setup.RightKey = QStringLiteral("type_properties");
  setup.RightLevel = TOwnGridRightLevel::DataAccessAndView;
  setup.Columns = {
      {TOwnGridColumnKind::Title, QStringLiteral("Название статуса"), 350, QStringLiteral("TitleWidth"), 1, QString()},
      {TOwnGridColumnKind::CheckBox, QStringLiteral("Отображение"), 140, QStringLiteral("VisibleWidth"), TViewTypeProperties::TagVisible,
       QStringLiteral("Visible")},
      {TOwnGridColumnKind::DeleteButton, QStringLiteral("Удаление"), 88, QStringLiteral("DeleteWidth"), 3, QStringLiteral("Delete")},
  };
  setup.IsDeleteColumnOnlyWhenEditable = true;
  setup.HasClearFilters = false;
  setup.IsFilterClearedByDefaults = true;
  setup.IsTemplateTenants = false;
  setup.IsTenantMovedToUser = false;
  setup.IsFilterClearedByTenant = false;
  setup.TenantCaption = QStringLiteral("Выбор компании");
  setup.TenantDialogTitle = QStringLiteral("Выберите компанию");
  setup.DeleteQuestionText = QStringLiteral("Вы действительно желаете удалить строку?");
  setup.IsDeleteChecked = true;
  setup.IsTitleSentOnTyping = true;
  setup.HasErrorLabel = true;
  return setup;
}

std::span<const TOwnGridCheck<TTypeProperty>> TTypePropertyOwnGridTraits::Checks()
{
  return ViewTypeProperties::Checks;
}

void TTypePropertyOwnGridTraits::PrepareNew(Item& AItem)
{
  AItem.SetVisible(true);
  AItem.SetTitle(QString());
}

int TTypePropertyOwnGridTraits::StartList(TBroker* ABroker, const TTypePropertiesStatusPtr& AStatus, const TOwnGridQuery& AQuery)
{
  // Hidden types are listed too; the tenant's own list, not the sign-up one.
  TTypePropertiesRetrieveArgs args;
  args.ClientSystemId = AQuery.ClientSystemId;
  args.Page = AQuery.Page;
  args.Count = AQuery.Count;
  args.TitleFilter = AQuery.Title;
  args.VisibleFilter = false;
  args.IsSortById = false;
  args.IsSortByTitle = AQuery.IsSortByTitle;
  args.IsSortAsc = AQuery.IsSortAsc;
  args.RegistrationCountryId = -1;
  return ::StartTypePropertiesRetrieve(ABroker, AStatus, args);
}

int TTypePropertyOwnGridTraits::StartAdd(TBroker* ABroker, const TTypePropertyStatusPtr& AStatus, const Item* AItem)
{
  return ::StartTypePropertyAdd(ABroker, AStatus, AItem);
}

int TTypePropertyOwnGridTraits::StartUpdate(TBroker* ABroker, const TTypePropertyStatusPtr& AStatus, const Item* AItem)
{
  return ::StartTypePropertyUpdate(ABroker, AStatus, AItem);
}

int TTypePropertyOwnGridTraits::StartDelete(TBroker* ABroker, const TTypePropertyStatusPtr& AStatus, const Item* AItem)
{
  return ::StartTypePropertyDelete(ABroker, AStatus, AItem->Id());
}

bool TTypePropertyOwnGridTraits::TakeAdded(List& AList, ItemStatus& AStatus)
{
  TTypeProperty created;
  if (AStatus.Entity()->CopyItemTo(&created) != 0 || created.Id() < 0) return false;
  return AList.Add(&created) == 0;
}

template class TViewBaseOwnGridOf<TTypePropertyOwnGridTraits>;

TViewTypeProperties::TViewTypeProperties(QWidget* AParent, TBroker* ABroker)
    : TViewBaseOwnGridOf(AParent, ABroker), FStatusTypePropertyCheck(std::make_shared<TTypePropertyCheckStatus>())
{
}

TViewTypeProperties::~TViewTypeProperties()
{
  TData::WaitAndFree(FStatusTypePropertyCheck, 10);
  for (TTypePropertyStatusPtr& save : FSaves) TData::WaitAndFree(save, 10);
}

void TViewTypeProperties::InitializeHelp()
{
  QStringList& help = HelpRef();
  help.clear();
  help << QStringLiteral("Данный реестр нужен для того, чтобы стандартизировать названия юридических статусов в системе.") << QString()
       << QStringLiteral("С помощью этого экрана вы можете добавить новые типы юридического статуса, которые станут доступны в выборе на "
                         "экране «Профиль пользователя», «Профиль клиента-компании», «Новая заявка».")
       << QString()
       << QStringLiteral("В любой момент вы можете поменять название юридического статуса. Но будьте осторожны с этой возможностью, так как "
                         "в этом случае это название поменяется у всех пользователей которые его используют.")
       << QString()
       << QStringLiteral("Если вы хотите удалить название юридического статуса, убедитесь, что он не используется ни одним пользователем или "
                         "клиентом-компании системы. Сделать это можно на экране «Профиль пользователя» и в «Реестре компаний-клиентов». "
                         "Для того, чтобы исключить позицию из выбора достаточно снять галочку «Показывать».");
}

QString TViewTypeProperties::ErrorMaskText(quint64 AErrorMask)
{
  if (AErrorMask & (ErrorConnection | ErrorServer)) return QStringLiteral("Отсутствует соединение с Интернет.");
  QString text;
  for (const ViewTypeProperties::TErrorText& entry : ViewTypeProperties::ErrorTexts)
    if (AErrorMask & entry.Flag) text = QString::fromUtf8(entry.Text);
  return text;
}

void TViewTypeProperties::MakeError(quint64 AErrorMask)
{
  SetErrorLabel(ErrorMaskText(AErrorMask));
  HideWait();
  EnableClicks();
}

void TViewTypeProperties::ShowStepFailure(TOwnGridStep AStep, bool AIsAnswered, const QString&)
{
  quint64 mask = ErrorConnection;
  if (AIsAnswered) {
    switch (AStep) {
      case TOwnGridStep::Add: mask = ErrorAdd; break;
      case TOwnGridStep::Check: mask = ErrorInUse; break;
      case TOwnGridStep::Delete: mask = ErrorDelete; break;
      case TOwnGridStep::Update: mask = ErrorUpdate; break;
      case TOwnGridStep::Retrieve:
      case TOwnGridStep::List: mask = ErrorServer; break;
    }
  }
  MakeError(mask);
}

bool TViewTypeProperties::IsBusy() const
{
  return !FSaves.isEmpty() || TViewBaseOwnGrid::IsBusy();
}

void TViewTypeProperties::WaitItemUpdate()
{
  // Each save's own outcome, in the order sent: a refused one shows the update error, one that got
  // no answer the connection message. A failed save leaves the name typed on screen.
  quint64 mask = 0;
  for (qsizetype i = 0; i < FSaves.size();) {
    const TDataState state = FSaves[i]->State();
    if (state == TDataState::Waiting || state == TDataState::Idle) {
      ++i;
      continue;
    }
    if (state == TDataState::Failed) mask |= FSaves[i]->RemoteState() == TRemoteDataState::Success ? ErrorUpdate : ErrorConnection;
    FSaves.removeAt(i);
  }
  if (mask) SetErrorLabel(ErrorMaskText(mask));
}

void TViewTypeProperties::StartItemUpdate(int AIndex)
{
  auto save = std::make_shared<TTypePropertyStatus>();
  TTypePropertyOwnGridTraits::StartUpdate(Broker(), save, EntitiesRef()->GetItem(AIndex));
  FSaves.append(save);
}

void TViewTypeProperties::StartItemCheck(qint64 AId)
{
  ::StartTypePropertyCheck(Broker(), FStatusTypePropertyCheck, AId);
}

bool TViewTypeProperties::IsCheckedItemInUse(TBrokerTaskStatusBase*) const
{
  return FStatusTypePropertyCheck->Entity()->IsUsed();
}

TBrokerTaskStatusBase* TViewTypeProperties::StepStatus(TOwnGridStep AStep) const
{
  // Retrieve and Update stay Idle: the screen opens no card and keeps one status per save instead.
  return AStep == TOwnGridStep::Check ? FStatusTypePropertyCheck.get() : TViewBaseOwnGridOf::StepStatus(AStep);
}
