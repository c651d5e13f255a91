// The widget "Проекты": its texts and colours, the ring drawn from the three counters, the
// refresh every 5 minutes on the test clock, failures, and the stand-in's demo counters.
#include "views/View.Report.ProjectsInfo.h"
#include "components/Component.Shapes.h"

#include "View.User.Widgets.TestSupport.h"
#include "components/Component.Shapes.h"
#include "controllers/project/Controller.Project.h"
#include "models/Model.Project.h"

#include <QtCharts/QPieSlice>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

namespace ViewReportProjectsInfoTest {

using namespace UserWidgetsTest;

using TProjectsRing = WidgetUnit;
using TSegment = TViewReportProjectsInfo::TSegment;

// Writes an outcome into the widget's status object, as the task would.
void Feed(TViewReportProjectsInfo* AView, int AOwn, int ACollaborated, int ASubordinates,
          TDataState AState = TDataState::Success, TRemoteDataState ARemote = TRemoteDataState::Success,
          const QString& AError = QString())
{
  FeedProjectCounts(AView->GetStatusProjectsInfoRetrieve(), AOwn, ACollaborated, ASubordinates, AState, ARemote,
                    AError);
}

TEST_F(TProjectsRing, ShowsItsTextsColoursAndControls)
{
  auto view = Make<TViewReportProjectsInfo>();
  EXPECT_EQ(view->LabelHeader->text(), QStringLiteral("Проекты"));
  EXPECT_EQ(view->LabelProjectCount->text(), QStringLiteral("Мои проекты"));
  EXPECT_EQ(view->LabelCollobrateProjectCount->text(), QStringLiteral("Участвую"));
  EXPECT_EQ(view->LabelSubordinateProjectCount->text(), QStringLiteral("Проекты подчиненных"));
  EXPECT_EQ(view->LabelProjectsInfo->text(), QString());
  for (const char* name : {"PanelArea", "LayoutArea", "LabelHeader", "LayoutRight", "LayoutDescription", "LayoutProjectCount",
                           "LayoutCircleSubordinateProjectCount", "CircleCollobrateProjectCount", "LabelSubordinateProjectCount",
                           "LayoutLeft", "LayoutProjectsInfo", "CircleProjectsInfo", "LabelProjectsInfo"})
    EXPECT_NE(view->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
  EXPECT_EQ(view->PieSubordinateProjectCount->objectName(), QStringLiteral("PieSubordinateProjectCount"));

  struct TColour
  {
    const char* Name;
    quint32 Light;
  } colours[] = {{"project_count", 0xFF2ED47A}, {"collobrate_project_count", 0xFFFFB946},
                 {"subordinate_project_count", 0xFFF7685B}, {"other", 0}};
  auto dark = Make<TViewReportProjectsInfo>(QString(), QStringLiteral("dark"));
  for (const TColour& c : colours) {
    EXPECT_EQ(view->RetrieveColor(QLatin1String(c.Name)), c.Light) << c.Name;
    EXPECT_EQ(dark->RetrieveColor(QLatin1String(c.Name)), 0u) << c.Name;
  }
  // The ring and its legend keep the group colours in both themes.
  EXPECT_EQ(view->PieCollobrateProjectCount->color().rgba(), 0xFFFFB946);
  EXPECT_EQ(dark->PieCollobrateProjectCount->color().rgba(), 0xFFFFB946);
  EXPECT_EQ(view->CircleSubordinateProjectCount->StrokeColor().rgba(), 0xFFF7685B);

  EXPECT_TRUE(DropsMarginsInWidgetMode(view.get(), view->PanelArea));
}

TEST_F(TProjectsRing, DrawsTheShareOfOwnProjectsAsARing)
{
  auto view = Make<TViewReportProjectsInfo>();
  const TSegment hidden{};
  struct TCase
  {
    int Own, Collaborated, Subordinates;
    QString Text;
    TSegment First, Second, Third;
  } cases[] = {
      {0, 0, 0, QString(), hidden, hidden, hidden},
      {-1, -1, -1, QString(), hidden, hidden, hidden},
      {1, 1, 1, QStringLiteral("33 %"), {true, 0, 119}, {true, 119, 238}, {true, 238, 360}},
      {3, 1, 1, QStringLiteral("60 %"), {true, 0, 216}, {true, 216, 288}, {true, 288, 360}},
      {5, 0, 0, QStringLiteral("100 %"), {true, 0, 360}, hidden, hidden},
      {0, 0, 5, QStringLiteral("0 %"), hidden, hidden, {true, 0, 360}},
      {2, 1, 0, QStringLiteral("67 %"), {true, 0, 241}, {true, 241, 360}, hidden},
      {-4, 2, 2, QStringLiteral("0 %"), hidden, {true, 0, 180}, {true, 180, 360}},
  };
  for (const TCase& c : cases) {
    view->ApplyProjectsInfoToComponents(c.Own, c.Collaborated, c.Subordinates);
    const auto& s = view->Segments();
    EXPECT_EQ(view->LabelProjectsInfo->text(), c.Text) << c.Own << "," << c.Collaborated << "," << c.Subordinates;
    EXPECT_EQ(s[0], c.First) << c.Own << "," << c.Collaborated << "," << c.Subordinates;
    EXPECT_EQ(s[1], c.Second) << c.Own << "," << c.Collaborated << "," << c.Subordinates;
    EXPECT_EQ(s[2], c.Third) << c.Own << "," << c.Collaborated << "," << c.Subordinates;
    // The chart's slices span the same angles.
    EXPECT_EQ(view->PieProjectCount->value(), s[0].IsVisible ? s[0].EndAngle - s[0].StartAngle : 0);
    EXPECT_EQ(view->PieSubordinateProjectCount->value(), s[2].IsVisible ? s[2].EndAngle - s[2].StartAngle : 0);
  }
}

TEST_F(TProjectsRing, RefreshesEveryFiveMinutesWhileTheRightAllows)
{
  auto view = Make<TViewReportProjectsInfo>();
  const auto& status = view->GetStatusProjectsInfoRetrieve();
  ASSERT_TRUE(AsksOnlyWithTheRight(view.get(), status, QStringLiteral("projects")));
  EXPECT_NE(LastQueued<TBrokerTaskProjectsInfoRetrieve>(Broker), nullptr);
  // While it runs, nothing new starts and the ring keeps its drawing.
  const int queued = Broker->TaskCount();
  view->StartDataRetrieve();
  EXPECT_EQ(Broker->TaskCount(), queued);
  Feed(view.get(), 3, 1, 1);
  Tick(view.get());
  EXPECT_EQ(status->State(), TDataState::Idle);
  EXPECT_EQ(view->LabelProjectsInfo->text(), QStringLiteral("60 %"));

  EXPECT_TRUE(RefreshesAfterFiveMinutes(view.get(), status));
  EXPECT_EQ(view->LabelProjectsInfo->text(), QStringLiteral("60 %"));
  Feed(view.get(), 1, 1, 1);
  Tick(view.get());
  EXPECT_EQ(view->LabelProjectsInfo->text(), QStringLiteral("33 %"));
  EXPECT_TRUE(Main.ErrorPopups.isEmpty());
}

TEST_F(TProjectsRing, AFailedRetrievalShowsItsToastAndKeepsTheLastRing)
{
  const TFailCase cases[] = {
      {TRemoteDataState::Success, QStringLiteral("403"),
       QStringLiteral("Не удается загрузить сводную информацию о проектах (нет прав доступа).")},
      {TRemoteDataState::ConnectFailed, QString(), ToastNoConnection},
  };
  auto view = Make<TViewReportProjectsInfo>();
  Allow(view.get(), QStringLiteral("projects"));
  for (const TFailCase& c : cases) {
    Retrieve(view.get(), [&] { Feed(view.get(), 2, 1, 0); });
    ASSERT_EQ(view->LabelProjectsInfo->text(), QStringLiteral("67 %"));
    const auto feedFailure = [&] { Feed(view.get(), -1, -1, -1, TDataState::Failed, c.Remote, c.Error); };
    const auto segments = view->Segments();
    EXPECT_EQ(ToastsOfFailure(view.get(), feedFailure), QStringList{c.Toast});
    EXPECT_EQ(view->LabelProjectsInfo->text(), QStringLiteral("67 %"));
    EXPECT_EQ(view->Segments(), segments);
  }
}

using TProjectsRingStandin = WidgetStandin;

TEST_F(TProjectsRingStandin, DrawsTheDemoAdministratorsCounters)
{
  auto view = MakeTaken<TViewReportProjectsInfo>(QStringLiteral("projects"),
                                                 &TViewReportProjectsInfo::GetStatusProjectsInfoRetrieve);
  ASSERT_TRUE(view);
  // 5 own, 3 taken part in, 8 of subordinates: 31 %, 19 % and 50 %.
  EXPECT_EQ(view->LabelProjectsInfo->text(), QStringLiteral("31 %"));
  EXPECT_EQ(view->Segments()[0], (TSegment{true, 0, 112}));
  EXPECT_EQ(view->Segments()[1], (TSegment{true, 112, 180}));
  EXPECT_EQ(view->Segments()[2], (TSegment{true, 180, 360}));
  EXPECT_EQ(Queries(QStringLiteral("/main/project_info")), QStringList{QString()});
  EXPECT_TRUE(Main.ErrorPopups.isEmpty());
}

}  // namespace ViewReportProjectsInfoTest
