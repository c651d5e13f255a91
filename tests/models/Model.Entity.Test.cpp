// The entity engine: items of both kinds copy as a whole, fail a copy whose lock cannot be had
// with the item's own log line, and lists replace or merge by id.
#include "models/Model.Entity.h"
#include "models/Model.City.h"
#include "models/Model.Industry.h"
#include "models/Model.OwnedList.h"
#include "models/Model.Product.h"
#include "models/Model.TypeExpense.h"
#include "support/Test.Guards.h"
#include "support/Test.Lock.h"
#include "support/Test.Log.h"

#include <QtCore/QElapsedTimer>
#include <memory>
#include <gtest/gtest.h>

namespace ModelEntityTest {

// A plain value item, as small dictionaries keep inside their owners.
struct TPlainFields
{
  qint64 Id = -1;
  QString Code;
};
class TPlainProbe final : public TEntity<TPlainProbe, TPlainFields, TPlainItem>
{
  ERP_CLASS(TPlainProbe)
 public:
  ERP_FIELD(qint64, Id)
  ERP_FIELD(QString, Code)
};
ERP_EXCEPTION(EPlainProbesError, Exception)
class TPlainProbes final : public TOwnedList<TPlainProbe, EPlainProbesError, EPlainProbesError, TPagedRemoteData>
{
  ERP_CLASS(TPlainProbes)
};

// A locked item with a part beyond its fields struct: a note that a copy refuses when it reads
// "refused", and a count of the clears that reached it.
struct TNotedFields
{
  qint64 Id = -1;
};
class TNotedProbe final : public TEntity<TNotedProbe, TNotedFields>
{
  ERP_CLASS(TNotedProbe)
 public:
  ERP_FIELD(qint64, Id)
  QString Note;
  int PartClears = 0;

 protected:
  int CopyParts(const TNotedProbe& ASource) override
  {
    if (ASource.Note == QStringLiteral("refused")) return -1;
    Note = ASource.Note;
    return 0;
  }
  void ClearParts() override
  {
    Note.clear();
    ++PartClears;
  }
};

// An industry of tenant 5 (entities are not copyable: they own a lock).
std::unique_ptr<TIndustry> Industry(qint64 AId, const QString& ATitle)
{
  auto item = std::make_unique<TIndustry>();
  item->SetFields({.Id = AId, .ClientSystemId = 5, .Title = ATitle, .Visible = true});
  return item;
}

}  // namespace ModelEntityTest

using namespace ModelEntityTest;

TEST(EntityItem, NewItemsHoldTheirDefaultsAndCopiesAreWhole)
{
  TIndustry industry;
  EXPECT_EQ(industry.Id(), -1);
  EXPECT_EQ(industry.ClientSystemId(), -1);
  EXPECT_TRUE(industry.Title().isEmpty());
  EXPECT_FALSE(industry.Visible());
  EXPECT_EQ(industry.State(), TDataState::Idle);

  const auto source = Industry(7, QStringLiteral("Ритейл"));
  source->SetState(TDataState::Success);
  source->SetRemoteError(QStringLiteral("x"));
  ASSERT_EQ(industry.Assign(source.get()), 0);
  EXPECT_EQ(industry.Id(), 7);
  EXPECT_EQ(industry.ClientSystemId(), 5);
  EXPECT_EQ(industry.Title(), QStringLiteral("Ритейл"));
  EXPECT_TRUE(industry.Visible());
  EXPECT_EQ(industry.State(), TDataState::Success);
  EXPECT_EQ(industry.RemoteError(), QStringLiteral("x"));

  // Another class copies only the states and resets the fields.
  TRemoteData other;
  other.SetState(TDataState::Failed);
  ASSERT_EQ(industry.Assign(&other), 0);
  EXPECT_EQ(industry.Id(), -1);
  EXPECT_TRUE(industry.Title().isEmpty());
  EXPECT_EQ(industry.State(), TDataState::Failed);

  TPlainProbe plain;
  TPlainProbe plainSource;
  plainSource.SetId(3);
  plainSource.SetCode(QStringLiteral("RU"));
  ASSERT_EQ(plain.Assign(&plainSource), 0);
  EXPECT_EQ(plain.Id(), 3);
  EXPECT_EQ(plain.Code(), QStringLiteral("RU"));
  ASSERT_EQ(plain.Assign(nullptr), 0);
  EXPECT_EQ(plain.Id(), -1);
  EXPECT_TRUE(plain.Code().isEmpty());
}

TEST(EntityItem, ACopyWhoseLockCannotBeHadFailsWithTheItemsLogLine)
{
  TestGuards::TLockLimitGuard limit(30);
  // The target's lock fails the item's own copy; the source's fails the inherited part first.
  struct TCase
  {
    bool IsTargetHeld;
    const char* Line;
  } cases[] = {{true, "[TIndustry.Assign] exception: ELockTimeoutError"},
               {false, "[TData.Assign] exception: ELockTimeoutError"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.IsTargetHeld ? "target held" : "source held");
    const auto target = Industry(1, QStringLiteral("old"));
    const auto source = Industry(2, QStringLiteral("new"));
    TestLog::TLogCapture log;
    int code = 0;
    {
      TestLock::TLockHolder holder(c.IsTargetHeld ? static_cast<const TData&>(*target) : *source);
      code = target->Assign(source.get());
    }
    EXPECT_EQ(code, -1);
    EXPECT_EQ(target->Id(), c.IsTargetHeld ? 1 : -1) << "a target it could not lock stays untouched, else it is cleared";
    const QStringList lines = log.Lines();
    EXPECT_EQ(lines.filter(QString::fromLatin1(c.Line)).size(), 1)
        << lines.join(QLatin1Char('\n')).toStdString();
  }
}

TEST(EntityItem, APlainItemAssignedFromItselfKeepsItsValues)
{
  TPlainProbe plain;
  plain.SetFields({.Id = 4, .Code = QStringLiteral("KZ")});
  ASSERT_EQ(plain.Assign(&plain), 0);
  EXPECT_EQ(plain.Id(), 4);
  EXPECT_EQ(plain.Code(), QStringLiteral("KZ"));
}

TEST(EntityItem, PartsBeyondTheFieldsCopyAndClearWithThem)
{
  TNotedProbe source;
  source.SetId(8);
  source.Note = QStringLiteral("kept");
  TNotedProbe target;
  target.Note = QStringLiteral("old");
  ASSERT_EQ(target.Assign(&source), 0);
  EXPECT_EQ(target.Id(), 8);
  EXPECT_EQ(target.Note, QStringLiteral("kept"));

  const int clears = target.PartClears;
  target.Clear();
  EXPECT_EQ(target.PartClears, clears + 1);
  EXPECT_TRUE(target.Note.isEmpty());
  EXPECT_EQ(target.Id(), -1);

  // A part that refuses its copy fails the whole copy and leaves the item cleared.
  target.SetId(3);
  target.Note = QStringLiteral("old");
  source.Note = QStringLiteral("refused");
  EXPECT_EQ(target.Assign(&source), -1);
  EXPECT_EQ(target.Id(), -1);
  EXPECT_TRUE(target.Note.isEmpty());
}

TEST(EntityItem, SetFieldsStoresWhatTheSettersWould)
{
  const QString padded = QStringLiteral(" \t Аренда офиса\r\n");
  const QString trimmed = QStringLiteral("Аренда офиса");

  TProduct product;
  product.SetFields({.Title = padded});
  EXPECT_EQ(product.Title(), trimmed);

  TCity city;
  city.SetFields({.Title = padded, .Region = padded, .Country = QStringLiteral("  ")});
  EXPECT_EQ(city.Title(), trimmed);
  EXPECT_EQ(city.Region(), trimmed);
  EXPECT_TRUE(city.Country().isEmpty());

  TTypeExpense expense;
  expense.SetFields({.Title = padded});
  EXPECT_EQ(expense.Title(), trimmed);
}

TEST(EntityList, ReplaceClearsFirstAndMergeUpdatesInPlaceOrAdds)
{
  TIndustries list;
  for (int id : {1, 2, 3}) {
    ASSERT_EQ(list.Add(Industry(id, QStringLiteral("old %1").arg(id)).get()), 0);
  }
  TIndustry* kept = list.GetItem(1);

  TIndustries page;
  for (int id : {2, 4}) {
    ASSERT_EQ(page.Add(Industry(id, QStringLiteral("new %1").arg(id)).get()), 0);
  }
  page.SetCurrentPage(2);
  page.SetTotalPages(3);

  ASSERT_EQ(list.MergeById(page), 0);
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list.GetItem(1), kept) << "a found item keeps its object";
  EXPECT_EQ(kept->Title(), QStringLiteral("new 2"));
  EXPECT_EQ(list.GetItem(3)->Id(), 4);
  EXPECT_EQ(list.GetItem(0)->Title(), QStringLiteral("old 1")) << "nothing is removed";
  EXPECT_EQ(list.CurrentPage(), 0) << "the merge leaves the paging to its caller";

  TIndustries copy;
  ASSERT_EQ(copy.Assign(&list), 0);
  ASSERT_EQ(copy.Assign(&page), 0);
  EXPECT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy.CurrentPage(), 2);
  EXPECT_EQ(copy.TotalPages(), 3);
  EXPECT_NE(copy.GetItem(0), page.GetItem(0));

  TPlainProbes plains;
  TPlainProbe probe;
  for (int id : {3, -1, 7}) {
    probe.SetId(id);
    ASSERT_EQ(plains.Add(&probe), 0);
  }
  EXPECT_EQ(plains.IdsText(), QStringLiteral("3,7"));
  EXPECT_EQ(plains.IndexOfById(7), 2);
  EXPECT_EQ(plains.IndexOfById(8), ListNotFound);
  EXPECT_EQ(plains.Delete(3), ListOutOfRange);
  EXPECT_THROW(plains.GetItem(3), EPlainProbesError);
}

TEST(EntityList, QuickFindOnAscendingIdsFindsEveryId)
{
  TIndustries list;
  for (int id = 1; id <= 20; ++id) {
    ASSERT_EQ(list.Add(Industry(id, QString()).get()), 0);
  }
  for (int id = 1; id <= 20; ++id) EXPECT_EQ(list.IndexOfById(id, true), id - 1) << id;
  EXPECT_EQ(list.IndexOfById(21, true), ListNotFound);
}

TEST(EntityList, MergingPageAfterPageStaysLinear)
{
  // 100 pages of 100 entries: a lookup by scanning would be quadratic.
  TIndustries list;
  QElapsedTimer timer;
  timer.start();
  for (int p = 0; p < 100; ++p) {
    TIndustries page;
    for (int i = 0; i < 100; ++i) {
      page.Add(Industry(p * 100 + i, QStringLiteral("x")).get());
    }
    ASSERT_EQ(list.MergeById(page), 0);
  }
  EXPECT_EQ(list.Count(), 10000);
  EXPECT_LT(timer.elapsed(), 2000) << "generous for loaded machines; the bench holds the figure";
}
