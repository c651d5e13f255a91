#include "views/View.DepartmentJobs.Find.h"

QString TViewDepartmentJobsFind::SelectedDepartment() const
{
  if (!FSelectedDepartment.isEmpty()) return FSelectedDepartment;
  const TDepartmentJob* pair = SelectedItem();
  return pair ? pair->Department() : QString();
}

QString TViewDepartmentJobsFind::ItemTitle(const TDepartmentJob& AItem) const
{
  return KeyOf(AItem);
}

void TViewDepartmentJobsFind::ApplyListRetrieve()
{
  TDepartmentJobs* page = Status()->Entity();
  const TDataLock lock(page);
  if (!lock) return;
  TDepartmentJobs* rows = Items();
  rows->Clear();
  QString lastKey;
  for (int i = 0; i < page->Count(); ++i) {
    const TDepartmentJob* pair = page->GetItem(i);
    const QString key = KeyOf(*pair);
    if (i > 0 && key == lastKey) continue;
    rows->Add(pair->Id(), pair->ClientSystemId(), pair->Department(), pair->Job(), pair->Visible());
    lastKey = key;
  }
}

void TViewDepartmentJobsFind::InitializeView()
{
  TViewSharedListFind::InitializeView();
  FSelectedDepartment.clear();
  FIsRegistration = false;
}

void TViewDepartmentJobsFind::StartPage(int APage, int ACount, const QString& AText)
{
  const bool isJobMode = IsJobMode();
  const TDepartmentJobsRetrieveArgs args{.ClientSystemId = ClientSystemId(),
                                         .Page = APage,
                                         .Count = ACount,
                                         .DepartmentFilter = isJobMode ? FSelectedDepartment : AText,
                                         .JobFilter = isJobMode ? AText : QString(),
                                         .VisibleFilter = true,
                                         .IsSortById = false,
                                         .IsSortByDepartment = !isJobMode || AText.isEmpty(),
                                         .IsSortByJob = isJobMode && !AText.isEmpty(),
                                         .IsSortAsc = true,
                                         .IsRegistrationMode = FIsRegistration};
  StartDictionaryFor<TBrokerTaskDepartmentJobsRetrieve>(Broker(), Status(), {}, args);
}
