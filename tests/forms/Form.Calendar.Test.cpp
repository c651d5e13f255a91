#include "forms/Form.Calendar.h"

#include "components/Component.CalendarGrid.h"
#include "components/Component.StyleBook.h"
#include "core/Core.Clock.h"
#include "models/Model.Date.h"
#include "support/Test.Guards.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

namespace {

TDateTime D(int AYear, int AMonth, int ADay)
{
  return TDateTime::FromDate(QDate(AYear, AMonth, ADay));
}

class FormCalendarTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    Form = std::make_unique<TFormCalendar>();
    Form->show();
  }
  void TearDown() override { Form.reset(); }
  TCalendarGrid* Shown() const
  {
    switch (Form->View()) {
      case TFormCalendar::TView::Days: return Form->GridDays();
      case TFormCalendar::TView::Months: return Form->GridMonths();
      default: return Form->GridYears();
    }
  }
  void Click(int AColumn, int ARow) { QTest::mouseClick(Shown(), Qt::LeftButton, {}, Shown()->CellRect(AColumn, ARow).center()); }
  void DoubleClick(int AColumn, int ARow) { QTest::mouseDClick(Shown(), Qt::LeftButton, {}, Shown()->CellRect(AColumn, ARow).center()); }
  void ClickHeader() { QTest::mouseClick(Form->LabelHeaderTitle(), Qt::LeftButton); }
  QString Header() const { return Form->LabelHeaderTitle()->text(); }
  // The cell of a date in the days view.
  void CellOf(TDateTime ADate, int& AColumn, int& ARow) const
  {
    const int offset = int(ADate.Value() - Form->FirstDateInGrid().Value());
    AColumn = offset % 7;
    ARow = 1 + offset / 7;
  }
  const TestGuards::TScopedValue<bool> Animations{&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, false};
  const TestGuards::TClockGuard Clock{QDateTime(QDate(2024, 3, 15), QTime(9, 0))};
  std::unique_ptr<TFormCalendar> Form;
};

TEST_F(FormCalendarTest, DaysViewLayout)
{
  TDates dates;
  dates.Add(D(2021, 2, 10));
  Form->PrepareModal(nullptr, &dates);
  EXPECT_EQ(Header(), QStringLiteral("Февраль 2021"));
  EXPECT_EQ(Form->FirstDateInGrid().Value(), D(2021, 2, 1).Value()) << "a month that starts on a Monday starts in row 1";
  EXPECT_EQ(Form->GridDays()->OnGetCell(0, 0).Text, QStringLiteral("Пн"));
  EXPECT_EQ(Form->GridDays()->OnGetCell(0, 5).Text, QStringLiteral("1"));
  EXPECT_TRUE(Form->GridDays()->OnGetCell(0, 5).IsMuted) << "rows 5 and 6 hold March";
  EXPECT_TRUE(Form->GridDays()->OnGetCell(2, 2).IsChosen);
  EXPECT_EQ(Form->windowTitle(), QString());
}

TEST_F(FormCalendarTest, SingleClickChoosesAndMovesTheView)
{
  TCalendarOptions options;
  options.IsUnselect = false;
  Form->PrepareModal(&options, nullptr);
  EXPECT_EQ(Header(), QStringLiteral("Март 2024"));
  EXPECT_TRUE(Form->ButtonOk()->isEnabled()) << "OK starts enabled";
  int column = 0;
  int row = 0;
  CellOf(D(2024, 4, 2), column, row);
  Click(column, row);
  EXPECT_EQ(Form->SelectedDate().Value(), D(2024, 4, 2).Value());
  EXPECT_EQ(Header(), QStringLiteral("Апрель 2024")) << "a grey day of the next month moves the view";
  CellOf(D(2024, 4, 10), column, row);
  Click(column, row);
  EXPECT_EQ(Form->SelectedDates()->Count(), 1);
  EXPECT_EQ(Form->SelectedDate().Value(), D(2024, 4, 10).Value());
  CellOf(D(2024, 4, 12), column, row);
  DoubleClick(column, row);
  EXPECT_EQ(Form->result(), QDialog::Accepted);
  EXPECT_EQ(Form->SelectedDate().Value(), D(2024, 4, 12).Value());
}

TEST_F(FormCalendarTest, MultiSelectTogglesAndOkFollowsTheChoice)
{
  TCalendarOptions options;
  options.IsMultiSelect = true;
  options.IsUnselect = false;
  Form->PrepareModal(&options, nullptr);
  int column = 0;
  int row = 0;
  CellOf(D(2024, 3, 5), column, row);
  Click(column, row);
  CellOf(D(2024, 3, 6), column, row);
  Click(column, row);
  EXPECT_EQ(Form->SelectedDates()->ToString(), QStringLiteral("45356,45357"));
  Click(column, row);
  CellOf(D(2024, 3, 5), column, row);
  Click(column, row);
  EXPECT_EQ(Form->SelectedDates()->Count(), 0);
  EXPECT_FALSE(Form->ButtonOk()->isEnabled());
  DoubleClick(column, row);
  EXPECT_NE(Form->result(), QDialog::Accepted) << "a double click in multi mode does not close";
}

TEST_F(FormCalendarTest, ViewsAndPagesWithLimits)
{
  TCalendarOptions options;
  options.MinDate = D(2023, 6, 15);
  options.IsUnselect = false;
  TDates dates;
  dates.Add(D(2023, 1, 31));
  Form->PrepareModal(&options, &dates);
  EXPECT_EQ(Header(), QStringLiteral("Январь 2023"));
  EXPECT_TRUE(Form->IsCellPickable(0, 5)) << "any day of 2023";
  EXPECT_FALSE(Form->IsCellPickable(0, 1)) << "26 December 2022 lies below the first year";
  QTest::mouseClick(Form->ButtonUp(), Qt::LeftButton);
  EXPECT_EQ(Header(), QStringLiteral("Январь 2023")) << "no page before the first year";

  ClickHeader();
  EXPECT_EQ(Form->View(), TFormCalendar::TView::Months);
  EXPECT_EQ(Header(), QStringLiteral("2023 г."));
  Click(1, 0);  // February, from 31 January
  EXPECT_EQ(Form->View(), TFormCalendar::TView::Days);
  EXPECT_EQ(Form->SelectingDate().Value(), D(2023, 2, 28).Value());

  ClickHeader();
  ClickHeader();
  EXPECT_EQ(Form->View(), TFormCalendar::TView::Years);
  EXPECT_EQ(Header(), QStringLiteral("2019 - 2034 г."));
  EXPECT_FALSE(Form->IsCellPickable(0, 0));
  ClickHeader();
  EXPECT_EQ(Form->View(), TFormCalendar::TView::Years) << "the header stays without a click in the years view";
  QTest::keyClick(Form.get(), Qt::Key_Escape);
  EXPECT_EQ(Form->result(), QDialog::Rejected);
}

TEST_F(FormCalendarTest, YearsPageMovesByEight)
{
  Form->PrepareModal(nullptr, nullptr);
  ClickHeader();
  ClickHeader();
  EXPECT_EQ(Header(), QStringLiteral("2020 - 2035 г."));
  QTest::mouseClick(Form->ButtonUp(), Qt::LeftButton);
  EXPECT_EQ(Header(), QStringLiteral("2012 - 2027 г."));
  Click(1, 2);  // 2021
  EXPECT_EQ(Form->View(), TFormCalendar::TView::Months);
  EXPECT_EQ(Header(), QStringLiteral("2021 г."));

  TCalendarOptions options;
  options.MinDate = D(2000, 1, 1);
  TDates dates;
  dates.Add(D(2003, 5, 5));
  Form->PrepareModal(&options, &dates);
  ClickHeader();
  ClickHeader();
  QTest::mouseClick(Form->ButtonUp(), Qt::LeftButton);
  EXPECT_EQ(Form->SelectingDate().ToDate().year(), 2000);
}

TEST_F(FormCalendarTest, ModesAndUnselect)
{
  TCalendarOptions options;
  options.Mode = TCalendarMode::OnlyEnabled;
  Form->PrepareModal(&options, nullptr);
  for (int row = 1; row < 7; ++row)
    for (int column = 0; column < 7; ++column) EXPECT_FALSE(Form->IsCellPickable(column, row));

  TDates disabled;
  disabled.Add(D(2024, 3, 20));
  options.Mode = TCalendarMode::ExceptDisabled;
  options.SetDisabledDates(&disabled);
  Form->PrepareModal(&options, nullptr);
  int column = 0;
  int row = 0;
  CellOf(D(2024, 3, 20), column, row);
  EXPECT_FALSE(Form->IsCellPickable(column, row));
  options.Mode = TCalendarMode::Any;
  Form->PrepareModal(&options, nullptr);
  EXPECT_TRUE(Form->IsCellPickable(column, row));

  TDates dates;
  dates.Add(D(2024, 3, 1));
  Form->PrepareModal(&options, &dates);
  EXPECT_TRUE(Form->ButtonUnselect()->isVisibleTo(Form.get()));
  QTest::mouseClick(Form->ButtonUnselect(), Qt::LeftButton);
  EXPECT_EQ(Form->result(), QDialog::Accepted);
  EXPECT_EQ(Form->SelectedDate().Value(), 0.0);
}

TEST_F(FormCalendarTest, OneDateOverloadsLeaveTheDateOnCancel)
{
  TDateTime date = D(2024, 3, 10);
  QTimer::singleShot(0, [this] { QTest::mouseClick(Form->ButtonCancel(), Qt::LeftButton); });
  EXPECT_FALSE(Form->StartModal(QStringLiteral("Дата"), date));
  EXPECT_EQ(date.Value(), D(2024, 3, 10).Value());
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Дата"));
  QTimer::singleShot(0, [this] {
    int column = 0;
    int row = 0;
    CellOf(D(2024, 3, 12), column, row);
    DoubleClick(column, row);
  });
  EXPECT_TRUE(Form->StartModal(QStringLiteral("Дата"), date));
  EXPECT_EQ(date.Value(), D(2024, 3, 12).Value());
}

} // namespace
