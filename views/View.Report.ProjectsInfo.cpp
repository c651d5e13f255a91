#include "views/View.Report.ProjectsInfo.h"

#include "components/Component.Grid.h"
#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "controllers/project/Controller.Project.h"
#include "core/Core.Logging.h"
#include "models/Model.Project.h"
#include "models/Model.Role.h"
#include "models/Model.Translate.h"
#include "views/View.User.GroupsRequests.h"
#include "views/View.WidgetFailure.h"

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <QtGui/QColor>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGraphicsLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace ViewReportProjectsInfo {

const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewReportProjectsInfo>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.Report.ProjectsInfo.DoInitialize] exception: "));
  }
  return true;
}();

// The three groups in drawing order: colour name, text key, colour.
struct TGroup
{
  const char* Name;
  const char* Key;
  quint32 Color;
};
constexpr TGroup Groups[3] = {
    {"project_count", "rpsi_project_count", 0xFF2ED47A},
    {"collobrate_project_count", "rpsi_collobrate_project_count", 0xFFFFB946},
    {"subordinate_project_count", "rpsi_subordinate_project_count", 0xFFF7685B},
};

// Rounded to the nearest whole number, ties to even.
int RoundEven(double AValue)
{
  return static_cast<int>(std::nearbyint(AValue));
}

}  // namespace ViewReportProjectsInfo

using ViewReportProjectsInfo::Groups;

TViewReportProjectsInfo::TViewReportProjectsInfo(QWidget* AParent, TBroker* ABroker)
    : TViewBaseAuthRole(AParent, ABroker),
      FStatusProjectsInfoRetrieve(std::make_shared<TBrokerTaskStatus<TProjectsInfo>>()),
      FProjectsInfo(std::make_unique<TProjectsInfo>())
{
  resize(500, 400);
  auto* outer = new QVBoxLayout(Container());
  outer->setContentsMargins(20, 10, 20, 10);
  PanelArea = new QFrame(Container());
  PanelArea->setObjectName(QStringLiteral("PanelArea"));
  PanelArea->setAttribute(Qt::WA_StyledBackground, true);
  TStyleBook::SetStyleLookup(PanelArea, QStringLiteral("panelareastyle"));
  outer->addWidget(PanelArea);
  auto* panelColumn = new QVBoxLayout(PanelArea);
  panelColumn->setContentsMargins(0, 0, 0, 0);
  LayoutArea = new QWidget(PanelArea);
  LayoutArea->setObjectName(QStringLiteral("LayoutArea"));
  panelColumn->addWidget(LayoutArea);

  auto* column = new QVBoxLayout(LayoutArea);
  column->setContentsMargins(10, 0, 10, 0);
  column->setSpacing(0);
  LabelHeader = new QLabel(LayoutArea);
  LabelHeader->setObjectName(QStringLiteral("LabelHeader"));
  LabelHeader->setContentsMargins(0, 5, 0, 5);
  TStyleBook::SetStyleLookup(LabelHeader, QStringLiteral("labeltitlestyle"));
  column->addWidget(LabelHeader);
  FFailure = std::make_unique<TWidgetRetrieveFailure>(this, column, 1, QStringLiteral("projects_info_retrieve"),
                                                      QStringLiteral("rpsi_error_data_retrieve"));
  auto* row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  column->addLayout(row, 1);

  // The ring: the chart's donut, a white circle in its hole and the per-cent text on it.
  LayoutLeft = new QWidget(LayoutArea);
  LayoutLeft->setObjectName(QStringLiteral("LayoutLeft"));
  LayoutLeft->setMinimumSize(60, 60);
  LayoutLeft->installEventFilter(this);
  row->addWidget(LayoutLeft, 1);
  LayoutProjectsInfo = new QWidget(LayoutLeft);
  LayoutProjectsInfo->setObjectName(QStringLiteral("LayoutProjectsInfo"));
  LayoutProjectsInfo->resize(220, 220);
  FSeries = new QPieSeries();
  FSeries->setPieStartAngle(0);
  FSeries->setPieEndAngle(360);
  FSeries->setPieSize(1.0);
  FSeries->setHoleSize(0.8);
  QPieSlice** slices[3] = {&PieProjectCount, &PieCollobrateProjectCount, &PieSubordinateProjectCount};
  const char* sliceNames[3] = {"PieProjectCount", "PieCollobrateProjectCount", "PieSubordinateProjectCount"};
  for (int i = 0; i < 3; ++i) {
    *slices[i] = FSeries->append(QString(), 0.0);
    (*slices[i])->setObjectName(QString::fromLatin1(sliceNames[i]));
    (*slices[i])->setBorderWidth(0);
    (*slices[i])->setBorderColor(Qt::transparent);
    (*slices[i])->setLabelVisible(false);
  }
  auto* chart = new QChart();
  chart->addSeries(FSeries);
  chart->legend()->hide();
  chart->setBackgroundVisible(false);
  chart->setMargins(QMargins(0, 0, 0, 0));
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  chart->setBackgroundRoundness(0);
  ChartProjectsInfo = new QChartView(chart, LayoutProjectsInfo);
  ChartProjectsInfo->setObjectName(QStringLiteral("ChartProjectsInfo"));
  ChartProjectsInfo->setRenderHint(QPainter::Antialiasing);
  ChartProjectsInfo->setFrameShape(QFrame::NoFrame);
  ChartProjectsInfo->setStyleSheet(QStringLiteral("background: transparent;"));
  ChartProjectsInfo->setAttribute(Qt::WA_TransparentForMouseEvents);
  CircleProjectsInfo = new TRectangle(LayoutProjectsInfo);
  CircleProjectsInfo->setObjectName(QStringLiteral("CircleProjectsInfo"));
  CircleProjectsInfo->SetIsCircle(true);
  CircleProjectsInfo->SetFillColor(Qt::white);
  CircleProjectsInfo->SetIsStroke(false);
  CircleProjectsInfo->SetHitTest(false);
  auto* circleColumn = new QVBoxLayout(CircleProjectsInfo);
  circleColumn->setContentsMargins(0, 0, 0, 0);
  LabelProjectsInfo = new QLabel(CircleProjectsInfo);
  LabelProjectsInfo->setObjectName(QStringLiteral("LabelProjectsInfo"));
  LabelProjectsInfo->setAlignment(Qt::AlignCenter);
  LabelProjectsInfo->setWordWrap(false);
  TStyleBook::SetStyleLookup(LabelProjectsInfo, QStringLiteral("labelsubtitlestyle"));
  circleColumn->addWidget(LabelProjectsInfo);

  // The legend: a coloured ring and a text per group, centred beside the ring.
  LayoutRight = new QWidget(LayoutArea);
  LayoutRight->setObjectName(QStringLiteral("LayoutRight"));
  LayoutRight->setFixedWidth(188);
  row->addWidget(LayoutRight);
  auto* rightColumn = new QVBoxLayout(LayoutRight);
  rightColumn->setContentsMargins(0, 0, 0, 0);
  rightColumn->addStretch(1);
  LayoutDescription = new QWidget(LayoutRight);
  LayoutDescription->setObjectName(QStringLiteral("LayoutDescription"));
  LayoutDescription->setFixedHeight(96);
  rightColumn->addWidget(LayoutDescription);
  rightColumn->addStretch(1);
  auto* legend = new QVBoxLayout(LayoutDescription);
  legend->setContentsMargins(0, 0, 0, 0);
  legend->setSpacing(0);
  QWidget** rows[3] = {&LayoutProjectCount, &LayoutCollobrateProjectCount, &LayoutSubordinateProjectCount};
  TRectangle** circles[3] = {&CircleProjectCount, &CircleCollobrateProjectCount, &CircleSubordinateProjectCount};
  QLabel** labels[3] = {&LabelProjectCount, &LabelCollobrateProjectCount, &LabelSubordinateProjectCount};
  const char* names[3] = {"ProjectCount", "CollobrateProjectCount", "SubordinateProjectCount"};
  for (int i = 0; i < 3; ++i) {
    const QString name = QString::fromLatin1(names[i]);
    *rows[i] = new QWidget(LayoutDescription);
    (*rows[i])->setObjectName(QStringLiteral("Layout") + name);
    (*rows[i])->setFixedHeight(32);
    legend->addWidget(*rows[i]);
    auto* line = new QHBoxLayout(*rows[i]);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    auto* mark = new QWidget(*rows[i]);
    mark->setObjectName(QStringLiteral("LayoutCircle") + name);
    mark->setFixedWidth(33);
    line->addWidget(mark);
    *circles[i] = new TRectangle(mark);
    (*circles[i])->setObjectName(QStringLiteral("Circle") + name);
    (*circles[i])->SetIsCircle(true);
    (*circles[i])->SetFillKind(TRectangle::TFillKind::None);
    (*circles[i])->SetStrokeThickness(4);
    (*circles[i])->SetStrokeColor(QColor::fromRgba(0xFFE0E0E0));
    (*circles[i])->setGeometry((33 - 16) / 2, (32 - 16) / 2, 16, 16);
    *labels[i] = new QLabel(*rows[i]);
    (*labels[i])->setObjectName(QStringLiteral("Label") + name);
    TStyleBook::SetStyleLookup(*labels[i], QStringLiteral("labelsubtitlestyle"));
    line->addWidget(*labels[i], 1);
  }
}

TViewReportProjectsInfo::~TViewReportProjectsInfo()
{
  if (LayoutLeft) LayoutLeft->removeEventFilter(this);
  TData::WaitAndFree(FStatusProjectsInfoRetrieve, 10);
}

void TViewReportProjectsInfo::LazyRegisterView()
{
  const QString group = RetrieveTranslateGroup();
  TTranslatesManager::Register(group);
  TTranslatesManager::Register(group, QStringLiteral("rpsi_title"), QStringLiteral("Проекты"));
  TTranslatesManager::Register(group, QStringLiteral("rpsi_error_data_retrieve"),
                               QStringLiteral("Не удается загрузить сводную информацию о проектах"));
  TTranslatesManager::Register(group, QStringLiteral("rpsi_project_count"), QStringLiteral("Мои проекты"));
  TTranslatesManager::Register(group, QStringLiteral("rpsi_collobrate_project_count"), QStringLiteral("Участвую"));
  TTranslatesManager::Register(group, QStringLiteral("rpsi_subordinate_project_count"), QStringLiteral("Проекты подчиненных"));
}

quint32 TViewReportProjectsInfo::RetrieveColor(const QString& AName)
{
  if (!TStyleBook::IsDark(Theme()))
    for (const auto& group : Groups)
      if (AName == QLatin1String(group.Name)) return group.Color;
  return TViewBaseAuthRole::RetrieveColor(AName);
}

QColor TViewReportProjectsInfo::GroupColor(const QString& AName)
{
  quint32 color = RetrieveColor(AName);
  if (color == 0)
    for (const auto& group : Groups)
      if (AName == QLatin1String(group.Name)) color = group.Color;
  return QColor::fromRgba(color);
}

void TViewReportProjectsInfo::IsWidgetModeChanged(bool AValue)
{
  TViewBaseAuthRole::IsWidgetModeChanged(AValue);
  ViewWidgetGrid::ApplyWidgetMode(PanelArea, AValue);
}

void TViewReportProjectsInfo::ApplyDefaultValues()
{
  TViewBaseAuthRole::ApplyDefaultValues();
  ApplyProjectsInfoToComponents(-1, -1, -1);
}

void TViewReportProjectsInfo::ApplyScreenOptions()
{
  TViewBaseAuthRole::ApplyScreenOptions();
  try {
    LabelHeader->setText(Translate(QStringLiteral("rpsi_title")));
    LabelProjectsInfo->setFont(TStyleBook::MakeFont(BaseFontName(), BaseFontSize() + 32, true));
    LabelProjectsInfo->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(GroupColor(QStringLiteral("project_count")).name()));
    QPieSlice* pies[3] = {PieProjectCount, PieCollobrateProjectCount, PieSubordinateProjectCount};
    TRectangle* circles[3] = {CircleProjectCount, CircleCollobrateProjectCount, CircleSubordinateProjectCount};
    QLabel* labels[3] = {LabelProjectCount, LabelCollobrateProjectCount, LabelSubordinateProjectCount};
    for (int i = 0; i < 3; ++i) {
      const QColor color = GroupColor(QLatin1String(Groups[i].Name));
      pies[i]->setColor(color);
      pies[i]->setBorderColor(color);
      circles[i]->SetStrokeColor(color);
      labels[i]->setText(Translate(QLatin1String(Groups[i].Key)));
      labels[i]->setFont(TStyleBook::MakeFont(BaseFontName(), BaseFontSize()));
    }
    FFailure->ApplyLook();
    // The panel and its rounded frame as the other widgets of the board draw them.
    const QString& sheet = GridStyleSheet(TStyleBook::IsDark(Theme()));
    if (PanelArea->styleSheet() != sheet) PanelArea->setStyleSheet(sheet);
    // The hole of the ring takes the panel's own colour in the dark theme.
    CircleProjectsInfo->SetFillColor(TStyleBook::IsDark(Theme())
                                         ? QColor::fromRgba(ThemeColor(QStringLiteral("grid_background")))
                                         : QColor(Qt::white));
    ResizeView();
  } catch (...) {
    LogCurrentException(ViewWidgetGrid::LogPrefix(this, "ApplyScreenOptions"));
  }
}

void TViewReportProjectsInfo::InitializeView()
{
  TViewBaseAuthRole::InitializeView();
  SetIsPeriodicallyDataRetrieveEnabled(true);
  ApplyProjectsInfoToComponents(-1, -1, -1);
}

void TViewReportProjectsInfo::MakeError(const QString& AErrorCodes)
{
  TViewBaseAuthRole::MakeError(AErrorCodes);
  ViewWidgetGrid::ReportError(this, AErrorCodes, QStringLiteral("projects_info_retrieve"),
                              QStringLiteral("rpsi_error_data_retrieve"));
}

void TViewReportProjectsInfo::StartDataRetrieve()
{
  TViewBaseAuthRole::StartDataRetrieve();
  if (!Broker() || !AuthRole()->Rights()->GetIsView(QStringLiteral("projects"))) return;
  if (FStatusProjectsInfoRetrieve->State() == TDataState::Waiting) return;
  StartProjectsInfoRetrieve(Broker(), FStatusProjectsInfoRetrieve);
}

bool TViewReportProjectsInfo::IsFailed() const noexcept
{
  return FFailure->IsFailed();
}

void TViewReportProjectsInfo::ScreenTasks(RViewBase& ANewView)
{
  // A failure older than the back-off asks again now, without waiting for the periodic refresh.
  FFailure->BeforeTick();
  TViewBaseAuthRole::ScreenTasks(ANewView);
  try {
    if (Broker() && GetWaitState() == 0) WaitProjectsInfoRetrieve();
  } catch (...) {
    LogCurrentException(ViewWidgetGrid::LogPrefix(this, "ScreenTasks"));
  }
}

void TViewReportProjectsInfo::WaitProjectsInfoRetrieve()
{
  QString errors;
  if (!ViewWidgetGrid::TakeRetrieve(FStatusProjectsInfoRetrieve.get(), FProjectsInfo.get(),
                                    QStringLiteral("projects_info_retrieve"), errors, ViewWidgetGrid::TOnFailure::Keep))
    return;
  // A failure keeps the last good copy: the ring stays under the error text.
  FFailure->Take(errors);
  ApplyProjectsInfoToComponents(FProjectsInfo->ProjectCount(), FProjectsInfo->CollobrateProjectCount(),
                                FProjectsInfo->SubordinateProjectCount());
}

void TViewReportProjectsInfo::ApplyProjectsInfoToComponents(int AProjectCount, int ACollobrateProjectCount,
                                                            int ASubordinateProjectCount)
{
  using ViewReportProjectsInfo::RoundEven;
  const int own = std::max(AProjectCount, 0);
  const int participating = std::max(ACollobrateProjectCount, 0);
  const int subordinates = std::max(ASubordinateProjectCount, 0);
  const double total = double(own) + double(participating) + double(subordinates);
  FSegments = {};
  if (total <= 0) {
    LabelProjectsInfo->clear();
  } else {
    int p1 = RoundEven(own / total * 100.0);
    const int p2 = RoundEven(participating / total * 100.0);
    int p3 = 100 - p1 - p2;
    if (p3 < 0) {
      p3 = 0;
      p1 -= 1;
    }
    LabelProjectsInfo->setText(QString::number(p1) + QStringLiteral(" %"));
    int angle = 0;
    if (p1 > 0) {
      FSegments[0] = {true, 0, p1 == 100 ? 360 : RoundEven(p1 * 3.6)};
      angle = FSegments[0].EndAngle;
    }
    if (p2 > 0) {
      FSegments[1] = {true, angle, p1 + p2 == 100 ? 360 : angle + RoundEven(p2 * 3.6)};
      angle = FSegments[1].EndAngle;
    }
    if (p3 > 0) FSegments[2] = {true, angle, 360};
  }
  // The chart draws each slice over the span of its segment, from 12 o'clock clockwise.
  QPieSlice* pies[3] = {PieProjectCount, PieCollobrateProjectCount, PieSubordinateProjectCount};
  for (int i = 0; i < 3; ++i)
    pies[i]->setValue(FSegments[i].IsVisible ? FSegments[i].EndAngle - FSegments[i].StartAngle : 0);
  ChartProjectsInfo->setVisible(total > 0);
}

void TViewReportProjectsInfo::ResizeView()
{
  TViewBaseAuthRole::ResizeView();
  try {
    double widest = 0;
    for (QLabel* label : {LabelProjectCount, LabelCollobrateProjectCount, LabelSubordinateProjectCount})
      widest = std::max<double>(widest, QFontMetrics(label->font()).horizontalAdvance(label->text() + QLatin1Char('W')));
    LayoutRight->setFixedWidth(2 * ViewReportProjectsInfo::RoundEven((33 + widest) / 2));
    PlaceRing();
  } catch (...) {
    LogCurrentException(ViewWidgetGrid::LogPrefix(this, "ResizeView"));
  }
}

void TViewReportProjectsInfo::PlaceRing()
{
  const double widest = LayoutRight->width() - 33;
  const int side = std::max(0, ViewReportProjectsInfo::RoundEven(
                                   0.8 * std::min<double>(LayoutLeft->height(), LayoutArea->width() - widest)));
  LayoutProjectsInfo->setGeometry((LayoutLeft->width() - side) / 2, (LayoutLeft->height() - side) / 2, side, side);
  ChartProjectsInfo->setGeometry(0, 0, side, side);
  // The hole leaves a ring 10 wide.
  const int inner = std::max(0, side - 20);
  FSeries->setHoleSize(side > 0 ? double(inner) / side : 0.0);
  CircleProjectsInfo->setGeometry(10, 10, inner, inner);
}

bool TViewReportProjectsInfo::eventFilter(QObject* AWatched, QEvent* AEvent)
{
  if (AWatched == LayoutLeft && AEvent->type() == QEvent::Resize) PlaceRing();
  return TViewBaseAuthRole::eventFilter(AWatched, AEvent);
}
