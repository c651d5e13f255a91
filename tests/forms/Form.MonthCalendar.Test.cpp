#include "forms/Form.MonthCalendar.h"

#include "components/Component.CalendarGrid.h"
#include "components/Component.StyleBook.h"
#include "core/Core.Clock.h"
#include "models/Model.Month.h"
#include "support/Test.Guards.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

namespace {

TDateTime M(int AYear, int AMonth)
{
  return TDateTime::FromDate(QDate(AYear, AMonth, 1));
}

class FormMonthCalendarTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    Form = std::make_unique<TFormMonthCalendar>();
    Form->show();
  }
  void TearDown() override { Form.reset(); }
  TCalendarGrid* Shown() const { return Form->View() == TFormMonthCalendar::TView::Months ? Form->GridMonths() : Form->GridYears(); }
  void Click(int AColumn, int ARow) { QTest::mouseClick(Shown(), Qt::LeftButton, {}, Shown()->CellRect(AColumn, ARow).center()); }
  void DoubleClick(int AColumn, int ARow) { QTest::mouseDClick(Shown(), Qt::LeftButton, {}, Shown()->CellRect(AColumn, ARow).center()); }
  QString Header() const { return Form->LabelHeaderTitle()->text(); }
  const TestGuards::TScopedValue<bool> Animations{&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, false};
  const TestGuards::TClockGuard Clock{QDateTime(QDate(2024, 3, 15), QTime(9, 0))};
  std::unique_ptr<TFormMonthCalendar> Form;
};

TEST_F(FormMonthCalendarTest, YearLimitsAndPages)
{
  TMonthCalendarOptions options;
  options.MinYear = 2021;
  TMonths months;
  months.Add(M(2021, 5));
  Form->PrepareModal(QStringLiteral("Месяц"), &months, &options);
  EXPECT_EQ(Header(), QStringLiteral("2021 г."));
  QTest::mouseClick(Form->ButtonUp(), Qt::LeftButton);
  EXPECT_EQ(Header(), QStringLiteral("2021 г."));
  QTest::mouseClick(Form->ButtonDown(), Qt::LeftButton);
  QTest::mouseClick(Form->ButtonDown(), Qt::LeftButton);
  EXPECT_EQ(Header(), QStringLiteral("2023 г."));
  QTest::mouseClick(Form->LabelHeaderTitle(), Qt::LeftButton);
  EXPECT_EQ(Header(), QStringLiteral("2019 - 2034 г."));
  QTest::mouseClick(Form->ButtonUp(), Qt::LeftButton);
  EXPECT_EQ(Header(), QStringLiteral("2011 - 2026 г."));
  EXPECT_FALSE(Form->IsCellPickable(0, 0)) << "2011 lies below the first year";
  QTest::mouseClick(Form->ButtonUp(), Qt::LeftButton);
  EXPECT_EQ(Header(), QStringLiteral("2011 - 2026 г."));

  options.MinYear = 0;
  options.MaxYear = 9999;
  Form->PrepareModal(QString(), &months, &options);
  EXPECT_EQ(Form->EffectiveMinYear(), 1917);
  EXPECT_EQ(Form->EffectiveMaxYear(), 9970);
}

TEST_F(FormMonthCalendarTest, DisabledMonthsAndSingleChoice)
{
  TMonthCalendarOptions options;
  TMonths disabled;
  disabled.Add(M(2024, 2));
  options.SetMonthsDisabled(&disabled);
  TMonths months;
  months.Add(M(2024, 2));
  Form->PrepareModal(QString(), &months, &options);
  EXPECT_TRUE(Form->GridMonths()->OnGetCell(1, 0).IsMuted);
  EXPECT_FALSE(Form->GridMonths()->OnGetCell(1, 0).IsChosen);
  EXPECT_EQ(Form->GridMonths()->OnGetCell(0, 0).Text, QStringLiteral("янв"));
  EXPECT_EQ(Form->GridMonths()->OnGetCell(0, 1).Text, QStringLiteral("мая"));
  DoubleClick(1, 0);
  EXPECT_NE(Form->result(), QDialog::Accepted);
  EXPECT_EQ(Form->SelectedMonths()->ToString(), QString::number(qint64(M(2024, 2))));

  Click(2, 0);
  EXPECT_EQ(Form->SelectedMonths()->ToString(), QString::number(qint64(M(2024, 3))));
  DoubleClick(3, 1);
  EXPECT_EQ(Form->result(), QDialog::Accepted);
  EXPECT_EQ(Form->SelectedMonths()->ToString(), QString::number(qint64(M(2024, 8))));
}

TEST_F(FormMonthCalendarTest, MultiSelectAndUnselect)
{
  TMonthCalendarOptions options;
  options.IsMultiSelect = true;
  TMonths months;
  months.Add(M(2024, 1));
  Form->PrepareModal(QString(), &months, &options);
  Click(1, 0);
  EXPECT_EQ(Form->SelectedMonths()->ToText(), QStringLiteral("Январь 2024 г., Февраль 2024 г."));
  Click(0, 0);
  Click(1, 0);
  EXPECT_EQ(Form->SelectedMonths()->Count(), 0);
  EXPECT_FALSE(Form->ButtonOk()->isEnabled());

  options.IsUnselect = true;
  Form->PrepareModal(QString(), &months, &options);
  QTest::mouseClick(Form->ButtonUnselect(), Qt::LeftButton);
  EXPECT_EQ(Form->result(), QDialog::Accepted);
  EXPECT_EQ(Form->SelectedMonths()->Count(), 0);
}

TEST_F(FormMonthCalendarTest, YearClickLeadsBackWithTheDayCut)
{
  TMonths months;
  months.Add(M(2024, 3));
  Form->PrepareModal(QString(), &months, nullptr);
  QTest::mouseClick(Form->LabelHeaderTitle(), Qt::LeftButton);
  Click(1, 2);  // 2024 - 4 + 9 = 2029
  EXPECT_EQ(Form->View(), TFormMonthCalendar::TView::Months);
  EXPECT_EQ(Header(), QStringLiteral("2029 г."));
}

TEST_F(FormMonthCalendarTest, ModalOverloads)
{
  TMonths months;
  months.Add(M(2024, 3));
  EXPECT_FALSE(Form->StartModal(QString(), static_cast<TMonths*>(nullptr), nullptr));
  QTimer::singleShot(0, [this] { QTest::keyClick(Form.get(), Qt::Key_Escape); });
  EXPECT_FALSE(Form->StartModal(QStringLiteral("Месяцы"), &months, nullptr));
  EXPECT_EQ(months.Count(), 1);

  TDateTime month = M(2024, 3);
  QTimer::singleShot(0, [this] { DoubleClick(2, 2); });
  EXPECT_TRUE(Form->StartModal(QStringLiteral("Месяц"), month, nullptr));
  EXPECT_EQ(month.Value(), M(2024, 11).Value());
  TMonthCalendarOptions options;
  options.IsUnselect = true;
  QTimer::singleShot(0, [this] { QTest::mouseClick(Form->ButtonUnselect(), Qt::LeftButton); });
  EXPECT_TRUE(Form->StartModal(QStringLiteral("Месяц"), month, &options));
  EXPECT_EQ(month.Value(), 0.0);
}

} // namespace
