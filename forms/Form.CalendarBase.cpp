#include "forms/Form.CalendarBase.h"

#include "components/Component.CalendarGrid.h"
#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "models/Model.DayList.h"

#include <QtCore/QPropertyAnimation>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedLayout>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace FormCalendarBase {
const char* const ShortMonths[12] = {"янв", "фев", "мар", "апр", "мая", "июн", "июл", "авг", "сен", "окт", "ноя", "дек"};
}  // namespace FormCalendarBase

TFormCalendarBase::TFormCalendarBase(QWidget* AParent) : QDialog(AParent)
{
  setWindowTitle(QStringLiteral("Выберите дату"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(310, 324);

  FRectangleBackground = new TRectangle(this);
  FRectangleBackground->setObjectName(QStringLiteral("RectangleBackground"));
  FRectangleBackground->SetIsStroke(false);
  FRectangleBackground->SetFillColor(Qt::white);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->addWidget(FRectangleBackground);

  auto* background = new QVBoxLayout(FRectangleBackground);
  background->setContentsMargins(10, 10, 10, 10);
  background->setSpacing(10);

  auto* panel = new QFrame(FRectangleBackground);
  panel->setObjectName(QStringLiteral("PanelCalendar"));
  panel->setProperty("styleLookup", QStringLiteral("calendarpanel"));
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(8, 6, 8, 8);
  panelLayout->setSpacing(10);

  auto* header = new QWidget(panel);
  header->setObjectName(QStringLiteral("LayoutHeader"));
  header->setFixedHeight(30);
  auto* headerLayout = new QHBoxLayout(header);
  headerLayout->setContentsMargins(4, 0, 0, 0);
  headerLayout->setSpacing(10);
  FLabelHeaderTitle = new QLabel(QStringLiteral("<дата>"), header);
  FLabelHeaderTitle->setObjectName(QStringLiteral("LabelHeaderTitle"));
  FLabelHeaderTitle->setProperty("styleLookup", QStringLiteral("labelsubtitlestyle"));
  FLabelHeaderTitle->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 18, true));
  FLabelHeaderTitle->setCursor(Qt::PointingHandCursor);
  FLabelHeaderTitle->installEventFilter(this);
  FButtonUp = new QToolButton(header);
  FButtonUp->setObjectName(QStringLiteral("ButtonUp"));
  FButtonUp->setText(QStringLiteral("/\\"));
  FButtonUp->setProperty("styleLookup", QStringLiteral("arrowuptoolbutton"));
  FButtonUp->setFixedSize(30, 30);
  FButtonUp->setCursor(Qt::PointingHandCursor);
  FButtonDown = new QToolButton(header);
  FButtonDown->setObjectName(QStringLiteral("ButtonDown"));
  FButtonDown->setText(QStringLiteral("\\/"));
  FButtonDown->setProperty("styleLookup", QStringLiteral("arrowdowntoolbutton"));
  FButtonDown->setFixedSize(30, 30);
  FButtonDown->setCursor(Qt::PointingHandCursor);
  headerLayout->addWidget(FLabelHeaderTitle);
  headerLayout->addStretch(1);
  headerLayout->addWidget(FButtonUp);
  headerLayout->addWidget(FButtonDown);
  panelLayout->addWidget(header);

  FLayoutGrids = new QWidget(panel);
  FLayoutGrids->setObjectName(QStringLiteral("LayoutGrids"));
  auto* stack = new QStackedLayout(FLayoutGrids);
  stack->setStackingMode(QStackedLayout::StackAll);
  panelLayout->addWidget(FLayoutGrids, 1);
  background->addWidget(panel, 1);

  auto* buttons = new QWidget(FRectangleBackground);
  buttons->setObjectName(QStringLiteral("LayoutButtons"));
  buttons->setFixedHeight(30);
  auto* buttonsLayout = new QHBoxLayout(buttons);
  buttonsLayout->setContentsMargins(0, 0, 0, 0);
  buttonsLayout->setSpacing(8);
  FButtonUnselect = new QToolButton(buttons);
  FButtonUnselect->setObjectName(QStringLiteral("ButtonUnselect"));
  FButtonUnselect->setText(QStringLiteral("x"));
  FButtonUnselect->setProperty("styleLookup", QStringLiteral("stoptoolbutton"));
  FButtonUnselect->setFixedSize(24, 24);
  FButtonUnselect->setCursor(Qt::PointingHandCursor);
  FButtonOk = new QPushButton(QStringLiteral("OK"), buttons);
  FButtonOk->setObjectName(QStringLiteral("ButtonOk"));
  FButtonOk->setProperty("styleLookup", QStringLiteral("buttonstyle"));
  FButtonOk->setFixedSize(90, 30);
  FButtonOk->setCursor(Qt::PointingHandCursor);
  FButtonOk->setAutoDefault(false);
  FButtonCancel = new QPushButton(QStringLiteral("ОТМЕНА"), buttons);
  FButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
  FButtonCancel->setProperty("styleLookup", QStringLiteral("buttonstyle"));
  FButtonCancel->setFixedSize(90, 30);
  FButtonCancel->setCursor(Qt::PointingHandCursor);
  FButtonCancel->setAutoDefault(false);
  buttonsLayout->addWidget(FButtonUnselect);
  buttonsLayout->addStretch(1);
  buttonsLayout->addWidget(FButtonOk);
  buttonsLayout->addWidget(FButtonCancel);
  background->addWidget(buttons);

  const QFont buttonFont = TStyleBook::MakeFont(QStringLiteral("Arial"), 14);
  FButtonOk->setFont(buttonFont);
  FButtonCancel->setFont(buttonFont);

  connect(FButtonOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(FButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(FButtonUnselect, &QToolButton::clicked, this, [this] { UnselectClicked(); });
  connect(FButtonUp, &QToolButton::clicked, this, [this] { PageUp(); });
  connect(FButtonDown, &QToolButton::clicked, this, [this] { PageDown(); });
  setStyleSheet(TStyleBook::Sheet(QString()));
}

TCalendarGrid* TFormCalendarBase::AddGrid(const QString& AName, const QString& AAnimationName, int AColumns, int ARows, int ATag)
{
  auto* grid = new TCalendarGrid(AColumns, ARows, FLayoutGrids);
  grid->setObjectName(AName);
  grid->setProperty("Tag", ATag);
  grid->setProperty("styleLookup", QStringLiteral("TMSFMXGridCalendarStyle"));
  grid->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
  static_cast<QStackedLayout*>(FLayoutGrids->layout())->addWidget(grid);
  auto* animation = new QPropertyAnimation(grid, "opacity", this);
  animation->setObjectName(AAnimationName);
  animation->setDuration(300);
  animation->setStartValue(1.0);
  animation->setEndValue(0.0);
  FAnimations.append(animation);
  FGrids.append(grid);
  connect(grid, &TCalendarGrid::cellClicked, this, [this, grid](int AColumn, int ARow) { GridClicked(grid, AColumn, ARow); });
  connect(grid, &TCalendarGrid::cellDoubleClicked, this, [this, grid](int AColumn, int ARow) { GridDoubleClicked(grid, AColumn, ARow); });
  connect(grid, &TCalendarGrid::wheelTurned, this, [this](int ADelta) {
    if (ADelta > 0)
      PageUp();
    else
      PageDown();
  });
  return grid;
}

void TFormCalendarBase::StopFades()
{
  for (QPropertyAnimation* animation : FAnimations) animation->stop();
}

void TFormCalendarBase::SetHeaderClickable(bool AValue)
{
  FIsHeaderClickable = AValue;
  FLabelHeaderTitle->setCursor(AValue ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TFormCalendarBase::SetHeaderText(const QString& AText)
{
  FLabelHeaderTitle->setText(AText);
}

void TFormCalendarBase::ResetGrids(TCalendarGrid* AShown)
{
  for (TCalendarGrid* grid : FGrids) {
    grid->NowColor = QColor::fromRgba(0xFF008000);
    grid->ChosenColor = QColor::fromRgba(0xFFCFE9F7);
    grid->OtherFontColor = QColor::fromRgba(0xFFC0C0C0);
    grid->NowColumn = -1;
    grid->NowRow = -1;
    grid->SetOpacity(1.0);
  }
  StopFades();
  AShown->show();
  for (TCalendarGrid* grid : FGrids)
    if (grid != AShown) grid->hide();
  SetHeaderClickable(true);
}

void TFormCalendarBase::FillMonthsGrid(TCalendarGrid* AGrid, TDateTime ADate)
{
  const QDate day = ADate.ToDate();
  const QDate today = TDateTime::Today().ToDate();
  AGrid->NowColumn = day.year() == today.year() ? (today.month() - 1) % 4 : -1;
  AGrid->NowRow = day.year() == today.year() ? (today.month() - 1) / 4 : -1;
  SetHeaderText(QString::number(day.year()) + QStringLiteral(" г."));
  AGrid->update();
}

void TFormCalendarBase::FillYearsGrid(TCalendarGrid* AGrid, TDateTime ADate)
{
  const int year = ADate.ToDate().year();
  const int index = TDateTime::Today().ToDate().year() - (year - 4);
  AGrid->NowColumn = (index >= 0 && index < 16) ? index % 4 : -1;
  AGrid->NowRow = (index >= 0 && index < 16) ? index / 4 : -1;
  SetHeaderText(QString::number(year - 4) + QStringLiteral(" - ") + QString::number(year + 11) + QStringLiteral(" г."));
  AGrid->update();
}

TCalendarGrid::TCell TFormCalendarBase::YearCell(int AYear, int AMinYear, int AMaxYear, const TDayList* AChosen)
{
  TCalendarGrid::TCell cell;
  cell.Text = QString::number(AYear);
  if (AYear < AMinYear || AYear > AMaxYear)
    cell.IsMuted = true;
  else
    cell.IsChosen = AChosen->IndexOfByYear(AYear) >= 0;
  return cell;
}

QString TFormCalendarBase::ShortMonthName(int AMonth)
{
  return QString::fromUtf8(FormCalendarBase::ShortMonths[AMonth]);
}

void TFormCalendarBase::CrossFade(TCalendarGrid* AFrom, TCalendarGrid* ATo, bool AIsHeaderStaysOff)
{
  StopFades();
  SetHeaderClickable(false);
  QPropertyAnimation* out = FAnimations.at(FGrids.indexOf(AFrom));
  QPropertyAnimation* in = FAnimations.at(FGrids.indexOf(ATo));
  AFrom->SetOpacity(1.0);
  ATo->SetOpacity(0.0);
  ATo->show();
  ATo->raise();
  disconnect(out, &QAbstractAnimation::finished, this, nullptr);
  disconnect(in, &QAbstractAnimation::finished, this, nullptr);
  connect(out, &QAbstractAnimation::finished, this, [AFrom] { AFrom->hide(); });
  connect(in, &QAbstractAnimation::finished, this, [this, AIsHeaderStaysOff] {
    if (!AIsHeaderStaysOff) SetHeaderClickable(true);
  });
  out->setDirection(QAbstractAnimation::Forward);
  in->setDirection(QAbstractAnimation::Backward);
  TStyleBook::StartAnimation(out);
  TStyleBook::StartAnimation(in);
}

bool TFormCalendarBase::eventFilter(QObject* AWatched, QEvent* AEvent)
{
  if (AWatched == FLabelHeaderTitle && AEvent->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(AEvent);
    if (mouse->button() == Qt::LeftButton && FIsHeaderClickable) HeaderClicked();
    return true;
  }
  return QDialog::eventFilter(AWatched, AEvent);
}

void TFormCalendarBase::ApplyTheme(const QString& AStyleBook, const QString& ATheme, const QString& ABaseFontName, int ABaseFontSize)
{
  setStyleSheet(AStyleBook.isEmpty() ? TStyleBook::Sheet(ATheme) : AStyleBook);
  const bool isDark = TStyleBook::IsDark(ATheme);
  FRectangleBackground->SetFillColor(isDark ? QColor::fromRgba(0xFF444A58) : QColor(Qt::white));
  for (TCalendarGrid* grid : FGrids) {
    grid->FillColor = isDark ? QColor::fromRgba(0xFF414858) : QColor(Qt::white);
    grid->LineColor = isDark ? QColor::fromRgba(0xFF30343F) : QColor::fromRgba(0xFFE8E8E8);
    grid->FontColor = isDark ? QColor::fromRgba(0xFFFFFFFF) : QColor::fromRgba(0xFF334D6E);
    grid->setFont(TStyleBook::MakeFont(ABaseFontName, ABaseFontSize));
    grid->update();
  }
}
