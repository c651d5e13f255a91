#include "forms/main/Form.Main.Menu.h"

#include "components/Component.StyleBook.h"
#include "core/Core.Logging.h"
#include "views/View.Base.h"

#include <QtCore/QEvent>
#include <QtCore/QVariantAnimation>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

namespace FormMainMenu {
using G = TMenuGrant;

const TMenuItemDefinition Main[] = {{"RectangleMenuItemMain", "Главная", "TViewMainV2", nullptr, G::Always, "RES_MENU_HOME", 50, 0}};
const TMenuItemDefinition SystemMessages[] = {{"RectangleMenuItemSystemMessages", "Уведомления", "TViewSystemMessages", "system_messages", G::View, "RES_MENU_BELL", 50, 0}};
const TMenuItemDefinition Requests[] = {{"RectangleMenuItemRequests", "Задачи", "TViewRequests", "requests", G::View, "RES_MENU_TASKS", 50, 0}};
const TMenuItemDefinition Projects[] = {{"RectangleMenuItemProjects", "Проекты", "TViewProjects", "projects", G::View, "RES_MENU_PROJECTS", 50, 0}};
const TMenuItemDefinition Documents[] = {{"RectangleMenuItemDocuments", "Документы", "TViewDocuments", "document_flows", G::View, "RES_MENU_DOCUMENTS", 50, 0}};

const TMenuItemDefinition Add[] = {
    {"RectangleMenuItemClientRequestAdd", "Новая заявка", "TViewClientRequest", "client_requests", G::View, "", 50, 0},
    {"RectangleMenuItemUsersAdd", "Пользователи", "TViewUsers", "users", G::View, "", 50, 0},
    {"RectangleMenuItemClientCompanyAdd", "Клиент", "TViewClientCompanies", "client_companies", G::Admin, "", 50, 0},
    {"RectangleMenuItemClientPeopleAdd", "Контактное лицо", "TViewClientPeoples", "client_people", G::Admin, "", 50, 0},
    {"RectangleMenuItemContractorAdd", "Подрядчик", "TViewRequestContractorAccreditation", "contractors", G::View, "", 50, 0},
};
const TMenuItemDefinition Employees[] = {
    {"RectangleMenuItemEmployeesSubordinates", "Подчиненные", "TViewSubordinates", "subordinates", G::View, "", 50, 0},
    {"RectangleMenuItemPayrolls", "Зарплатные ведомости", "TViewPayrolls", "payrolls", G::View, "", 50, 0},
};
const TMenuItemDefinition Office[] = {
    {"RectangleMenuItemRequestPaymentWithoutProject", "Непроектный расход", "TViewRequestPaymentWithoutProjectApprove", "payment_without_project", G::View, "", 50, 0},
    {"RectangleMenuItemOfficeMonths", "Ежемесячный учет", "TViewOfficeMonths", "office_months", G::View, "", 50, 0},
    {"RectangleMenuItemReportExpensesWithoutProject", "Статистика непроектных расходов", "TViewReportExpensesWithoutProject", "office_statistics", G::View, "", 50, 0},
    {"RectangleMenuItemRequestContractorAccreditation", "Новый подрядчик", "TViewRequestContractorAccreditation", "contractor_accreditation", G::View, "", 50, 0},
};
const TMenuItemDefinition Contractors[] = {
    {"RectangleMenuItemContractors", "Подрядчики", "TViewContractors", "contractors", G::View, "", 50, 0},
    {"RectangleMenuItemFreelancers", "Фрилансеры", "TViewFreelancers", "freelancer_users", G::View, "", 50, 0},
};
const TMenuItemDefinition Clients[] = {
    {"RectangleMenuItemClientCompanies", "Клиенты", "TViewClientCompanies", "client_companies", G::View, "", 50, 0},
    {"RectangleMenuItemClientPeoples", "Контактные лица", "TViewClientPeoples", "client_people", G::View, "", 50, 0},
};
const TMenuItemDefinition Finance[] = {
    {"RectangleMenuItemPayments", "Оплаты контрагентам", "TViewPayments", "payments", G::View, "", 50, 0},
    {"RectangleMenuItemInvoices", "Счета клиентам", "TViewInvoices", "invoices", G::View, "", 50, 0},
    {"RectangleMenuItemCashBoxes", "Счета и кассы", "TViewCashBoxes", "cash_boxes", G::View, "", 50, 0},
    {"RectangleMenuItemCashBoxOperations", "Движение денежных средств", "TViewCashBoxOperations", "cash_box_operations", G::View, "", 50, 0},
    {"RectangleMenuItemCashBoxFunds", "Фонды", "TViewCashBoxFunds", "cash_box_funds", G::View, "", 50, 0},
    {"RectangleMenuItemCashBoxFundOperations", "Движение денежных средств фондов", "TViewCashBoxFundOperations", "cash_box_fund_operations", G::View, "", 50, 0},
};
const TMenuItemDefinition Dictionaries[] = {
    {"RectangleMenuItemWorkInstructions", "Должностные инструкции", "TViewWorkInstructions", "jobs", G::View, "", 50, 0},
    {"RectangleMenuItemWorkProcedures", "Регламенты работ", "TViewWorkProcedures", "work_procedures", G::View, "", 50, 0},
    {"RectangleMenuItemDocumentTemplates", "Шаблоны документов", "TViewDocumentTemplates", "document_templates", G::View, "", 50, 0},
    {"RectangleMenuItemProductionCalendar", "Рабочий календарь", "TViewProductionCalendar", "production_calendar", G::View, "", 50, 0},
};
const TMenuItemDefinition Reports[] = {
    {"RectangleMenuItemReportsGroups", "Отчёты", "TViewReportsGroups", "fast_report_groups", G::View, "", 50, 0},
    {"RectangleMenuItemReportFinanceIndicators", "Общие финансовые показатели", "TViewReportFinanceIndicators", "reports_finance_indicators", G::View, "", 50, 0},
};
const TMenuItemDefinition Admin[] = {
    {"RectangleMenuItemUsers", "Пользователи", "TViewUsers", "users", G::View, "", 50, 1},
    {"RectangleMenuItemRoles", "Типы ролей", "TViewRoles", "roles", G::View, "", 50, 1},
    {"RectangleMenuItemJobs", "Должности", "TViewJobs", "jobs", G::View, "", 50, 1},
    {"RectangleMenuItemCompanies", "Юридические лица", "TViewCompanies", "companies", G::View, "", 50, 1},
    {"RectangleMenuItemStructures", "Компании", "TViewStructures", "structures", G::View, "", 50, 1},
    {"RectangleMenuItemCompanyProfiles", "Внешние карточки компаний", "TViewCompanyProfiles", "company_profiles", G::View, "", 50, 1},
    {"RectangleMenuItemDepartments", "Отделы", "TViewDepartments", "departments", G::View, "", 50, 1},
    {"RectangleMenuItemTypeProjects", "Типы проектов", "TViewTypeProjects", "type_projects", G::View, "", 50, 1},
    {"RectangleMenuItemTypeMotivations", "Типы мотивационных систем", "TViewTypeMotivations", "type_motivations", G::View, "", 50, 1},
    {"RectangleMenuItemBets", "Ставки", "TViewBets", "bets", G::View, "", 50, 1},
    {"RectangleMenuItemSystemProcesses", "Системные процессы", "TViewSystemProcesses", "process", G::View, "", 50, 1},
    {"RectangleMenuItemTypeExpenses", "Типы расходов", "TViewTypeExpenses", "type_expenses", G::View, "", 50, 1},
    {"RectangleMenuItemTypeInvoices", "Типы платежей", "TViewTypeInvoices", "type_invoices", G::View, "", 50, 1},
    {"RectangleMenuItemClientRequestSettings", "Настройка новой заявки", "TViewClientRequestSettings", "client_request_settings", G::View, "", 50, 1},
    {"RectangleMenuItemTypeDocuments", "Типы документов", "TViewTypeDocuments", "type_documents", G::View, "", 50, 2},
    {"RectangleMenuItemIndustries", "Отрасли", "TViewIndustries", "industries", G::View, "", 50, 2},
    {"RectangleMenuItemTypeProperties", "Типы юридического статуса", "TViewTypeProperties", "type_properties", G::View, "", 50, 2},
    {"RectangleMenuItemProjectStatuses", "Статусы проектов", "TViewProjectStatuses", "project_statuses", G::View, "", 50, 2},
    {"RectangleMenuItemTypeTaxations", "Типы налогообложения", "TViewTypeTaxations", "type_taxations", G::View, "", 50, 2},
    {"RectangleMenuItemLeadways", "Способы обращения", "TViewLeadways", "leadways", G::View, "", 50, 2},
    {"RectangleMenuItemLeadsources", "Рекламные площадки", "TViewLeadsources", "leadsources", G::View, "", 50, 2},
    {"RectangleMenuItemTypeContracts", "Типы договоров с сотрудниками", "TViewTypeContracts", "type_contracts", G::View, "", 50, 2},
    {"RectangleMenuItemProducts", "Товары и услуги", "TViewProducts", "products", G::View, "", 50, 2},
    {"RectangleMenuItemDepartmentJobs", "Отделы и должности клиентов-людей", "TViewDepartmentJobs", "clientsdeparts", G::View, "", 60, 2},
    {"RectangleMenuItemGrades", "Грейды", "TViewGrades", "grades", G::View, "", 50, 2},
    {"RectangleMenuItemEmailTemplates", "Шаблоны писем", "TViewEmailTemplates", "email_message_templates", G::View, "", 50, 2},
    {"RectangleMenuItemTypeFreelancers", "Типы фрилансеров", "TViewTypeFreelancers", "type_freelancers", G::View, "", 50, 2},
    {"RectangleMenuItemFreelancerPaymentMethods", "Способы оплаты фрилансерам", "TViewFreelancerPaymentMethods", "freelancer_payment_methods", G::View, "", 50, 2},
    {"RectangleMenuItemFreelancerPaymentMethodSettings", "Юр. статус фрилансера и оплата", "TViewFreelancerPaymentMethodSettings", "freelancer_payment_method_settings", G::View, "", 50, 2},
};
const TMenuItemDefinition SuperAdmin[] = {
    {"RectangleMenuItemClientSystems", "Клиенты ERP", "TViewClientSystems", "client_systems", G::AdminOfAdministrator, "", 50, 0},
    {"RectangleMenuItemClientSystemTemplates", "Шаблоны ERP", "TViewClientSystemTemplates", "client_systems", G::AdminOfAdministrator, "", 50, 0},
    {"RectangleMenuItemTypeFreelancerTemplates", "Типы фрилансеров", "TViewTypeFreelancerTemplates", "type_freelancer_templates", G::AdminOfAdministrator, "", 50, 0},
    {"RectangleMenuItemChangelogs", "История изменений", "TViewChangelogs", "changelogs", G::AdminOfAdministrator, "", 50, 0},
    {"RectangleMenuItemTranslates", "Локализация", "TViewTranslates", "system_locales", G::AdminOfAdministrator, "", 50, 0},
};

template <int N>
constexpr int Count(const TMenuItemDefinition (&)[N])
{
  return N;
}

bool IsAlternate(const QLabel* ALabel)
{
  return TStyleBook::StyleLookup(ALabel) == QLatin1String("labelmenuitemalternatestyle");
}
} // namespace FormMainMenu

const QList<TMenuEntryDefinition>& MenuEntryDefinitions()
{
  using namespace FormMainMenu;
  static const QList<TMenuEntryDefinition> entries = {
      {"RectangleMenuItemAdd", "ДОБАВИТЬ", "RES_MENU_ADD", true, Add, Count(Add)},
      {"RectangleMenuItemMain", "Главная", "RES_MENU_HOME", false, Main, 1},
      {"RectangleMenuItemEmployees", "Подчиненные", "RES_MENU_EMPLOYEES", true, Employees, Count(Employees)},
      {"RectangleMenuItemSystemMessages", "Уведомления", "RES_MENU_BELL", false, SystemMessages, 1},
      {"RectangleMenuItemRequests", "Задачи", "RES_MENU_TASKS", false, Requests, 1},
      {"RectangleMenuItemOffice", "Офис", "RES_MENU_OFFICE", true, Office, Count(Office)},
      {"RectangleMenuItemContractorsHeader", "Подрядчики", "RES_MENU_CONTRACTORS", true, Contractors, Count(Contractors)},
      {"RectangleMenuItemProjects", "Проекты", "RES_MENU_PROJECTS", false, Projects, 1},
      {"RectangleMenuItemClients", "Клиенты", "RES_MENU_CLIENTS", true, Clients, Count(Clients)},
      {"RectangleMenuItemDocuments", "Документы", "RES_MENU_DOCUMENTS", false, Documents, 1},
      {"RectangleMenuItemFinance", "Финансы", "RES_MENU_FINANCE", true, Finance, Count(Finance)},
      {"RectangleMenuItemDictionaries", "Справочники", "RES_MENU_DICTIONARIES", true, Dictionaries, Count(Dictionaries)},
      {"RectangleMenuItemReports", "Отчёты", "RES_MENU_REPORTS", true, Reports, Count(Reports)},
      {"RectangleMenuItemAdmin", "Администрирование", "RES_MENU_ADMIN", true, Admin, Count(Admin)},
      {"RectangleMenuItemSuperAdmin", "Суперадминистратор", "RES_MENU_SUPERADMIN", true, SuperAdmin, Count(SuperAdmin)},
  };
  return entries;
}

// The turning arrow of a section header.
class TMenuArrow : public QWidget
{
 public:
  explicit TMenuArrow(QWidget* AParent) : QWidget(AParent)
  {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(16, 16);
  }
  double Angle = 0;
  QColor Color = QColor(0x90, 0xA0, 0xB7);

 protected:
  void paintEvent(QPaintEvent*) override
  {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(Angle);
    QPen pen(Color, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawPolyline(QPolygonF({QPointF(-4.5, -2), QPointF(0, 2.5), QPointF(4.5, -2)}));
  }
};

struct TMenuSection
{
  const TMenuEntryDefinition* Definition = nullptr;
  TRectangle* Container = nullptr;
  TRectangle* Header = nullptr;
  TMenuArrow* Arrow = nullptr;
  QList<TRectangle*> Items;
  QWidget* Group1 = nullptr;  // administration only
  QWidget* MoreLayout = nullptr;
  QWidget* Group2 = nullptr;
  QVariantAnimation* Height = nullptr;
  QVariantAnimation* Rotate = nullptr;
  int Tag = 1;  // 1 collapsed, 0 expanded
  int Start = 0;
  int Stop = 0;
  bool IsAdmin() const { return Group1 != nullptr; }
  bool IsAdd() const { return Arrow == nullptr; }
};

TFormMainMenu::TFormMainMenu(QWidget* AParent) : TRectangle(AParent)
{
  using namespace FormMainMenu;
  setObjectName(QStringLiteral("RectangleMenu"));
  SetIsStroke(true);
  SetSides(Qt::RightEdge);
  SetStrokeColor(QColor(0xE4, 0xE9, 0xF0));
  setFixedWidth(ExpandedWidth);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 1, 0);
  column->setSpacing(0);

  // Logo and the two words of the program's name.
  FLayoutAppTitle = new QWidget(this);
  FLayoutAppTitle->setObjectName(QStringLiteral("LayoutAppTitle"));
  FLayoutAppTitle->setFixedSize(ExpandedWidth, 64);
  FLogo = new TImage(FLayoutAppTitle);
  FLogo->setObjectName(QStringLiteral("ImageLogo"));
  FLogo->setGeometry(6, 16, 32, 32);
  FLabelLogoTitle1 = new QLabel(QStringLiteral("ERP"), FLayoutAppTitle);
  FLabelLogoTitle1->setObjectName(QStringLiteral("LabelLogoTitle1"));
  FLabelLogoTitle2 = new QLabel(QStringLiteral("Korinta"), FLayoutAppTitle);
  FLabelLogoTitle2->setObjectName(QStringLiteral("LabelLogoTitle2"));
  TStyleBook::SetStyleLookup(FLabelLogoTitle1, QStringLiteral("labelsubtitlestyle"));
  TStyleBook::SetStyleLookup(FLabelLogoTitle2, QStringLiteral("labelsubtitlestyle"));
  FLabelLogoTitle2->setGeometry(48, 14, 120, 20);
  FLabelLogoTitle1->setGeometry(48, 34, 120, 18);
  column->addWidget(FLayoutAppTitle);

  // Named before it joins the menu: the window's sheet matches its scroll bar by this name, and a
  // bar styled under a nameless parent keeps that look (a later name does not restyle it), which
  // left the platform's wide bar in the menu.
  FScrollBox = new QScrollArea();
  FScrollBox->setObjectName(QStringLiteral("VertScrollBoxMenuInner"));
  FScrollBox->setParent(this);
  FScrollBox->setFrameShape(QFrame::NoFrame);
  FScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  FScrollBox->setWidgetResizable(true);
  FInner = new QWidget();
  FInner->setObjectName(QStringLiteral("LayoutMenuInner"));
  // The inner column is as wide as the viewport, never wider: the items are 250 wide, so the thin
  // scroll bar draws over their empty right margin and the collapsed strip clips them, and
  // nothing ever scrolls sideways.
  FInner->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* stack = new QVBoxLayout(FInner);
  stack->setContentsMargins(0, 4, 0, 4);
  stack->setSpacing(0);
  for (const TMenuEntryDefinition& entry : MenuEntryDefinitions()) {
    if (!entry.IsSection) {
      TRectangle* item = MakeItem(FInner, entry.Items[0], false);
      stack->addWidget(item);
      continue;
    }
    auto* section = new TMenuSection();
    section->Definition = &entry;
    section->Container = new TRectangle(FInner);
    section->Container->setObjectName(QString::fromLatin1(entry.Name).replace(QStringLiteral("RectangleMenuItem"), QStringLiteral("RectangleMenuContainer")));
    section->Container->SetFillKind(TRectangle::TFillKind::None);
    section->Container->SetIsStroke(false);
    section->Container->setFixedWidth(ExpandedWidth);
    section->Header = MakeHeader(section->Container, entry, section);
    const bool isAdmin = QLatin1String(entry.Name) == QLatin1String("RectangleMenuItemAdmin");
    if (isAdmin) {
      section->Group1 = new QWidget(section->Container);
      section->Group1->setObjectName(QStringLiteral("LayoutMenuContainerAdmin1"));
      section->MoreLayout = new QWidget(section->Container);
      section->MoreLayout->setObjectName(QStringLiteral("LayoutMenuContainerAdminMore"));
      section->MoreLayout->setFixedHeight(40);
      FButtonAdminMore = new QPushButton(QStringLiteral("ЕЩЕ"), section->MoreLayout);
      FButtonAdminMore->setObjectName(QStringLiteral("ButtonAdminMore"));
      FButtonAdminMore->setCursor(Qt::PointingHandCursor);
      TStyleBook::SetStyleLookup(FButtonAdminMore, QStringLiteral("menumorebuttonstyle"));
      FButtonAdminMore->setGeometry(40, 6, 80, 28);
      TStyleBook::SetTag(FButtonAdminMore, 0);
      connect(FButtonAdminMore, &QPushButton::clicked, this, [this] { AdminMoreClick(); });
      section->Group2 = new QWidget(section->Container);
      section->Group2->setObjectName(QStringLiteral("LayoutMenuContainerAdmin2"));
    }
    for (int i = 0; i < entry.ItemCount; ++i) {
      const TMenuItemDefinition& definition = entry.Items[i];
      QWidget* parent = section->Container;
      if (isAdmin) parent = definition.Group == 2 ? section->Group2 : section->Group1;
      section->Items.append(MakeItem(parent, definition, true));
    }
    section->Height = new QVariantAnimation(this);
    section->Height->setDuration(AnimationMs);
    section->Height->setEasingCurve(QEasingCurve::OutCubic);
    connect(section->Height, &QVariantAnimation::valueChanged, this, [section](const QVariant& AValue) {
      section->Container->setFixedHeight(AValue.toInt());
    });
    connect(section->Height, &QVariantAnimation::finished, this, [this, section] { SectionAnimationFinished(section); });
    if (section->Arrow) {
      section->Rotate = new QVariantAnimation(this);
      section->Rotate->setDuration(AnimationMs);
      section->Rotate->setStartValue(0.0);
      section->Rotate->setEndValue(-180.0);
      connect(section->Rotate, &QVariantAnimation::valueChanged, this, [section](const QVariant& AValue) {
        section->Arrow->Angle = AValue.toDouble();
        section->Arrow->update();
      });
    }
    section->Container->setFixedHeight(0);
    FSections.append(section);
    stack->addWidget(section->Container);
  }
  stack->addStretch(1);
  FScrollBox->setWidget(FInner);
  column->addWidget(FScrollBox, 1);

  // The collapse and restore buttons at the foot of the menu.
  FVisibility = new TRectangle(this);
  FVisibility->setObjectName(QStringLiteral("RectangleMenuVisibility"));
  FVisibility->SetFillKind(TRectangle::TFillKind::None);
  FVisibility->SetIsStroke(true);
  FVisibility->SetSides(Qt::TopEdge);
  FVisibility->SetStrokeColor(QColor(0xE4, 0xE9, 0xF0));
  FVisibility->setFixedSize(ExpandedWidth, 48);
  FButtonCollapse = new TRectangle(FVisibility);
  FButtonCollapse->setObjectName(QStringLiteral("RectangleMenuButtonCollapse"));
  FButtonCollapse->SetFillKind(TRectangle::TFillKind::None);
  FButtonCollapse->SetIsStroke(false);
  FButtonCollapse->setGeometry(0, 1, ExpandedWidth, 47);
  FButtonCollapse->setCursor(Qt::PointingHandCursor);
  auto* collapseIcon = new TImage(FButtonCollapse);
  collapseIcon->setObjectName(QStringLiteral("ImageMenuCollapse"));
  collapseIcon->setGeometry(10, 12, 22, 22);
  collapseIcon->SetHitTest(false);
  FIcons.insert(FButtonCollapse, collapseIcon);
  FIconNames.insert(FButtonCollapse, QStringLiteral("RES_MENU_COLLAPSE"));
  auto* collapseLabel = new QLabel(QStringLiteral("Свернуть меню"), FButtonCollapse);
  collapseLabel->setObjectName(QStringLiteral("LabelMenuCollapse"));
  TStyleBook::SetStyleLookup(collapseLabel, QStringLiteral("labelmenuitemstyle"));
  collapseLabel->setGeometry(44, 0, 190, 47);
  collapseLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
  connect(FButtonCollapse, &TRectangle::clicked, this, [this] {
    if (OnCollapseClick) OnCollapseClick(true);
  });
  FButtonRestore = new TRectangle(FVisibility);
  FButtonRestore->setObjectName(QStringLiteral("RectangleMenuButtonRestore"));
  FButtonRestore->SetFillKind(TRectangle::TFillKind::None);
  FButtonRestore->SetIsStroke(false);
  FButtonRestore->setGeometry(0, 1, CollapsedWidth, 47);
  FButtonRestore->setCursor(Qt::PointingHandCursor);
  auto* restoreIcon = new TImage(FButtonRestore);
  restoreIcon->setGeometry(10, 12, 22, 22);
  restoreIcon->SetHitTest(false);
  FIcons.insert(FButtonRestore, restoreIcon);
  FIconNames.insert(FButtonRestore, QStringLiteral("RES_MENU_RESTORE"));
  FButtonRestore->hide();
  connect(FButtonRestore, &TRectangle::clicked, this, [this] {
    if (OnCollapseClick) OnCollapseClick(false);
  });
  column->addWidget(FVisibility);

  FAnimationOuter = new QVariantAnimation(this);
  FAnimationOuter->setObjectName(QStringLiteral("AnimationMenuOuter"));
  FAnimationOuter->setDuration(AnimationMs);
  FAnimationOuter->setStartValue(ExpandedWidth);
  FAnimationOuter->setEndValue(CollapsedWidth);
  FAnimationOuter->setEasingCurve(QEasingCurve::InOutCubic);
  connect(FAnimationOuter, &QVariantAnimation::valueChanged, this, [this](const QVariant& AValue) { setFixedWidth(AValue.toInt()); });
  connect(FAnimationOuter, &QVariantAnimation::finished, this, [this] { SetMenuItemIndents(!FIsCollapsedTarget); });
}

TFormMainMenu::~TFormMainMenu()
{
  for (TMenuSection* section : FSections) {
    if (section->Height) section->Height->stop();
    if (section->Rotate) section->Rotate->stop();
    delete section;
  }
  FSections.clear();
}

TRectangle* TFormMainMenu::MakeItem(QWidget* AParent, const TMenuItemDefinition& ADefinition, bool AIsInSection)
{
  auto* item = new TRectangle(AParent);
  const QString name = QString::fromLatin1(ADefinition.Name);
  item->setObjectName(name);
  item->SetFillKind(TRectangle::TFillKind::None);
  item->SetIsStroke(false);
  item->setFixedSize(ExpandedWidth, ADefinition.Height);
  item->setCursor(Qt::PointingHandCursor);
  item->setProperty("menuItem", true);
  auto* icon = new TImage(item);
  icon->setObjectName(name + QStringLiteral("Icon"));
  icon->SetHitTest(false);
  const int indent = AIsInSection ? 30 : 10;
  const int iconSize = AIsInSection ? 14 : 22;
  icon->setGeometry(indent + (22 - iconSize) / 2, (ADefinition.Height - iconSize) / 2, iconSize, iconSize);
  FIcons.insert(item, icon);
  FIconNames.insert(item, QString::fromLatin1(*ADefinition.Icon ? ADefinition.Icon : "RES_MENU_BULLET"));
  auto* label = new QLabel(QString::fromUtf8(ADefinition.Text), item);
  label->setObjectName(name.mid(9).prepend(QStringLiteral("Label")));
  label->setWordWrap(true);
  label->setGeometry(indent + 34, 0, ExpandedWidth - indent - 44, ADefinition.Height);
  label->setCursor(Qt::PointingHandCursor);
  TStyleBook::SetStyleLookup(label, QStringLiteral("labelmenuitemstyle"));
  label->installEventFilter(this);
  item->installEventFilter(this);
  connect(item, &TRectangle::clicked, this, [this, item] {
    const QString className = TStyleBook::TagString(item);
    if (OnItemClick) OnItemClick(className, item->objectName());
  });
  FItems.insert(name, item);
  FItemDefinitions.insert(name, &ADefinition);
  return item;
}

TRectangle* TFormMainMenu::MakeHeader(QWidget* AParent, const TMenuEntryDefinition& AEntry, TMenuSection* ASection)
{
  auto* header = new TRectangle(AParent);
  const QString name = QString::fromLatin1(AEntry.Name);
  header->setObjectName(name);
  header->SetFillKind(TRectangle::TFillKind::None);
  header->SetIsStroke(false);
  header->setGeometry(0, 0, ExpandedWidth, ItemHeight);
  header->setCursor(Qt::PointingHandCursor);
  auto* icon = new TImage(header);
  icon->SetHitTest(false);
  icon->setGeometry(10, 14, 22, 22);
  FIcons.insert(header, icon);
  FIconNames.insert(header, QString::fromLatin1(AEntry.Icon));
  const bool isAdd = name == QLatin1String("RectangleMenuItemAdd");
  auto* label = new QLabel(QString::fromUtf8(AEntry.Text), header);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  if (isAdd) {
    // The add section's header is a button: "ДОБАВИТЬ" when expanded, ". . ." when collapsed.
    label->setObjectName(QStringLiteral("ButtonMenuItemAdd1"));
    TStyleBook::SetStyleLookup(label, QStringLiteral("menuaddbuttonstyle"));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(44, 10, 150, 30);
    auto* dots = new QLabel(QStringLiteral(". . ."), header);
    dots->setObjectName(QStringLiteral("ButtonMenuItemAdd2"));
    dots->setAttribute(Qt::WA_TransparentForMouseEvents);
    TStyleBook::SetStyleLookup(dots, QStringLiteral("labelmenuitemstyle"));
    dots->setGeometry(44, 0, 60, ItemHeight);
    dots->hide();
  } else {
    label->setObjectName(name.mid(9).prepend(QStringLiteral("Label")));
    TStyleBook::SetStyleLookup(label, QStringLiteral("labelmenuheaderstyle"));
    label->setGeometry(44, 0, 160, ItemHeight);
    ASection->Arrow = new TMenuArrow(header);
    ASection->Arrow->move(ExpandedWidth - 34, (ItemHeight - 16) / 2);
  }
  connect(header, &TRectangle::clicked, this, [this, name] {
    // The strip shows no section's items (they have no pictures of their own): a header clicked
    // there brings the whole menu back and opens its section.
    if (IsCollapsed() && OnCollapseClick) {
      OnCollapseClick(false);
      if (TMenuSection* section = Section(name); section && section->Tag == 0) return;
    }
    ToggleSection(name);
  });
  FItems.insert(name, header);
  return header;
}

TMenuSection* TFormMainMenu::Section(const QString& AHeaderName) const
{
  for (TMenuSection* section : FSections)
    if (QLatin1String(section->Definition->Name) == AHeaderName) return section;
  return nullptr;
}

QLabel* TFormMainMenu::ItemLabel(const QString& AName) const
{
  TRectangle* item = FItems.value(AName);
  return item ? item->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool TFormMainMenu::IsItemShown(const QString& AName) const
{
  TRectangle* item = FItems.value(AName);
  return item && !item->isHidden() && item->height() > 0;
}

bool TFormMainMenu::IsItemSelected(const QString& AName) const
{
  QLabel* label = ItemLabel(AName);
  return label && label->font().bold();
}

bool TFormMainMenu::IsSectionShown(const QString& AHeaderName) const
{
  TMenuSection* section = Section(AHeaderName);
  return section && section->Container->height() > 1 && section->Stop > 1;
}

bool TFormMainMenu::IsSectionExpanded(const QString& AHeaderName) const
{
  TMenuSection* section = Section(AHeaderName);
  return section && section->Tag == 0;
}

int TFormMainMenu::SectionHeight(const QString& AHeaderName) const
{
  TMenuSection* section = Section(AHeaderName);
  return section ? section->Container->height() : 0;
}

int TFormMainMenu::SectionExpandedHeight(const QString& AHeaderName) const
{
  TMenuSection* section = Section(AHeaderName);
  return section ? section->Stop : 0;
}

int TFormMainMenu::ItemIconIndent(const QString& AName) const
{
  TRectangle* item = FItems.value(AName);
  TImage* icon = item ? FIcons.value(item) : nullptr;
  return icon ? icon->x() - (22 - icon->width()) / 2 : -1;
}

bool TFormMainMenu::IsCollapsed() const
{
  return !FButtonRestore->isHidden();
}

void TFormMainMenu::StartSectionAnimation(TMenuSection* ASection, bool AIsForward)
{
  ASection->Height->stop();
  ASection->Height->setStartValue(ASection->Start);
  ASection->Height->setEndValue(ASection->Stop);
  ASection->Height->setDirection(AIsForward ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
  TStyleBook::StartAnimation(ASection->Height);
  if (ASection->Rotate) {
    ASection->Rotate->stop();
    ASection->Rotate->setDirection(AIsForward ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
    TStyleBook::StartAnimation(ASection->Rotate);
  }
}

void TFormMainMenu::SectionAnimationFinished(TMenuSection* ASection)
{
  const QVariant end = ASection->Height->direction() == QAbstractAnimation::Forward ? ASection->Height->endValue() : ASection->Height->startValue();
  ASection->Container->setFixedHeight(end.toInt());
  // Bring the bottom of a section that was just opened into view (up and down only), once the
  // column has taken its new height.
  if (ASection->Tag == 0)
    QMetaObject::invokeMethod(
        this,
        [this, ASection] {
          if (ASection->Tag != 0) return;
          const int bottom = ASection->Container->mapTo(FInner, QPoint(0, ASection->Container->height())).y();
          QScrollBar* bar = FScrollBox->verticalScrollBar();
          const int dy = bar->value() + FScrollBox->viewport()->height() - bottom;
          if (dy < 0) bar->setValue(bar->value() - dy);
        },
        Qt::QueuedConnection);
}

void TFormMainMenu::ToggleSection(const QString& AHeaderName)
{
  TMenuSection* section = Section(AHeaderName);
  if (!section) return;
  if (section->IsAdmin()) {
    // The administration section opens with its second group folded away.
    const int group1 = section->Group1->height();
    section->Start = ItemHeight;
    section->Stop = ItemHeight + group1 + (section->MoreLayout->isHidden() ? 0 : section->MoreLayout->height());
    if (section->Tag == 1) {
      TStyleBook::SetTag(FButtonAdminMore, 0);
      FButtonAdminMore->setText(QStringLiteral("ЕЩЕ"));
      section->Group2->hide();
    }
  }
  section->Tag = 1 - section->Tag;
  StartSectionAnimation(section, section->Tag == 0);
}

void TFormMainMenu::AdminMoreClick()
{
  TMenuSection* section = Section(QStringLiteral("RectangleMenuItemAdmin"));
  if (!section) return;
  section->Height->stop();
  const int base = ItemHeight + section->Group1->height() + section->MoreLayout->height();
  const int full = base + section->Group2->height();
  const bool isShowing = TStyleBook::Tag(FButtonAdminMore) != 1;
  TStyleBook::SetTag(FButtonAdminMore, isShowing ? 1 : 0);
  FButtonAdminMore->setText(isShowing ? QStringLiteral("СКРЫТЬ") : QStringLiteral("ЕЩЕ"));
  if (isShowing) section->Group2->show();
  section->Height->setStartValue(base);
  section->Height->setEndValue(full);
  section->Height->setDirection(isShowing ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
  section->Start = ItemHeight;
  section->Stop = isShowing ? full : base;
  TStyleBook::StartAnimation(section->Height);
  FButtonAdminMore->setFixedWidth(qMax(80, FButtonAdminMore->fontMetrics().horizontalAdvance(FButtonAdminMore->text() + QStringLiteral("WW"))));
}

void TFormMainMenu::ResetMenu(bool AIsInitialize)
{
  static const QStringList reset = {QStringLiteral("RectangleMenuItemAdd"),         QStringLiteral("RectangleMenuItemOffice"),
                                    QStringLiteral("RectangleMenuItemClients"),     QStringLiteral("RectangleMenuItemEmployees"),
                                    QStringLiteral("RectangleMenuItemDictionaries"), QStringLiteral("RectangleMenuItemReports"),
                                    QStringLiteral("RectangleMenuItemAdmin"),       QStringLiteral("RectangleMenuItemSuperAdmin")};
  for (TMenuSection* section : FSections) {
    if (!reset.contains(QLatin1String(section->Definition->Name))) continue;
    section->Height->stop();
    if (section->Rotate) section->Rotate->stop();
    section->Tag = 1;
    section->Container->setFixedHeight(section->Stop > 1 ? section->Start : 0);
    if (section->Arrow) {
      section->Arrow->Angle = 0;
      section->Arrow->update();
    }
  }
  SelectMenuItem(QString());
  if (AIsInitialize)
    for (auto it = FItemDefinitions.cbegin(); it != FItemDefinitions.cend(); ++it)
      TStyleBook::SetTagString(FItems.value(it.key()), QString::fromLatin1(it.value()->ClassName));
}

void TFormMainMenu::MarkLabel(QLabel* ALabel, bool AIsSelected)
{
  QFont font = ALabel->font();
  if (font.bold() != AIsSelected) {
    font.setBold(AIsSelected);
    ALabel->setFont(font);
  }
  const QString style = AIsSelected ? QStringLiteral("labelmenuitemalternatestyle") : QStringLiteral("labelmenuitemstyle");
  if (TStyleBook::StyleLookup(ALabel) != style) TStyleBook::SetStyleLookup(ALabel, style);
}

void TFormMainMenu::SelectMenuItem(const QString& AItemName)
{
  TRectangle* target = AItemName.isEmpty() ? nullptr : FItems.value(AItemName);
  SelectClass(target ? TStyleBook::TagString(target) : QString());
}

void TFormMainMenu::SelectClass(const QString& AClassName)
{
  const QString key = AClassName;
  FSelectedClass = key;
  for (auto it = FItemDefinitions.cbegin(); it != FItemDefinitions.cend(); ++it) {
    TRectangle* item = FItems.value(it.key());
    const QString tag = TStyleBook::TagString(item);
    const bool selected = !key.isEmpty() && tag.compare(key, Qt::CaseInsensitive) == 0;
    for (QLabel* label : item->findChildren<QLabel*>()) MarkLabel(label, selected);
    item->SetFillColor(selected ? QColor(TStyleBook::IsDark(FTheme) ? 0xFF444A5C : 0xFFEAF4FB) : QColor(Qt::transparent));
    item->SetFillKind(selected ? TRectangle::TFillKind::Solid : TRectangle::TFillKind::None);
  }
}

bool TFormMainMenu::eventFilter(QObject* AWatched, QEvent* AEvent)
{
  const QEvent::Type type = AEvent->type();
  if (type != QEvent::Enter && type != QEvent::Leave && type != QEvent::MouseButtonRelease) return TRectangle::eventFilter(AWatched, AEvent);
  auto* label = qobject_cast<QLabel*>(AWatched);
  TRectangle* item = label ? qobject_cast<TRectangle*>(label->parentWidget()) : qobject_cast<TRectangle*>(AWatched);
  if (!item) return false;
  if (!label) label = item->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  try {
    if (type == QEvent::MouseButtonRelease && AWatched != item) {
      // A click on the label is a click on its item.
      if (static_cast<QMouseEvent*>(AEvent)->button() == Qt::LeftButton && label->rect().contains(static_cast<QMouseEvent*>(AEvent)->position().toPoint()))
        emit item->clicked();
      return true;
    }
    if (type == QEvent::Enter && label && TStyleBook::StyleLookup(label) == QLatin1String("labelmenuitemstyle"))
      TStyleBook::SetStyleLookup(label, QStringLiteral("labelmenuitemalternatestyle"));
    else if (type == QEvent::Leave && label && FormMainMenu::IsAlternate(label) && !label->font().bold())
      TStyleBook::SetStyleLookup(label, QStringLiteral("labelmenuitemstyle"));
  } catch (...) {
    LogCurrentException(QStringLiteral("[TFormMain.LabelMenuItemClick] exception: "));
  }
  return false;
}

void TFormMainMenu::FoldSections()
{
  for (TMenuSection* section : FSections) {
    if (section->Tag != 0) continue;
    section->Height->stop();
    if (section->Rotate) section->Rotate->stop();
    section->Tag = 1;
    section->Container->setFixedHeight(section->Stop > 1 ? section->Start : 0);
    if (section->Arrow) {
      section->Arrow->Angle = 0;
      section->Arrow->update();
    }
  }
}

void TFormMainMenu::SetMenuCollapsed(bool AIsCollapsed)
{
  // The strip is a column of pictures: the items of an open section would stand there as bare
  // bullets, so every section folds first.
  if (AIsCollapsed) FoldSections();
  for (auto it = FItemDefinitions.cbegin(); it != FItemDefinitions.cend(); ++it)
    if (TRectangle* item = FItems.value(it.key())) item->setToolTip(AIsCollapsed ? QString::fromUtf8(it.value()->Text) : QString());
  FButtonCollapse->setVisible(!AIsCollapsed);
  FButtonRestore->setVisible(AIsCollapsed);
  if (QWidget* add1 = findChild<QWidget*>(QStringLiteral("ButtonMenuItemAdd1"))) add1->setVisible(!AIsCollapsed);
  if (QWidget* add2 = findChild<QWidget*>(QStringLiteral("ButtonMenuItemAdd2"))) add2->setVisible(AIsCollapsed);
  FScrollBox->setVerticalScrollBarPolicy(AIsCollapsed ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  FIsCollapsedTarget = AIsCollapsed;
  FAnimationOuter->stop();
  FAnimationOuter->setDirection(AIsCollapsed ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
  TStyleBook::StartAnimation(FAnimationOuter);
}

void TFormMainMenu::SetMenuItemIndents(bool AIsExpanded)
{
  for (TMenuSection* section : FSections)
    for (TRectangle* item : section->Items)
      if (TImage* icon = FIcons.value(item)) icon->move((AIsExpanded ? 30 : 10) + (22 - icon->width()) / 2, icon->y());
}

void TFormMainMenu::LayoutSectionItems(TMenuSection* ASection)
{
  int y = ItemHeight;
  for (TRectangle* item : ASection->Items) {
    if (item->height() <= 0) {
      item->hide();
      continue;
    }
    item->move(0, y);
    item->show();
    y += item->height();
  }
}

int TFormMainMenu::LayoutAdminGroup(TMenuSection* ASection, int AGroup, const std::function<bool(const TMenuItemDefinition&)>& AIsShown)
{
  QWidget* layout = AGroup == 1 ? ASection->Group1 : ASection->Group2;
  int y = 0;
  for (TRectangle* item : ASection->Items) {
    const TMenuItemDefinition* definition = FItemDefinitions.value(item->objectName());
    if (!definition || definition->Group != AGroup) continue;
    item->hide();
    if (!AIsShown(*definition)) continue;
    item->setFixedHeight(definition->Height);
    item->move(0, y);
    item->show();
    y += definition->Height;
  }
  layout->setFixedSize(ExpandedWidth, y);
  return y;
}

void TFormMainMenu::ApplyRights(const std::function<bool(const QString& AKey, bool AIsAdminGrant)>& AIsGranted, bool AIsAdministrator)
{
  const auto isShown = [&](const TMenuItemDefinition& ADefinition) {
    switch (ADefinition.Grant) {
      case TMenuGrant::Always: return true;
      case TMenuGrant::View: return AIsGranted(QString::fromLatin1(ADefinition.Right), false);
      case TMenuGrant::Admin: return AIsGranted(QString::fromLatin1(ADefinition.Right), true);
      case TMenuGrant::AdminOfAdministrator: return AIsAdministrator && AIsGranted(QString::fromLatin1(ADefinition.Right), true);
    }
    return false;
  };
  setUpdatesEnabled(false);
  try {
    // Top-level items: their height says whether they are shown.
    for (const TMenuEntryDefinition& entry : MenuEntryDefinitions()) {
      if (entry.IsSection) continue;
      TRectangle* item = FItems.value(QString::fromLatin1(entry.Name));
      const bool shown = isShown(entry.Items[0]);
      item->setFixedHeight(shown ? ItemHeight : 0);
      item->setVisible(shown);
    }
    for (TMenuSection* section : FSections) {
      const int old = section->Container->height();
      int expanded = 0;
      if (section->IsAdmin()) {
        const int group1 = LayoutAdminGroup(section, 1, isShown);
        const int group2 = LayoutAdminGroup(section, 2, isShown);
        section->Group1->move(0, ItemHeight);
        section->MoreLayout->move(0, ItemHeight + group1);
        section->Group2->move(0, ItemHeight + group1 + section->MoreLayout->height());
        if (group2 > 1) {
          section->MoreLayout->show();
          const bool more = TStyleBook::Tag(FButtonAdminMore) == 1;
          section->Group2->setVisible(more);
          expanded = group1 + section->MoreLayout->height() + (more ? group2 : 0);
        } else {
          section->MoreLayout->hide();
          section->Group2->hide();
          expanded = group1;
        }
        if (expanded <= 1) {
          section->Height->stop();
          section->Container->setFixedHeight(0);
          section->Start = section->Stop = 0;
          continue;
        }
        expanded += ItemHeight;
        if (old == expanded) continue;
        section->Height->stop();
        if (section->Rotate) section->Rotate->stop();
        const bool open = section->Arrow && section->Arrow->Angle != 0;
        section->Container->setFixedHeight(open ? expanded : ItemHeight);
        section->Tag = open ? 0 : 1;
        section->Start = ItemHeight;
        section->Stop = expanded;
        continue;
      }
      int sum = 0;
      for (TRectangle* item : section->Items) {
        const bool shown = isShown(*FItemDefinitions.value(item->objectName()));
        const int height = shown ? FItemDefinitions.value(item->objectName())->Height : 0;
        item->setFixedHeight(height);
        sum += height;
      }
      LayoutSectionItems(section);
      if (sum <= 1) {
        section->Height->stop();
        section->Container->setFixedHeight(0);
        section->Start = section->Stop = 0;
        continue;
      }
      expanded = sum + ItemHeight;
      if (old == expanded) continue;
      if (!section->IsAdd()) {
        section->Height->stop();
        section->Rotate->stop();
      }
      section->Tag = 1;
      section->Container->setFixedHeight(ItemHeight);
      section->Start = ItemHeight;
      section->Stop = expanded;
      if (section->Arrow) {
        section->Arrow->Angle = 0;
        section->Arrow->update();
      }
    }
  } catch (...) {
    setUpdatesEnabled(true);
    throw;
  }
  setUpdatesEnabled(true);
}

void TFormMainMenu::showEvent(QShowEvent* AEvent)
{
  TRectangle::showEvent(AEvent);
  if (FIsPicturesDirty) ApplyPictures();
}

void TFormMainMenu::PreparePictures()
{
  if (FIsPicturesDirty) ApplyPictures();
}

void TFormMainMenu::ApplyPictures()
{
  FIsPicturesDirty = false;
  const QString suffix = TStyleBook::IsDark(FTheme) ? QStringLiteral("_WHITE_48X48") : QStringLiteral("_BLACK_48X48");
  for (auto it = FIcons.cbegin(); it != FIcons.cend(); ++it) {
    const QString name = FIconNames.value(it.key()) + suffix;
    it.value()->SetBitmap(TViewBase::HasResourceImage(name) ? TViewBase::ResourceImage(name) : QImage());
  }
  const QString logo = QStringLiteral("RES_LOGO_48X48");
  FLogo->SetBitmap(TViewBase::HasResourceImage(logo) ? TViewBase::ResourceImage(logo) : QImage());
}

void TFormMainMenu::ApplyLook(const QString& ATheme, const QString& AFontName, int AFontSize)
{
  FTheme = ATheme;
  const bool dark = TStyleBook::IsDark(ATheme);
  SetFillColor(QColor::fromRgba(dark ? 0xFF383B4A : 0xFFFFFFFF));
  SetStrokeColor(dark ? QColor(0x2C, 0x2F, 0x3B) : QColor(0xE4, 0xE9, 0xF0));
  FVisibility->SetStrokeColor(dark ? QColor(0x2C, 0x2F, 0x3B) : QColor(0xE4, 0xE9, 0xF0));
  QPalette palette = FLabelLogoTitle2->palette();
  palette.setColor(QPalette::WindowText, QColor::fromRgba(dark ? 0xFF5294E2 : 0xFF00597A));
  FLabelLogoTitle2->setPalette(palette);
  FLabelLogoTitle2->setStyleSheet(QStringLiteral("color: #%1;").arg(dark ? QStringLiteral("5294E2") : QStringLiteral("00597A")));
  for (QLabel* label : findChildren<QLabel*>()) {
    const QString style = TStyleBook::StyleLookup(label);
    double size = AFontSize;
    if (style == QLatin1String("labelsubtitlestyle")) size = AFontSize + 4;
    else if (style == QLatin1String("speedalternatebuttondescriptionstyle")) size = AFontSize - 2;
    QFont font = TStyleBook::MakeFont(AFontName, size, label->font().bold());
    if (label == FLabelLogoTitle2) font.setBold(true);
    label->setFont(font);
  }
  if (FButtonAdminMore) FButtonAdminMore->setFont(TStyleBook::MakeFont(AFontName, AFontSize - 1, true));
  for (TMenuSection* section : FSections)
    if (section->Arrow) {
      section->Arrow->Color = dark ? QColor(0xB8, 0xC2, 0xD3) : QColor(0x90, 0xA0, 0xB7);
      section->Arrow->update();
    }
  // Pictures are loaded when the menu is first on display (the first screens have no menu).
  FIsPicturesDirty = true;
  if (isVisible()) ApplyPictures();
  // Keep the current mark across a change of look.
  SelectClass(FSelectedClass);
}
