#include "core/Core.ViewFactory.h"

#include "support/Test.Guards.h"

#include <QtCore/QObject>
#include <gtest/gtest.h>

namespace {

int LazyCalls = 0;
void CountLazy()
{
  ++LazyCalls;
}

TEST(CoreViewFactory, RegistersAndFindsExactly)
{
  // Meta-objects of Qt Core classes stand in for screen classes here.
  static const TViewClass timer{&QObject::staticMetaObject, nullptr, &CountLazy};
  const TestGuards::TViewRegistration registration(&timer);
  ASSERT_TRUE(registration.IsReady());
  EXPECT_THROW(TViewFactory::ViewRegister(&timer), EViewFactoryError);
  EXPECT_EQ(TViewFactory::GetClass(QStringLiteral("QObject")), &timer);
  EXPECT_EQ(TViewFactory::GetClass(QStringLiteral("qobject")), nullptr);
  EXPECT_EQ(TViewFactory::GetClass(QString()), nullptr);

  const TestGuards::TServiceRegistration request(QStringLiteral("request:test_kind"), &timer);
  const TestGuards::TServiceRegistration message(QStringLiteral("system_message:test_kind"), &timer);
  ASSERT_TRUE(request.IsReady());
  ASSERT_TRUE(message.IsReady());
  EXPECT_THROW(TViewFactory::ServiceRegister(QStringLiteral("request:test_kind"), &timer), EViewFactoryError);
  EXPECT_EQ(TViewFactory::GetService(QStringLiteral("request:test_kind")), &timer);
  EXPECT_EQ(TViewFactory::GetService(QStringLiteral("request:unknown")), nullptr);
  EXPECT_EQ(TViewFactory::GetService(QString()), nullptr);
  EXPECT_TRUE(TViewFactory::ServiceNamesToArray(QStringLiteral("system_message:")).contains(QStringLiteral("system_message:test_kind")));
  EXPECT_FALSE(TViewFactory::ServiceNamesToArray(QStringLiteral("system_message:")).contains(QStringLiteral("request:test_kind")));
  EXPECT_TRUE(TViewFactory::ServiceNamesToArray(QStringLiteral("message:")).isEmpty());
  EXPECT_GE(TViewFactory::ServiceNamesToArray(QString()).size(), 2);

  LazyCalls = 0;
  TViewFactory::LazyRegisterViews();
  EXPECT_EQ(LazyCalls, 1);
}

TEST(CoreViewFactory, ATestsRegistrationEndsWithIt)
{
  static const TViewClass object{&QObject::staticMetaObject};
  static const TViewClass other{&QObject::staticMetaObject};
  {
    const TestGuards::TViewRegistration registration(&object);
    const TestGuards::TServiceRegistration service(QStringLiteral("request:test_scope"), &object);
    ASSERT_TRUE(registration.IsReady());
    // Taking out another class of the same name, or another service's entry, leaves it.
    TViewFactory::ViewUnregister(&other);
    TViewFactory::ServiceUnregister(QStringLiteral("request:test_scope"), &other);
    TViewFactory::ServiceUnregister(QStringLiteral("request:other"), &object);
    EXPECT_EQ(TViewFactory::GetClass(QStringLiteral("QObject")), &object);
    EXPECT_EQ(TViewFactory::GetService(QStringLiteral("request:test_scope")), &object);
    // A second registration of the name is refused and takes nothing out when it ends.
    {
      const TestGuards::TViewRegistration again(&other);
      EXPECT_FALSE(again.IsReady());
    }
    EXPECT_EQ(TViewFactory::GetClass(QStringLiteral("QObject")), &object);
  }
  EXPECT_EQ(TViewFactory::GetClass(QStringLiteral("QObject")), nullptr);
  EXPECT_EQ(TViewFactory::GetService(QStringLiteral("request:test_scope")), nullptr);
  EXPECT_FALSE(TViewFactory::ServiceNamesToArray(QStringLiteral("request:")).contains(QStringLiteral("request:test_scope")));
}

} // namespace
