// Document types: the defaults of the seventeen fields and the copy of all of them.
#include "models/Model.TypeDocument.h"

#include <gtest/gtest.h>

namespace ModelTypeDocumentTest {

// Every field set away from its default.
TTypeDocumentFields Changed()
{
  return {.Id = 42, .ClientSystemId = 3000000000LL, .Title = QStringLiteral("Акт сверки"), .IsMandatory = true,
          .Visible = true, .IsCreateByAccountant = true, .IsCreateByLawyer = true, .IsCreateByUser = true,
          .IsApproveByAccountant = true, .IsApproveByLawyer = true, .IsControlDocumentSign = true,
          .IsControlPartnerDocumentSend = true, .IsControlPartnerDocumentReceive = true,
          .IsControlPartnerDocumentReturn = false, .IsControlPartnerDocumentSignSend = true,
          .IsControlAccountantSend = true, .IsControlAccountantReceive = true};
}

// The seventeen values through the accessors, in declaration order.
std::vector<QString> Values(const TTypeDocument& A)
{
  auto b = [](bool V) { return V ? QStringLiteral("1") : QStringLiteral("0"); };
  return {QString::number(A.Id()), QString::number(A.ClientSystemId()), A.Title(), b(A.IsMandatory()), b(A.Visible()),
          b(A.IsCreateByAccountant()), b(A.IsCreateByLawyer()), b(A.IsCreateByUser()), b(A.IsApproveByAccountant()),
          b(A.IsApproveByLawyer()), b(A.IsControlDocumentSign()), b(A.IsControlPartnerDocumentSend()),
          b(A.IsControlPartnerDocumentReceive()), b(A.IsControlPartnerDocumentReturn()),
          b(A.IsControlPartnerDocumentSignSend()), b(A.IsControlAccountantSend()), b(A.IsControlAccountantReceive())};
}

}  // namespace ModelTypeDocumentTest

using namespace ModelTypeDocumentTest;

TEST(TypeDocumentItem, NewAndClearedItemsHaveNoIdsAndOnlyTheOriginalsReturnTracked)
{
  const std::vector<QString> defaults{QStringLiteral("-1"), QStringLiteral("-1"), QString(), QStringLiteral("0"),
                                      QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                      QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                      QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
                                      QStringLiteral("0")};
  TTypeDocument item;
  EXPECT_EQ(Values(item), defaults);
  item.SetFields(Changed());
  item.SetState(TDataState::Success);
  item.Clear();
  EXPECT_EQ(Values(item), defaults);
  EXPECT_EQ(item.State(), TDataState::Idle);
}

TEST(TypeDocumentItem, AssignCopiesAllSeventeenFieldsAndFromAnotherClassGivesTheDefaults)
{
  TTypeDocument source;
  source.SetFields(Changed());
  TTypeDocument copy;
  ASSERT_EQ(copy.Assign(&source), 0);
  EXPECT_EQ(Values(copy), Values(source));
  // Each field apart: a copy that missed one would leave its default behind.
  const std::vector<QString> cleared = Values(TTypeDocument());
  const std::vector<QString> changed = Values(copy);
  for (size_t i = 0; i < changed.size(); ++i) EXPECT_NE(changed[i], cleared[i]) << "field " << i;

  TTypeDocuments list;
  ASSERT_EQ(copy.Assign(&list), 0);
  EXPECT_EQ(Values(copy), cleared);
}
