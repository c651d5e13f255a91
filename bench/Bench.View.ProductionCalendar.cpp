// The production calendar screen: painting its twelve month blocks (925 cells, colours computed per
// cell from the calendar's day lists) into a picture.
// Run headless: QT_QPA_PLATFORM=offscreen.
#include "Bench.View.Main.h"

#include "components/Helper.TMS.FMXGrid.h"
#include "views/View.ProductionCalendar.h"

#include <QtCore/QDate>
#include <QtGui/QImage>
#include <QtGui/QPainter>

static void BM_PaintCalendar(benchmark::State& AState)
{
  TViewProductionCalendar view(nullptr, nullptr);
  view.resize(1060, 1200);
  view.InitializeView();
  TProductionCalendar calendar;
  calendar.SetYear(2024);
  calendar.Weekends()->Add(6);
  calendar.Weekends()->Add(7);
  for (int m = 0; m < 12; ++m) {
    TProductionCalendarMonth* month = calendar.Months()->GetItem(m);
    month->SetIsEditable(m >= 3);
    for (int day = 1; day <= QDate(2024, m + 1, 1).daysInMonth(); ++day) {
      const int weekday = QDate(2024, m + 1, day).dayOfWeek();
      if (weekday >= 6) month->Weekends()->Add(day);
      if (day % 11 == 0) month->Holidays()->Add(day);
    }
  }
  view.SetCalendar(&calendar);
  view.show();
  TTMSFMXGrid* grid = view.findChild<TTMSFMXGrid*>(QStringLiteral("GridData"));
  grid->setFixedHeight(1120);
  QApplication::processEvents();
  QImage image(grid->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : AState) {
    QPainter painter(&image);
    grid->viewport()->render(&painter);
    painter.end();
    benchmark::DoNotOptimize(image.bits());
  }
  AState.counters["cells"] = double(grid->RowCount() * grid->ColumnCount());
}
BENCHMARK(BM_PaintCalendar)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
  return RunViewBenchmarks(argc, argv);
}
