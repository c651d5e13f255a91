// Contact persons: the full name they show, and the id a cleared person has.
#include "models/Model.ClientPeople.h"

#include <gtest/gtest.h>

TEST(ClientPeopleItem, TheTitleJoinsTheNamesBySingleSpacesAndIsTrimmedAsAWhole)
{
  const struct
  {
    const char* Last;
    const char* First;
    const char* Middle;
    const char* Title;
  } cases[] = {
      {"Попова", "Мария", "Ивановна", "Попова Мария Ивановна"},
      {"  Козлов ", "\tДмитрий ", "", "Козлов Дмитрий"},
      {"Смирнов", "", "Петрович ", "Смирнов  Петрович"},
      {"", "", "  Петрович", "Петрович"},
      {" ", "", "", ""},
  };
  for (const auto& c : cases) {
    TClientPeople person;
    person.SetFields({.Id = 1, .LastName = QString::fromUtf8(c.Last), .FirstName = QString::fromUtf8(c.First),
                      .MiddleName = QString::fromUtf8(c.Middle)});
    EXPECT_EQ(person.Title(), QString::fromUtf8(c.Title)) << c.Last << "|" << c.First << "|" << c.Middle;
  }
  TClientPeople cleared;
  cleared.SetId(5);
  cleared.Clear();
  EXPECT_EQ(cleared.Id(), -1);
}
