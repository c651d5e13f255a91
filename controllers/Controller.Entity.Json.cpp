#include "controllers/Controller.Entity.Json.h"

#include "core/Core.Logging.h"
#include "core/Core.Object.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QString>

QByteArray WriteEntityBody(const char* AWriter, const char* AKey, const std::function<QJsonObject()>& ABuild)
{
  try {
    return QJsonDocument(QJsonObject{{QLatin1String(AKey), ABuild()}}).toJson(QJsonDocument::Compact);
  } catch (...) {
    // Logged at level Info as designed; the task that needs the body then sends nothing.
    const TExceptionInfo e = CurrentExceptionInfo();
    TLogger::Send(QLatin1Char('[') + QLatin1String(AWriter) + QStringLiteral("] exception: ") + e.ClassName +
                      QStringLiteral(", detail: ") + e.Message,
                  TLogLevel::Info);
    throw;
  }
}
