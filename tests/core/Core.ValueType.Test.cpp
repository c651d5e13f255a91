#include "core/Core.ValueType.h"

#include <gtest/gtest.h>

namespace CoreValueTypeTest {

template <class T>
void ExpectNullException(const T& AAction)
{
  try {
    AAction();
    ADD_FAILURE() << "no ENullException";
  } catch (const ENullException& E) {
    EXPECT_EQ(E.Message(), QStringLiteral("Null value"));
    EXPECT_STREQ(E.ClassName(), "ENullException");
  }
}

TEST(CoreValueType, NullIsEmptyAndRaisesOnValue)
{
  const Nullable<int> empty = TNull();
  EXPECT_TRUE(empty.IsEmpty());
  ExpectNullException([&] { (void)empty.Value(); });
  ExpectNullException([] { (void)static_cast<double>(Nullable<double>(TNull())); });
  EXPECT_EQ(empty.GetValueOrDefault(7), 7);
  EXPECT_TRUE(Nullable<bool>().IsEmpty());
}

TEST(CoreValueType, ZeroAndFalseAreValues)
{
  const Nullable<int> zero = 0;
  const Nullable<bool> no = false;
  EXPECT_FALSE(zero.IsEmpty());
  EXPECT_EQ(zero.Value(), 0);
  EXPECT_FALSE(no.IsEmpty());
  EXPECT_FALSE(static_cast<bool>(no));
  Nullable<double> amount = 2.5;
  amount = TNull();
  EXPECT_TRUE(amount.IsEmpty());
}

TEST(CoreValueType, OrderingRaisesOnEmptyEitherSide)
{
  const Nullable<double> a = 1.5;
  const Nullable<double> b = 2.0;
  const Nullable<double> empty = TNull();
  EXPECT_TRUE(a < b);
  EXPECT_FALSE(b < b);
  EXPECT_TRUE(b >= b);
  ExpectNullException([&] { (void)(empty < b); });
  ExpectNullException([&] { (void)(a < empty); });
  ExpectNullException([&] { (void)(empty < empty); });
  ExpectNullException([&] { (void)(empty <= a); });
}

TEST(CoreValueType, EqualityKeepsEmptyApart)
{
  EXPECT_TRUE(Nullable<int>(TNull()) == Nullable<int>());
  EXPECT_FALSE(Nullable<int>(0) == Nullable<int>(TNull()));
  EXPECT_TRUE(Nullable<int>(3) == 3);
  EXPECT_TRUE(Nullable<int>(3) != 4);
}

}  // namespace CoreValueTypeTest
