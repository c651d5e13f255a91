#include "views/View.Jobs.Find.h"

void TViewJobsFind::StartPage(int APage, int ACount, const QString& AText)
{
  TFilterJobs filter;
  filter.SetPage(APage);
  filter.SetCount(ACount);
  filter.SetClientSystemId(ClientSystemId());
  filter.SetTitle(AText);
  filter.SetVisible(true);
  filter.SetIsSortByTitle(true);
  filter.SetIsSortAsc(true);
  StartDictionaryFor<TBrokerTaskJobsRetrieve>(Broker(), Status(), {}, &filter);
}
