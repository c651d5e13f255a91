#include "views/View.TypeContracts.Find.h"

void TViewTypeContractsFind::StartPage(int APage, int ACount, const QString& AText)
{
  TFilterTypeContracts filter;
  filter.SetPage(APage);
  filter.SetCount(ACount);
  filter.SetClientSystemId(ClientSystemId());
  filter.SetTitle(AText);
  filter.SetVisible(true);
  filter.SetIsSortByTitle(true);
  filter.SetIsSortAsc(true);
  StartDictionaryFor<TBrokerTaskTypeContractsRetrieve>(Broker(), Status(), {}, &filter);
}
