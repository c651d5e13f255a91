// The home-screen widget "Проекты": how the signed-in user's projects divide into own ones, ones
// the user takes part in and the subordinates' ones, drawn as a ring of three segments with the
// share of the own projects in the middle and a legend beside it. It refreshes every 5 minutes and
// has no clicks. A failed retrieval shows its error text in place over the last good ring and is
// asked again after the back-off (TWidgetRetrieveFailure).
#pragma once

#include "controllers/Controller.Broker.Http.h"
#include "views/View.Base.AuthRole.h"

#include <array>
#include <memory>

class QChartView;
class QFrame;
class QLabel;
class QPieSeries;
class QPieSlice;
class TProjectsInfo;
class TRectangle;
class TWidgetRetrieveFailure;

class TViewReportProjectsInfo : public TViewBaseAuthRole
{
  Q_OBJECT

 public:
  TViewReportProjectsInfo(QWidget* AParent, TBroker* ABroker);
  ~TViewReportProjectsInfo() override;

  static void LazyRegisterView();
  static QString RetrieveTranslateGroup() { return QStringLiteral("rpsi"); }

  // One segment of the ring as last drawn: shown or not, and its angles in degrees (0..360).
  struct TSegment
  {
    bool IsVisible = false;
    int StartAngle = 0;
    int EndAngle = 0;
    bool operator==(const TSegment&) const = default;
  };

  // ---- overrides of the screen base
  quint32 RetrieveColor(const QString& AName) override;
  void IsWidgetModeChanged(bool AValue) override;
  void ApplyDefaultValues() override;
  void ApplyScreenOptions() override;
  void InitializeView() override;
  void MakeError(const QString& AErrorCodes) override;
  using TViewBaseAuthRole::MakeError;
  void ResizeView() override;
  void ScreenTasks(RViewBase& ANewView) override;
  void StartDataRetrieve() override;

  // ---- own operations
  const TBrokerTaskStatusPtr<TProjectsInfo>& GetStatusProjectsInfoRetrieve() const noexcept
  {
    return FStatusProjectsInfoRetrieve;
  }
  // Draws the ring and the per-cent text; negative counts count as 0, all 0 draws nothing.
  void ApplyProjectsInfoToComponents(int AProjectCount, int ACollobrateProjectCount, int ASubordinateProjectCount);
  void WaitProjectsInfoRetrieve();
  // Whether the last retrieval failed (its error text is shown in place).
  bool IsFailed() const noexcept;
  // The segments in the order own, participating, subordinates'.
  const std::array<TSegment, 3>& Segments() const noexcept { return FSegments; }

  QFrame* PanelArea = nullptr;
  QWidget* LayoutArea = nullptr;
  QLabel* LabelHeader = nullptr;
  QWidget* LayoutRight = nullptr;
  QWidget* LayoutDescription = nullptr;
  QWidget* LayoutProjectCount = nullptr;
  QWidget* LayoutCollobrateProjectCount = nullptr;
  QWidget* LayoutSubordinateProjectCount = nullptr;
  TRectangle* CircleProjectCount = nullptr;
  TRectangle* CircleCollobrateProjectCount = nullptr;
  TRectangle* CircleSubordinateProjectCount = nullptr;
  QLabel* LabelProjectCount = nullptr;
  QLabel* LabelCollobrateProjectCount = nullptr;
  QLabel* LabelSubordinateProjectCount = nullptr;
  QWidget* LayoutLeft = nullptr;
  QWidget* LayoutProjectsInfo = nullptr;
  QChartView* ChartProjectsInfo = nullptr;
  QPieSlice* PieProjectCount = nullptr;
  QPieSlice* PieCollobrateProjectCount = nullptr;
  QPieSlice* PieSubordinateProjectCount = nullptr;
  TRectangle* CircleProjectsInfo = nullptr;
  QLabel* LabelProjectsInfo = nullptr;

 protected:
  // Lays the ring out again whenever its area changes size.
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

 private:
  // The drawing colour of a group: its own colour, also in the dark theme (which names none).
  QColor GroupColor(const QString& AName);
  void PlaceRing();

  TBrokerTaskStatusPtr<TProjectsInfo> FStatusProjectsInfoRetrieve;
  std::unique_ptr<TProjectsInfo> FProjectsInfo;
  QPieSeries* FSeries = nullptr;
  std::array<TSegment, 3> FSegments;
  std::unique_ptr<TWidgetRetrieveFailure> FFailure;
};
