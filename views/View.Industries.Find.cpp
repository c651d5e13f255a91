#include "views/View.Industries.Find.h"

void TViewIndustriesFind::InitializeView()
{
  TViewSharedListFind::InitializeView();
  FRegistrationCountryId = -1;
}

void TViewIndustriesFind::StartPage(int APage, int ACount, const QString& AText)
{
  const TIndustriesRetrieveArgs args{.ClientSystemId = ClientSystemId(),
                                     .Page = APage,
                                     .Count = ACount,
                                     .TitleFilter = AText,
                                     .VisibleFilter = true,
                                     .IsSortById = false,
                                     .IsSortByTitle = true,
                                     .IsSortAsc = true,
                                     .RegistrationCountryId = FRegistrationCountryId};
  StartDictionaryFor<TBrokerTaskIndustriesRetrieve>(Broker(), Status(), {}, args);
}
