#include "views/View.Bets.h"

#include "components/Component.GridHeader.h"
#include "components/Component.MessageBox.h"
#include "components/Component.StyleBook.h"
#include "components/Component.TemplateButton.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "controllers/Controller.Broker.h"
#include "controllers/client_system/Controller.ClientSystem.h"
#include "controllers/role/Controller.Role.h"
#include "core/Core.Clock.h"
#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "forms/Form.Cities.Find.h"
#include "forms/Form.ClientSystems.Find.h"
#include "models/Model.Auth.h"
#include "models/Model.Bet.h"
#include "models/Model.ClientSystem.h"
#include "models/Model.Role.h"
#include "models/Model.User.h"
#include "views/View.Cities.Find.h"

#include <QtCore/QHash>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLocale>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

namespace ViewBets {

const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewBets>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.Bets.DoInitialize] exception: "));
  }
  return true;
}();

QString LogPrefix(const char* AStep)
{
  return QStringLiteral("[TViewBets.") + QLatin1String(AStep) + QStringLiteral("] exception: ");
}

// The error texts in the order of the mask's table: the last set bit wins.
struct TErrorText
{
  quint64 Flag;
  const char* Text;
};
const TErrorText ErrorTexts[] = {
    {TViewBets::ErrorAdd, "Не удается добавить новую ставку"},
    {TViewBets::ErrorInUse, "Ставка используется, удаление невозможно"},
    {TViewBets::ErrorDelete, "Не удается удалить ставку"},
    {TViewBets::ErrorUpdate, "Не удается обновить ставку"},
};

struct TColumnLook
{
  const char* Caption;
  const char* ConfigKey;  // nullptr: not saved
  int Width;
  Qt::Alignment Align;
};
const TColumnLook Columns[TViewBets::ColCount] = {
    {"Название позиции", "TitleWidth", 250, Qt::AlignLeft | Qt::AlignVCenter},
    {"Город", "CityWidth", 200, Qt::AlignLeft | Qt::AlignVCenter},
    {"", nullptr, 34, Qt::AlignCenter},
    {"Внешняя ставка", "ExternalWidth", 150, Qt::AlignRight | Qt::AlignVCenter},
    {"Внутренняя ставка", "InternalWidth", 150, Qt::AlignRight | Qt::AlignVCenter},
    {"Отображение", "VisibleWidth", 110, Qt::AlignCenter},
    {"Удаление", "DeleteWidth", 90, Qt::AlignCenter},
    {"", nullptr, 40, Qt::AlignLeft | Qt::AlignVCenter},
};

const int PageSizes[] = {10, 25, 50, 100};

bool IsEditColumn(int ACol)
{
  return ACol == TViewBets::ColTitle || ACol == TViewBets::ColExternal || ACol == TViewBets::ColInternal;
}

// The default question: Yes and No, with No the default button.
bool AskDeleteDialog(TViewBets* AView, const QString& AText)
{
  TMessageBoxRequest request;
  request.ObjectName = QStringLiteral("TMSFNCTaskDialog");
  request.Kind = TMessageBoxKind::Confirmation;
  request.Title = AView->Translate(QStringLiteral("warning"));
  request.Content = AText;
  request.Theme = AView->Theme();
  request.StyleSheet = AView->GetStyleBook();
  request.Buttons.append({QStringLiteral("Да"), QMessageBox::YesRole, mrYes, QStringLiteral("TaskDialogButton6")});
  request.Buttons.append({QStringLiteral("Нет"), QMessageBox::NoRole, mrNo, QStringLiteral("TaskDialogButton7")});
  const std::unique_ptr<QMessageBox> box = MakeMessageBox(request, nullptr);
  for (QAbstractButton* button : box->buttons())
    if (button->property("result").toInt() == mrNo) box->setDefaultButton(qobject_cast<QPushButton*>(button));
  AView->ShowShadow();
  box->exec();
  AView->HideShadow();
  const QAbstractButton* clicked = box->clickedButton();
  return clicked && clicked->property("result").toInt() == mrYes;
}

// The default city picker: the city search dialog in the screen's look, one city, no empty
// answer, narrowed to the country of the sign-in, nothing preselected.
bool PickCityDialog(TViewBets* AView, TViewBets::TPick& AChoice)
{
  if (!AView || !AView->Broker()) return false;
  TCitiesFindOptions options;
  options.SetIsMultiSelect(false);
  options.SetIsUnselect(false);
  options.SetIsRegistration(false);
  options.SetSearchTitle(AView->Translate(QStringLiteral("select_items")));
  options.SetTitle(QStringLiteral("Выберите город:"));
  const TAuth* auth = AView->Broker()->Auth();
  options.SetCountry(auth ? auth->Country() : nullptr);
  TFormCitiesFind form(nullptr, AView->Broker());
  form.ApplyTheme(AView->GetStyleBook(), AView->Theme(), AView->BaseFontName(), AView->BaseFontSize(), AView->Locale());
  if (!form.StartModal(&options, static_cast<const TCity*>(nullptr))) return false;
  const TCity* city = form.SelectedCity();
  if (!city || city->Id() < 0) return false;
  AChoice.Id = city->Id();
  AChoice.Title = city->Title();
  return true;
}

// The default company picker: the client system search dialog with its right edge and top at
// 1.1 button widths right of and 2.5 button heights below the selector button's corner, the
// current company chosen and no empty answer.
bool PickClientSystemDialog(TViewBets* AView, TViewBets::TPick& AChoice)
{
  if (!AView || !AView->Broker()) return false;
  TFormClientSystemsFind form(nullptr, AView->Broker());
  form.ApplyTheme(AView->GetStyleBook(), AView->Theme(), AView->BaseFontName(), AView->BaseFontSize(), AView->Locale());
  if (const auto* button = AView->findChild<QWidget*>(QStringLiteral("RectangleClientSystemButton"))) {
    const QPoint corner = button->mapToGlobal(QPoint(qRound(button->width() * 1.1), qRound(button->height() * 2.5)));
    form.move(corner.x() - form.width(), corner.y());
  }
  TClientSystem current;
  current.SetId(AChoice.Id);
  current.SetTitle(AChoice.Title);
  if (!form.StartModal(QStringLiteral("Выберите компанию"), false, nullptr, AChoice.Id >= 0 ? &current : nullptr, false)) return false;
  const TClientSystem* chosen = form.SelectedClientSystem();
  if (!chosen || chosen->Id() < 0) return false;
  AChoice.Id = chosen->Id();
  AChoice.Title = chosen->Title();
  return true;
}

// Clicks on a header panel (not on its filter edit) ask for a sort.
class THeaderClick final : public QObject
{
 public:
  THeaderClick(QObject* AParent, std::function<void()> AOnClick) : QObject(AParent), FOnClick(std::move(AOnClick)) {}
  bool eventFilter(QObject*, QEvent* AEvent) override
  {
    if (AEvent->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(AEvent)->button() == Qt::LeftButton) FOnClick();
    return false;
  }

 private:
  std::function<void()> FOnClick;
};

}  // namespace ViewBets

using namespace ViewBets;

TViewBets::TAskDelete TViewBets::AskDelete = &ViewBets::AskDeleteDialog;
TViewBets::TPickCity TViewBets::PickCity = &ViewBets::PickCityDialog;
TViewBets::TPickClientSystem TViewBets::PickClientSystem = &ViewBets::PickClientSystemDialog;

TViewBets::TViewBets(QWidget* AParent, TBroker* ABroker)
    : TViewBase(AParent, ABroker),
      FRoleRight(std::make_unique<TRoleRight>()),
      FBets(std::make_unique<TBets>()),
      FStatusBetsRetrieve(std::make_shared<TBetsStatus>()),
      FStatusBetAdd(std::make_shared<TBetStatus>()),
      FStatusBetCheck(std::make_shared<TBetCheckStatus>()),
      FStatusBetDelete(std::make_shared<TBetStatus>())
{
  setObjectName(QStringLiteral("TViewBets"));
  BuildControls();
}

TViewBets::~TViewBets()
{
  for (TSave& save : FSaves) TData::WaitAndFree(save.Status, 10);
  TData::WaitAndFree(FStatusBetsRetrieve, 10);
  TData::WaitAndFree(FStatusBetAdd, 10);
  TData::WaitAndFree(FStatusBetCheck, 10);
  TData::WaitAndFree(FStatusBetDelete, 10);
}

// ---------------------------------------------------------------------------------------------
// Controls

void TViewBets::BuildControls()
{
  auto* root = new QVBoxLayout(Container());
  root->setContentsMargins(20, 16, 20, 12);
  root->setSpacing(10);

  auto* header = new QHBoxLayout();
  header->setSpacing(12);
  FLabelTitle = new QLabel(QStringLiteral("СТАВКИ"), Container());
  FLabelTitle->setObjectName(QStringLiteral("LabelTitle"));
  header->addWidget(FLabelTitle);
  FButtonAdd = new TTemplateButton(Container());
  FButtonAdd->setObjectName(QStringLiteral("RectangleAdd"));
  FButtonAdd->setFixedSize(36, 36);
  FLabelAddWait = new QLabel(FButtonAdd);
  FLabelAddWait->setObjectName(QStringLiteral("AniIndicatorAdd"));
  FLabelAddWait->setAlignment(Qt::AlignCenter);
  FLabelAddWait->setGeometry(0, 0, 36, 36);
  FLabelAddWait->setText(QStringLiteral("…"));
  FLabelAddWait->hide();
  header->addWidget(FButtonAdd);
  header->addStretch(1);
  FLabelError = new QLabel(Container());
  FLabelError->setObjectName(QStringLiteral("LabelError"));
  FLabelError->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  FLabelError->hide();
  header->addWidget(FLabelError);
  FLayoutClientSystem = new QWidget(Container());
  FLayoutClientSystem->setObjectName(QStringLiteral("LayoutClientSystem"));
  auto* company = new QHBoxLayout(FLayoutClientSystem);
  company->setContentsMargins(0, 0, 0, 0);
  company->setSpacing(6);
  auto* companyLabel = new QLabel(QStringLiteral("Выбор компании"), FLayoutClientSystem);
  companyLabel->setObjectName(QStringLiteral("LabelClientSystem"));
  company->addWidget(companyLabel);
  FEditClientSystem = new QLineEdit(FLayoutClientSystem);
  FEditClientSystem->setObjectName(QStringLiteral("EditClientSystem"));
  FEditClientSystem->setReadOnly(true);
  FEditClientSystem->setFocusPolicy(Qt::NoFocus);
  company->addWidget(FEditClientSystem);
  FButtonClientSystem = new TTemplateButton(FLayoutClientSystem);
  FButtonClientSystem->setObjectName(QStringLiteral("RectangleClientSystemButton"));
  FButtonClientSystem->setFixedSize(36, 30);
  company->addWidget(FButtonClientSystem);
  FLayoutClientSystem->hide();
  header->addWidget(FLayoutClientSystem);
  FButtonBookmark = new QToolButton(Container());
  FButtonBookmark->setObjectName(QStringLiteral("ButtonBookmark"));
  FButtonBookmark->setCheckable(true);
  connect(FButtonBookmark, &QToolButton::toggled, this, [this] { BookmarkChanged(); });
  header->addWidget(FButtonBookmark);
  root->addLayout(header);

  FGrid = new TTMSFMXGrid(Container());
  FGrid->setObjectName(QStringLiteral("GridBets"));
  FGrid->SetFixedRows(1);
  FGrid->SetColumnCount(ColCount);
  FGrid->SetDefaultRowHeight(32);
  FGrid->SetHeaderHeight(68);
  FGrid->Header()->setSectionsMovable(false);
  FGrid->Header()->setStretchLastSection(true);
  FGrid->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked |
                         QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  for (int col = 0; col < ColCount; ++col) {
    FGrid->SetColumnWidths(col, Columns[col].Width);
    FGrid->SetColumnAlignment(col, Columns[col].Align);
    if (col == ColTitle || col == ColCity)
      FGrid->SetHeaderControl(col, MakeHeaderPanel(col, QString::fromUtf8(Columns[col].Caption), true));
    else
      FGrid->SetHeaderText(col, QString::fromUtf8(Columns[col].Caption));
  }
  FGrid->SetRowCount(1);
  FGrid->OnGetCellReadOnly = [this](int ACol, int, bool& AIsReadOnly) {
    AIsReadOnly = !(IsEditColumn(ACol) && FIsClicksEnabled && IsEditable());
  };
  FGrid->OnCellEditorCreated = [this](int ACol, int ARow, QWidget* AEditor) {
    if (auto* editor = qobject_cast<QLineEdit*>(AEditor)) BindEditor(ACol, ARow, editor);
  };
  FGrid->OnCellEditDone = [this](int ACol, int ARow, QWidget*) {
    // The numbers show what is stored once the editor closes: an unreadable text kept nothing.
    const int index = ARow - 1;
    if ((ACol != ColExternal && ACol != ColInternal) || index < 0 || index >= FBets->Count()) return;
    const TBet* bet = FBets->GetItem(index);
    FGrid->SetCells(ACol, ARow, RateText(ACol == ColExternal ? bet->ExternalValue() : bet->InternalValue()));
  };
  FGrid->OnCellCheckBoxClick = [this](int ACol, int ARow) {
    if (ACol != ColVisible || ARow < 1 || ARow > FBets->Count()) return;
    GridCheckBoxChange(FBets->GetItem(ARow - 1)->Id(), FGrid->Checked(ACol, ARow));
  };
  FGrid->OnCellButtonClick = [this](int ACol, int ARow) {
    if (ARow < 1 || ARow > FBets->Count()) return;
    const qint64 id = FBets->GetItem(ARow - 1)->Id();
    if (ACol == ColCityButton) ButtonCityClick(id);
    else if (ACol == ColDelete) ButtonDeleteClick(id);
  };
  connect(FGrid->Header(), &QHeaderView::sectionResized, this, [this](int ALogical, int, int) {
    if (ALogical < 2 && FHeaderPanels[ALogical]) FGrid->Header()->UpdateSectionWidgets();
  });
  root->addWidget(FGrid, 1);

  FLayoutPages = new QWidget(Container());
  FLayoutPages->setObjectName(QStringLiteral("LayoutPages"));
  auto* pages = new QHBoxLayout(FLayoutPages);
  pages->setContentsMargins(0, 0, 0, 0);
  pages->setSpacing(6);
  const auto makePageButton = [&](const char* AName, int AWidth) {
    auto* button = new TTemplateButton(FLayoutPages);
    button->setObjectName(QLatin1String(AName));
    button->setFixedSize(AWidth, 30);
    pages->addWidget(button);
    return button;
  };
  pages->addStretch(1);
  FButtonFirstPage = makePageButton("RectangleFirstPage", 36);
  FButtonItemsPerPage = makePageButton("RectangleItemsPerPage", 110);
  FButtonPrevPage = makePageButton("RectanglePrevPage", 36);
  FLabelPages = new QLabel(FLayoutPages);
  FLabelPages->setObjectName(QStringLiteral("LabelPages"));
  FLabelPages->setAlignment(Qt::AlignCenter);
  FLabelPages->setMinimumWidth(70);
  pages->addWidget(FLabelPages);
  FButtonNextPage = makePageButton("RectangleNextPage", 36);
  FButtonLastPage = makePageButton("RectangleLastPage", 36);
  root->addWidget(FLayoutPages);

  FMenuItemsPerPage = new QMenu(this);
  FMenuItemsPerPage->setObjectName(QStringLiteral("PopupMenuItemsPerPage"));
  for (const int size : PageSizes) {
    QAction* item = FMenuItemsPerPage->addAction(QString::number(size));
    item->setObjectName(QStringLiteral("MenuItemItemsPerPage") + QString::number(size));
    connect(item, &QAction::triggered, this, [this, size] { ApplyItemsPerPage(size); });
  }
}

QWidget* TViewBets::MakeHeaderPanel(int ACol, const QString& ACaption, bool AIsSortable)
{
  auto* panel = new TGridHeaderPanel();
  panel->setObjectName(ACol == ColTitle ? QStringLiteral("RectangleHeaderTitle") : QStringLiteral("RectangleHeaderCity"));
  panel->setAutoFillBackground(true);
  auto* caption = new QLabel(ACaption, panel);
  caption->setObjectName(ACol == ColTitle ? QStringLiteral("LabelHeaderTitle") : QStringLiteral("LabelHeaderCity"));
  TGridHeaderPanel::SetStackAlign(caption, TGridHeaderPanel::StackTop);
  TStyleBook::SetMargins(caption, QMargins(6, 4, 20, 0));
  auto* edit = new QLineEdit(panel);
  edit->setObjectName(ACol == ColTitle ? QStringLiteral("EditFilterTitle") : QStringLiteral("EditFilterCity"));
  edit->setFixedHeight(28);
  TGridHeaderPanel::SetStackAlign(edit, TGridHeaderPanel::StackBottom);
  TStyleBook::SetMargins(edit, QMargins(4, 0, 4, 5));
  connect(edit, &QLineEdit::textEdited, this, [this] { EditFilterTyping(); });
  (ACol == ColTitle ? FEditFilterTitle : FEditFilterCity) = edit;
  if (AIsSortable) {
    auto* mark = new TGridHeaderMark(panel);
    mark->setObjectName(ACol == ColTitle ? QStringLiteral("ImageSortTitle") : QStringLiteral("ImageSortCity"));
    TGridHeaderPanel::SetStackAlign(mark, TGridHeaderPanel::StackTopRight);
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    FSortMarks[ACol] = mark;
    panel->installEventFilter(new THeaderClick(panel, [this, ACol] { GridColumnClick(ACol); }));
    caption->installEventFilter(new THeaderClick(caption, [this, ACol] { GridColumnClick(ACol); }));
    panel->setCursor(Qt::PointingHandCursor);
  }
  FHeaderPanels[ACol] = panel;
  return panel;
}

void TViewBets::ApplyLooks()
{
  ApplyButtonNavyImageTemplate(FButtonAdd, QStringLiteral("res_add_white_48x48"), 1);
  ApplyButtonNavyTemplate(FButtonClientSystem, QStringLiteral("..."), 2);
  ApplyButtonNavyTemplate(FButtonItemsPerPage, QStringLiteral("На стр. ") + QString::number(FItemsPerPage), 5);
  ApplyEditStyle(FEditClientSystem, true, false);
  ApplyEditStyle(FEditFilterTitle, false, false);
  ApplyEditStyle(FEditFilterCity, false, false);
  QFont title = FLabelTitle->font();
  title.setPointSize(16);
  title.setBold(true);
  FLabelTitle->setFont(title);
  QPalette errorPalette = FLabelError->palette();
  errorPalette.setColor(QPalette::WindowText, QColor(0xE5, 0x39, 0x35));
  FLabelError->setPalette(errorPalette);
  TGridColors colors;
  ApplyThemeGridColors(colors);
  colors.EvenRowFill = QColor::fromRgba(ThemeColor(QStringLiteral("grid_even_row")));
  if (!colors.EvenRowFill.isValid() || colors.EvenRowFill.alpha() == 0) colors.EvenRowFill = colors.HoverFill;
  FGrid->SetColors(colors);
  for (int i = 0; i < 2; ++i) {
    QPalette palette = FHeaderPanels[i]->palette();
    palette.setColor(QPalette::Window, colors.HeaderFill);
    palette.setColor(QPalette::WindowText, colors.HeaderFont);
    FHeaderPanels[i]->setPalette(palette);
    FSortMarks[i]->SetColors(colors.HeaderFont, colors.Accent);
  }
}

void TViewBets::ApplyPageButton(TTemplateButton* AButton, const QString& APicture, int ATag, bool AIsActive)
{
  // The program may carry no picture of a paging arrow: its sign then stands in.
  static const QHash<QString, QString> signs = {{QStringLiteral("res_first_white_bold_48x48"), QStringLiteral("«")},
                                                {QStringLiteral("res_prev_white_bold_48x48"), QStringLiteral("‹")},
                                                {QStringLiteral("res_next_white_bold_48x48"), QStringLiteral("›")},
                                                {QStringLiteral("res_last_white_bold_48x48"), QStringLiteral("»")}};
  if (HasResourceImage(APicture)) {
    if (AIsActive) ApplyButtonNavyImageTemplate(AButton, APicture, ATag);
    else ApplyButtonGrayImageTemplate(AButton, APicture);
  } else if (AIsActive) {
    ApplyButtonNavyTemplate(AButton, signs.value(APicture), ATag);
  } else {
    ApplyButtonGrayTemplate(AButton, signs.value(APicture));
  }
}

// ---------------------------------------------------------------------------------------------
// Base operations

void TViewBets::InitializeHelp()
{
  QStringList& help = HelpRef();
  help.clear();
  help << QStringLiteral("Ставки служат для автоматизации смет: в шаблоне сметы позицию выбирают из списка, и обе ставки подставляются сами.")
       << QStringLiteral("Например, позиция «Промоутер» в Москве с внутренней ставкой 4000 и внешней ставкой 6000.")
       << QString()
       << QStringLiteral("Строка шаблона, выбранная из выпадающего списка, получает обе ставки.")
       << QStringLiteral("Измененные ставки действуют для новых расчетов; уже составленные сметы остаются как были.")
       << QString()
       << QStringLiteral("Ставки делают цены единообразными. Настройка сметы позволяет менеджерам менять ставки;")
       << QStringLiteral("нестандартная внешняя ставка отмечается красным, если она выше, и зеленым, если ниже.")
       << QString()
       << QStringLiteral("Внутренние ставки — это собственные затраты компании:")
       << QStringLiteral("по ним смета сравнивает плановые и фактические расходы.")
       << QString();
}

void TViewBets::InitializeView()
{
  TViewBase::InitializeView();
  FItemsPerPage = 50;
  FSelectedBetId = -1;
  ApplyLooks();
  ApplyPageButton(FButtonFirstPage, QStringLiteral("res_first_white_bold_48x48"), 6, false);
  ApplyPageButton(FButtonPrevPage, QStringLiteral("res_prev_white_bold_48x48"), 7, false);
  ApplyPageButton(FButtonNextPage, QStringLiteral("res_next_white_bold_48x48"), 8, false);
  ApplyPageButton(FButtonLastPage, QStringLiteral("res_last_white_bold_48x48"), 9, false);
  FSortColumn = ColTitle;
  FSortTags[0] = 1;
  FSortTags[1] = 2;
  UpdateSortMarks();
  FLayoutPages->hide();
  InitializeHelp();
  ApplyDefaultValues();
}

void TViewBets::ApplyDefaultValues()
{
  TViewBase::ApplyDefaultValues();
  ClearEditText(FEditFilterTitle);
  ClearEditText(FEditFilterCity);
  FLastFilterChanged.reset();
  GridRowsClear();
  FBets->Clear();
}

void TViewBets::BeforeSwitchToView()
{
  TViewBase::BeforeSwitchToView();
  MakeError(quint64(0));
  if (IsViewHelp(PrevView())) return;
  FButtonAdd->hide();
  FLayoutClientSystem->hide();
  FIsSelectorShown = false;
  GridRowsClear();
  FBets->Clear();
  if (Broker()) {
    TRole* role = BrokerRole(Broker());
    const TUser* user = Broker()->Auth() ? Broker()->Auth()->User() : nullptr;
    if (role && user && role->State() == TDataState::Idle) StartRoleRetrieve(Broker(), user->RoleId());
  }
  SetWaitState(1);
}

void TViewBets::AfterSwitchToView()
{
  TViewBase::AfterSwitchToView();
  const TDataState state = FStatusBetsRetrieve->State();
  if (state != TDataState::Success && state != TDataState::Failed) {
    ShowWait();
    DisableClicks();
  } else {
    HideWait();
    EnableClicks();
  }
  if (!IsViewHelp(PrevView())) FGrid->scrollToTop();
}

QString TViewBets::GetBookmarkTitle()
{
  // The screen's caption: the framework's guess by name would take the title column's header.
  return FLabelTitle ? FLabelTitle->text() : QString();
}

bool TViewBets::GetIsBookmarked()
{
  return FButtonBookmark->isChecked();
}

void TViewBets::SetIsBookmarked(bool AValue)
{
  const QSignalBlocker blocker(FButtonBookmark);
  FButtonBookmark->setChecked(AValue);
}

void TViewBets::DisableClicks()
{
  TViewBase::DisableClicks();
  FIsClicksEnabled = false;
  for (QWidget* button : {static_cast<QWidget*>(FButtonAdd), static_cast<QWidget*>(FButtonClientSystem),
                          static_cast<QWidget*>(FButtonFirstPage), static_cast<QWidget*>(FButtonPrevPage),
                          static_cast<QWidget*>(FButtonNextPage), static_cast<QWidget*>(FButtonLastPage),
                          static_cast<QWidget*>(FButtonItemsPerPage)})
    button->setAttribute(Qt::WA_TransparentForMouseEvents, true);
  FEditFilterTitle->setFocusPolicy(Qt::NoFocus);
  FEditFilterCity->setFocusPolicy(Qt::NoFocus);
  ApplyRowActions();
}

void TViewBets::EnableClicks()
{
  TViewBase::EnableClicks();
  FIsClicksEnabled = true;
  for (QWidget* button : {static_cast<QWidget*>(FButtonClientSystem), static_cast<QWidget*>(FButtonFirstPage),
                          static_cast<QWidget*>(FButtonPrevPage), static_cast<QWidget*>(FButtonNextPage),
                          static_cast<QWidget*>(FButtonLastPage), static_cast<QWidget*>(FButtonItemsPerPage)})
    button->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  FButtonAdd->setAttribute(Qt::WA_TransparentForMouseEvents, !IsEditable());
  FEditFilterTitle->setFocusPolicy(Qt::StrongFocus);
  FEditFilterCity->setFocusPolicy(Qt::StrongFocus);
  ApplyRowActions();
}

void TViewBets::HideWait()
{
  TViewBase::HideWait();
  FLabelAddWait->hide();
  FButtonAdd->SetPicture(ResourceImage(QStringLiteral("res_add_white_48x48")), 4);
}

QString TViewBets::ErrorMaskText(quint64 AErrorMask)
{
  if (AErrorMask & ErrorConnection) return QStringLiteral("Отсутствует соединение с Интернет.");
  QString text;
  for (const TErrorText& entry : ErrorTexts)
    if (AErrorMask & entry.Flag) text = QString::fromUtf8(entry.Text);
  return text;
}

void TViewBets::MakeError(quint64 AErrorMask)
{
  SetError(ErrorMaskText(AErrorMask));
  HideWait();
  EnableClicks();
}

void TViewBets::SetError(const QString& AText)
{
  FLabelError->setText(AText);
  FLabelError->setVisible(!AText.isEmpty());
}

QString TViewBets::ErrorText() const
{
  return FLabelError->isVisibleTo(Container()) ? FLabelError->text() : QString();
}

void TViewBets::ResetEditFocuses()
{
  FEditFilterTitle->clearFocus();
  FEditFilterCity->clearFocus();
  FGrid->CloseCellEditor();
  FGrid->clearFocus();
}

QString TViewBets::GetConfig()
{
  try {
    QJsonObject config;
    config.insert(QStringLiteral("ItemsPerPage"), QString::number(FItemsPerPage));
    for (int col = 0; col < ColCount; ++col)
      if (Columns[col].ConfigKey)
        config.insert(QLatin1String(Columns[col].ConfigKey), QString::number(int(std::trunc(FGrid->ColumnWidths(col)))));
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("Config"), config}}).toJson(QJsonDocument::Compact));
  } catch (...) {
    LogCurrentException(LogPrefix("GetConfig"));
    return QString();
  }
}

void TViewBets::SetConfig(const QString& AValue)
{
  try {
    const QJsonObject root = QJsonDocument::fromJson(AValue.toUtf8()).object();
    const QJsonObject config = root.value(QStringLiteral("Config")).toObject();
    int size = SafeJsonInteger(config.value(QStringLiteral("ItemsPerPage")), FItemsPerPage);
    FItemsPerPage = size <= 0 ? 1 : size;
    FButtonItemsPerPage->SetCaption(QStringLiteral("На стр. ") + QString::number(FItemsPerPage));
    for (int col = 0; col < ColCount; ++col) {
      if (!Columns[col].ConfigKey) continue;
      const int width = SafeJsonInteger(config.value(QLatin1String(Columns[col].ConfigKey)), int(FGrid->ColumnWidths(col)));
      FGrid->SetColumnWidths(col, std::max(0, width));
    }
  } catch (...) {
    LogCurrentException(LogPrefix("SetConfig"));
  }
}

// ---------------------------------------------------------------------------------------------
// What the screen works for

const TBet* TViewBets::SelectedBet() const
{
  const int index = FBets->IndexOfById(FSelectedBetId);
  return index >= 0 ? FBets->GetItem(index) : nullptr;
}

qint64 TViewBets::ClientSystemId() const
{
  if (FIsSelectorShown) return FSelectedClientSystemId;
  if (!Broker() || !Broker()->Auth() || !Broker()->Auth()->User()) return -1;
  return Broker()->Auth()->User()->ClientSystemId();
}

bool TViewBets::IsBusy() const
{
  for (const TBrokerTaskStatusBase* status : {static_cast<TBrokerTaskStatusBase*>(FStatusBetsRetrieve.get()),
                                              static_cast<TBrokerTaskStatusBase*>(FStatusBetAdd.get()),
                                              static_cast<TBrokerTaskStatusBase*>(FStatusBetCheck.get()),
                                              static_cast<TBrokerTaskStatusBase*>(FStatusBetDelete.get())})
    if (status->State() != TDataState::Idle) return true;
  return false;
}

bool TViewBets::IsEditable() const
{
  return FRoleRight->IsEditable();
}

std::optional<double> TViewBets::ReadRate(const QString& AText)
{
  const QString text = AText.trimmed();
  if (text.isEmpty()) return std::nullopt;
  double value = 0.0;
  if (!PointTextToDouble(text, value)) return std::nullopt;
  return value;
}

QString TViewBets::RateText(double AValue)
{
  return QString::number(AValue, 'g', 15);
}

// ---------------------------------------------------------------------------------------------
// The tick

void TViewBets::ScreenTasks(RViewBase& ANewView)
{
  try {
    TViewBase::ScreenTasks(ANewView);
    CheckSaves();
    CheckHeaderFlash();
    const int button = TakePressedButton();
    if (button > 0) RunButton(button);
    switch (GetWaitState()) {
      case 0: CheckFilterTyping(); break;
      case 1: AuthRoleRetrieveDone(); break;
      case 2: BetAddDone(); break;
      case 3: ClientSystemsRetrieveDone(); break;
      case 4: BetCheckDone(); break;
      case 5: BetDeleteDone(); break;
      default: break;
    }
  } catch (...) {
    LogCurrentException(LogPrefix("ScreenTasks"));
  }
}

void TViewBets::RunButton(int AIndex)
{
  using TAction = void (TViewBets::*)();
  static const TAction actions[] = {
      nullptr, &TViewBets::ButtonBetAddClicked, &TViewBets::ButtonClientSystemClicked, &TViewBets::ButtonCityClicked,
      &TViewBets::ButtonDeleteClicked, &TViewBets::ButtonItemsPerPageClicked, &TViewBets::ButtonFirstPageClicked,
      &TViewBets::ButtonPrevPageClicked, &TViewBets::ButtonNextPageClicked, &TViewBets::ButtonLastPageClicked,
  };
  if (AIndex <= 0 || AIndex >= int(std::size(actions))) {
    EnableClicks();
    return;
  }
  (this->*actions[AIndex])();
}

void TViewBets::AuthRoleRetrieveDone()
{
  TRole* role = Broker() ? BrokerRole(Broker()) : nullptr;
  if (role && role->State() != TDataState::Success && role->State() != TDataState::Failed) return;
  SetWaitState(0);
  FRoleRight->Clear();
  if (!role) {
    StartBetsRetrieve(1, 0);
    return;
  }
  if (role->State() == TDataState::Failed) {
    MakeError(ErrorConnection);
  } else {
    TDataLock lock(role);
    if (const TRoleRight* right = role->Rights() ? role->Rights()->GetItem(QStringLiteral("bets")) : nullptr)
      FRoleRight->Assign(right);
  }
  role->SetState(TDataState::Idle);
  RoleRightsChanged();
  FButtonAdd->setVisible(FRoleRight->IsEditable());
  if (FRoleRight->IsFullView() || FRoleRight->IsAdmin()) {
    SetWaitState(3);
    StartClientSystemsRetrieve(Broker(), 1, 1000, QString(), true, false, true, true);
  } else {
    StartBetsRetrieve(1, 0);
  }
}

void TViewBets::ClientSystemsRetrieveDone()
{
  TClientSystems* list = BrokerClientSystems(Broker());
  if (!list || (list->State() != TDataState::Success && list->State() != TDataState::Failed)) return;
  SetWaitState(0);
  if (list->State() == TDataState::Failed) {
    list->SetState(TDataState::Idle);
    MakeError(ErrorConnection);
    return;
  }
  {
    TDataLock lock(list);
    const QFontMetrics metrics(FEditClientSystem->font());
    int width = metrics.horizontalAdvance(QStringLiteral("WWWWWW"));
    for (int i = 0; i < list->Count(); ++i)
      if (list->GetItem(i)->Visible())
        width = std::max(width, metrics.horizontalAdvance(list->GetItem(i)->Title() + QStringLiteral("WW")));
    FEditClientSystem->setFixedWidth(width);
    if (list->Count() == 0) {
      FSelectedClientSystemId = -1;
      ClearEditText(FEditClientSystem);
    } else {
      const qint64 own = Broker()->Auth() && Broker()->Auth()->User() ? Broker()->Auth()->User()->ClientSystemId() : -1;
      int index = list->IndexOfById(own);
      if (index < 0) index = 0;
      FSelectedClientSystemId = list->GetItem(index)->Id();
      FEditClientSystem->setText(list->GetItem(index)->Title());
    }
  }
  list->SetState(TDataState::Idle);
  const TUser* user = Broker()->Auth() ? Broker()->Auth()->User() : nullptr;
  FIsSelectorShown = user && user->IsAdmin();
  FLayoutClientSystem->setVisible(FIsSelectorShown);
  StartBetsRetrieve(1, 0);
  HideWait();
}

void TViewBets::StartBetsRetrieve(int APage, int ACount)
{
  FLastFilterChanged.reset();
  if (ACount <= 0) ACount = FItemsPerPage;
  if (!Broker()) return;
  const bool isSortByTitle = FSortColumn == ColTitle;
  const bool isSortByCity = FSortColumn == ColCity;
  const bool isAsc = FSortColumn < 0 || FSortTags[FSortColumn] > 0;
  try {
    TBetsRetrieveArgs args;
    args.ClientSystemId = ClientSystemId();
    args.Page = APage > 0 ? APage : 1;
    args.Count = ACount;
    args.TitleFilter = FEditFilterTitle->text().trimmed();
    args.CityFilter = FEditFilterCity->text().trimmed();
    args.VisibleFilter = false;
    args.IsSortById = false;
    args.IsSortByTitle = isSortByTitle;
    args.IsSortByCity = isSortByCity;
    args.IsSortAsc = isAsc;
    // The status starts cleared: the page read is the only one it holds.
    ::StartBetsRetrieve(Broker(), FStatusBetsRetrieve, args);
  } catch (...) {
    LogCurrentException(LogPrefix("StartBetsRetrieve"));
    return;
  }
  ShowWait();
  DisableClicks();
}

void TViewBets::EditFilterTyping()
{
  FLastFilterChanged = TClock::ElapsedMs();
}

void TViewBets::CheckFilterTyping()
{
  if (FLastFilterChanged) {
    if (TClock::ElapsedMs() - *FLastFilterChanged > FilterPauseMs) StartBetsRetrieve(1, 0);
    return;
  }
  BetsRetrieveDone();
}

void TViewBets::BetsRetrieveDone()
{
  if (!Broker()) return;
  TBetsStatus* status = FStatusBetsRetrieve.get();
  const TDataState state = status->State();
  if (state == TDataState::Success) {
    TBets page;
    {
      TDataLock lock(status);
      status->SetState(TDataState::Idle);
      if (lock) page.Assign(status->Entity());
    }
    ShowBets(&page);
  } else if (state == TDataState::Failed) {
    status->SetState(TDataState::Idle);
    FBets->Clear();
    GridRowsClear();
    FLayoutPages->hide();
  }
  if (state != TDataState::Waiting) {
    HideWait();
    EnableClicks();
  }
}

// ---------------------------------------------------------------------------------------------
// Grid rows

void TViewBets::ShowBets(const TBets* ABets)
{
  FBets->Assign(ABets);
  setUpdatesEnabled(false);
  GridRowsUpdate();
  UpdatePages();
  setUpdatesEnabled(true);
}

void TViewBets::GridRowsUpdate()
{
  const int count = FBets->Count();
  FGrid->BeginUpdate();
  FGrid->CloseCellEditor();
  FGrid->SetRowCount(count + 1);
  for (int i = FGridRows; i < count; ++i) {
    // A new row gets its painted controls once; refills only change their values.
    const int row = i + 1;
    FGrid->AddButton(ColCityButton, row, QStringLiteral("..."));
    FGrid->AddCheckBox(ColVisible, row, false);
    FGrid->AddButton(ColDelete, row, QString(), QStringLiteral("delete"));
  }
  FGridRows = count;
  for (int i = 0; i < count; ++i) GridRowUpdate(i, FBets->GetItem(i));
  ApplyRowActions();
  FGrid->EndUpdate();
}

void TViewBets::GridRowUpdate(int AIndex, const TBet* ABet)
{
  try {
    const int row = AIndex + 1;
    FGrid->SetCells(ColTitle, row, ABet->Title());
    FGrid->SetCells(ColCity, row, ABet->City());
    FGrid->SetCells(ColExternal, row, RateText(ABet->ExternalValue()));
    FGrid->SetCells(ColInternal, row, RateText(ABet->InternalValue()));
    FGrid->SetChecked(ColVisible, row, ABet->Visible());
  } catch (...) {
    LogCurrentException(QStringLiteral("[TViewBets.GridRowUpdate] index: ") + QString::number(AIndex) + QStringLiteral(", exception: "));
  }
}

void TViewBets::GridRowsClear()
{
  FGrid->CloseCellEditor();
  FGrid->SetRowCount(1);
  FGridRows = 0;
}

void TViewBets::ApplyRowActions()
{
  const bool isActive = FIsClicksEnabled && IsEditable();
  const bool isVisible = IsEditable();
  for (int row = 1; row <= FGridRows; ++row) {
    FGrid->SetCellControlVisible(ColCityButton, row, isVisible);
    FGrid->SetCellControlVisible(ColDelete, row, isVisible);
    FGrid->SetCellControlEnabled(ColCityButton, row, isActive);
    FGrid->SetCellControlEnabled(ColDelete, row, isActive);
    FGrid->SetCellControlEnabled(ColVisible, row, isActive);
  }
}

int TViewBets::RowOfBet(qint64 ABetId) const
{
  const int index = FBets->IndexOfById(ABetId);
  return index >= 0 ? index + 1 : -1;
}

void TViewBets::BindEditor(int ACol, int ARow, QLineEdit* AEditor)
{
  if (!IsEditColumn(ACol) || ARow < 1 || ARow > FBets->Count()) return;
  // The editor keeps the rate's id: the rows may be refilled while it is open.
  const qint64 id = FBets->GetItem(ARow - 1)->Id();
  SetError(QString());
  if (ACol != ColTitle) AEditor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  connect(AEditor, &QLineEdit::textEdited, this, [this, id, ACol](const QString& AText) { GridEditTyping(id, ACol, AText); });
}

void TViewBets::UpdatePages()
{
  FLayoutPages->show();
  const int current = FBets->CurrentPage();
  const int total = FBets->TotalPages();
  FLabelPages->setText(total < 1 ? QString() : QString::number(current) + QStringLiteral(" / ") + QString::number(total));
  ApplyPageButton(FButtonFirstPage, QStringLiteral("res_first_white_bold_48x48"), 6, current >= 2);
  ApplyPageButton(FButtonPrevPage, QStringLiteral("res_prev_white_bold_48x48"), 7, current >= 2);
  ApplyPageButton(FButtonNextPage, QStringLiteral("res_next_white_bold_48x48"), 8, current < total);
  ApplyPageButton(FButtonLastPage, QStringLiteral("res_last_white_bold_48x48"), 9, current < total);
  FGrid->scrollToTop();
}

// ---------------------------------------------------------------------------------------------
// Editing and saving

void TViewBets::GridEditTyping(qint64 ABetId, int ACol, const QString& AText)
{
  try {
    SetError(QString());
    const int index = FBets->IndexOfById(ABetId);
    if (index < 0 || !IsEditable()) return;
    TBet* bet = FBets->GetItem(index);
    if (ACol == ColTitle) {
      bet->SetTitle(AText);
    } else if (ACol == ColExternal || ACol == ColInternal) {
      if (const std::optional<double> value = ReadRate(AText))
        ACol == ColExternal ? bet->SetExternalValue(*value) : bet->SetInternalValue(*value);
    } else {
      return;
    }
    SaveBet(bet);
  } catch (...) {
    LogCurrentException(LogPrefix("GridEditTyping"));
  }
}

void TViewBets::GridCheckBoxChange(qint64 ABetId, bool AIsChecked)
{
  try {
    const int index = FBets->IndexOfById(ABetId);
    if (index < 0 || !IsEditable()) return;
    TBet* bet = FBets->GetItem(index);
    bet->SetVisible(AIsChecked);
    SaveBet(bet);
  } catch (...) {
    LogCurrentException(LogPrefix("GridCheckBoxChange"));
  }
}

void TViewBets::SaveBet(const TBet* ABet)
{
  if (!Broker() || !ABet) return;
  TSave save{ABet->Id(), std::make_shared<TStatusBetSave>()};
  StartBetUpdate(Broker(), save.Status, ABet);
  FSaves.append(save);
}

void TViewBets::CheckSaves()
{
  // Each save's own outcome, in the order they were sent; a refused one shows the update error,
  // one that got no answer the connection message.
  quint64 mask = 0;
  for (qsizetype i = 0; i < FSaves.size();) {
    const TDataState state = FSaves[i].Status->State();
    if (state == TDataState::Waiting || state == TDataState::Idle) {
      ++i;
      continue;
    }
    if (state == TDataState::Failed)
      mask |= FSaves[i].Status->RemoteState() == TRemoteDataState::Success ? ErrorUpdate : ErrorConnection;
    FSaves.removeAt(i);
  }
  if (mask) SetError(ErrorMaskText(mask));
}

// ---------------------------------------------------------------------------------------------
// Buttons

void TViewBets::ButtonCityClick(qint64 ABetId)
{
  try {
    FSelectedBetId = ABetId;
    if (ABetId < 0) return;
    ResetEditFocuses();
    DisableClicks();
    SetButtonIndex(3);
  } catch (...) {
    LogCurrentException(LogPrefix("ButtonCityClick"));
  }
}

void TViewBets::ButtonDeleteClick(qint64 ABetId)
{
  try {
    FSelectedBetId = ABetId;
    if (ABetId < 0) return;
    ResetEditFocuses();
    DisableClicks();
    SetButtonIndex(4);
  } catch (...) {
    LogCurrentException(LogPrefix("ButtonDeleteClick"));
  }
}

void TViewBets::ButtonBetAddClicked()
{
  try {
    FSelectedBetId = -1;
    TBet bet;
    bet.SetClientSystemId(ClientSystemId());
    ::StartBetAdd(Broker(), FStatusBetAdd, &bet);
    SetWaitState(2);
    DisableClicks();
    FButtonAdd->SetPicture(QImage());
    FLabelAddWait->show();
  } catch (...) {
    LogCurrentException(LogPrefix("ButtonBetAddClicked"));
    EnableClicks();
  }
}

void TViewBets::BetAddDone()
{
  TBetStatus* status = FStatusBetAdd.get();
  if (status->State() != TDataState::Success && status->State() != TDataState::Failed) return;
  SetWaitState(0);
  const bool isAdded = status->State() == TDataState::Success;
  if (!isAdded) {
    MakeError(status->RemoteState() == TRemoteDataState::Success ? ErrorAdd : ErrorConnection);
  } else {
    TBet bet;
    {
      TDataLock lock(status);
      if (lock) status->Entity()->CopyItemTo(&bet);
    }
    bet.SetClientSystemId(ClientSystemId());
    FBets->Add(&bet);
    GridRowsUpdate();
  }
  HideWait();
  status->SetState(TDataState::Idle);
  EnableClicks();
  if (isAdded && FGridRows > 0) {
    // The user types the name at once.
    FGrid->setFocus();
    FGrid->SelectCell(ColTitle, FGridRows);
    FGrid->edit(FGrid->GridModel()->index(FGridRows - 1, ColTitle));
  }
}

void TViewBets::ButtonClientSystemClicked()
{
  try {
    TPick choice{FSelectedClientSystemId, FEditClientSystem->text()};
    if (PickClientSystem && PickClientSystem(this, choice) && choice.Id >= 0) {
      FSelectedClientSystemId = choice.Id;
      FEditClientSystem->setText(choice.Title);
      StartBetsRetrieve(1, 0);
      ShowWait();
      DisableClicks();
    }
  } catch (...) {
    LogCurrentException(LogPrefix("ButtonClientSystemClicked"));
  }
  EnableClicks();
}

void TViewBets::ButtonCityClicked()
{
  try {
    EnableClicks();
    // The picker runs modally while the tick goes on: the rate is found again by its id after it.
    const qint64 id = FSelectedBetId;
    TPick choice;
    ShowShadow();
    const bool isChosen = PickCity && PickCity(this, choice) && choice.Id >= 0;
    HideShadow();
    if (!isChosen) return;
    const int index = FBets->IndexOfById(id);
    if (index < 0) return;
    TBet* bet = FBets->GetItem(index);
    bet->SetCityId(choice.Id);
    bet->SetCity(choice.Title);
    SaveBet(bet);
    GridRowUpdate(index, bet);
  } catch (...) {
    HideShadow();
    LogCurrentException(LogPrefix("ButtonCityClicked"));
  }
}

void TViewBets::ButtonDeleteClicked()
{
  try {
    EnableClicks();
    const qint64 id = FSelectedBetId;
    if (!AskDelete || !AskDelete(this, QStringLiteral("Вы действительно желаете удалить строку?"))) return;
    FSelectedBetId = id;
    ::StartBetCheck(Broker(), FStatusBetCheck, id);
    SetWaitState(4);
    DisableClicks();
  } catch (...) {
    LogCurrentException(LogPrefix("ButtonDeleteClicked"));
  }
}

void TViewBets::BetCheckDone()
{
  TBetCheckStatus* status = FStatusBetCheck.get();
  if (status->State() != TDataState::Success && status->State() != TDataState::Failed) return;
  SetWaitState(0);
  bool isUsed = false;
  if (status->State() == TDataState::Success) {
    TDataLock lock(status);
    isUsed = lock && status->Entity()->IsUsed();
  }
  if (status->State() == TDataState::Failed) {
    MakeError(status->RemoteState() == TRemoteDataState::Success ? ErrorInUse : ErrorConnection);
  } else if (isUsed) {
    // The service still refers to the rate: it stays.
    MakeError(ErrorInUse);
  } else {
    ::StartBetDelete(Broker(), FStatusBetDelete, FSelectedBetId);
    SetWaitState(5);
    DisableClicks();
  }
  status->SetState(TDataState::Idle);
}

void TViewBets::BetDeleteDone()
{
  TBetStatus* status = FStatusBetDelete.get();
  if (status->State() != TDataState::Success && status->State() != TDataState::Failed) return;
  SetWaitState(0);
  if (status->State() == TDataState::Failed) {
    MakeError(status->RemoteState() == TRemoteDataState::Success ? ErrorDelete : ErrorConnection);
  } else {
    const int index = FBets->IndexOfById(FSelectedBetId);
    if (index >= 0) {
      try {
        FBets->Delete(index);
        GridRowsUpdate();
      } catch (...) {
        LogCurrentException(QStringLiteral("[TViewBets.GridRowDelete] index: ") + QString::number(index) + QStringLiteral(", exception: "));
      }
    }
  }
  HideWait();
  status->SetState(TDataState::Idle);
  EnableClicks();
}

void TViewBets::ButtonItemsPerPageClicked()
{
  EnableClicks();
  FMenuItemsPerPage->popup(QCursor::pos());
}

void TViewBets::ApplyItemsPerPage(int AValue)
{
  FItemsPerPage = std::max(1, AValue);
  FButtonItemsPerPage->SetCaption(QStringLiteral("На стр. ") + QString::number(FItemsPerPage));
  StartBetsRetrieve(1, 0);
}

void TViewBets::ButtonFirstPageClicked()
{
  EnableClicks();
  if (FBets->TotalPages() > 1 && FBets->CurrentPage() > 1) StartBetsRetrieve(1, 0);
}

void TViewBets::ButtonPrevPageClicked()
{
  EnableClicks();
  if (FBets->TotalPages() > 1 && FBets->CurrentPage() > 1) StartBetsRetrieve(FBets->CurrentPage() - 1, 0);
}

void TViewBets::ButtonNextPageClicked()
{
  EnableClicks();
  if (FBets->CurrentPage() < FBets->TotalPages() && FBets->TotalPages() > 1) StartBetsRetrieve(FBets->CurrentPage() + 1, 0);
}

void TViewBets::ButtonLastPageClicked()
{
  EnableClicks();
  if (FBets->CurrentPage() < FBets->TotalPages() && FBets->TotalPages() > 1) StartBetsRetrieve(FBets->TotalPages(), 0);
}

// ---------------------------------------------------------------------------------------------
// Sorting

void TViewBets::GridColumnClick(int ACol)
{
  if (ACol != ColTitle && ACol != ColCity) return;
  if (!FIsClicksEnabled || FFlashColumn >= 0) return;
  SetError(QString());
  ResetEditFocuses();
  FFlashColumn = ACol;
  FFlashStarted = TClock::ElapsedMs();
  QPalette palette = FHeaderPanels[ACol]->palette();
  palette.setColor(QPalette::Window, QColor(0xBC, 0xDC, 0xF4));
  FHeaderPanels[ACol]->setPalette(palette);
}

void TViewBets::CheckHeaderFlash()
{
  if (FFlashColumn < 0 || TClock::ElapsedMs() - FFlashStarted < HeaderFlashMs) return;
  const int col = FFlashColumn;
  FFlashColumn = -1;
  QPalette palette = FHeaderPanels[col]->palette();
  palette.setColor(QPalette::Window, FGrid->Colors().HeaderFill);
  FHeaderPanels[col]->setPalette(palette);
  GridColumnAnimationFinish(col);
}

void TViewBets::GridColumnAnimationFinish(int ACol)
{
  if (FSortColumn == ACol) FSortTags[ACol] = -FSortTags[ACol];
  else FSortTags[ACol] = std::abs(FSortTags[ACol]);
  FSortColumn = ACol;
  UpdateSortMarks();
  if (FSortMarks[ACol]) FSortMarks[ACol]->Flash();
  StartBetsRetrieve(1, 0);
}

void TViewBets::UpdateSortMarks()
{
  for (int col = 0; col < 2; ++col) {
    TGridHeaderMark* mark = FSortMarks[col];
    if (!mark) continue;
    mark->setVisible(FSortColumn == col);
    if (FSortTags[col] > 0) ApplySortAscMarkStyle(mark);
    else ApplySortDescMarkStyle(mark);
    if (auto* panel = qobject_cast<TGridHeaderPanel*>(FHeaderPanels[col])) panel->Relayout();
  }
}
