// Invoice types against the stand-in: every operation's request as the service sees it (the
// locale on every URL, the tenant only on a delete and in the list query) and the list query's
// items.
#include "controllers/type_invoice/Controller.TypeInvoice.h"
#include "models/Model.User.h"  // before the fixture, which reads the signed-in user
#include "controllers/Dictionary.TestSupport.h"

#include <gtest/gtest.h>

namespace ControllerTypeInvoiceTest {

class TypeInvoiceTasks : public DictionaryTest::TDictionaryFixture
{
 protected:
  QString Loc() const { return QStringLiteral("locale=") + (Broker->Locale().isEmpty() ? QStringLiteral("ru") : Broker->Locale()); }
  static QJsonObject Wrapped(const QJsonObject& AItem) { return {{QStringLiteral("type_invoice"), AItem}}; }
};

}  // namespace ControllerTypeInvoiceTest

using namespace ControllerTypeInvoiceTest;

TEST_F(TypeInvoiceTasks, AddUpdateRetrieveDeleteSendTheirRequestsAndFillTheStatus)
{
  ASSERT_TRUE(SignIn());
  const QString title = QStringLiteral("Аренда & #2");
  const QString tenant = QString::number(TenantId());

  TTypeInvoice item;
  item.SetFields({.Id = -1, .ClientSystemId = -1, .Title = title, .Visible = true});
  const auto status = std::make_shared<TTypeInvoiceStatus>();
  ASSERT_EQ(StartTypeInvoiceAdd(Broker, status, &item, QString()), 0);
  ASSERT_TRUE(Finished(status.get())) << status->RemoteError().toStdString();
  const qint64 id = status->Entity()->Id();
  ASSERT_GE(id, 0);
  EXPECT_EQ(status->Entity()->ClientSystemId(), TenantId());
  EXPECT_EQ(status->Entity()->Title(), title);

  TTypeInvoice renamed;
  ASSERT_EQ(renamed.Assign(status->Entity()), 0);
  renamed.SetTitle(QStringLiteral("Аренда офиса"));
  renamed.SetVisible(false);
  ASSERT_EQ(StartTypeInvoiceUpdate(Broker, status, &renamed, QStringLiteral("#title#")), 0);
  ASSERT_TRUE(Finished(status.get()));
  EXPECT_EQ(status->Entity()->Title(), QStringLiteral("Аренда офиса"));
  EXPECT_TRUE(status->Entity()->Visible()) << "the mask sent the name alone";

  TFilterTypeInvoices filter;
  filter.SetClientSystemId(TenantId());
  filter.SetTitle(QStringLiteral("Аренда офиса "));
  filter.SetVisible(true);
  filter.SetResponse(true);
  const auto list = std::make_shared<TTypeInvoicesStatus>();
  ASSERT_EQ(StartTypeInvoicesRetrieve(Broker, list, &filter), 0);
  ASSERT_TRUE(Finished(list.get()));
  ASSERT_EQ(list->Entity()->Count(), 1);
  EXPECT_EQ(list->Entity()->GetItem(0)->Id(), id);

  filter.SetClientSystemId(-1);
  filter.SetIsPages(false);
  ASSERT_EQ(StartTypeInvoicesRetrieve(Broker, list, &filter), 0);
  ASSERT_TRUE(Finished(list.get()));
  EXPECT_EQ(list->Entity()->Count(), 1);

  ASSERT_EQ(StartTypeInvoiceDelete(Broker, status, &renamed), 0);
  ASSERT_TRUE(Finished(status.get()));

  const QString ids = QString::number(id);
  EXPECT_EQ(Lines(QStringLiteral("/type_invoices")),
            (QStringList{QStringLiteral("POST /type_invoices?") + Loc(),
                         QStringLiteral("PUT /type_invoices/") + ids + u'?' + Loc(),
                         QStringLiteral("GET /type_invoices?") + Loc() + QStringLiteral("&filter_client_system=") + tenant +
                             QStringLiteral("&page=1&count=50&filter_name=Аренда офиса&filter_visible=true&order_by=name&sort_direction=ASC"),
                         QStringLiteral("GET /type_invoices?") + Loc() +
                             QStringLiteral("&skip_pagination=true&filter_name=Аренда офиса&filter_visible=true&order_by=name&sort_direction=ASC"),
                         QStringLiteral("DELETE /type_invoices/") + ids + u'?' + Loc() + QStringLiteral("&id=") + ids +
                             QStringLiteral("&client_system_id=") + tenant}));
  const QList<QJsonObject> bodies = Bodies(QStringLiteral("/type_invoices"));
  ASSERT_EQ(bodies.size(), 5);
  EXPECT_EQ(bodies[0], Wrapped({{QStringLiteral("name"), title}, {QStringLiteral("visible"), true}}))
      << "no tenant of its own: none sent";
  EXPECT_EQ(bodies[1], Wrapped({{QStringLiteral("name"), QStringLiteral("Аренда офиса")}}));
  EXPECT_EQ(SignInCount(), 0);
}
