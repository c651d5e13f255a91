// Expense types against the stand-in: the older operations of the list screen send their
// "type_expense[..]" items and merge pages into the broker's list; the newer retrieve of the
// search dialog replaces its status's list, keeps entries without an id and takes only a JSON true.
#include "controllers/type_expense/Controller.TypeExpense.h"
#include "controllers/Dictionary.TestSupport.h"

namespace ControllerTypeExpenseTest {

class TypeExpenseTasks : public DictionaryTest::TDictionaryFixture
{
 protected:
  QString Locale() const { return Broker->Locale().isEmpty() ? QStringLiteral("ru") : Broker->Locale(); }
  TRemoteData* Member(TBrokerLegacyMember AMember) const { return Broker->LegacyMember(AMember); }
  TStatusTypeExpenseAdd_OLD* AddStatus() const
  {
    return dynamic_cast<TStatusTypeExpenseAdd_OLD*>(Member(TBrokerLegacyMember::StatusTypeExpenseAdd));
  }
  TStatusTypeExpenseCheck_OLD* CheckStatus() const
  {
    return dynamic_cast<TStatusTypeExpenseCheck_OLD*>(Member(TBrokerLegacyMember::StatusTypeExpenseCheck));
  }
  qint64 Add(const QString& ATitle)
  {
    TTypeExpense item;
    item.SetFields({.ClientSystemId = TenantId(), .Title = ATitle, .IsProject = true, .Visible = true});
    StartTypeExpenseAdd(Broker, &item);
    return Finished(AddStatus()) ? AddStatus()->Id() : -1;
  }
  // One scripted answer on APath (any method), for a single request.
  bool Script(const QString& APath, int AStatus, const QJsonValue& ABody, const char* AKind = "answer")
  {
    Standin.ClearFaults();
    Standin.ClearRequestLog();
    return Standin.AddFault({{"path", APath}, {"kind", AKind}, {"status", AStatus}, {"body", ABody}, {"times", 1}});
  }
};

}  // namespace ControllerTypeExpenseTest

using namespace ControllerTypeExpenseTest;

TEST_F(TypeExpenseTasks, OlderWritesSendTheirItemsInOrderAndWithoutAnIdSendNothing)
{
  ASSERT_TRUE(SignIn());
  const QString t = QString::number(TenantId());
  const qint64 id = Add(QStringLiteral(" \tАренда & #1  "));
  ASSERT_GE(id, 0);

  TTypeExpense changed;
  changed.SetFields({.Id = id, .ClientSystemId = TenantId(), .Title = QStringLiteral("Rent"), .IsMandatory = true,
                     .IsOffice = true});
  StartTypeExpenseUpdate(Broker, &changed);
  EXPECT_TRUE(Finished(Member(TBrokerLegacyMember::StatusTypeExpenseUpdate)));
  StartTypeExpenseCheck(Broker, id);
  ASSERT_TRUE(Finished(CheckStatus()));
  EXPECT_FALSE(CheckStatus()->IsUsed());
  StartTypeExpenseDelete(Broker, id);
  EXPECT_TRUE(Finished(Member(TBrokerLegacyMember::StatusTypeExpenseDelete)));

  // Without an id nothing is sent.
  TTypeExpense unstored;
  StartTypeExpenseUpdate(Broker, &unstored);
  EXPECT_FALSE(Finished(Member(TBrokerLegacyMember::StatusTypeExpenseUpdate)));
  StartTypeExpenseCheck(Broker, -1);
  EXPECT_FALSE(Finished(CheckStatus()));
  StartTypeExpenseDelete(Broker, -1);
  EXPECT_FALSE(Finished(Member(TBrokerLegacyMember::StatusTypeExpenseDelete)));
  EXPECT_EQ(Member(TBrokerLegacyMember::StatusTypeExpenseDelete)->RemoteState(), TRemoteDataState::ConnectFailed);

  const QString i = QString::number(id);
  EXPECT_EQ(Lines(QStringLiteral("/type_expenses")).join(u'\n').toStdString(),
            QStringList({QStringLiteral("POST /type_expenses?type_expense[client_system_id]=") + t +
                             QStringLiteral("&type_expense[mandatory]=false&type_expense[name]=Аренда & #1"
                                            "&type_expense[project]=true&type_expense[office]=false&type_expense[visible]=true"),
                         QStringLiteral("PUT /type_expenses/") + i + QStringLiteral("?type_expense[client_system_id]=") + t +
                             QStringLiteral("&type_expense[mandatory]=true&type_expense[name]=Rent"
                                            "&type_expense[project]=false&type_expense[office]=true&type_expense[visible]=false"),
                         QStringLiteral("GET /type_expenses/entity_link_check?id=") + i,
                         QStringLiteral("DELETE /type_expenses/") + i + QStringLiteral("?id=") + i})
                .join(u'\n')
                .toStdString());
  for (const QJsonObject& body : Bodies(QStringLiteral("/type_expenses"))) EXPECT_TRUE(body.isEmpty());
  SettleSignIn();
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(TypeExpenseTasks, TheNewerRetrieveSendsItsQueryAndReplacesTheList)
{
  ASSERT_TRUE(SignIn());
  for (int n = 1; n <= 3; ++n) ASSERT_GE(Add(QStringLiteral("Замена & #%1").arg(n)), 0);
  Standin.ClearRequestLog();

  const auto status = std::make_shared<TTypeExpensesStatus>();
  TFilterTypeExpenses filter;
  filter.SetCount(2);
  filter.SetClientSystemId(TenantId());
  filter.SetTitle(QStringLiteral(" \tЗамена & #"));
  filter.SetIsProject(true);
  filter.SetIsSortByTitle(true);
  filter.SetIsSortAsc(true);
  for (int page : {1, 2}) {
    filter.SetPage(page);
    ASSERT_EQ(StartTypeExpensesRetrieve(Broker, status, &filter), 0);
    ASSERT_TRUE(Finished(status.get())) << status->RemoteError().toStdString();
  }
  ASSERT_EQ(status->Entity()->Count(), 1) << "the second page replaces the first";
  EXPECT_EQ(status->Entity()->GetItem(0)->Title(), QStringLiteral("Замена & #3"));
  EXPECT_EQ(status->Entity()->CurrentPage(), 2);
  EXPECT_EQ(status->Entity()->TotalPages(), 2);
  const QString head = QStringLiteral("GET /type_expenses?locale=") + Locale() + QStringLiteral("&filter_client_system=") +
                       QString::number(TenantId()) + QStringLiteral("&page=");
  const QString tail = QStringLiteral("&count=2&filter_name=Замена & #&filter_project=true&filter_visible=true"
                                      "&order_by=name&sort_direction=ASC");
  EXPECT_EQ(Lines(QStringLiteral("/type_expenses")), (QStringList{head + u'1' + tail, head + u'2' + tail}));
}

TEST_F(TypeExpenseTasks, TheNewerRetrieveKeepsEntriesWithoutIdAndTakesOnlyAJsonTrue)
{
  ASSERT_TRUE(SignIn());
  const QJsonArray data{QJsonObject{{"id", -1}, {"name", "draft"}}, QJsonObject{{"id", 3000000000LL}, {"name", "big"}}};
  struct TCase
  {
    const char* Name;
    int Status;
    QJsonValue Body;
    const char* Kind;
    TDataState State;
    TRemoteDataState Remote;
    const char* Error;
    int Count;
    int SignIns;
  } cases[] = {
      {"json true", 200, QJsonObject{{"success", true}, {"data", data}}, "answer", TDataState::Success,
       TRemoteDataState::Success, "", 2, 0},
      {"text true", 200, QJsonObject{{"success", "true"}, {"data", data}}, "answer", TDataState::Failed,
       TRemoteDataState::Success, "200", 0, 1},
      {"refused", 422, QJsonObject{{"success", false}}, "answer", TDataState::Failed, TRemoteDataState::Success, "422", 0, 1},
      {"empty object", 200, QJsonObject{}, "answer", TDataState::Failed, TRemoteDataState::ParseFailed, "", 0, 1},
      {"not json", 200, QJsonValue(), "html", TDataState::Failed, TRemoteDataState::ParseFailed, "", 0, 1},
      {"empty body", 200, QJsonValue(), "empty", TDataState::Failed, TRemoteDataState::ParseFailed, "", 0, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SettleSignIn();
    ASSERT_TRUE(Script(QStringLiteral("/type_expenses"), c.Status, c.Body, c.Kind));
    const auto status = std::make_shared<TTypeExpensesStatus>();
    TFilterTypeExpenses filter;
    ASSERT_EQ(StartTypeExpensesRetrieve(Broker, status, &filter), 0);
    WaitUntil([&] { return status->State() != TDataState::Waiting; }, 15000);
    EXPECT_EQ(status->State(), c.State);
    EXPECT_EQ(status->RemoteState(), c.Remote);
    EXPECT_EQ(status->RemoteError(), QString::fromLatin1(c.Error));
    ASSERT_EQ(status->Entity()->Count(), c.Count);
    if (c.Count == 2) {
      EXPECT_EQ(status->Entity()->GetItem(0)->Id(), -1);
      EXPECT_EQ(status->Entity()->GetItem(0)->Title(), QStringLiteral("draft"));
      EXPECT_EQ(status->Entity()->GetItem(1)->Id(), 3000000000LL);
    }
    EXPECT_EQ(SettledSignInCount(c.SignIns), c.SignIns);
  }
  Standin.ClearFaults();
}

TEST_F(TypeExpenseTasks, TheOlderRetrieveMergesPagesByIdAndSkipsEntriesWithoutId)
{
  ASSERT_TRUE(SignIn());
  TTypeExpenses* list = BrokerTypeExpenses(Broker);
  ASSERT_NE(list, nullptr);
  list->Clear();
  ASSERT_TRUE(Script(QStringLiteral("/type_expenses"), 200,
                     QJsonObject{{"success", true},
                                 {"data", QJsonArray{QJsonObject{{"id", 5}, {"name", "a"}}, QJsonObject{{"name", "no id"}},
                                                     QJsonObject{{"id", 3000000000LL}, {"name", "b"}}}}}));
  StartTypeExpensesRetrieve(Broker, -1, 1, 25, QStringLiteral(" A&B #"), true, false, true, false);
  ASSERT_TRUE(Finished(list));
  EXPECT_EQ(list->GetIdsText(), QStringLiteral("5,3000000000"));
  ASSERT_EQ(list->Count(), 2);
  const TTypeExpense* first = list->GetItem(0);
  EXPECT_EQ(Lines(QStringLiteral("/type_expenses")),
            QStringList{QStringLiteral("GET /type_expenses?filter_client_system=&page=1&count=25&filter_name= A&B #"
                                       "&filter_visible=true&order_by=name&sort_direction=DESC")});

  ASSERT_TRUE(Script(QStringLiteral("/type_expenses"), 200,
                     QJsonObject{{"success", true},
                                 {"data", QJsonArray{QJsonObject{{"id", 5}, {"name", "a2"}}, QJsonObject{{"id", 7}}}}}));
  StartTypeExpensesRetrieve(Broker, 12, 2, 25, QString(), false, true, true, true);
  ASSERT_TRUE(Finished(list));
  EXPECT_EQ(list->GetIdsText(), QStringLiteral("5,3000000000,7"));
  EXPECT_EQ(list->GetItem(0), first) << "an entry read again is updated in place";
  EXPECT_EQ(first->Title(), QStringLiteral("a2"));
  EXPECT_EQ(Lines(QStringLiteral("/type_expenses")),
            QStringList{QStringLiteral("GET /type_expenses?filter_client_system=12&page=2&count=25&order_by=id&sort_direction=ASC")});
  Standin.ClearFaults();
}

TEST_F(TypeExpenseTasks, OlderAnswersAndTheirSignIns)
{
  ASSERT_TRUE(SignIn());
  enum class TOp { Add, Check, Delete };
  struct TCase
  {
    const char* Name;
    TOp Op;
    int Status;
    QJsonValue Body;
    const char* Kind;
    TDataState State;
    TRemoteDataState Remote;
    const char* Error;
    int SignIns;
    qint64 Id;      // the add status's id afterwards
    bool IsUsed;    // the check status's answer afterwards
  } cases[] = {
      {"add with id", TOp::Add, 200, QJsonObject{{"success", true}, {"data", QJsonObject{{"id", 77}}}}, "answer",
       TDataState::Success, TRemoteDataState::Success, "", 0, 77, false},
      {"add without data", TOp::Add, 200, QJsonObject{{"success", true}}, "answer", TDataState::Failed,
       TRemoteDataState::ParseFailed, "", 0, -1, false},
      {"add data no object", TOp::Add, 200, QJsonObject{{"success", true}, {"data", "x"}}, "answer", TDataState::Failed,
       TRemoteDataState::ParseFailed, "", 0, -1, false},
      {"add refused", TOp::Add, 422, QJsonObject{{"success", false}}, "answer", TDataState::Failed,
       TRemoteDataState::Success, "422", 1, -1, false},
      {"check false", TOp::Check, 200, QJsonObject{{"success", false}}, "answer", TDataState::Success,
       TRemoteDataState::Success, "", 0, -1, true},
      {"check FALSE", TOp::Check, 200, QJsonObject{{"success", "FALSE"}}, "answer", TDataState::Success,
       TRemoteDataState::Success, "", 0, -1, true},
      {"check maybe", TOp::Check, 200, QJsonObject{{"success", "maybe"}}, "answer", TDataState::Failed,
       TRemoteDataState::ParseFailed, "", 0, -1, false},
      {"check false refused", TOp::Check, 403, QJsonObject{{"success", false}}, "answer", TDataState::Failed,
       TRemoteDataState::Success, "403", 1, -1, false},
      {"delete empty object", TOp::Delete, 200, QJsonObject{}, "answer", TDataState::Failed,
       TRemoteDataState::ParseFailed, "", 1, -1, false},
      {"delete not json", TOp::Delete, 200, QJsonValue(), "html", TDataState::Failed, TRemoteDataState::ParseFailed, "", 1,
       -1, false},
      {"delete empty body", TOp::Delete, 200, QJsonValue(), "empty", TDataState::Failed, TRemoteDataState::ParseFailed, "",
       1, -1, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SettleSignIn();
    TRemoteData* member = nullptr;
    QString path = QStringLiteral("/type_expenses");
    if (c.Op == TOp::Check) path += QStringLiteral("/entity_link_check");
    if (c.Op == TOp::Delete) path += QStringLiteral("/40");
    ASSERT_TRUE(Script(path, c.Status, c.Body, c.Kind));
    AddStatus()->SetId(55);             // a previous add's id, which a start must not leave
    CheckStatus()->SetIsUsed(!c.IsUsed);  // likewise a previous check's answer
    TTypeExpense item;
    item.SetTitle(QStringLiteral("x"));
    switch (c.Op) {
      case TOp::Add:
        StartTypeExpenseAdd(Broker, &item);
        member = AddStatus();
        break;
      case TOp::Check:
        StartTypeExpenseCheck(Broker, 40);
        member = CheckStatus();
        break;
      case TOp::Delete:
        StartTypeExpenseDelete(Broker, 40);
        member = Member(TBrokerLegacyMember::StatusTypeExpenseDelete);
        break;
    }
    WaitUntil([&] { return member->State() != TDataState::Waiting; }, 15000);
    EXPECT_EQ(member->State(), c.State);
    EXPECT_EQ(member->RemoteState(), c.Remote);
    EXPECT_EQ(member->RemoteError(), QString::fromLatin1(c.Error));
    if (c.Op == TOp::Add) {
      EXPECT_EQ(AddStatus()->Id(), c.Id);
    }
    if (c.Op == TOp::Check) {
      EXPECT_EQ(CheckStatus()->IsUsed(), c.IsUsed);
    }
    EXPECT_EQ(Lines(QStringLiteral("/type_expenses")).size(), 1);
    EXPECT_EQ(SettledSignInCount(c.SignIns), c.SignIns);
  }
  Standin.ClearFaults();
}
