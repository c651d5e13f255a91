#include "views/View.TypeTaxations.Find.h"

void TViewTypeTaxationsFind::StartPage(int APage, int ACount, const QString& AText)
{
  const TTypeTaxationsRetrieveArgs args{.ClientSystemId = ClientSystemId(),
                                        .Page = APage,
                                        .Count = ACount,
                                        .TitleFilter = AText,
                                        .VATFilter = QString(),
                                        .VisibleFilter = true,
                                        .IsSortById = false,
                                        .IsSortByTitle = true,
                                        .IsSortByVAT = false,
                                        .IsSortAsc = true};
  StartDictionaryFor<TBrokerTaskTypeTaxationsRetrieve_OLD>(Broker(), Status(), {}, args);
}
