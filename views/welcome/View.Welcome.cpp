#include "views/welcome/View.Welcome.h"

#include "components/Component.StyleBook.h"
#include "core/Core.Logging.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace ViewWelcome {
const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewWelcome>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.Welcome.DoInitialize] exception: "));
  }
  return true;
}();
} // namespace ViewWelcome

TViewWelcome::TViewWelcome(QWidget* AParent, TBroker* ABroker) : TViewBaseWelcome(AParent, ABroker)
{
  QWidget* data = LayoutData();
  data->resize(500, 430);
  data->setAttribute(Qt::WA_StyledBackground, true);
  data->setStyleSheet(QStringLiteral(
      "QWidget#LayoutData { background: rgba(255, 255, 255, 18); border: 1px solid rgba(255, 255, 255, 40); border-radius: 16px; }"
      "QLabel, QRadioButton { color: #FFFFFF; background: transparent; }"
      "QRadioButton::indicator { width: 16px; height: 16px; border-radius: 9px; border: 2px solid rgba(255, 255, 255, 200); background: transparent; }"
      "QRadioButton::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0 #FFFFFF, stop:0.45 #FFFFFF, stop:0.55 transparent); }"
      "QRadioButton::indicator:hover { border-color: #8DE0F5; }"));
  auto* column = new QVBoxLayout(data);
  column->setContentsMargins(20, 20, 20, 20);
  column->setSpacing(14);
  LabelTitle = new QLabel(QStringLiteral("Благодарим Вас за то, что выбрали Bruvex"), data);
  LabelTitle->setObjectName(QStringLiteral("LabelTitle"));
  LabelTitle->setAlignment(Qt::AlignCenter);
  LabelTitle->setWordWrap(true);
  TStyleBook::SetStyleLookup(LabelTitle, QStringLiteral("labeltitlealternatestyle"));
  LabelInfo = new QLabel(QStringLiteral("Выберите способ первого входа в систему"), data);
  LabelInfo->setObjectName(QStringLiteral("LabelInfo"));
  LabelInfo->setAlignment(Qt::AlignCenter);
  LabelInfo->setWordWrap(true);
  RadioButtonUser = new QRadioButton(QStringLiteral("Пользователь существующей системы "), data);
  RadioButtonUser->setObjectName(QStringLiteral("RadioButtonUser"));
  RadioButtonAdmin = new QRadioButton(QStringLiteral("Администратор новой системы "), data);
  RadioButtonAdmin->setObjectName(QStringLiteral("RadioButtonAdmin"));
  auto* group = new QButtonGroup(this);
  group->addButton(RadioButtonUser);
  group->addButton(RadioButtonAdmin);
  for (QRadioButton* radio : {RadioButtonUser, RadioButtonAdmin}) radio->setCursor(Qt::PointingHandCursor);
  ButtonNext = new QPushButton(data);
  ButtonNext->setObjectName(QStringLiteral("ButtonNext"));
  ButtonNext->setDefault(true);
  ButtonNext->setAutoDefault(true);
  ButtonNext->setCursor(Qt::PointingHandCursor);
  ButtonNext->setMinimumSize(180, 40);
  connect(ButtonNext, &QPushButton::clicked, this, [this] { ButtonNextClick(); });
  column->addStretch(1);
  column->addWidget(LabelTitle);
  column->addSpacing(6);
  column->addWidget(LabelInfo);
  column->addSpacing(10);
  auto* choices = new QVBoxLayout();
  choices->setContentsMargins(90, 0, 0, 0);
  choices->setSpacing(12);
  choices->addWidget(RadioButtonUser);
  choices->addWidget(RadioButtonAdmin);
  column->addLayout(choices);
  column->addSpacing(16);
  column->addWidget(ButtonNext, 0, Qt::AlignHCenter);
  column->addStretch(1);
}

void TViewWelcome::InitializeView()
{
  TViewBaseWelcome::InitializeView();
  ApplyButtonStyle(ButtonNext, QStringLiteral("ДАЛЕЕ"), false);
  ApplyDefaultValues();
}

void TViewWelcome::ApplyDefaultValues()
{
  TViewBaseWelcome::ApplyDefaultValues();
  RadioButtonUser->setChecked(true);
  LabelTitle->setFont(TStyleBook::MakeFont(BaseFontName(), 18, true));
  LabelInfo->setFont(TStyleBook::MakeFont(BaseFontName(), BaseFontSize() + 1));
  for (QRadioButton* radio : {RadioButtonUser, RadioButtonAdmin}) radio->setFont(TStyleBook::MakeFont(BaseFontName(), BaseFontSize() + 1));
  ButtonNext->setFont(TStyleBook::MakeFont(BaseFontName(), BaseFontSize(), true));
  // After the screen options, which fit buttons to their captions.
  ButtonNext->setFixedSize(200, 42);
}

void TViewWelcome::ButtonNextClick()
{
  SetWaitState(RadioButtonUser->isChecked() ? 1 : 2);
}

void TViewWelcome::ScreenTasks(RViewBase& ANewView)
{
  TViewBaseWelcome::ScreenTasks(ANewView);
  if (!Broker() || GetWaitState() == 0) return;
  if (GetWaitState() == 1)
    SwitchToAuth(ANewView);
  else if (GetWaitState() == 2)
    SwitchToERPStep1(ANewView);
}

void TViewWelcome::SwitchToAuth(RViewBase& ANewView)
{
  // The sign-in screen by its registered name; without it the welcome screen stays.
  if (RViewBase auth = TViewFactory::GetClass(QStringLiteral("TViewAuth"))) ANewView = auth;
  SetWaitState(0);
  ApplyWaitState();
}

void TViewWelcome::SwitchToERPStep1(RViewBase& ANewView)
{
  if (RViewBase step = TViewFactory::GetClass(QStringLiteral("TViewERPStep1"))) ANewView = step;
  SetWaitState(0);
  ApplyWaitState();
}
