#include "views/base/card/View.Base.NameCard.h"

#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Common.h"
#include "core/Core.ErrorReporting.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Logging.h"
#include "models/Model.Auth.h"
#include "models/Model.Role.h"
#include "models/Model.User.h"

#include <QtCore/QJsonObject>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

TViewBaseNameCard::TViewBaseNameCard(QWidget* AParent, TBroker* ABroker, TNameCardSetup ASetup)
    : TViewBaseAuthRole(AParent, ABroker),
      FSetup(std::move(ASetup)),
      FSortedLocales(std::make_unique<TSortedLocales>()),
      FRoleRight(std::make_unique<TRoleRight>())
{
  BuildControls();
}

TViewBaseNameCard::~TViewBaseNameCard() = default;

QString TViewBaseNameCard::LogPrefix(const QString& AMethod) const
{
  return QStringLiteral("[") + QString::fromLatin1(metaObject()->className()) + QStringLiteral(".") + AMethod +
         QStringLiteral("] exception: ");
}

void TViewBaseNameCard::BuildControls()
{
  auto* column = new QVBoxLayout(Container());
  column->setContentsMargins(30, 10, 30, 10);
  column->setSpacing(6);
  auto* header = new QWidget(Container());
  header->setObjectName(QStringLiteral("LayoutHeader"));
  header->setFixedHeight(44);
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  if (FSetup.HasBookmark) {
    auto* layoutBookmark = new QWidget(header);
    layoutBookmark->setObjectName(QStringLiteral("LayoutBookmark"));
    auto* bookmarkRow = new QHBoxLayout(layoutBookmark);
    bookmarkRow->setContentsMargins(0, 0, 10, 0);
    SpeedButtonBookmark = new QToolButton(layoutBookmark);
    SpeedButtonBookmark->setObjectName(QStringLiteral("SpeedButtonBookmark"));
    SpeedButtonBookmark->setCheckable(true);
    SpeedButtonBookmark->setFixedSize(36, 36);
    TStyleBook::SetStyleLookup(SpeedButtonBookmark, QStringLiteral("bookmarkbuttonstyle"));
    bookmarkRow->addWidget(SpeedButtonBookmark);
    row->addWidget(layoutBookmark);
  }
  LabelHeaderTitle = new QLabel(QStringLiteral("НАСТРОЙКА ТИПА ФРИЛАНСЕРА"), header);
  LabelHeaderTitle->setObjectName(QStringLiteral("LabelHeaderTitle"));
  LabelHeaderValue = new QLabel(QStringLiteral("\"Название\""), header);
  LabelHeaderValue->setObjectName(QStringLiteral("LabelHeaderValue"));
  // Names come from the service: shown as they are, never as markup.
  LabelHeaderValue->setTextFormat(Qt::PlainText);
  for (QLabel* label : {LabelHeaderTitle, LabelHeaderValue}) {
    TStyleBook::SetStyleLookup(label, QStringLiteral("labeltitlestyle"));
    label->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 22));
  }
  row->addWidget(LabelHeaderTitle);
  row->addWidget(LabelHeaderValue, 1);
  column->addWidget(header);

  GridData = new TTMSFMXGrid(Container());
  GridData->setObjectName(QStringLiteral("GridData"));
  GridData->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
  column->addWidget(GridData, 1);
}

void TViewBaseNameCard::InitializeHelp()
{
  HelpRef().clear();
}

void TViewBaseNameCard::InitializeView()
{
  TViewBaseAuthRole::InitializeView();
  GridData->BeginUpdate();
  GridData->SetFixedRows(1);
  GridData->SetColumnCount(ColCount);
  GridData->SetRowCount(1);
  GridData->SetDefaultRowHeight(26);
  GridData->SetHeaderHeight(33);
  GridData->SetColumnWidths(ColLocale, 200);
  GridData->SetColumnWidths(ColTitle, 350);
  GridData->SetHeaderText(ColLocale, QStringLiteral("Локализация"));
  GridData->SetHeaderText(ColTitle, QStringLiteral("Название на языке локализации"));
  GridData->EndUpdate();
  GridData->OnGetCellReadOnly = [this](int ACol, int, bool& AIsReadOnly) { AIsReadOnly = !(ACol == ColTitle && IsEditAllowed()); };
  GridData->OnGetCellLayout = [this](int ACol, int ARow, TGridCellLayout& ALayout, int) {
    if (ARow <= 0) return;
    ALayout.TextAlign = Qt::AlignLeft | Qt::AlignVCenter;
    // The language column looks like a header.
    if (ACol == ColLocale) ALayout.FillColor = GridData->Colors().HeaderFill;
  };
  GridData->OnCellEditDone = [this](int ACol, int ARow, QWidget* AEditor) {
    auto* edit = qobject_cast<QLineEdit*>(AEditor);
    if (ACol == ColTitle && edit) GridDataCellEditDone(ARow, edit->text());
  };
  ApplyDefaultValues();
}

void TViewBaseNameCard::ApplyScreenOptions()
{
  TViewBaseAuthRole::ApplyScreenOptions();
  try {
    Container()->SetFillColor(QColor::fromRgba(ThemeColor(QStringLiteral("area"))));
    TGridColors colors = GridData->Colors();
    ApplyThemeGridColors(colors);
    GridData->SetColors(colors);
    GridData->setFont(TStyleBook::MakeFont(BaseFontName(), BaseFontSize()));
    GridData->setStyleSheet(QStringLiteral("TGridView { background: %1; border: none; }").arg(colors.Background.name()));
    for (QLabel* label : {LabelHeaderTitle, LabelHeaderValue})
      label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colors.Font.name()));
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("ApplyScreenOptions")));
  }
}

void TViewBaseNameCard::ApplyDefaultValues()
{
  TViewBaseAuthRole::ApplyDefaultValues();
  EntityTitle()->Clear();
  ApplyEntityToComponents();
}

void TViewBaseNameCard::BeforeSwitchToView()
{
  TViewBaseAuthRole::BeforeSwitchToView();
  ResetErrors();
  if (IsViewHelp(PrevView()) || !Broker()) return;
  StartAuthRoleRetrieve(1);
}

void TViewBaseNameCard::AfterSwitchToView()
{
  TViewBaseAuthRole::AfterSwitchToView();
  if (IsViewHelp(PrevView()) || GridData->RowCount() <= 2) return;
  GridData->SelectCell(ColLocale, 1);
  GridData->SetTopRow(1);
  GridData->SetLeftCol(0);
}

void TViewBaseNameCard::ResetEditFocuses()
{
  TViewBaseAuthRole::ResetEditFocuses();
  if (auto* editor = GridData->viewport()->findChild<QLineEdit*>()) editor->clearFocus();
  GridData->clearFocus();
}

QString TViewBaseNameCard::UserLocaleId() const
{
  TBroker* broker = Broker();
  TAuth* auth = broker ? broker->Auth() : nullptr;
  TDataLock lock(auth);
  return lock && auth->User() ? auth->User()->LocaleId() : QString();
}

QString TViewBaseNameCard::HeaderValue() const
{
  return LabelHeaderValue->text();
}

void TViewBaseNameCard::ApplyEntityToComponents()
{
  try {
    *FSortedLocales = TLocaleManager::GetSortedLocales();
    const TLocaleValue* title = EntityTitle();
    const QString locale = UserLocaleId();
    QString name = title->GetValue(locale);
    if (name.isEmpty() && locale.compare(QStringLiteral("ru"), Qt::CaseInsensitive) != 0) name = title->GetValue(QStringLiteral("ru"));
    LabelHeaderValue->setText(QStringLiteral(" \"") + TrimText(name) + QStringLiteral("\""));
    LabelHeaderValue->show();
    GridData->BeginUpdate();
    GridData->SetRowCount(int(FSortedLocales->size()) + 1);
    for (int i = 0; i < int(FSortedLocales->size()); ++i) {
      const TLocale& language = FSortedLocales->at(i);
      GridData->SetCells(ColLocale, i + 1, language.Title);
      GridData->SetCells(ColTitle, i + 1, TrimText(title->GetValue(language.Code)));
    }
    GridData->EndUpdate();
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("ApplyEntityToComponents")));
  }
}

bool TViewBaseNameCard::IsEditAllowed() const
{
  if (FSetup.RightLevel == TOwnGridRightLevel::Admin) return FRoleRight->IsAdmin();
  return FRoleRight->IsDataAccess() && FRoleRight->IsView();
}

void TViewBaseNameCard::GridDataCellEditDone(int ARow, const QString& AText)
{
  RunHandler(LogPrefix(QStringLiteral("GridDataCellEditDone")), [this, ARow, AText] {
    const int index = ARow - 1;
    if (!IsEditAllowed() || index < 0 || index >= int(FSortedLocales->size())) return;
    const TLocale& language = FSortedLocales->at(index);
    const QString text = TrimText(AText);
    if (language.Code.compare(Locale(), Qt::CaseInsensitive) == 0) LabelHeaderValue->setText(QStringLiteral(" \"") + text + QStringLiteral("\""));
    EntityTitle()->SetValue(language.Code, text);
    GridData->SetCells(ColTitle, ARow, text);
    if (Broker()) StartEntityUpdate();
  });
}

void TViewBaseNameCard::ScreenTasks(RViewBase& ANewView)
{
  try {
    TViewBaseAuthRole::ScreenTasks(ANewView);
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("ScreenTasks.1")));
  }
  if (!Broker()) return;
  try {
    if (GetWaitState() == 0) WaitEntityUpdate();
    else if (GetWaitState() == 1)
      WaitAuthRoleRetrieve([this](TViewBaseAuthRole*, bool AIsSuccess) {
        FRoleRight->Clear();
        if (!AIsSuccess || !AuthRole() || !AuthRole()->Rights()) return;
        TDataLock lock(AuthRole());
        if (const TRoleRight* right = AuthRole()->Rights()->GetItem(FSetup.RightKey)) FRoleRight->Assign(right);
      });
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("ScreenTasks.2")));
  }
}

void TViewBaseNameCard::WaitEntityUpdate()
{
  TBrokerTaskStatusBase* status = StatusEntityUpdate();
  const TDataState state = status->State();
  if (state != TDataState::Success && state != TDataState::Failed) return;
  TDataLock lock(status);
  if (!lock) return;
  // A failed save leaves the new name in the grid and the card's copy; the next edit sends it again.
  if (status->State() == TDataState::Failed)
    MakeError(status->RemoteState() == TRemoteDataState::Success ? QStringLiteral("#entity_update[") + status->RemoteError() + QStringLiteral("]")
                                                                 : QStringLiteral("#connection"));
  status->SetState(TDataState::Idle);
}

void TViewBaseNameCard::MakeError(const QString& AErrorCodes)
{
  TViewBaseAuthRole::MakeError(AErrorCodes);
  try {
    QString message;
    QString detail;
    if (TryGetErrorCode(AErrorCodes, QStringLiteral("#entity_update"), detail))
      MakeErrorMessage(message, QStringLiteral("Не удается обновить тип фрилансера"), detail);
    if (ContainsText(AErrorCodes, QStringLiteral("#server")) || ContainsText(AErrorCodes, QStringLiteral("#connection")))
      message = TLocaleManager::GetLocaleValue(QStringLiteral("1"), QStringLiteral("Отсутствует соединение с Интернет."));
    if (!message.isEmpty()) StartPopupMessage(message, QString::fromLatin1(metaObject()->className()), TPopupMessageType::Error);
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("MakeError")));
  }
  HideWait();
  EnableClicks();
}

QJsonObject TViewBaseNameCard::GetJsonConfig()
{
  QJsonObject root;
  try {
    QJsonObject config;
    config.insert(QStringLiteral("LocaleWidth"), QString::number(qint64(GridData->ColumnWidths(ColLocale))));
    config.insert(QStringLiteral("TitleWidth"), QString::number(qint64(GridData->ColumnWidths(ColTitle))));
    root.insert(QStringLiteral("Config"), config);
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("GetConfig")));
    return QJsonObject();
  }
  return root;
}

void TViewBaseNameCard::SetJsonConfig(const QJsonObject* AValue)
{
  try {
    if (!AValue || !AValue->value(QStringLiteral("Config")).isObject()) return;
    const QJsonObject config = AValue->value(QStringLiteral("Config")).toObject();
    const int locale = SafeJsonInteger(config.value(QStringLiteral("LocaleWidth")), int(GridData->ColumnWidths(ColLocale)));
    const int title = SafeJsonInteger(config.value(QStringLiteral("TitleWidth")), int(GridData->ColumnWidths(ColTitle)));
    GridData->SetColumnWidths(ColLocale, std::max(0, locale));
    GridData->SetColumnWidths(ColTitle, std::max(0, title));
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("SetConfig")));
  }
}
