#include "core/Core.ViewFactory.h"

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
  TViewFactory::ViewRegister(&timer);
  EXPECT_THROW(TViewFactory::ViewRegister(&timer), EViewFactoryError);
  EXPECT_EQ(TViewFactory::GetClass(QStringLiteral("QObject")), &timer);
  EXPECT_EQ(TViewFactory::GetClass(QStringLiteral("qobject")), nullptr);
  EXPECT_EQ(TViewFactory::GetClass(QString()), nullptr);

  TViewFactory::ServiceRegister(QStringLiteral("request:test_kind"), &timer);
  TViewFactory::ServiceRegister(QStringLiteral("system_message:test_kind"), &timer);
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

} // namespace
