// The legal status types list against the stand-in: the first page, the name sent on every
// keystroke and once more on commit (its query items encoded), the rights, the in-use check before
// a delete, and the failures in the error label. A look in both themes when ERP_LIST_SHOTS names a
// folder.
#include "views/View.TypeProperties.h"

#include "views/View.OwnGrid.TestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QUrlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace ViewTypePropertiesTest {

using OwnGridTest::TQuestionGuard;
using OwnGridTest::TRights;
using OwnGridTest::Type;
using TPropertiesProbe = OwnGridTest::TProbe<TViewTypeProperties>;

class ViewTypeProperties : public OwnGridTest::TOwnGridTest<TPropertiesProbe>
{
 protected:
  // The screen entered as the main window would, its role given by the test.
  void Enter(const TRights& ARights = TRights(), const QString& ATheme = QStringLiteral("light"))
  {
    TOwnGridTest::Enter<TViewTypeProperties>(QStringLiteral("type_properties"), ARights, ATheme);
  }
  QJsonArray Requests(const QString& AMethod) const { return TOwnGridTest::Requests(QStringLiteral("/type_properties"), AMethod); }
  static QString QueryOf(const QJsonValue& AEntry) { return OwnGridTest::QueryOf(AEntry); }
  // The name a PUT or POST carried, as the service decoded it (the log joins decoded items, so the
  // name is what stands between its key and the next item the client writes).
  static QString SentName(const QJsonValue& AEntry)
  {
    const QString query = QueryOf(AEntry);
    const QString key = QStringLiteral("type_property[name]=");
    const qsizetype from = query.indexOf(key);
    if (from < 0) return QStringLiteral("<none>");
    const qsizetype to = query.indexOf(QStringLiteral("&type_property[visible]="), from);
    return query.mid(from + key.size(), to < 0 ? -1 : to - from - key.size());
  }
};

}  // namespace ViewTypePropertiesTest

using namespace ViewTypePropertiesTest;

TEST_F(ViewTypeProperties, TheFirstPageListsTheTenantsTypesHiddenOnesTooByNameAscending)
{
  Enter();
  const QJsonArray gets = Requests(QStringLiteral("GET"));
  ASSERT_EQ(gets.size(), 1);
  const QUrlQuery query(QueryOf(gets.first()));
  EXPECT_EQ(gets.first().toObject().value(QStringLiteral("path")).toString(), QStringLiteral("/type_properties"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("filter_client_system")), QStringLiteral("1"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("count")), QStringLiteral("50"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("order_by")), QStringLiteral("name"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("sort_direction")), QStringLiteral("ASC"));
  EXPECT_FALSE(query.hasQueryItem(QStringLiteral("filter_visible")));
  EXPECT_EQ(Titles().size(), 6);
  EXPECT_TRUE(Titles().contains(QStringLiteral("ГУП"))) << "a hidden type is listed";
  EXPECT_EQ(View->findChild<QLabel*>(QStringLiteral("LabelGridHeaderTitle"))->text(), QStringLiteral("Название статуса"));
  EXPECT_EQ(View->findChild<QLabel*>(QStringLiteral("LabelHeaderTitle"))->textFormat(), Qt::PlainText);
  EXPECT_TRUE(Requests(QStringLiteral("PUT")).isEmpty()) << "filling the rows sends nothing";
}

TEST_F(ViewTypeProperties, EachKeystrokeSendsTheNameAsTypedAndTheCommitOnceMore)
{
  Enter();
  const struct
  {
    const char* Typed;
    QStringList Sent;  // the names of the PUTs, in order
    const char* Query; // what the last query holds, encoded
  } cases[] = {
      {"абвгд", {"а", "аб", "абв", "абвг", "абвгд", "абвгд"}, nullptr},
      {"A&B", {"A", "A&", "A&B", "A&B"}, "type_property[name]=A%26B"},
      {" x ", {" ", " x", " x ", " x "}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    Standin.ClearRequestLog();
    const int row = RowOf(QStringLiteral("ПАО")) > 0 ? RowOf(QStringLiteral("ПАО")) : 3;
    Click(TOwnGridColumnKind::Title, row);
    QLineEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    editor->clear();
    Type(editor, QString::fromUtf8(c.Typed));
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(Settle());
    const QJsonArray puts = Requests(QStringLiteral("PUT"));
    QStringList sent;
    for (const QJsonValue& put : puts) {
      EXPECT_EQ(put.toObject().value(QStringLiteral("path")).toString(), QStringLiteral("/type_properties/3"));
      sent << SentName(put);
    }
    EXPECT_EQ(sent, c.Sent);
    if (c.Query) {
      // What the client writes on the wire for the name it sent last.
      TTypeProperty sentLast;
      sentLast.SetTitle(QString::fromUtf8(c.Typed));
      QString url;
      TTypePropertyDictionary::WriteItem(url, sentLast);
      EXPECT_TRUE(url.contains(QString::fromLatin1(c.Query))) << url.toStdString();
    }
    EXPECT_TRUE(View->ErrorText().isEmpty());
    // The page comes back in name order, with the type renamed.
    View->ApplyItemsPerPage(50);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Titles().contains(QString::fromUtf8(c.Typed))) << Titles().join(u',').toStdString();
    Standin.ClearRequestLog();
    View->GridEditChange(3, QStringLiteral("ПАО"));
    ASSERT_TRUE(Settle());
    View->ApplyItemsPerPage(50);
    ASSERT_TRUE(Settle());
  }
}

TEST_F(ViewTypeProperties, DataAccessAndViewTogetherDecideAddEditingBoxesAndDelete)
{
  const struct
  {
    const char* Name;
    TRights Rights;
    bool IsEditable;
  } cases[] = {
      {"no right", {false, false, false}, false},
      {"view only", {true, false, true}, false},
      {"data access only", {true, true, false}, false},
      {"data access and view", {true, true, true}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Enter(c.Rights);
    Standin.ClearRequestLog();
    EXPECT_EQ(!View->findChild<QPushButton*>(QStringLiteral("ButtonAdd"))->isHidden(), c.IsEditable);
    EXPECT_EQ(Grid()->ColumnCount(), c.IsEditable ? 3 : 2);
    const int row = RowOf(QStringLiteral("ООО"));
    ASSERT_GT(row, 0);
    const int visibleCol = View->ColumnOfTag(TViewTypeProperties::TagVisible);
    EXPECT_EQ(Grid()->CellControlEnabled(visibleCol, row), c.IsEditable);
    Click(TOwnGridColumnKind::CheckBox, row);
    ASSERT_TRUE(Settle());
    Click(TOwnGridColumnKind::Title, row);
    EXPECT_EQ(Editor() != nullptr, c.IsEditable);
    if (Editor()) Type(Editor(), QStringLiteral("1"));
    View->ResetEditFocuses();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Requests(QStringLiteral("PUT")).size(), c.IsEditable ? 3 : 0) << "the box, a key and the commit";
  }
}

TEST_F(ViewTypeProperties, ADeleteAsksWhetherTheTypeIsUsedAndStopsWhenItIs)
{
  QStringList asked;
  TQuestionGuard question([] { return TViewBaseOwnGrid::DeleteQuestion(); },
                          [](const TViewBaseOwnGrid::TQuestion& A) { TViewBaseOwnGrid::DeleteQuestion() = A; },
                          [&](TViewBaseOwnGrid*, const QString&, const QString& AText) {
                            asked << AText;
                            return true;
                          });
  const struct
  {
    const char* Name;
    bool IsSecondTenant;  // a+b@x.io in "Север" (no role: its writes are refused), else the administrator
    qint64 Id;
    bool IsDeleteSent;
    const char* Error;  // nullptr: the row goes
  } cases[] = {
      {"in use in the second tenant", true, 101, false, "Тип юридического статуса используется, удаление невозможно"},
      {"unused, delete refused", true, 102, true, "Не удается удалить тип юридического статуса"},
      {"in use in the first tenant", false, 1, false, "Тип юридического статуса используется, удаление невозможно"},
      {"unused", false, 5, true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.IsSecondTenant) SignIn(QStringLiteral("a+b@x.io"), QStringLiteral("demo-plus-1"));
    else SignIn(QString::fromLatin1(TTestStandin::AdminEmail), QString::fromLatin1(TTestStandin::AdminPassword));
    Enter();
    const int countBefore = int(Titles().size());
    asked.clear();
    Standin.ClearRequestLog();
    View->GridButtonDeleteClick(c.Id);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(asked, QStringList{"Вы действительно желаете удалить строку?"});
    const QJsonArray gets = Requests(QStringLiteral("GET"));
    ASSERT_EQ(gets.size(), 1) << "the check, and no page";
    EXPECT_EQ(gets.first().toObject().value(QStringLiteral("path")).toString(), QStringLiteral("/type_properties/entity_link_check"));
    EXPECT_EQ(QueryOf(gets.first()), QStringLiteral("id=") + QString::number(c.Id));
    EXPECT_EQ(Requests(QStringLiteral("DELETE")).size(), c.IsDeleteSent ? 1 : 0);
    EXPECT_EQ(View->ErrorText(), c.Error ? QString::fromUtf8(c.Error) : QString());
    EXPECT_EQ(int(Titles().size()), c.Error ? countBefore : countBefore - 1);
  }
}

TEST_F(ViewTypeProperties, AFailedSaveShowsItsTextInTheLabelAndTheNextActionClearsIt)
{
  Enter();
  const struct
  {
    const char* Name;
    QJsonObject Fault;
    std::function<void()> Act;
    QString Expected;
  } cases[] = {
      {"rename refused", {{"path", "/type_properties/2"}, {"method", "PUT"}, {"kind", "answer"}, {"status", 422}, {"body", QJsonObject{{"success", false}}}},
       [&] { View->GridEditTyping(2, QStringLiteral("АОО")); }, QStringLiteral("Не удается обновить тип юридического статуса")},
      {"visibility without an answer", {{"path", "/type_properties/2"}, {"method", "PUT"}, {"kind", "html"}},
       [&] { View->GridCheckBoxChange(2, TViewTypeProperties::TagVisible, false); }, QStringLiteral("Отсутствует соединение с Интернет.")},
      {"add refused", {{"path", "/type_properties"}, {"method", "POST"}, {"kind", "answer"}, {"status", 403}, {"body", QJsonObject{{"success", false}}}},
       [&] { View->ButtonAddClick(); }, QStringLiteral("Не удается добавить новый тип юридического статуса")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Standin.ClearFaults();
    ASSERT_TRUE(Standin.AddFault(c.Fault));
    c.Act();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(View->ErrorText(), c.Expected);
    EXPECT_TRUE(Main->ErrorPopups.isEmpty()) << "the label, not a toast";
    EXPECT_EQ(Titles().size(), 6);
    View->GridColumnClick();
    EXPECT_TRUE(View->ErrorText().isEmpty());
    TClock::Advance(60);
    ASSERT_TRUE(Settle());
  }
  Standin.ClearFaults();
}

TEST_F(ViewTypeProperties, AddedTypeIsVisibleUntitledAndItsNameIsTypedStraightAway)
{
  Enter();
  View->ButtonAddClick();
  ASSERT_TRUE(Settle());
  const QJsonArray posts = Requests(QStringLiteral("POST"));
  ASSERT_EQ(posts.size(), 1);
  EXPECT_EQ(SentName(posts.first()), QString());
  EXPECT_TRUE(QueryOf(posts.first()).endsWith(QStringLiteral("&type_property[visible]=true")));
  ASSERT_EQ(Titles().size(), 7);
  ASSERT_NE(Editor(), nullptr);
}

TEST_F(ViewTypeProperties, PicturesOfBothThemes)
{
  const QString folder = qEnvironmentVariable("ERP_LIST_SHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "ERP_LIST_SHOTS names no folder";
  QDir().mkpath(folder);
  for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
    Enter(TRights(), theme);
    View->GridEditChange(2, QStringLiteral("Очень длинное название юридического статуса, которое не помещается в колонку"));
    ASSERT_TRUE(Settle());
    View->MakeError(quint64(TViewTypeProperties::ErrorInUse));
    ASSERT_TRUE(View->grab().save(folder + QStringLiteral("/type_properties_") + theme + QStringLiteral(".png")));
    View->GridEditChange(2, QStringLiteral("АО"));
    ASSERT_TRUE(Settle());
  }
}
