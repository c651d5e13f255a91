// Currencies: the item and its list, the registry of the codes the client knows with their
// translation keys, and the texts a currency shows in each interface language.
#include "models/Model.Currency.h"

#include "models/Model.Translate.h"
#include "support/Test.Guards.h"

#include <gtest/gtest.h>

namespace ModelCurrencyTest {

// The registry is process-wide: a test that registers more codes frees it at the end, so the
// next use makes it again with the built-in codes only.
class TCurrenciesRegistryGuard
{
 public:
  TCurrenciesRegistryGuard() = default;
  ~TCurrenciesRegistryGuard() { TCurrenciesManager::Destroy(); }
  TCurrenciesRegistryGuard(const TCurrenciesRegistryGuard&) = delete;
  TCurrenciesRegistryGuard& operator=(const TCurrenciesRegistryGuard&) = delete;
};

QString Codes(const TCurrencies* AList)
{
  QStringList codes;
  for (int i = 0; i < AList->Count(); ++i) codes << AList->GetItem(i)->Code();
  return codes.join(u',');
}

void Fill(TCurrencies* AList, std::initializer_list<const char*> ACodes)
{
  for (const char* code : ACodes) {
    TCurrency currency;
    currency.SetCode(QLatin1String(code));
    ASSERT_EQ(AList->Add(&currency), 0);
  }
}

}  // namespace ModelCurrencyTest

using namespace ModelCurrencyTest;

TEST(Currency, TheRegistryHoldsTheBuiltInCodesSortedWithoutIdsAndIgnoresAnEqualCode)
{
  TCurrenciesRegistryGuard guard;
  TCurrenciesManager::Destroy();
  const TCurrencies* registered = TCurrenciesManager::GetCurrencies();
  ASSERT_NE(registered, nullptr);
  EXPECT_EQ(Codes(registered), QStringLiteral("eur,rub,usd"));
  for (int i = 0; i < registered->Count(); ++i) EXPECT_EQ(registered->GetItem(i)->Id(), -1);

  TCurrenciesManager::Register(QStringLiteral("EUR"));
  EXPECT_EQ(Codes(registered), QStringLiteral("eur,rub,usd")) << "an equal code in other letters adds nothing";
  TCurrenciesManager::Register(QStringLiteral("chf"));
  EXPECT_EQ(Codes(registered), QStringLiteral("eur,rub,usd,chf")) << "a later code is appended, not sorted in";
  EXPECT_EQ(registered->IndexOfByCode(QStringLiteral("USD"), false), 2);

  // Each code has its three keys in the group "currencies", registered once however often the
  // registry is made.
  TCurrenciesManager::Destroy();
  ASSERT_NE(TCurrenciesManager::GetCurrencies(), nullptr);
  EXPECT_TRUE(TTranslatesManager::GetGroups().contains(QStringLiteral("currencies")));
  const TTranslates* keys = TTranslatesManager::GetTranslates();
  for (const char* key : {"currency_eur", "currency_rub_format", "currency_usd_symbol"}) {
    SCOPED_TRACE(key);
    const int index = keys->IndexOfByCode(QLatin1String(key), false);
    ASSERT_GE(index, 0);
    EXPECT_EQ(keys->GetItem(index)->Group(), QStringLiteral("currencies"));
    int count = 0;
    for (int i = 0; i < keys->Count(); ++i) count += keys->GetItem(i)->Code() == QLatin1String(key) ? 1 : 0;
    EXPECT_EQ(count, 1);
  }
}

TEST(Currency, TitlesSymbolsAndFormatsComeFromTheLanguageTablesWithTheCodeAsFallback)
{
  TestGuards::TLocaleGuard locale(TestGuards::TLocaleGuard::TStart::Fresh);
  for (const char* language : {"ru", "en"}) {
    SCOPED_TRACE(language);
    TLocaleManager::SetLocale(QLatin1String(language));
    EXPECT_EQ(CurrencyTitle(QStringLiteral("usd")), QStringLiteral("Доллар США"));
    EXPECT_EQ(CurrencyTitle(QStringLiteral("rub")), QStringLiteral("Рубль"));
    EXPECT_EQ(CurrencyTitle(QStringLiteral("gbp")), QStringLiteral("gbp"));
    EXPECT_EQ(CurrencyFormatAmount(QStringLiteral("usd"), QStringLiteral("10.50")), QStringLiteral("$ 10.50"));
    EXPECT_EQ(CurrencyFormatAmount(QStringLiteral("eur"), QStringLiteral("3")), QStringLiteral("3 €"));
    EXPECT_EQ(CurrencyFormatAmount(QStringLiteral("gbp"), QStringLiteral("3")), QStringLiteral("gbp"));
    EXPECT_EQ(CurrencySymbol(QStringLiteral("rub")), QStringLiteral("₽"));
    EXPECT_EQ(TLocaleManager::GetLocaleValue(QStringLiteral("translate_group_currencies"), QString()), QStringLiteral("Валюты"));
  }
}

TEST(Currency, TypedTextBecomesTheCodesOfTheMatchingTitles)
{
  TestGuards::TLocaleGuard locale(TestGuards::TLocaleGuard::TStart::Fresh);
  TLocaleManager::SetLocale(QStringLiteral("ru"));
  const struct
  {
    const char* Text;
    const char* Codes;
  } cases[] = {{"", ""}, {"   ", ""}, {" ДОЛЛАР ", "usd"}, {"ро", "eur"}, {"р", "eur,rub,usd"}, {"фунт", "-1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(CurrencyCodesByTitle(QString::fromUtf8(c.Text)), QString::fromLatin1(c.Codes));
  }
}

TEST(Currency, ANewCurrencyReadsIdZeroAndACopyCarriesEveryValue)
{
  TCurrency fresh;
  EXPECT_EQ(fresh.Id(), 0);
  fresh.Clear();
  EXPECT_EQ(fresh.Id(), -1);

  TCurrency source;
  source.SetId(3000000000LL);
  source.SetCode(QStringLiteral("usd"));
  source.SetSymbol(QStringLiteral("$"));
  source.Title()->SetValue(QStringLiteral("en"), QStringLiteral("US dollar"));
  TCurrency copy;
  ASSERT_EQ(copy.Assign(&source), 0);
  EXPECT_EQ(copy.Id(), 3000000000LL);
  EXPECT_EQ(copy.Code(), QStringLiteral("usd"));
  EXPECT_EQ(copy.Symbol(), QStringLiteral("$"));
  EXPECT_EQ(copy.Title()->GetValue(QStringLiteral("en")), QStringLiteral("US dollar"));
  source.Title()->SetValue(QStringLiteral("en"), QStringLiteral("changed"));
  EXPECT_EQ(copy.Title()->GetValue(QStringLiteral("en")), QStringLiteral("US dollar")) << "the title is the copy's own";

  EXPECT_EQ(copy.Assign(nullptr), 0);
  EXPECT_EQ(copy.Id(), -1);
  EXPECT_TRUE(copy.Code().isEmpty());
  EXPECT_TRUE(copy.Title()->LocaleCodesToArray().isEmpty());
}

TEST(Currency, TheQuickSearchNeedsAscendingCodesAndTheSortKeepsEqualCodesInOrder)
{
  TCurrencies list;
  EXPECT_EQ(list.IndexOfByCode(QStringLiteral("usd"), false), -5);
  EXPECT_EQ(list.IndexOfByCode(QStringLiteral("usd"), true), -5);
  Fill(&list, {"usd", "eur", "rub", "aud", "chf", "jpy"});
  EXPECT_EQ(list.IndexOfByCode(QStringLiteral("usd"), true), -5) << "not in ascending order";
  EXPECT_EQ(list.IndexOfByCode(QStringLiteral("usd"), false), 0);
  list.SortByCode(true);
  EXPECT_EQ(Codes(&list), QStringLiteral("aud,chf,eur,jpy,rub,usd"));
  EXPECT_EQ(list.IndexOfByCode(QStringLiteral("USD"), true), 5);
  list.SortByCode(false);
  EXPECT_EQ(Codes(&list), QStringLiteral("usd,rub,jpy,eur,chf,aud"));

  TCurrencies equal;
  Fill(&equal, {"EUR", "rub", "eur"});
  equal.SortByCode(true);
  EXPECT_EQ(Codes(&equal), QStringLiteral("EUR,eur,rub"));
  equal.SortByCode(false);
  EXPECT_EQ(Codes(&equal), QStringLiteral("rub,EUR,eur"));
}
