#include "controllers/Controller.Dictionary.h"

TBrokerAnswer ReadDictionaryCheckAnswer(const QJsonValue& ASuccess, int AStatus, bool& AIsUsed)
{
  if (AStatus < 200 || AStatus > 299) return TBrokerAnswer::Refused;
  bool isTrue = false;
  if (ASuccess.isBool()) {
    isTrue = ASuccess.toBool();
  } else if (ASuccess.isString()) {
    const QString text = ASuccess.toString();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
      isTrue = true;
    else if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0)
      return TBrokerAnswer::Unusable;
  } else {
    return TBrokerAnswer::Unusable;
  }
  // The service answers false for an entry that something still refers to.
  AIsUsed = !isTrue;
  return TBrokerAnswer::Accepted;
}

void StartDictionaryTask(TBroker* ABroker, TBrokerLegacyMember AMember, bool AIsList,
                         const std::function<std::unique_ptr<TBrokerTask>(TObject*, const QString&)>& AMake)
{
  if (!ABroker) throw Exception(QStringLiteral("Empty broker"));
  ABroker->StartLegacy([&](TBrokerHttpThread& AWorker, const QString& ALocale) {
    TRemoteData* member = ABroker->LegacyMember(AMember);
    // A stale result never reads as the answer of this start.
    if (member && !AIsList) member->Clear();
    // A retrieval supersedes the ones into the same list that are still queued or running.
    if (AIsList) ABroker->BeginLegacyGeneration(AMember);
    AWorker.StartLegacyTask(member, AMake(&AWorker, ALocale));
  });
}
