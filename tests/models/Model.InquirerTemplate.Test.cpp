// Questionnaire templates as data: the answer kinds read from their codes, a question's allowed
// answers, the question list's moves, deletes and bounds, and copies that never share questions.
#include "models/Model.InquirerTemplate.h"

#include <gtest/gtest.h>

namespace ModelInquirerTemplateTest {

using VT = TInquirerTemplateQuestionValueType;

QStringList Titles(const TInquirerTemplateQuestions& AList)
{
  QStringList titles;
  for (int i = 0; i < AList.Count(); ++i) titles << AList.GetItem(i)->Title();
  return titles;
}

void Fill(TInquirerTemplateQuestions& AList, const QStringList& ATitles)
{
  AList.Clear();
  TInquirerTemplateQuestion q;
  for (const QString& title : ATitles) {
    q.SetTitle(title);
    ASSERT_EQ(AList.Add(&q), 0);
  }
}

}  // namespace ModelInquirerTemplateTest

using namespace ModelInquirerTemplateTest;

TEST(InquirerTemplateModel, CodesReadIgnoringCaseAndAnyOtherTextIsFreeText)
{
  const struct
  {
    const char* Code;
    VT Type;
  } cases[] = {{"MULTI", VT::MultiValues}, {"Single", VT::SingleItem}, {"integer", VT::IntegerValue},
               {"double", VT::DoubleValue}, {"files", VT::Files},     {"checkbox", VT::TextValue},
               {"", VT::TextValue},        {"multi ", VT::TextValue}, {"text", VT::TextValue}};
  for (const auto& c : cases) EXPECT_EQ(StrToInquirerTemplateQuestionValueType(QLatin1String(c.Code)), c.Type) << c.Code;
  // The ordinal is stored and mapped by the editor: the order is fixed, each code reads back.
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(int(StrToInquirerTemplateQuestionValueType(InquirerTemplateQuestionValueTypeToStr(VT(i)))), i);
  EXPECT_EQ(InquirerTemplateQuestionValueTypeToStr(VT::SingleItem), QStringLiteral("single"));
}

TEST(InquirerTemplateModel, NewItemsAreEmptyAndAllowedAnswersKeepDuplicates)
{
  TInquirerTemplateQuestion q;
  EXPECT_TRUE(q.Title().isEmpty());
  EXPECT_EQ(q.ValueType(), VT::TextValue);
  EXPECT_TRUE(q.Values().isEmpty());
  TInquirerTemplate t;
  EXPECT_EQ(t.Id(), -1);
  EXPECT_EQ(t.TypeProjectId(), -1);
  EXPECT_EQ(t.Questions()->Count(), 0);

  QStringList given{QStringLiteral("Да"), QStringLiteral("Да"), QString()};
  q.SetValues(given);
  given.clear();
  EXPECT_EQ(q.Values(), (QStringList{QStringLiteral("Да"), QStringLiteral("Да"), QString()})) << "a copy, not the caller's list";
  q.SetValues({});
  EXPECT_TRUE(q.Values().isEmpty());
}

TEST(InquirerTemplateModel, MovingAQuestionShiftsTheOnesInBetweenAndOutOfRangeChangesNothing)
{
  const struct
  {
    int From, To, Code;
    QStringList After;
  } cases[] = {
      {2, 0, 0, {"C", "A", "B"}}, {0, 2, 0, {"B", "C", "A"}}, {1, 1, 0, {"A", "B", "C"}},
      {0, 3, -4, {"A", "B", "C"}}, {-1, 0, -4, {"A", "B", "C"}}, {1, 2, 0, {"A", "C", "B"}},
  };
  TInquirerTemplateQuestions list;
  for (const auto& c : cases) {
    Fill(list, {"A", "B", "C"});
    TInquirerTemplateQuestion* moved = c.Code == 0 ? list.GetItem(c.From) : nullptr;
    EXPECT_EQ(list.Move(c.From, c.To), c.Code) << c.From << "->" << c.To;
    EXPECT_EQ(Titles(list), c.After) << c.From << "->" << c.To;
    if (moved) {
      EXPECT_EQ(list.GetItem(c.To), moved) << "the question itself moves";
    }
  }
}

TEST(InquirerTemplateModel, DeleteAndGetItemRefuseIndexesOutsideTheList)
{
  TInquirerTemplateQuestions list;
  Fill(list, {"A", "B"});
  EXPECT_EQ(list.Delete(-1), -4);
  EXPECT_EQ(list.Delete(2), -4);
  EXPECT_EQ(list.Count(), 2);
  try {
    list.GetItem(2);
    ADD_FAILURE() << "no exception";
  } catch (const EInquirerTemplateQuestionsError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Out of bounds."));
  }
  EXPECT_EQ(list.Delete(0), 0);
  EXPECT_EQ(Titles(list), QStringList{"B"});
}

TEST(InquirerTemplateModel, CopiesReplaceTheQuestionsAndNeverShareThem)
{
  TInquirerTemplate source;
  source.SetFields({.Id = 4, .Created = TDateTime::EncodeDate(2024, 5, 5), .TypeProjectId = 9});
  TInquirerTemplateQuestion q;
  q.SetFields({.Title = QStringLiteral("Цвет"), .ValueType = VT::SingleItem, .Values = {"Красный", "Синий"}});
  ASSERT_EQ(source.Questions()->Add(&q), 0);
  q.SetTitle(QStringLiteral("изменён после Add"));
  EXPECT_EQ(source.Questions()->GetItem(0)->Title(), QStringLiteral("Цвет")) << "Add keeps its own copy";

  TInquirerTemplate target;
  Fill(*target.Questions(), {"old 1", "old 2", "old 3"});
  ASSERT_EQ(target.Assign(&source), 0);
  EXPECT_EQ(target.Snapshot(), source.Snapshot());
  ASSERT_EQ(Titles(*target.Questions()), QStringList{"Цвет"});
  EXPECT_NE(target.Questions()->GetItem(0), source.Questions()->GetItem(0));
  EXPECT_EQ(target.Questions()->GetItem(0)->Values(), (QStringList{"Красный", "Синий"}));
  source.Questions()->GetItem(0)->SetTitle(QStringLiteral("другой"));
  EXPECT_EQ(target.Questions()->GetItem(0)->Title(), QStringLiteral("Цвет"));

  target.SetQuestions(nullptr);
  EXPECT_EQ(target.Questions()->Count(), 0);
  target.SetQuestions(source.Questions());
  EXPECT_EQ(Titles(*target.Questions()), QStringList{"другой"});
  EXPECT_EQ(target.Assign(nullptr), 0);
  EXPECT_EQ(target.Id(), -1);
  EXPECT_EQ(target.Questions()->Count(), 0);
}
