// Colleagues whose birthday falls in a window of days: GET "/main/birthday_info", its task and
// start routine. The service selects by day and month; the client sends the window unchanged,
// also when it runs over the new year, and keeps the service's order.
#pragma once

#include "controllers/Controller.Broker.Http.h"

#include <memory>

class TBroker;
class TFilterUsersBirthdays;
class TUsers;

ERP_EXCEPTION(ETaskUsersBirthdaysRetrieveError, Exception)

class TBrokerTaskUsersBirthdaysRetrieve : public TBrokerHttpTask<TUsers>
{
  ERP_CLASS(TBrokerTaskUsersBirthdaysRetrieve)
 public:
  // Raises EBrokerOwnerError unless AOwner is an HTTP worker; copies AFilter.
  TBrokerTaskUsersBirthdaysRetrieve(TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
                                    TBrokerTaskStatusPtr<TUsers> AStatus, const TFilterUsersBirthdays* AFilter);
  TBrokerTaskUsersBirthdaysRetrieve(const TBrokerTaskUsersBirthdaysRetrieve& ASource);
  ~TBrokerTaskUsersBirthdaysRetrieve() override;
  std::unique_ptr<TBrokerTask> TaskClone() const override;
  const TFilterUsersBirthdays* Filter() const noexcept { return FFilter.get(); }

 protected:
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::List; }
  QString BuildUrl() const override;
  // The users of "data" replace the entity; each user's photo preview is queued for download.
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages) override;

 private:
  std::unique_ptr<TFilterUsersBirthdays> FFilter;
};

// Called on the user-interface thread; the caller keeps AFilter.
void StartUsersBirthdaysRetrieve(TBroker* ABroker, const TBrokerTaskStatusPtr<TUsers>& AStatus,
                                 const TFilterUsersBirthdays* AFilter);
