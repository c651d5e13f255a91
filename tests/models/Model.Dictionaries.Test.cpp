// The common behaviour of the dictionary lists as one typed suite: bounds, add, capacity, copy,
// find and delete with their codes, and which exception class each list raises and logs. A list
// on TOwnedList joins with one line in DictionaryLists; TDictionaryListKind reads its item and
// exception classes off its base, and a specialisation can set another copy step.
#include "models/Model.Department.h"
#include "models/Model.EmailTemplate.h"
#include "models/Model.Structure.h"
#include "models/Model.TypeContract.h"
#include "models/Model.TypeDocument.h"
#include "models/Model.TypeExpense.h"
#include "models/Model.TypeFreelancer.h"
#include "models/Model.TypeFreelancerTemplate.h"
#include "models/Model.TypeInvoice.h"
#include "models/Model.TypeMotivation.h"
#include "models/Model.TypeProperty.h"
#include "models/Model.WorkProcedure.h"
#include "support/Test.Guards.h"
#include "support/Test.Lock.h"
#include "support/Test.Log.h"

#include <gtest/gtest.h>

#include <concepts>
#include <type_traits>
#include <vector>

namespace ModelDictionariesTest {

template <class TItem, class EList, class EItem, class TBase>
TOwnedList<TItem, EList, EItem, TBase>* OwnedBaseOf(TOwnedList<TItem, EList, EItem, TBase>*);
template <class TItem, class EList, class EItem, class TBase>
TItem ItemOf(TOwnedList<TItem, EList, EItem, TBase>*);
template <class TItem, class EList, class EItem, class TBase>
EList ListErrorOf(TOwnedList<TItem, EList, EItem, TBase>*);
template <class TItem, class EList, class EItem, class TBase>
EItem ItemErrorOf(TOwnedList<TItem, EList, EItem, TBase>*);

template <class TList>
struct TDictionaryListKind
{
  using Item = decltype(ItemOf(static_cast<TList*>(nullptr)));
  using ListError = decltype(ListErrorOf(static_cast<TList*>(nullptr)));
  using ItemError = decltype(ItemErrorOf(static_cast<TList*>(nullptr)));
  // The step that names a failed copy inside Add.
  static constexpr const char* CopyStep = "Add.4";
};

using DictionaryLists =
    ::testing::Types<TTypeDocuments, TStructures, TTypeExpenses, TTypeContracts, TTypeProperties, TWorkProcedures,
                     TDepartments, TEmailTemplates, TTypeFreelancers, TTypeFreelancerTemplates, TTypeInvoices,
                     TTypeMotivations>;

template <class TList>
class DictionaryListBehaviour : public ::testing::Test
{
 protected:
  using Kind = TDictionaryListKind<TList>;
  using Item = typename Kind::Item;

  static void Fill(TList& AList, std::initializer_list<qint64> AIds)
  {
    for (qint64 id : AIds) {
      Item item;
      item.SetId(id);
      ASSERT_EQ(AList.Add(&item), 0);
    }
  }
  static std::vector<qint64> Ids(const TList& AList)
  {
    std::vector<qint64> result;
    for (int i = 0; i < AList.Count(); ++i) result.push_back(AList.GetItem(i)->Id());
    return result;
  }
  static QString ClassOf(const Exception& AError) { return QString::fromLatin1(AError.ClassName()); }
  // A locked item carries the states of TRemoteData; a plain one is a bare value.
  static constexpr bool IsLocked = std::is_base_of_v<TData, Item>;
};

TYPED_TEST_SUITE(DictionaryListBehaviour, DictionaryLists);

TYPED_TEST(DictionaryListBehaviour, EmptyListAnswersWithItsCodesAndRaisesOutOfBounds)
{
  using ListError = typename TestFixture::Kind::ListError;
  TypeParam list;
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.First(), -1);
  EXPECT_EQ(list.Last(), -1);
  try {
    list.GetItem(0);
    ADD_FAILURE() << "item 0 of an empty list must raise";
  } catch (const ListError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Out of bounds."));
  }
  EXPECT_EQ(list.Delete(0), -4);
  EXPECT_EQ(list.IndexOfById(1, true), -5);
  EXPECT_EQ(list.IndexOfById(-1, false), -5);
}

TYPED_TEST(DictionaryListBehaviour, AddWithoutSourceAppendsDefaultsAndDeleteKeepsTheOrder)
{
  using Item = typename TestFixture::Item;
  TypeParam list;
  this->Fill(list, {4, 8});
  ASSERT_EQ(list.Add(nullptr), 0);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Last(), 2);
  EXPECT_TRUE(list.GetItem(2)->Snapshot() == Item().Snapshot()) << "the appended item holds the defaults of Clear";
  EXPECT_EQ(list.GetItem(2)->Id(), -1);
  EXPECT_THROW(list.GetItem(3), typename TestFixture::Kind::ListError);

  EXPECT_EQ(list.Delete(3), -4);
  ASSERT_EQ(list.Delete(0), 0);
  EXPECT_EQ(this->Ids(list), (std::vector<qint64>{8, -1}));
  ASSERT_EQ(list.Delete(list.Last()), 0);
  EXPECT_EQ(this->Ids(list), (std::vector<qint64>{8}));
}

TYPED_TEST(DictionaryListBehaviour, CapacityNeverDropsBelowTheCount)
{
  TypeParam list;
  list.SetCapacity(3);
  this->Fill(list, {1, 2, 3});
  list.SetCapacity(1);
  EXPECT_EQ(list.Capacity(), 3);
  EXPECT_EQ(this->Ids(list), (std::vector<qint64>{1, 2, 3}));
}

TYPED_TEST(DictionaryListBehaviour, AssignReplacesTheItemsWithSeparateCopiesAndTakesThePaging)
{
  TypeParam source;
  this->Fill(source, {11, 12, 13});
  source.SetCurrentPage(2);
  source.SetTotalPages(2);
  TypeParam target;
  this->Fill(target, {1, 2, 3, 4, 5});

  ASSERT_EQ(target.Assign(&source), 0);
  EXPECT_EQ(this->Ids(target), (std::vector<qint64>{11, 12, 13}));
  EXPECT_EQ(target.TotalPages(), 2);
  EXPECT_EQ(target.CurrentPage(), 2);
  EXPECT_NE(target.GetItem(0), source.GetItem(0));
  target.GetItem(0)->SetId(99);
  EXPECT_EQ(source.GetItem(0)->Id(), 11) << "the copies are the target's own";

  // Another class: the target is emptied, not merged, and the copy still answers 0.
  TRemoteData other;
  other.SetRemoteError(QStringLiteral("404"));
  ASSERT_EQ(target.Assign(&other), 0);
  EXPECT_EQ(target.Count(), 0);
  EXPECT_EQ(target.TotalPages(), 0);
  EXPECT_EQ(target.RemoteError(), QStringLiteral("404"));
}

TYPED_TEST(DictionaryListBehaviour, QuickAndLinearFindAgreeOnASortedListAndLinearFindsInAnyOrder)
{
  TypeParam sorted;
  this->Fill(sorted, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  for (bool quick : {true, false}) {
    SCOPED_TRACE(quick ? "quick" : "linear");
    EXPECT_EQ(sorted.IndexOfById(7, quick), 6);
    EXPECT_EQ(sorted.IndexOfById(1, quick), 0);
    EXPECT_EQ(sorted.IndexOfById(10, quick), 9);
    EXPECT_EQ(sorted.IndexOfById(11, quick), -5);
  }
  TypeParam unsorted;
  this->Fill(unsorted, {9, 1, 5, 3, 7, 2});
  EXPECT_EQ(unsorted.IndexOfById(2, false), 5);
  EXPECT_EQ(unsorted.IndexOfById(9, false), 0);
}

TYPED_TEST(DictionaryListBehaviour, ItemAssignFromAnotherClassTakesOnlyTheStates)
{
  using Item = typename TestFixture::Item;
  Item item;
  item.SetId(42);
  if constexpr (TestFixture::IsLocked) {
    TypeParam list;  // a TData of another class
    list.SetRemoteError(QStringLiteral("500"));
    EXPECT_EQ(item.Assign(&list), 0);
    EXPECT_EQ(item.RemoteError(), QStringLiteral("500"));
  } else {
    EXPECT_EQ(item.Assign(nullptr), 0);  // a plain item copies only its own class; nothing clears it
  }
  EXPECT_TRUE(item.Snapshot() == Item().Snapshot());
  EXPECT_EQ(item.Id(), -1);
}

TYPED_TEST(DictionaryListBehaviour, FailedCopiesRaiseAndLogTheListsOwnExceptionClasses)
{
  using Kind = typename TestFixture::Kind;
  using Item = typename TestFixture::Item;
  const QString name = QString::fromLatin1(TypeParam::StaticClassName());
  const QString listError = QString::fromLatin1(typename Kind::ListError(QString()).ClassName());
  const QString itemError = QString::fromLatin1(typename Kind::ItemError(QString()).ClassName());
  // Only a locked item can be held by another thread; a plain item's copy has no way to fail here.
  if constexpr (TestFixture::IsLocked) {
    const TestGuards::TLockLimitGuard limit(20);
    TestLog::TLogCapture log;

    TypeParam list;
    Item item;
    {
      TestLock::TLockHolder hold(item);
      EXPECT_EQ(list.Add(&item), -1);
    }
    EXPECT_EQ(list.Count(), 0) << "a failed add leaves the list as it was";
    EXPECT_TRUE(log.Lines().contains(QStringLiteral("[%1.%2] exception: %3, detail: Add a new item failed with code: -1")
                                         .arg(name, QLatin1String(Kind::CopyStep), listError)))
        << log.Lines().join(QLatin1Char('\n')).toStdString();

    TypeParam source;
    this->Fill(source, {1, 2});
    source.SetTotalPages(3);
    {
      TestLock::TLockHolder hold(*source.GetItem(1));
      EXPECT_EQ(list.Assign(&source), -1);
    }
    EXPECT_EQ(list.Count(), 0) << "a failed copy leaves the target cleared";
    EXPECT_EQ(list.TotalPages(), 0);
    EXPECT_TRUE(log.Lines().contains(QStringLiteral("[%1.Assign] index: 1, exception: %2, detail: Assign failed with code: -1")
                                         .arg(name, itemError)))
        << log.Lines().join(QLatin1Char('\n')).toStdString();
  }
}

}  // namespace ModelDictionariesTest
