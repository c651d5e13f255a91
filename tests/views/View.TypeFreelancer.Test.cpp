// The freelancer type and template cards against the stand-in: what each level of the right lets
// the user edit, the header's name, what a finished edit sends, how a refused save shows, and the
// saved column widths.
#include "views/View.TypeFreelancer.h"
#include "views/View.TypeFreelancerTemplate.h"

#include "components/Helper.TMS.FMXGrid.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.LocaleManager.h"
#include "forms/main/Form.Main.Look.h"
#include "models/Model.Auth.h"
#include "models/Model.Role.h"
#include "models/Model.User.h"
#include "support/Test.FormMain.h"
#include "support/Test.Guards.h"
#include "support/Test.Standin.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace ViewTypeFreelancerTest {

struct TRights
{
  bool IsDataAccess = true;
  bool IsView = true;
  bool IsAdmin = false;
};

template <class TCard>
class TProbe : public TCard
{
 public:
  using TCard::TCard;
  using TFinishProc = typename TCard::TFinishProc;
  TRights Rights;
  QString RightKey;
  void StartAuthRoleRetrieve(quint16 AWaitState) override { this->SetWaitState(AWaitState); }
  void WaitAuthRoleRetrieve(const TFinishProc& AFinishProc) override
  {
    this->SetWaitState(0);
    TRole role;
    TRoleRights rights;
    TRoleRight right;
    right.SetId(RightKey);
    right.SetIsDataAccess(Rights.IsDataAccess);
    right.SetIsView(Rights.IsView);
    right.SetIsAdmin(Rights.IsAdmin);
    rights.Add(&right);
    role.SetRights(&rights);
    this->SetAuthRole(&role);
    AFinishProc(this, true);
    this->ApplyWaitState();
  }
};

class ViewTypeFreelancerCards : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(StandinIsBuilt());
    RegisterFormMainTranslates();
    ASSERT_TRUE(Standin.Start()) << Standin.Error().toStdString();
    Broker = new TBroker();
    Broker->SetBaseUrl(Standin.BaseUrl());
    Broker->Start();
    Broker->StartAuth(QString::fromLatin1(TTestStandin::AdminEmail), QString::fromLatin1(TTestStandin::AdminPassword));
    WaitUntil([&] { return Broker->Auth()->State() != TDataState::Waiting; }, 10000);
    ASSERT_EQ(Broker->Auth()->State(), TDataState::Success);
    Standin.ClearRequestLog();
  }
  void TearDown() override
  {
    Card.reset();
    Main.reset();
    if (Broker) {
      Broker->ChildTerminate();
      Broker->Terminate();
      Broker = nullptr;
    }
  }
  void SetUserLocale(const QString& ACode)
  {
    TAuth* auth = Broker->Auth();
    TDataLock lock(auth);
    auth->User()->SetLocaleId(ACode);
  }
  // The type card showing freelancer type 1 of the demo tenant, or the template card template 301.
  template <class TCard>
  TCard* Enter(const TRights& ARights)
  {
    Card.reset();
    Main = std::make_unique<TTestFormMain>();
    auto card = std::make_unique<TProbe<TCard>>(Main.get(), Broker);
    card->Rights = ARights;
    const bool isType = std::is_same_v<TCard, TViewTypeFreelancer>;
    card->RightKey = isType ? QStringLiteral("type_freelancers") : QStringLiteral("type_freelancer_templates");
    card->SetLocale(QStringLiteral("ru"));
    card->resize(900, 400);
    card->InitializeView();
    card->ApplyScreenOptions();
    TCard* result = card.get();
    Card = std::move(card);
    if constexpr (std::is_same_v<TCard, TViewTypeFreelancer>) {
      TTypeFreelancer item;
      item.SetFields({.Id = 1, .ClientSystemId = 1, .IsTemplate = false, .Visible = true});
      item.Title()->SetValue(QStringLiteral("ru"), QStringLiteral("Программист"));
      item.Title()->SetValue(QStringLiteral("en"), QString());
      result->SetEntity(&item);
      Path = QStringLiteral("/type_freelancers");
    } else {
      TTypeFreelancerTemplate item;
      item.SetFields({.Id = 301, .ClientSystemId = 31, .AdminVisible = true, .Visible = true});
      item.Title()->SetValue(QStringLiteral("ru"), QStringLiteral("Курьер"));
      item.Title()->SetValue(QStringLiteral("en"), QStringLiteral("Courier"));
      result->SetEntity(&item);
      Path = QStringLiteral("/type_freelancer_templates");
    }
    Main->show();
    Card->show();
    Card->BeforeSwitchToView();
    Card->AfterSwitchToView();
    EXPECT_TRUE(Settle());
    return result;
  }
  bool Settle()
  {
    return WaitUntil(
        [&] {
          QApplication::processEvents();
          RViewBase next = Card->ViewClass();
          Card->ScreenTasks(next);
          return Card->GetWaitState() == 0;
        },
        10000);
  }
  int RowOf(const QString& ACode) const { return TLocaleManager::GetSortedLocales().IndexOf(ACode) + 1; }
  QList<QJsonObject> Puts() const
  {
    QList<QJsonObject> found;
    for (const QJsonValue& entry : Standin.RequestLog()) {
      const QJsonObject o = entry.toObject();
      if (o.value(QStringLiteral("method")).toString() != QStringLiteral("PUT") || !o.value(QStringLiteral("path")).toString().startsWith(Path))
        continue;
      found << QJsonDocument::fromJson(o.value(QStringLiteral("body")).toString().toUtf8()).object();
    }
    return found;
  }
  bool WaitForPuts(int ACount)
  {
    return WaitUntil([&] {
      Settle();
      return Puts().size() >= ACount;
    }, 10000);
  }

  TTestStandin Standin;
  TBroker* Broker = nullptr;
  std::unique_ptr<TTestFormMain> Main;
  std::unique_ptr<TViewBaseNameCard> Card;
  QString Path;
};


TEST_F(ViewTypeFreelancerCards, EachCardEditsWithItsOwnLevelOfTheRight)
{
  const struct
  {
    const char* Name;
    bool IsTemplate;
    TRights Rights;
    bool IsEditable;
  } cases[] = {
      {"type, data access and view", false, {true, true, false}, true},
      {"type, view only", false, {false, true, true}, false},
      {"type, admin without data access", false, {false, false, true}, false},
      {"template, admin", true, {false, false, true}, true},
      {"template, data access and view", true, {true, true, false}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Standin.ClearRequestLog();
    TViewBaseNameCard* card = c.IsTemplate ? static_cast<TViewBaseNameCard*>(Enter<TViewTypeFreelancerTemplate>(c.Rights))
                                           : Enter<TViewTypeFreelancer>(c.Rights);
    EXPECT_EQ(card->IsEditAllowed(), c.IsEditable);
    card->GridDataCellEditDone(RowOf(QStringLiteral("en")), QStringLiteral("Name"));
    if (c.IsEditable) {
      ASSERT_TRUE(WaitForPuts(1));
      const QJsonObject sent = Puts().first().value(c.IsTemplate ? QStringLiteral("type_freelancer_template") : QStringLiteral("type_freelancer")).toObject();
      EXPECT_EQ(sent.value(QStringLiteral("name_en")).toString(), QStringLiteral("Name"));
      EXPECT_FALSE(sent.value(QStringLiteral("name_ru")).toString().isEmpty()) << "every name goes";
    } else {
      ASSERT_TRUE(Settle());
      EXPECT_TRUE(Puts().isEmpty());
    }
  }
}

TEST_F(ViewTypeFreelancerCards, TheHeaderFollowsTheNameOfTheUsersLanguage)
{
  SetUserLocale(QStringLiteral("en"));
  TViewTypeFreelancer* card = Enter<TViewTypeFreelancer>({});
  EXPECT_EQ(card->HeaderValue(), QStringLiteral(" \"Программист\"")) << "no English name: the Russian one";
  const int rows = card->findChild<TTMSFMXGrid*>(QStringLiteral("GridData"))->RowCount() - 1;
  EXPECT_EQ(rows, int(TLocaleManager::GetSortedLocales().size()));

  card->GridDataCellEditDone(RowOf(QStringLiteral("en")), QStringLiteral(" Coder "));
  EXPECT_EQ(card->HeaderValue(), QStringLiteral(" \"Программист\"")) << "the screen's language is Russian";
  card->GridDataCellEditDone(RowOf(QStringLiteral("ru")), QStringLiteral("   "));
  EXPECT_EQ(card->HeaderValue(), QStringLiteral(" \"\""));
  // A save started while another waits supersedes it; the last one carries every name.
  ASSERT_TRUE(WaitUntil([&] {
    Settle();
    const QList<QJsonObject> puts = Puts();
    return !puts.isEmpty() && puts.last().value(QStringLiteral("type_freelancer")).toObject().value(QStringLiteral("name_ru")).isNull();
  }, 10000));
  const QJsonObject last = Puts().last().value(QStringLiteral("type_freelancer")).toObject();
  EXPECT_TRUE(last.value(QStringLiteral("name_ru")).isNull()) << "a name of blanks goes as null";
  EXPECT_EQ(last.value(QStringLiteral("name_en")).toString(), QStringLiteral("Coder"));
}

TEST_F(ViewTypeFreelancerCards, ARefusedSaveSaysSoAndKeepsTheNewName)
{
  TViewTypeFreelancer* card = Enter<TViewTypeFreelancer>({});
  ASSERT_TRUE(Standin.AddFault({{"path", "/type_freelancers/1"}, {"kind", "answer"}, {"status", 403}, {"body", QJsonObject{{"success", false}}}}));
  card->GridDataCellEditDone(RowOf(QStringLiteral("ru")), QStringLiteral("Кодер"));
  ASSERT_TRUE(WaitUntil([&] {
    Settle();
    return !Main->ErrorPopups.isEmpty();
  }, 10000));
  EXPECT_EQ(Main->ErrorPopups, QStringList{"Не удается обновить тип фрилансера (нет прав доступа)."});
  EXPECT_EQ(card->Entity()->Title()->GetValue(QStringLiteral("ru")), QStringLiteral("Кодер"));
  Standin.ClearFaults();
}

TEST_F(ViewTypeFreelancerCards, ColumnWidthsAreSavedAndReadBack)
{
  TViewTypeFreelancer* card = Enter<TViewTypeFreelancer>({});
  card->SetConfig(QStringLiteral(R"({"Config":{"LocaleWidth":"201","TitleWidth":"x"}})"));
  auto* grid = card->findChild<TTMSFMXGrid*>(QStringLiteral("GridData"));
  EXPECT_EQ(int(grid->ColumnWidths(0)), 201);
  EXPECT_EQ(int(grid->ColumnWidths(1)), 350) << "a bad value keeps the width";
  EXPECT_EQ(QJsonDocument::fromJson(card->GetConfig().toUtf8()).object(),
            QJsonDocument::fromJson(R"({"Config":{"LocaleWidth":"201","TitleWidth":"350"}})").object());
}

}  // namespace ViewTypeFreelancerTest
