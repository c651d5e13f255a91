// The client system search dialog: how its rows are titled, the query it sends with the caller's
// filter and the template box, the sign-up mode, and the choice its host hands back.
#include "views/View.ClientSystems.Find.h"

#include "components/Component.Shapes.h"
#include "controllers/Auth.TestSupport.h"
#include "core/Core.Clock.h"
#include "forms/Form.ClientSystems.Find.h"
#include "support/Test.Guards.h"

#include <QtCore/QJsonArray>
#include <QtCore/QTimer>
#include <QtCore/QUrlQuery>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <gtest/gtest.h>
#include <functional>

namespace ViewClientSystemsFindTest {

QStringList Rows(const TViewBaseFind& AView)
{
  QStringList rows;
  for (const TViewBaseFind::TGridRow& row : AView.GridRows()) rows << row.LabelTitle->text();
  return rows;
}

TEST(ClientSystemsFind, ARowAddsThePhoneOfAClientSystemOrTheCountryOfATemplate)
{
  struct TCase
  {
    bool IsTemplate;
    const char* Phone;
    const char* Country;
    const char* Title;
  };
  const TCase cases[] = {
      {false, "+7 900 000-00-01", "Россия", "Демо, +7 900 000-00-01"},
      {false, "", "Россия", "Демо"},
      {true, "+7 900 000-00-01", "Россия", "Демо, Россия"},
      {true, "+7 900 000-00-01", "", "Демо"},
  };
  TViewClientSystemsFind view(nullptr, nullptr);
  view.InitializeView();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Title);
    TClientSystem item;
    item.SetId(1);
    item.SetTitle(QStringLiteral("Демо"));
    item.SetIsTemplate(c.IsTemplate);
    item.SetUserPhone(QString::fromUtf8(c.Phone));
    item.SetCountry(QString::fromUtf8(c.Country));
    view.Status()->Entity()->Clear();
    view.Status()->Entity()->Add(&item);
    view.ApplyListRetrieve();
    EXPECT_EQ(view.RetrieveItemTitle(0), QString::fromUtf8(c.Title));
  }
  EXPECT_EQ(view.RetrieveItemTitle(1), QString());
  EXPECT_EQ(view.RetrieveItemId(1), -1);
}

TEST(ClientSystemsFind, ThePreselectedClientSystemIsKeptAndTakesTheValuesOfItsRowOnThePage)
{
  TViewClientSystemsFind view(nullptr, nullptr);
  view.InitializeView();
  TClientSystem item;
  item.SetId(5);
  view.SetSelectedClientSystem(&item);
  EXPECT_EQ(view.SelectedItemId(), 5);
  ASSERT_NE(view.SelectedClientSystem(), nullptr) << "the copy passed, while no page shows it";
  EXPECT_EQ(view.SelectedClientSystem()->Title(), QString());
  item.SetTitle(QStringLiteral("Демо"));
  view.Status()->Entity()->Add(&item);
  view.ApplyListRetrieve();
  view.UpdateGridRows();
  ASSERT_NE(view.SelectedClientSystem(), nullptr);
  EXPECT_EQ(view.SelectedClientSystem()->Id(), 5);
  EXPECT_EQ(view.SelectedClientSystem()->Title(), QStringLiteral("Демо"));
  view.SetSelectedClientSystem(nullptr);
  EXPECT_EQ(view.SelectedItemId(), -1);

  // The sign-up mode is the hidden template box.
  EXPECT_FALSE(view.IsRegistration());
  view.SetIsRegistration(true);
  EXPECT_TRUE(view.IsRegistration());
  EXPECT_TRUE(view.findChild<QCheckBox*>(QStringLiteral("CheckBoxIsTemplate"))->isHidden() ||
              !view.findChild<QCheckBox*>(QStringLiteral("CheckBoxIsTemplate"))->isVisibleTo(&view));
}

class ClientSystemsFindService : public AuthTest::StandinBroker
{
 protected:
  void SetUp() override
  {
    AuthTest::StandinBroker::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
    Standin.ClearRequestLog();
  }

  // Runs the dialog, with AStep inside its loop once the first page is in; a dialog still open
  // after the step is cancelled.
  bool Run(TFormClientSystemsFind& AForm, const std::function<bool()>& AStart, const std::function<void(TViewClientSystemsFind&)>& AStep)
  {
    QTimer::singleShot(0, &AForm, [this, &AForm, AStep] {
      TViewClientSystemsFind& view = *AForm.ClientSystemsView();
      EXPECT_TRUE(WaitPage(AForm));
      AStep(view);
      AForm.TimerTasksTimer();
      if (AForm.isVisible()) AForm.reject();
    });
    return AStart();
  }
  static bool WaitPage(TFormClientSystemsFind& AForm)
  {
    return WaitUntil([&] {
      AForm.TimerTasksTimer();
      return AForm.ClientSystemsView()->Status()->State() == TDataState::Idle;
    }, 10000);
  }
  QUrlQuery LastSearch(const QString& APath = QStringLiteral("/client_systems")) const
  {
    const QJsonArray found = RequestsTo(APath, QStringLiteral("GET"));
    return found.isEmpty() ? QUrlQuery() : QUrlQuery(found.last().toObject().value(QStringLiteral("query")).toString());
  }

  const TestGuards::TClockGuard Clock{QDateTime(QDate(2024, 3, 1), QTime(10, 0))};
};

TEST_F(ClientSystemsFindService, SearchesVisibleClientSystemsByNameAndHandsBackTheChoice)
{
  TFormClientSystemsFind form(nullptr, Broker);
  TFilterClientSystems filter;
  filter.SetVisible(false);
  filter.SetIsSortByNumber(true);
  QStringList rows;
  QString title;
  const bool isOk = Run(form, [&] { return form.StartModal(QStringLiteral("Выберите клиента ERP:"), &filter, nullptr, false); },
                        [&](TViewClientSystemsFind& AView) {
                          rows = Rows(AView);
                          title = AView.Title();
                          EXPECT_FALSE(AView.findChild<QPushButton*>(QStringLiteral("ButtonOk"))->isEnabled())
                              << "nothing chosen and no empty answer allowed";
                          const int row = int(rows.indexOf(QStringLiteral("Демо")));
                          ASSERT_GE(row, 0);
                          AView.ItemClick(AView.GridRows().at(row).RectangleTitle);
                          AView.ButtonOkClick();
                        });
  EXPECT_TRUE(isOk);
  EXPECT_EQ(title, QStringLiteral("Выберите клиента ERP:"));
  ASSERT_NE(form.SelectedClientSystem(), nullptr);
  EXPECT_EQ(form.SelectedClientSystem()->Id(), 1);
  const QUrlQuery query = LastSearch();
  EXPECT_EQ(query.queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("count")), QStringLiteral("50"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("filter_visible")), QStringLiteral("true"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("filter_template")), QStringLiteral("false"));
  EXPECT_EQ(query.allQueryItemValues(QStringLiteral("order_by")), QStringList{QStringLiteral("name")});
  EXPECT_EQ(query.queryItemValue(QStringLiteral("sort_direction")), QStringLiteral("ASC"));
  EXPECT_FALSE(query.hasQueryItem(QStringLiteral("filter_name")));
}

TEST_F(ClientSystemsFindService, TheTemplateBoxRetitlesAndSearchesTemplatesAfterThePause)
{
  TFormClientSystemsFind form(nullptr, Broker);
  TFilterClientSystems filter;
  filter.SetIsTemplate(true);
  bool wasChecked = false;
  QString retitled;
  const bool isOk = Run(form, [&] { return form.StartModal(QStringLiteral("Выберите клиента ERP:"), true, &filter, nullptr, false); },
                        [&](TViewClientSystemsFind& AView) {
                          auto* box = AView.findChild<QCheckBox*>(QStringLiteral("CheckBoxIsTemplate"));
                          wasChecked = box->isChecked();
                          EXPECT_EQ(LastSearch().queryItemValue(QStringLiteral("filter_template")), QStringLiteral("true"));
                          // The filter's choice did not count as a change by hand.
                          EXPECT_EQ(AView.Title(), QStringLiteral("Выберите клиента ERP:"));
                          const qsizetype searches = RequestsTo(QStringLiteral("/client_systems"), QStringLiteral("GET")).size();
                          box->setChecked(false);
                          retitled = AView.Title();
                          AView.EditGridHeaderFilter->setText(QStringLiteral("  Демо "));
                          form.TimerTasksTimer();
                          EXPECT_EQ(RequestsTo(QStringLiteral("/client_systems"), QStringLiteral("GET")).size(), searches);
                          TClock::Advance(TViewBaseFind::FilterPauseMs + 1);
                          form.TimerTasksTimer();
                          EXPECT_TRUE(WaitPage(form));
                          EXPECT_EQ(Rows(AView), QStringList{QStringLiteral("Демо")});
                          // With an empty answer allowed, OK confirms no choice.
                          AView.ButtonOkClick();
                        });
  EXPECT_TRUE(isOk);
  EXPECT_EQ(form.SelectedClientSystem(), nullptr);
  EXPECT_TRUE(wasChecked);
  EXPECT_EQ(retitled, QStringLiteral("Выберите клиента ERP:"));
  const QUrlQuery query = LastSearch();
  EXPECT_EQ(query.queryItemValue(QStringLiteral("filter_template")), QStringLiteral("false"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("filter_name"), QUrl::FullyDecoded), QStringLiteral("Демо"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
}

TEST_F(ClientSystemsFindService, TickingTheBoxByHandAsksForATemplate)
{
  TFormClientSystemsFind form(nullptr, Broker);
  QString retitled;
  Run(form, [&] { return form.StartModal(QStringLiteral("Выберите клиента ERP:"), true, nullptr, nullptr, false); },
      [&](TViewClientSystemsFind& AView) {
        AView.findChild<QCheckBox*>(QStringLiteral("CheckBoxIsTemplate"))->setChecked(true);
        retitled = AView.Title();
        TClock::Advance(TViewBaseFind::FilterPauseMs + 1);
        form.TimerTasksTimer();
        EXPECT_TRUE(WaitPage(form));
        AView.ButtonCancelClick();
      });
  EXPECT_EQ(retitled, QStringLiteral("Выберите шаблон ERP:"));
  EXPECT_EQ(LastSearch().queryItemValue(QStringLiteral("filter_template")), QStringLiteral("true"));
}

TEST_F(ClientSystemsFindService, TheSignUpModeHidesTheBoxAndListsTheTemplatesOfTheFilter)
{
  TFormClientSystemsFind form(nullptr, Broker);
  TFilterClientSystems filter;
  filter.SetIsTemplate(true);
  filter.SetCountryId(1);
  bool isBoxShown = true;
  const bool isOk = Run(form, [&] { return form.StartModal(QStringLiteral("Выберите шаблон ERP:"), &filter, nullptr, true); },
                        [&](TViewClientSystemsFind& AView) {
                          isBoxShown = AView.findChild<QCheckBox*>(QStringLiteral("CheckBoxIsTemplate"))->isVisible();
                          AView.ButtonCancelClick();
                        });
  EXPECT_FALSE(isOk);
  EXPECT_FALSE(isBoxShown);
  EXPECT_TRUE(RequestsTo(QStringLiteral("/client_systems"), QStringLiteral("GET")).isEmpty());
  const QUrlQuery query = LastSearch(QStringLiteral("/sign_up/client_system_templates"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("filter_country_id")), QStringLiteral("1"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("filter_template")), QStringLiteral("true"));
}

TEST_F(ClientSystemsFindService, APreselectedClientSystemShowsChosen)
{
  TFormClientSystemsFind form(nullptr, Broker);
  TClientSystem current;
  current.SetId(1);
  bool isOkEnabled = false;
  const bool isOk = Run(form, [&] { return form.StartModal(QStringLiteral("Выберите клиента ERP:"), nullptr, &current, false); },
                        [&](TViewClientSystemsFind& AView) {
                          isOkEnabled = AView.findChild<QPushButton*>(QStringLiteral("ButtonOk"))->isEnabled();
                          AView.ButtonOkClick();
                        });
  EXPECT_TRUE(isOk);
  EXPECT_TRUE(isOkEnabled);
  ASSERT_NE(form.SelectedClientSystem(), nullptr);
  EXPECT_EQ(form.SelectedClientSystem()->Title(), QStringLiteral("Демо"));
}

// Pictures of the dialog for a look by eye, in both themes; taken only when ERP_FIND_SHOTS names
// a folder.
// The list's empty area below the rows takes the theme's grid colour, never the platform's grey.
TEST_F(ClientSystemsFindService, TheEmptyListAreaTakesTheThemesGridColour)
{
  const struct
  {
    const char* Theme;
    QRgb Fill;
  } cases[] = {{"light", 0xFFFFFFFF}, {"dark", 0xFF414858}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Theme);
    TFormClientSystemsFind form(nullptr, Broker);
    form.ApplyTheme(QString(), QLatin1String(c.Theme), QStringLiteral("Arial"), 12, QStringLiteral("ru"));
    form.resize(464, 560);
    QColor below;
    int rows = 0;
    Run(form, [&] { return form.StartModal(QStringLiteral("Выберите клиента ERP:"), true, nullptr, nullptr, false); },
        [&](TViewClientSystemsFind& AView) {
          QCoreApplication::processEvents();
          auto* box = AView.findChild<QScrollArea*>(QStringLiteral("ScrollBoxGridContainer"));
          ASSERT_NE(box, nullptr);
          rows = int(AView.GridRows().size());
          const QImage picture = form.grab().toImage();
          below = picture.pixelColor(box->viewport()->mapTo(&form, QPoint(box->viewport()->width() / 2, box->viewport()->height() - 4)));
        });
    ASSERT_GT(rows, 0);
    EXPECT_EQ(below.rgba(), c.Fill) << below.name().toStdString();
  }
}

TEST_F(ClientSystemsFindService, PicturesOfBothThemes)
{
  const QString folder = QString::fromLocal8Bit(qgetenv("ERP_FIND_SHOTS"));
  if (folder.isEmpty()) GTEST_SKIP() << "set ERP_FIND_SHOTS to a folder to take the pictures";
  for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
    TFormClientSystemsFind form(nullptr, Broker);
    form.ApplyTheme(QString(), theme, QStringLiteral("Arial"), 12, QStringLiteral("ru"));
    TClientSystem current;
    current.SetId(1);
    Run(form, [&] { return form.StartModal(QStringLiteral("Выберите клиента ERP:"), true, nullptr, &current, false); },
        [&](TViewClientSystemsFind&) {
          QCoreApplication::processEvents();
          form.grab().save(folder + QStringLiteral("/TViewClientSystemsFind_%1.png").arg(theme));
        });
  }
}

}  // namespace ViewClientSystemsFindTest
