// A JSON value written as text in a test: an object, an array or a single value ("null", "1",
// "\"x\""); the empty text gives an undefined value, as a missing key reads.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>

namespace TestJson {

inline QJsonValue JsonValue(const char* AText)
{
  return QJsonDocument::fromJson(QByteArray("[") + AText + "]").array().at(0);
}

// A JSON object written as text; anything else gives the empty object.
inline QJsonObject JsonObject(const char* AText)
{
  return QJsonDocument::fromJson(QByteArray(AText)).object();
}

}  // namespace TestJson
