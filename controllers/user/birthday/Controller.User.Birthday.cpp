#include "controllers/user/birthday/Controller.User.Birthday.h"

#include "controllers/Controller.Broker.h"
#include "controllers/user/Controller.User.GroupRequests.h"
#include "controllers/user/Controller.User.h"
#include "filters/Filter.Users.Birthdays.h"
#include "models/Model.User.h"

TBrokerTaskUsersBirthdaysRetrieve::TBrokerTaskUsersBirthdaysRetrieve(TObject* AOwner, const QString& ALocale,
                                                                     const QString& AUrlBase,
                                                                     TBrokerTaskStatusPtr<TUsers> AStatus,
                                                                     const TFilterUsersBirthdays* AFilter)
    : TBrokerHttpTask<TUsers>(AOwner, ALocale, AUrlBase, std::move(AStatus)),
      FFilter(std::make_unique<TFilterUsersBirthdays>())
{
  CheckOwner(AOwner);
  if (FFilter->Assign(AFilter) != 0) throw ETaskUsersBirthdaysRetrieveError(QStringLiteral("Copy the filter failed."));
}

TBrokerTaskUsersBirthdaysRetrieve::TBrokerTaskUsersBirthdaysRetrieve(const TBrokerTaskUsersBirthdaysRetrieve& ASource)
    : TBrokerHttpTask<TUsers>(ASource), FFilter(std::make_unique<TFilterUsersBirthdays>())
{
  if (FFilter->Assign(ASource.FFilter.get()) != 0)
    throw ETaskUsersBirthdaysRetrieveError(QStringLiteral("Copy the filter failed."));
}

TBrokerTaskUsersBirthdaysRetrieve::~TBrokerTaskUsersBirthdaysRetrieve() = default;

std::unique_ptr<TBrokerTask> TBrokerTaskUsersBirthdaysRetrieve::TaskClone() const
{
  return std::make_unique<TBrokerTaskUsersBirthdaysRetrieve>(*this);
}

QString TBrokerTaskUsersBirthdaysRetrieve::BuildUrl() const
{
  const TFilterUsersBirthdays& f = *FFilter;
  QString url = BaseUrlOrBroker() + ExpandPath(QStringLiteral("/main/birthday_info?#locale#"));
  AddClientSystemItem(url, f.ClientSystemId, QStringLiteral("filter_client_system_id"));
  const QString begin = TFilterUsersBirthdays::DayMonthText(f.BirthdayStart);
  if (!begin.isEmpty()) AddQueryItem(url, QStringLiteral("filter_birthday_begin"), begin);
  const QString end = TFilterUsersBirthdays::DayMonthText(f.BirthdayEnd);
  if (!end.isEmpty()) AddQueryItem(url, QStringLiteral("filter_birthday_end"), end);
  return url;
}

bool TBrokerTaskUsersBirthdaysRetrieve::ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages)
{
  TUsers received;
  if (!ParseUsers(AData, &received)) return false;
  if (received.Count() > 0) {
    received.SetTotalPages(APages.TotalPages);
    received.SetCurrentPage(APages.CurrentPage);
  }
  if (TBroker* broker = FindBroker()) {
    for (int i = 0; i < received.Count(); ++i) {
      const QString url = received.GetItem(i)->PreviewPhotoUrl();
      if (!url.isEmpty()) broker->StartDownloadFile(url);
    }
  }
  return !Status() || WriteEntity(&received);
}

void StartUsersBirthdaysRetrieve(TBroker* ABroker, const TBrokerTaskStatusPtr<TUsers>& AStatus,
                                 const TFilterUsersBirthdays* AFilter)
{
  BrokerCheckStart(ABroker, AStatus.get(), AFilter, "Empty filter");
  BrokerStartHttpTask<TBrokerTaskUsersBirthdaysRetrieve>(ABroker, AStatus, {}, AFilter);
}
