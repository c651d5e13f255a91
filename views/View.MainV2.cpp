#include "views/View.MainV2.h"

#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "controllers/Controller.Broker.h"
#include "controllers/project/Controller.Project.h"
#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "models/Model.Auth.h"
#include "models/Model.Project.h"
#include "models/Model.Role.h"
#include "models/Model.Translate.h"
#include "models/Model.User.h"
#include "views/View.MainWindow.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

namespace ViewMainV2 {

const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewMainV2>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.MainV2.DoInitialize] exception: "));
  }
  return true;
}();

// The home widgets by class name, each with the right that offers it (empty: always offered).
struct TWidgetEntry
{
  const char* ClassName;
  const char* Right;
};
const TWidgetEntry Catalogue[] = {
    {"TViewTimePlan", ""},
    {"TViewUserGroupsRequests", "requests"},
    {"TViewUserGroupsSystemMessages", "system_messages"},
    {"TViewReportFinance", "fast_report_reports"},
    {"TViewReportProjects", "fast_report_reports"},
    {"TViewReportClients", "fast_report_reports"},
    {"TViewReportCompanies", "fast_report_reports"},
    {"TViewReportEmployeeProjects", "fast_report_reports"},
    {"TViewReportEmployeeRequests", "fast_report_reports"},
    {"TViewReportProjectsInfo", "projects"},
    {"TViewSubordinatesRequests", "subordinates"},
    {"TViewUsersBirthdays", ""},
};
const char* const DefaultWidgets[] = {"TViewUserGroupsRequests", "TViewUserGroupsSystemMessages", "TViewSubordinatesRequests",
                                      "TViewReportProjectsInfo"};

// The counters' colours by name (any letter case); 0 for any other name.
quint32 CounterColor(const QString& AName)
{
  static const std::pair<const char*, quint32> colours[] = {
      {"project_count", 0xFF2ED47A}, {"collobrate_project_count", 0xFFFFB946}, {"subordinate_project_count", 0xFFF7685B}};
  for (const auto& [name, colour] : colours)
    if (AName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return colour;
  return 0;
}

constexpr int PhotoSize = 68;
constexpr int CounterSize = 40;

struct THeaderLook
{
  const char* Panel;
  const char* Border;
  const char* Text;
  const char* Muted;
  const char* Avatar;
  const char* AvatarText;
};
const THeaderLook LightHeader{"#FFFFFF", "#E4E9F0", "#192A3E", "#90A0B7", "#E8F4FB", "#279CD9"};
const THeaderLook DarkHeader{"#383B4A", "#2C2F3B", "#E6EAF0", "#9AA5B8", "#444A5C", "#8CC4F2"};

// The placeholder photo: the user's initials on a soft round background.
QImage PlaceholderPhoto(const QString& AInitials, const THeaderLook& ALook)
{
  // Twice the shown size, sharp on a high-density screen.
  constexpr int side = 2 * PhotoSize;
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(QLatin1String(ALook.Avatar)));
  painter.drawEllipse(QRectF(1, 1, side - 2, side - 2));
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(side * 38 / 100);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(QLatin1String(ALook.AvatarText)));
  painter.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, AInitials.isEmpty() ? QStringLiteral("?") : AInitials);
  return image;
}

} // namespace ViewMainV2

TViewMainV2::TViewMainV2(QWidget* AParent, TBroker* ABroker)
    : TViewBaseWidgets(AParent, ABroker), FStatusProjectsInfoRetrieve(std::make_shared<TBrokerTaskStatus<TProjectsInfo>>())
{
  using namespace ViewMainV2;
  Container()->SetFillColor(QColor::fromRgba(0xFFE5E5E5));

  PanelHeader = new QFrame(Container());
  PanelHeader->setObjectName(QStringLiteral("PanelHeader"));
  TStyleBook::SetStyleLookup(PanelHeader, QStringLiteral("panelcontrolbarstyle"));
  ContainerLayout()->insertWidget(0, PanelHeader);
  auto* headerColumn = new QVBoxLayout(PanelHeader);
  headerColumn->setContentsMargins(0, 0, 0, 0);
  headerColumn->setSpacing(0);

  LayoutHeader = new QWidget(PanelHeader);
  LayoutHeader->setObjectName(QStringLiteral("LayoutHeader"));
  auto* header = new QHBoxLayout(LayoutHeader);
  header->setContentsMargins(20, 10, 20, 12);
  header->setSpacing(0);
  headerColumn->addWidget(LayoutHeader);

  // Photo, or its placeholder.
  LayoutPhoto = new QWidget(LayoutHeader);
  LayoutPhoto->setObjectName(QStringLiteral("LayoutPhoto"));
  LayoutPhoto->setFixedSize(PhotoSize, PhotoSize);
  ImagePhotoEmpty = new TImage(LayoutPhoto);
  ImagePhotoEmpty->setObjectName(QStringLiteral("ImagePhotoEmpty"));
  ImagePhotoEmpty->setGeometry(0, 0, PhotoSize, PhotoSize);
  ImagePhotoEmpty->installEventFilter(this);
  CirclePhoto = new TRectangle(LayoutPhoto);
  CirclePhoto->setObjectName(QStringLiteral("CirclePhoto"));
  CirclePhoto->setGeometry(0, 0, PhotoSize, PhotoSize);
  CirclePhoto->SetIsCircle(true);
  CirclePhoto->SetIsStroke(false);
  CirclePhoto->SetFillKind(TRectangle::TFillKind::Bitmap);
  CirclePhoto->hide();
  connect(CirclePhoto, &TRectangle::clicked, this, [this] { EmployeeClick(); });
  header->addWidget(LayoutPhoto, 0, Qt::AlignVCenter);
  header->addSpacing(14);

  // Name and e-mail.
  LayoutUser = new QWidget(LayoutHeader);
  LayoutUser->setObjectName(QStringLiteral("LayoutUser"));
  auto* user = new QVBoxLayout(LayoutUser);
  user->setContentsMargins(0, 0, 0, 0);
  user->setSpacing(0);
  // Name and e-mail give way to the counters in a narrow window: cut with "…", never clipped.
  LabelUser = new TElidedLabel(LayoutUser);
  LabelUser->setObjectName(QStringLiteral("LabelUser"));
  TStyleBook::SetStyleLookup(LabelUser, QStringLiteral("labelsubtitlestyle"));
  LabelUser->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  LabelUser->setContentsMargins(0, 0, 0, 2);
  LayoutEmail = new QWidget(LayoutUser);
  LayoutEmail->setObjectName(QStringLiteral("LayoutEmail"));
  auto* email = new QHBoxLayout(LayoutEmail);
  email->setContentsMargins(0, 0, 0, 0);
  LabelEmail = new TElidedLabel(LayoutEmail);
  LabelEmail->setObjectName(QStringLiteral("LabelEmail"));
  LabelEmail->setEnabled(false);
  LabelEmail->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LabelEmail->setContentsMargins(0, 2, 0, 0);
  email->addWidget(LabelEmail);
  user->addWidget(LabelUser, 1);
  user->addWidget(LayoutEmail, 1);
  header->addWidget(LayoutUser);
  header->addSpacing(24);

  // The three round counters, each with its title to the right.
  const auto addCounter = [&](const char* ALayout, const char* ACircle, const char* ALabel, const char* ATitle, int AMarginLeft,
                              QWidget*& ALayoutOut, TRectangle*& ACircleOut, QLabel*& ALabelOut, QLabel*& ATitleOut) {
    header->addSpacing(AMarginLeft);
    ALayoutOut = new QWidget(LayoutHeader);
    ALayoutOut->setObjectName(QLatin1String(ALayout));
    ALayoutOut->setFixedWidth(CounterSize);
    ACircleOut = new TRectangle(ALayoutOut);
    ACircleOut->setObjectName(QLatin1String(ACircle));
    ACircleOut->SetIsCircle(true);
    ACircleOut->SetHitTest(false);
    ACircleOut->resize(CounterSize, CounterSize);
    auto* centre = new QVBoxLayout(ALayoutOut);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(ACircleOut, 0, Qt::AlignCenter);
    ACircleOut->setFixedSize(CounterSize, CounterSize);
    ALabelOut = new QLabel(QStringLiteral("-"), ACircleOut);
    ALabelOut->setObjectName(QLatin1String(ALabel));
    TStyleBook::SetStyleLookup(ALabelOut, QStringLiteral("labelcounterstyle"));
    ALabelOut->setAlignment(Qt::AlignCenter);
    ALabelOut->setWordWrap(false);
    ALabelOut->setGeometry(0, 0, CounterSize, CounterSize - 2);
    ALabelOut->setCursor(Qt::PointingHandCursor);
    ALabelOut->installEventFilter(this);
    header->addWidget(ALayoutOut);
    ATitleOut = new QLabel(LayoutHeader);
    ATitleOut->setObjectName(QLatin1String(ATitle));
    // A long title goes on to a second line rather than being cut.
    ATitleOut->setWordWrap(true);
    ATitleOut->setContentsMargins(8, 0, 0, 0);
    header->addWidget(ATitleOut);
  };
  addCounter("LayoutProjectCount", "CircleProjectCount", "LabelProjectCount", "LabelProjectCountTitle", 5, LayoutProjectCount,
             CircleProjectCount, LabelProjectCount, LabelProjectCountTitle);
  addCounter("LayoutCollobrateProjectCount", "CircleCollobrateProjectCount", "LabelCollobrateProjectCount",
             "LabelCollobrateProjectCountTitle", 22, LayoutCollobrateProjectCount, CircleCollobrateProjectCount,
             LabelCollobrateProjectCount, LabelCollobrateProjectCountTitle);
  addCounter("LayoutSubordinateProjectCount", "CircleSubordinateProjectCount", "LabelSubordinateProjectCount",
             "LabelSubordinateProjectCountTitle", 22, LayoutSubordinateProjectCount, CircleSubordinateProjectCount,
             LabelSubordinateProjectCount, LabelSubordinateProjectCountTitle);

  // The two switches.
  LayoutOptions = new QWidget(LayoutHeader);
  LayoutOptions->setObjectName(QStringLiteral("LayoutOptions"));
  auto* options = new QVBoxLayout(LayoutOptions);
  options->setContentsMargins(10, 0, 0, 0);
  options->setSpacing(4);
  const auto addSwitchRow = [&](const char* ARow, const char* ASwitchLayout, const char* ASwitch, const char* ATitleLayout,
                                const char* ATitle, QWidget*& ARowOut, QWidget*& ASwitchLayoutOut, QCheckBox*& ASwitchOut,
                                QWidget*& ATitleLayoutOut, QLabel*& ATitleOut) {
    ARowOut = new QWidget(LayoutOptions);
    ARowOut->setObjectName(QLatin1String(ARow));
    auto* row = new QHBoxLayout(ARowOut);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    ASwitchLayoutOut = new QWidget(ARowOut);
    ASwitchLayoutOut->setObjectName(QLatin1String(ASwitchLayout));
    auto* switchBox = new QHBoxLayout(ASwitchLayoutOut);
    switchBox->setContentsMargins(0, 0, 0, 0);
    ASwitchOut = new QCheckBox(ASwitchLayoutOut);
    ASwitchOut->setObjectName(QLatin1String(ASwitch));
    ASwitchOut->setChecked(false);
    switchBox->addWidget(ASwitchOut);
    ATitleLayoutOut = new QWidget(ARowOut);
    ATitleLayoutOut->setObjectName(QLatin1String(ATitleLayout));
    auto* titleBox = new QHBoxLayout(ATitleLayoutOut);
    titleBox->setContentsMargins(0, 0, 0, 0);
    ATitleOut = new QLabel(ATitleLayoutOut);
    ATitleOut->setObjectName(QLatin1String(ATitle));
    titleBox->addWidget(ATitleOut);
    row->addWidget(ASwitchLayoutOut);
    row->addWidget(ATitleLayoutOut);
    row->addStretch(1);
    options->addWidget(ARowOut);
  };
  options->addStretch(1);
  addSwitchRow("LayoutShowHint", "LayoutSwitchShowHint", "SwitchShowHint", "LayoutShowHintTitle", "LabelShowHintTitle", LayoutShowHint,
               LayoutSwitchShowHint, SwitchShowHint, LayoutShowHintTitle, LabelShowHintTitle);
  addSwitchRow("LayoutTutorialMode", "LayoutSwitchTutorialMode", "SwitchTutorialMode", "LayoutTutorialModeTitle",
               "LabelTutorialModeTitle", LayoutTutorialMode, LayoutSwitchTutorialMode, SwitchTutorialMode, LayoutTutorialModeTitle,
               LabelTutorialModeTitle);
  options->addStretch(1);
  // A switch the user flips is kept at once (SetConfig runs the handlers too, without saving).
  connect(SwitchShowHint, &QCheckBox::clicked, this, [this] {
    SwitchShowHintClick();
    SaveConfigNow();
  });
  connect(SwitchTutorialMode, &QCheckBox::clicked, this, [this] {
    SwitchTutorialModeClick();
    SaveConfigNow();
  });
  header->addStretch(1);
  header->addWidget(LayoutOptions);

  // The new client request row.
  LayoutClientRequest = new QWidget(PanelHeader);
  LayoutClientRequest->setObjectName(QStringLiteral("LayoutClientRequest"));
  LayoutClientRequest->setFixedHeight(40);
  auto* request = new QHBoxLayout(LayoutClientRequest);
  request->setContentsMargins(0, 0, 0, 0);
  ButtonClientRequest = new QPushButton(LayoutClientRequest);
  ButtonClientRequest->setObjectName(QStringLiteral("ButtonClientRequest"));
  ButtonClientRequest->setFixedSize(110, 40);
  connect(ButtonClientRequest, &QPushButton::clicked, this, [this] { ButtonClientRequestClick(); });
  request->addWidget(ButtonClientRequest);
  request->addStretch(1);
  auto* requestRow = new QHBoxLayout();
  requestRow->setContentsMargins(20, 0, 20, 10);
  requestRow->addWidget(LayoutClientRequest);
  headerColumn->addLayout(requestRow);

  // The welcome hint over the whole screen.
  RectangleViewHint = new TRectangle(this);
  RectangleViewHint->setObjectName(QStringLiteral("RectangleViewHint"));
  RectangleViewHint->SetFillColor(QColor::fromRgba(0x90000000));
  RectangleViewHint->SetIsStroke(false);
  PanelViewHint = new QFrame(RectangleViewHint);
  PanelViewHint->setObjectName(QStringLiteral("PanelViewHint"));
  TStyleBook::SetStyleLookup(PanelViewHint, QStringLiteral("hintpanel"));
  PanelViewHint->setFixedSize(433, 267);
  PanelViewHint->setCursor(Qt::PointingHandCursor);
  PanelViewHint->installEventFilter(this);
  auto* hint = new QVBoxLayout(PanelViewHint);
  hint->setContentsMargins(10, 20, 10, 20);
  hint->setSpacing(10);
  for (auto [label, name] : {std::pair{&LabelViewHint1, "LabelViewHint1"}, std::pair{&LabelViewHint2, "LabelViewHint2"},
                             std::pair{&LabelViewHint3, "LabelViewHint3"}}) {
    *label = new QLabel(PanelViewHint);
    (*label)->setObjectName(QLatin1String(name));
    TStyleBook::SetStyleLookup(*label, QStringLiteral("labeltitlestyle"));
    (*label)->setAlignment(Qt::AlignCenter);
    (*label)->setWordWrap(true);
    (*label)->installEventFilter(this);
    hint->addWidget(*label);
  }
  hint->addStretch(1);
  LabelViewHintClose = new QLabel(PanelViewHint);
  LabelViewHintClose->setObjectName(QStringLiteral("LabelViewHintClose"));
  LabelViewHintClose->setAlignment(Qt::AlignCenter);
  LabelViewHintClose->installEventFilter(this);
  hint->addWidget(LabelViewHintClose);
  auto* hintCentre = new QVBoxLayout(RectangleViewHint);
  hintCentre->addWidget(PanelViewHint, 0, Qt::AlignCenter);
}

TViewMainV2::~TViewMainV2()
{
  try {
    TData::WaitAndFree(FStatusProjectsInfoRetrieve, 10);
  } catch (...) {
    LogCurrentException(QStringLiteral("[TViewMainV2.FreeMembers] exception: "));
  }
}

void TViewMainV2::LazyRegisterView()
{
  const QString group = RetrieveTranslateGroup();
  TTranslatesManager::Register(group);
  const char* const texts[][2] = {
      {"main_title", "ГЛАВНЫЙ ЭКРАН"},
      {"main_video", ""},
      {"main_error_data_retrieve", "Не удается загрузить сводную информацию о проектах"},
      {"main_project_count", "Мои проекты"},
      {"main_collobrate_project_count", "Участвую"},
      {"main_subordinate_project_count", "Проекты подчиненных"},
      {"main_switch_show_hints", "Подсказки"},
      {"main_switch_tutorial_mode", "Режим обучения"},
      {"main_btn_client_request", "НОВАЯ ЗАЯВКА"},
      {"main_hint_1", "Добро пожаловать в Korinta ERP!"},
      {"main_hint_2", "Заведите свой первый проект."},
      {"main_hint_3", "Нажмите кнопку \"Новая заявка\"."},
      {"main_hint_close", "Закрыть подсказку"},
  };
  for (const auto& text : texts) TTranslatesManager::Register(group, QString::fromUtf8(text[0]), QString::fromUtf8(text[1]));
}

// ---------------------------------------------------------------------------------------------
// Overrides.

quint32 TViewMainV2::RetrieveColor(const QString& AName)
{
  if (TStyleBook::IsDark(Theme())) return TViewBaseWidgets::RetrieveColor(AName);
  if (const quint32 colour = ViewMainV2::CounterColor(AName)) return colour;
  return TViewBaseWidgets::RetrieveColor(AName);
}

QString TViewMainV2::GetConfig()
{
  try {
    // Written by hand so that the keys keep their documented order.
    const auto boolText = [](bool AValue) { return AValue ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringLiteral("{\"Config\":{\"IsFirst\":false,\"IsShowHint\":") + boolText(SwitchShowHint->isChecked()) +
           QStringLiteral(",\"IsTutorialMode\":") + boolText(SwitchTutorialMode->isChecked()) + QStringLiteral(",\"Widgets\":") +
           JsonQuote(TViewBaseWidgets::GetConfig()) + QStringLiteral("}}");
  } catch (...) {
    LogCurrentException(QStringLiteral("[TViewMainV2.GetConfig] exception: "));
    return QString();
  }
}

void TViewMainV2::SetConfig(const QString& AValue)
{
  // 1. The board reads the whole text first: an empty text places the default widgets.
  TViewBaseWidgets::SetConfig(AValue);
  try {
    // 2. Defaults.
    bool isFirst = true;
    bool isShowHint = SwitchShowHint->isChecked();
    bool isTutorialMode = SwitchTutorialMode->isChecked();
    QString widgets = TViewBaseWidgets::GetConfig();
    // 3. The saved values.
    const QJsonDocument document = QJsonDocument::fromJson(AValue.toUtf8());
    const QJsonValue config = document.isObject() ? document.object().value(QStringLiteral("Config")) : QJsonValue();
    if (config.isObject()) {
      const QJsonObject o = config.toObject();
      if (o.contains(QStringLiteral("IsFirst"))) isFirst = SafeJsonBoolean(o.value(QStringLiteral("IsFirst")), isFirst);
      if (o.contains(QStringLiteral("IsShowHint"))) isShowHint = SafeJsonBoolean(o.value(QStringLiteral("IsShowHint")), isShowHint);
      if (o.contains(QStringLiteral("IsTutorialMode")))
        isTutorialMode = SafeJsonBoolean(o.value(QStringLiteral("IsTutorialMode")), isTutorialMode);
      if (o.contains(QStringLiteral("Widgets"))) widgets = SafeJsonString(o.value(QStringLiteral("Widgets")), widgets);
    }
    // 4. Applied.
    RectangleViewHint->setVisible(isFirst);
    if (isFirst) RectangleViewHint->raise();
    SwitchShowHint->setChecked(isShowHint);
    SwitchTutorialMode->setChecked(isTutorialMode);
    TViewBaseWidgets::SetConfig(widgets);
    SwitchShowHintClick();
    SwitchTutorialModeClick();
  } catch (...) {
    const TExceptionInfo info = CurrentExceptionInfo();
    TLogger::Send(QStringLiteral("[TViewMainV2.SetConfig] exception: ") + info.ClassName + QStringLiteral(", detail: ") + info.Message,
                  TLogLevel::Info);
  }
}

void TViewMainV2::InitializeView()
{
  TViewBaseWidgets::InitializeView();
  RectangleViewHint->setGeometry(rect());
  RectangleViewHint->show();
  RectangleViewHint->raise();
  ApplySwitchStyle(SwitchShowHint, false);
  ApplySwitchStyle(SwitchTutorialMode, false);
  ApplyButtonStyle(ButtonClientRequest, Translate(QStringLiteral("main_btn_client_request")), false);
}

void TViewMainV2::ApplyDefaultValues()
{
  TViewBaseWidgets::ApplyDefaultValues();
  FFilterProjectsByUser = TFilterProjectsByUser::None;
  ApplyUserToComponents();
  ApplyProjectCounts(-1, -1, -1);
}

void TViewMainV2::ApplyScreenOptions()
{
  TViewBaseWidgets::ApplyScreenOptions();
  try {
    const std::pair<TRectangle*, const char*> circles[] = {{CircleProjectCount, "project_count"},
                                                           {CircleCollobrateProjectCount, "collobrate_project_count"},
                                                           {CircleSubordinateProjectCount, "subordinate_project_count"}};
    for (const auto& [circle, name] : circles) {
      // The dark theme answers no colour of its own: the counters keep their light colours, which
      // read on both backgrounds, rather than lose their circles.
      quint32 argb = RetrieveColor(QLatin1String(name));
      if (qAlpha(argb) == 0) argb = ViewMainV2::CounterColor(QLatin1String(name));
      const QColor colour = QColor::fromRgba(argb);
      circle->SetFillColor(colour);
      circle->SetIsStroke(true);
      circle->SetStrokeColor(colour);
    }
    LabelProjectCountTitle->setText(Translate(QStringLiteral("main_project_count")));
    LabelCollobrateProjectCountTitle->setText(Translate(QStringLiteral("main_collobrate_project_count")));
    LabelSubordinateProjectCountTitle->setText(Translate(QStringLiteral("main_subordinate_project_count")));
    LabelShowHintTitle->setText(Translate(QStringLiteral("main_switch_show_hints")));
    LabelTutorialModeTitle->setText(Translate(QStringLiteral("main_switch_tutorial_mode")));
    ButtonClientRequest->setText(Translate(QStringLiteral("main_btn_client_request")));
    LabelViewHint1->setText(Translate(QStringLiteral("main_hint_1")));
    LabelViewHint2->setText(Translate(QStringLiteral("main_hint_2")));
    LabelViewHint3->setText(Translate(QStringLiteral("main_hint_3")));
    LabelViewHintClose->setText(Translate(QStringLiteral("main_hint_close")));
    ApplyHeaderLook();
  } catch (...) {
    LogCurrentException(QStringLiteral("[TViewMainV2.ApplyScreenOptions.3] exception: "));
  }
}

void TViewMainV2::ApplyHeaderLook()
{
  using namespace ViewMainV2;
  const THeaderLook& look = TStyleBook::IsDark(Theme()) ? DarkHeader : LightHeader;
  const QString sheet =
      QStringLiteral(
          "QFrame#PanelHeader { background: %1; border: none; border-bottom: 1px solid %2; }"
          "QLabel#LabelUser { color: %3; font-weight: 600; }"
          "QLabel#LabelEmail { color: %4; }"
          "QLabel#LabelProjectCountTitle, QLabel#LabelCollobrateProjectCountTitle, QLabel#LabelSubordinateProjectCountTitle { color: %3; }"
          "QLabel#LabelShowHintTitle, QLabel#LabelTutorialModeTitle { color: %4; }"
          "QLabel[styleLookup=\"labelcounterstyle\"] { color: #FFFFFF; font-weight: 700; background: transparent; }")
          .arg(QLatin1String(look.Panel), QLatin1String(look.Border), QLatin1String(look.Text), QLatin1String(look.Muted));
  if (PanelHeader->styleSheet() != sheet) PanelHeader->setStyleSheet(sheet);
  const QString hintSheet = QStringLiteral(
                                "QFrame#PanelViewHint { background: %1; border: none; border-radius: 14px; }"
                                "QLabel#LabelViewHint1, QLabel#LabelViewHint2, QLabel#LabelViewHint3 { color: %2; }"
                                "QLabel#LabelViewHintClose { color: #A0A0A0; }")
                                .arg(QLatin1String(look.Panel), QLatin1String(look.Text));
  if (PanelViewHint->styleSheet() != hintSheet) PanelViewHint->setStyleSheet(hintSheet);
  QFont counter = TStyleBook::MakeFont(BaseFontName(), 15, true);
  for (QLabel* label : {LabelProjectCount, LabelCollobrateProjectCount, LabelSubordinateProjectCount}) label->setFont(counter);
  QFont name = TStyleBook::MakeFont(BaseFontName(), BaseFontSize() + 5, true);
  LabelUser->setFont(name);
  LabelViewHint1->setFont(TStyleBook::MakeFont(BaseFontName(), BaseFontSize() + 8, true));
  ApplyPlaceholderPhoto();
}

void TViewMainV2::ApplyPlaceholderPhoto()
{
  using namespace ViewMainV2;
  // The placeholder follows the theme and the user's initials.
  const bool isDark = TStyleBook::IsDark(Theme());
  QString initials;
  if (TBroker* broker = Broker()) {
    TAuth* auth = broker->Auth();
    TDataLock lock(auth);
    if (lock && auth->User()) initials = PersonInitials(auth->User()->LastName(), auth->User()->FirstName());
  }
  const QString key = initials + (isDark ? u'd' : u'l');
  if (key == FPlaceholderKey) return;
  FPlaceholderKey = key;
  ImagePhotoEmpty->SetIsStretch(true);
  ImagePhotoEmpty->SetBitmap(PlaceholderPhoto(initials, isDark ? DarkHeader : LightHeader));
}

void TViewMainV2::BeforeSwitchToView()
{
  TViewBaseWidgets::BeforeSwitchToView();
  ApplyUserToComponents();
  StartAuthRoleRetrieve(1);
  ApplyWaitState();
}

void TViewMainV2::AfterSwitchToView()
{
  TViewBaseWidgets::AfterSwitchToView();
  VertScrollBoxWidgets->verticalScrollBar()->setValue(0);
}

void TViewMainV2::DisableClicks()
{
  TViewBaseWidgets::DisableClicks();
  for (QWidget* control : std::initializer_list<QWidget*>{CirclePhoto, ImagePhotoEmpty, LabelProjectCount, LabelCollobrateProjectCount,
                                                          LabelSubordinateProjectCount}) {
    control->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    control->setCursor(Qt::ArrowCursor);
  }
  DisableSwitch(SwitchShowHint);
  DisableSwitch(SwitchTutorialMode);
  DisableButton(ButtonClientRequest);
}

void TViewMainV2::EnableClicks()
{
  TViewBaseWidgets::EnableClicks();
  for (QWidget* control : std::initializer_list<QWidget*>{CirclePhoto, ImagePhotoEmpty, LabelProjectCount, LabelCollobrateProjectCount,
                                                          LabelSubordinateProjectCount}) {
    control->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    control->setCursor(Qt::PointingHandCursor);
  }
  EnableSwitch(SwitchShowHint);
  EnableSwitch(SwitchTutorialMode);
  EnableButton(ButtonClientRequest);
}

void TViewMainV2::MakeError(const QString& AErrorCodes)
{
  TViewBaseWidgets::MakeError(AErrorCodes);
  QString text;
  QString detail;
  if (TryGetErrorCode(AErrorCodes, QStringLiteral("#projects_info_retrieve"), detail))
    MakeErrorMessage(text, Translate(QStringLiteral("main_error_data_retrieve")), detail);
  else if (ContainsText(AErrorCodes, QStringLiteral("#server")) || ContainsText(AErrorCodes, QStringLiteral("#connection")))
    text = Translate(QStringLiteral("data_error"));
  if (!text.isEmpty()) StartPopupMessage(text, QString::fromLatin1(metaObject()->className()), TPopupMessageType::Error);
  HideWait();
  EnableClicks();
}

void TViewMainV2::ResizeView()
{
  TViewBaseWidgets::ResizeView();
  RectangleViewHint->setGeometry(rect());
  // Both switch captions as wide as the wider one, with one "W" to spare.
  const double width =
      MakeEven(std::max(RetrieveLabelWidth(LabelShowHintTitle) + RetrieveTextWidth(QStringLiteral("W"), nullptr),
                        RetrieveLabelWidth(LabelTutorialModeTitle) + RetrieveTextWidth(QStringLiteral("W"), nullptr)));
  LayoutShowHintTitle->setFixedWidth(int(width));
  LayoutTutorialModeTitle->setFixedWidth(int(width));
  FitControlWidth(ButtonClientRequest, QStringLiteral("WW"));
}

void TViewMainV2::resizeEvent(QResizeEvent* AEvent)
{
  TViewBaseWidgets::resizeEvent(AEvent);
  RectangleViewHint->setGeometry(rect());
}

bool TViewMainV2::eventFilter(QObject* AWatched, QEvent* AEvent)
{
  if (AEvent->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(AEvent)->button() == Qt::LeftButton) {
    if (AWatched == ImagePhotoEmpty) {
      EmployeeClick();
      return true;
    }
    if (AWatched == LabelProjectCount) {
      LabelProjectCountClick();
      return true;
    }
    if (AWatched == LabelCollobrateProjectCount) {
      LabelCollobrateProjectCountClick();
      return true;
    }
    if (AWatched == LabelSubordinateProjectCount) {
      LabelSubordinateProjectCountClick();
      return true;
    }
    if (AWatched == PanelViewHint || AWatched == LabelViewHint1 || AWatched == LabelViewHint2 || AWatched == LabelViewHint3 ||
        AWatched == LabelViewHintClose) {
      PanelViewHintClick();
      return true;
    }
  }
  return TViewBaseWidgets::eventFilter(AWatched, AEvent);
}

void TViewMainV2::ScreenTasks(RViewBase& ANewView)
{
  TViewBaseWidgets::ScreenTasks(ANewView);
  if (!Broker()) return;
  try {
    switch (GetWaitState()) {
      case 0:
        // A photo that reached the download cache later shows up by itself.
        if (CirclePhoto->isHidden() && !FPhotoUrl.isEmpty()) LoadCircleFromUrl(FPhotoUrl, CirclePhoto, ImagePhotoEmpty, false);
        WaitProjectsInfoRetrieve();
        break;
      case 1: WaitAuthRoleRetrieve(); break;
      case 2: NavigateTo("TViewEmployee", ANewView); break;
      case 3: NavigateTo("TViewProjects", ANewView); break;
      case 4: NavigateTo("TViewClientRequest", ANewView); break;
      default: break;
    }
  } catch (...) {
    LogCurrentException(QStringLiteral("[TViewMainV2.ScreenTasks.4] exception: "));
  }
}

void TViewMainV2::NavigateTo(const char* AClassName, RViewBase& ANewView)
{
  if (RViewBase target = ViewClassOrNotice(this, QLatin1String(AClassName))) ANewView = target;
  SetWaitState(0);
  ApplyWaitState();
}

void TViewMainV2::StartDataRetrieve()
{
  TViewBaseWidgets::StartDataRetrieve();
  StartProjectsInfoRetrieve();
}

void TViewMainV2::ApplyAuthRoleToComponents()
{
  TViewBaseWidgets::ApplyAuthRoleToComponents();
  const TRoleRights* rights = AuthRole()->Rights();
  LayoutClientRequest->setVisible(rights->GetIsView(QStringLiteral("client_requests")));
  UpdateHeaderHeight();
  if (rights->GetIsView(QStringLiteral("projects"))) StartProjectsInfoRetrieve();
}

void TViewMainV2::UpdateHeaderHeight()
{
  const QMargins header = LayoutHeader->layout()->contentsMargins();
  int height = header.top() + ViewMainV2::PhotoSize + header.bottom();
  if (!LayoutClientRequest->isHidden()) height += 0 + LayoutClientRequest->height() + 10;
  PanelHeader->setFixedHeight(height);
}

QList<RViewBase> TViewMainV2::GetAvailableWidgets()
{
  QList<RViewBase> list;
  const TRoleRights* rights = AuthRole()->Rights();
  for (const auto& entry : ViewMainV2::Catalogue) {
    const QString right = QLatin1String(entry.Right);
    if (!right.isEmpty() && !rights->GetIsView(right)) continue;
    if (RViewBase cls = TViewFactory::GetClass(QLatin1String(entry.ClassName))) list.append(cls);
  }
  return list;
}

QList<RViewBase> TViewMainV2::GetDefaultWidgets()
{
  QList<RViewBase> list;
  for (const char* name : ViewMainV2::DefaultWidgets)
    if (RViewBase cls = TViewFactory::GetClass(QLatin1String(name))) list.append(cls);
  return list;
}

// ---------------------------------------------------------------------------------------------
// Steps.

void TViewMainV2::ApplyUserToComponents()
{
  TBroker* broker = Broker();
  if (!broker) {
    CirclePhoto->hide();
    ImagePhotoEmpty->show();
    LabelUser->SetFullText(QString());
    LabelEmail->SetFullText(QString());
    FPhotoUrl.clear();
    return;
  }
  QString url;
  QString title;
  QString mail;
  {
    TAuth* auth = broker->Auth();
    TDataLock lock(auth);
    if (lock && auth->User()) {
      url = auth->User()->PhotoUrl();
      title = auth->User()->Id() >= 0 ? auth->User()->Title().trimmed() : QString();
      mail = auth->User()->Email();
    }
  }
  FPhotoUrl = url;
  ApplyPlaceholderPhoto();
  LoadCircleFromUrl(url, CirclePhoto, ImagePhotoEmpty, true);
  LabelUser->SetFullText(title);
  LabelEmail->SetFullText(mail);
}

void TViewMainV2::StartProjectsInfoRetrieve()
{
  TBroker* broker = Broker();
  if (!broker || FStatusProjectsInfoRetrieve->State() == TDataState::Waiting) return;
  try {
    ::StartProjectsInfoRetrieve(broker, FStatusProjectsInfoRetrieve);
  } catch (...) {
    LogCurrentException(QStringLiteral("[TViewMainV2.StartProjectsInfoRetrieve] exception: "));
  }
}

void TViewMainV2::WaitProjectsInfoRetrieve()
{
  TBrokerTaskStatus<TProjectsInfo>* status = FStatusProjectsInfoRetrieve.get();
  const TDataState state = status->State();
  if (state != TDataState::Success && state != TDataState::Failed) return;
  QString error;
  int counts[3] = {-1, -1, -1};
  {
    TDataLock lock(status);
    if (!lock) return;
    if (status->State() == TDataState::Failed) {
      error = status->RemoteState() == TRemoteDataState::Success
                  ? QStringLiteral("#projects_info_retrieve[") + status->RemoteError() + u']'
                  : QStringLiteral("#connection");
    } else {
      counts[0] = status->Entity()->ProjectCount();
      counts[1] = status->Entity()->CollobrateProjectCount();
      counts[2] = status->Entity()->SubordinateProjectCount();
    }
    status->SetState(TDataState::Idle);
  }
  ApplyProjectCounts(counts[0], counts[1], counts[2]);
  if (!error.isEmpty()) MakeError(error);
}

QString TViewMainV2::ProjectCountText(int AValue)
{
  if (AValue >= 100) return QStringLiteral("99+");
  if (AValue < 0) return QString();
  return QString::number(AValue);
}

void TViewMainV2::ApplyProjectCounts(int AProjectCount, int ACollobrateProjectCount, int ASubordinateProjectCount)
{
  LabelProjectCount->setText(ProjectCountText(AProjectCount));
  LabelCollobrateProjectCount->setText(ProjectCountText(ACollobrateProjectCount));
  LabelSubordinateProjectCount->setText(ProjectCountText(ASubordinateProjectCount));
}

// ---------------------------------------------------------------------------------------------
// Handlers.

void TViewMainV2::EmployeeClick()
{
  ResetErrors();
  ResetEditFocuses();
  SetWaitState(2);
}

void TViewMainV2::LabelProjectCountClick()
{
  ResetErrors();
  ResetEditFocuses();
  FFilterProjectsByUser = TFilterProjectsByUser::MyProjects;
  SetWaitState(3);
}

void TViewMainV2::LabelCollobrateProjectCountClick()
{
  ResetErrors();
  ResetEditFocuses();
  FFilterProjectsByUser = TFilterProjectsByUser::CollobrateProjects;
  SetWaitState(3);
}

void TViewMainV2::LabelSubordinateProjectCountClick()
{
  ResetErrors();
  ResetEditFocuses();
  FFilterProjectsByUser = TFilterProjectsByUser::SubordinateProjects;
  SetWaitState(3);
}

void TViewMainV2::ButtonClientRequestClick()
{
  ResetErrors();
  ResetEditFocuses();
  SetWaitState(4);
}

void TViewMainV2::SwitchShowHintClick()
{
  ResetErrors();
  ResetEditFocuses();
  IsShowHint = SwitchShowHint->isChecked();
  ShowHintChanged();
}

void TViewMainV2::SwitchTutorialModeClick()
{
  ResetErrors();
  ResetEditFocuses();
}

void TViewMainV2::PanelViewHintClick()
{
  ResetErrors();
  ResetEditFocuses();
  RectangleViewHint->hide();
  // Closed for good: the next sign-in must not show it again, even without a clean exit.
  SaveConfigNow();
}
