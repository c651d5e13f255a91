// The freelancer type and template cards against the stand-in: what each level of the right lets
// the user edit, the header's name, what a finished edit sends, how a refused save shows, and the
// saved column widths.
#include "views/View.TypeFreelancer.h"
#include "views/View.TypeFreelancerTemplate.h"

#include "core/Core.LocaleManager.h"
#include "views/View.OwnGrid.TestSupport.h"

namespace ViewTypeFreelancerTest {

using OwnGridTest::TRights;

class ViewTypeFreelancerCards : public OwnGridTest::TStandinScreenTest
{
 protected:
  void TearDown() override
  {
    Card.reset();
    TStandinScreenTest::TearDown();
  }
  // The type card showing freelancer type 1 of the demo tenant, or the template card template 301.
  template <class TCard>
  TCard* Enter(const TRights& ARights)
  {
    Card.reset();
    Main = std::make_unique<TTestFormMain>();
    auto card = std::make_unique<OwnGridTest::TProbe<TCard>>(Main.get(), Broker);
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
          OwnGridTest::Tick(*Card);
          return Card->GetWaitState() == 0;
        },
        10000);
  }
  int RowOf(const QString& ACode) const { return TLocaleManager::GetSortedLocales().IndexOf(ACode) + 1; }
  QList<QJsonObject> Puts() const
  {
    QList<QJsonObject> found;
    for (const QJsonValue& entry : Requests(Path, QStringLiteral("PUT"))) found << OwnGridTest::BodyOf(entry);
    return found;
  }
  bool WaitForPuts(int ACount)
  {
    return WaitUntil([&] {
      Settle();
      return Puts().size() >= ACount;
    }, 10000);
  }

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
      {"type, data access and view", false, {true, true, true, false}, true},
      {"type, view only", false, {true, false, true, true}, false},
      {"type, admin without data access", false, {true, false, false, true}, false},
      {"template, admin", true, {true, false, false, true}, true},
      {"template, data access and view", true, {true, true, true, false}, false},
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
