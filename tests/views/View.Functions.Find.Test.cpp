// The calculator function picker: its table in name order, the search over names and description
// text, the row titles without brackets, and the name its host hands back after OK.
#include "views/View.Functions.Find.h"

#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Clock.h"
#include "forms/Form.Functions.Find.h"
#include "support/Test.Guards.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>
#include <functional>

namespace ViewFunctionsFindTest {

QStringList Rows(const TViewBaseFind& AView)
{
  QStringList rows;
  for (const TViewBaseFind::TGridRow& row : AView.GridRows()) rows << row.LabelTitle->text();
  return rows;
}

QStringList Names(const std::vector<TViewFunctionsFind::TFunction>& AList)
{
  QStringList names;
  for (const TViewFunctionsFind::TFunction& record : AList) names << record.Name;
  return names;
}

class FunctionsFind : public ::testing::Test
{
 protected:
  static void SetUpTestSuite() { Broker = new TBroker(); }
  static void TearDownTestSuite()
  {
    Broker->Terminate();
    Broker = nullptr;
  }
  void SetUp() override
  {
    View = std::make_unique<TViewFunctionsFind>(nullptr, Broker);
    View->resize(460, 570);
    View->InitializeView();
    View->ApplyScreenOptions();
    View->show();
    View->BeforeSwitchToView();
    Tick();
  }
  void TearDown() override { View.reset(); }

  void Tick()
  {
    bool isOk = false;
    bool isCancel = false;
    View->ScreenTasks(isOk, isCancel);
  }
  // Types the search text and lets the pause pass, as the user would.
  void Search(const QString& AText)
  {
    View->EditGridHeaderFilter->setText(AText);
    Tick();
    TClock::Advance(1001);
    Tick();  // the search starts
    Tick();  // and its list is applied
  }
  int RowOf(const QString& ATitle) const { return int(Rows(*View).indexOf(ATitle)); }

  static TBroker* Broker;
  const TestGuards::TClockGuard Clock{QDateTime(QDate(2026, 3, 2), QTime(10, 0))};
  std::unique_ptr<TViewFunctionsFind> View;
};

TBroker* FunctionsFind::Broker = nullptr;

TEST_F(FunctionsFind, AnEmptySearchListsTheWholeTableInNameOrderCaseIgnored)
{
  const QStringList names = Names(View->Functions());
  ASSERT_EQ(names.size(), 105);
  ASSERT_EQ(View->GridRows().size(), 105);
  EXPECT_EQ(names.first(), QStringLiteral("Abs()"));
  EXPECT_EQ(names.last(), QStringLiteral("Year"));
  const auto before = [&](const char* A, const char* B) {
    return names.indexOf(QString::fromLatin1(A)) >= 0 && names.indexOf(QString::fromLatin1(A)) < names.indexOf(QString::fromLatin1(B));
  };
  EXPECT_TRUE(before("Sqr()", "Sqrt()"));
  EXPECT_TRUE(before("Abs()", "ArcCos"));
  EXPECT_TRUE(before("degree", "DegToCycle"));
  EXPECT_TRUE(before("div", "EncodeDate"));
  // Every record once, each with the number of records added before it.
  QList<qint64> ids;
  for (const TViewFunctionsFind::TFunction& record : View->Dictionary()) ids << record.Id;
  std::sort(ids.begin(), ids.end());
  for (int i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], i);
  EXPECT_EQ(View->Dictionary().front().Id, 10) << "\"Abs()\" was the eleventh record added";
  // Rows show the name up to its bracket.
  EXPECT_EQ(Rows(*View).first(), QStringLiteral("Abs"));
  EXPECT_EQ(Rows(*View).at(RowOf(QStringLiteral("IfThen"))), QStringLiteral("IfThen"));
  EXPECT_EQ(RowOf(QStringLiteral("IfThen(,,)")), -1);
}

TEST_F(FunctionsFind, TheSearchMatchesNamesAndDescriptionTextButNotMarkup)
{
  struct TCase
  {
    const char* Text;
    QStringList Names;
  };
  const TCase cases[] = {
      {"  sqr ", {"Sqr()", "Sqrt()"}},
      {"ifthen", {"IfThen(,,)"}},
      {"ПАРАМЕТР", {"Abs()", "Round()", "Sqr()", "Sqrt()", "Trunc()"}},
      {"параметр", {"Abs()", "Round()", "Sqr()", "Sqrt()", "Trunc()"}},
      {"значение2", {"IfThen(,,)", "Sum()"}},
      // Markup is no text: "b" of "<b>" finds only the name that holds it.
      {"b", {"Abs()"}},
      {"<i>", {}},
      {"нет такой", {}},
      {"\t\n", {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    Search(QString::fromUtf8(c.Text));
    QStringList expected = c.Names;
    if (QString::fromUtf8(c.Text).trimmed().isEmpty()) expected = Names(View->Dictionary());
    EXPECT_EQ(Names(View->Functions()), expected);
    EXPECT_EQ(int(View->GridRows().size()), int(expected.size()));
  }
}

TEST_F(FunctionsFind, TheChoiceIsTheFullNameOfARowStillShown)
{
  const int row = RowOf(QStringLiteral("IfThen"));
  ASSERT_GE(row, 0);
  View->ItemClick(View->GridRows().at(row).RectangleTitle);
  EXPECT_EQ(View->SelectedFunction(), QStringLiteral("IfThen(,,)"));
  EXPECT_EQ(View->LabelDescription->text(), QStringLiteral("<b>IfThen</b>(<i>условие</i>,<i>значение1</i>,<i>значение2</i>)"));
  // A search that hides the row keeps the chosen id, but answers no name.
  Search(QStringLiteral("sqrt"));
  EXPECT_GE(View->SelectedItemId(), 0);
  EXPECT_EQ(View->SelectedFunction(), QString());
  // Writing the choice types it into the search.
  View->SetSelectedFunction(QStringLiteral("Round"));
  EXPECT_EQ(View->EditGridHeaderFilter->text(), QStringLiteral("Round"));
}

// The dialog run modally: AStep plays the user once the list is in; a dialog still open after it
// is closed as with the window's close button.
bool RunDialog(TFormFunctionsFind& AForm, const std::function<void(TViewFunctionsFind&)>& AStep)
{
  QTimer::singleShot(0, &AForm, [&AForm, AStep] {
    AForm.TimerTasksTimer();
    AForm.TimerTasksTimer();
    AStep(*AForm.FunctionsView());
    AForm.TimerTasksTimer();
    if (AForm.isVisible()) AForm.reject();
  });
  return AForm.StartModal(QStringLiteral("Выберите функцию:"));
}

TEST_F(FunctionsFind, OkHandsBackTheNameWithItsBracketsOrNothing)
{
  struct TCase
  {
    const char* Row;  // the row chosen; nullptr: none
    bool IsOk;        // OK pressed, else left open and closed
    bool Result;
    const char* Name;
  };
  const TCase cases[] = {
      {"IfThen", true, true, "IfThen(,,)"},
      {"Sqr", true, true, "Sqr()"},
      {"div", true, true, "div"},
      {nullptr, true, true, ""},
      {"Sqr", false, false, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Row ? c.Row : "none");
    TFormFunctionsFind form(nullptr, Broker);
    const bool result = RunDialog(form, [&](TViewFunctionsFind& AView) {
      if (c.Row) {
        const QStringList rows = Rows(AView);
        ASSERT_EQ(rows.size(), 105);
        AView.ItemClick(AView.GridRows().at(int(rows.indexOf(QString::fromLatin1(c.Row)))).RectangleTitle);
      }
      if (c.IsOk) AView.ButtonOkClick();
    });
    EXPECT_EQ(result, c.Result);
    if (result) {
      EXPECT_EQ(form.SelectedFunction(), QString::fromLatin1(c.Name));
    }
  }
}

TEST_F(FunctionsFind, ADoubleClickChoosesAndConfirms)
{
  TFormFunctionsFind form(nullptr, Broker);
  const bool result = RunDialog(form, [](TViewFunctionsFind& AView) {
    const QStringList rows = Rows(AView);
    AView.ItemDblClick(AView.GridRows().at(int(rows.indexOf(QStringLiteral("Trunc")))).RectangleTitle);
  });
  EXPECT_TRUE(result);
  EXPECT_EQ(form.SelectedFunction(), QStringLiteral("Trunc()"));
}

// Pictures of both themes for a look by eye: set ERP_FUNCTIONS_SHOTS to a folder.
TEST_F(FunctionsFind, PicturesOfBothThemes)
{
  const QByteArray folder = qgetenv("ERP_FUNCTIONS_SHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "set ERP_FUNCTIONS_SHOTS to a folder to take the pictures";
  for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
    TFormFunctionsFind form(nullptr, Broker);
    form.ApplyTheme(TStyleBook::Sheet(theme), theme, QStringLiteral("Arial"), 12, QStringLiteral("ru"));
    RunDialog(form, [&](TViewFunctionsFind& AView) {
      const QStringList rows = Rows(AView);
      AView.ItemClick(AView.GridRows().at(int(rows.indexOf(QStringLiteral("IfThen")))).RectangleTitle);
      QApplication::processEvents();
      form.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/functions_") + theme + QStringLiteral(".png"));
    });
  }
}

}  // namespace ViewFunctionsFindTest
