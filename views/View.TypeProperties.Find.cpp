#include "views/View.TypeProperties.Find.h"

void TViewTypePropertiesFind::InitializeView()
{
  TViewSharedListFind::InitializeView();
  FRegistrationCountryId = -1;
}

void TViewTypePropertiesFind::StartPage(int APage, int ACount, const QString& AText)
{
  const TTypePropertiesRetrieveArgs args{.ClientSystemId = ClientSystemId(),
                                         .Page = APage,
                                         .Count = ACount,
                                         .TitleFilter = AText,
                                         .VisibleFilter = true,
                                         .IsSortById = false,
                                         .IsSortByTitle = true,
                                         .IsSortAsc = true,
                                         .RegistrationCountryId = FRegistrationCountryId};
  StartDictionaryFor<TBrokerTaskTypePropertiesRetrieve>(Broker(), Status(), {}, args);
}
