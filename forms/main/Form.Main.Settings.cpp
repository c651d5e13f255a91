#include "forms/main/Form.Main.Settings.h"

#include "core/Core.Common.h"
#include "core/Core.Config.h"
#include "core/Core.Logging.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QUrl>

namespace FormMainSettings {
QString BoolText(bool AValue)
{
  return AValue ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

bool ReadBool(const QJsonObject& AObject, const char* AKey, bool ADefault)
{
  const QJsonValue value = AObject.value(QLatin1String(AKey));
  if (value.isUndefined()) return ADefault;
  return IsTrueText(SafeJsonString(value));
}

int ReadInt(const QJsonObject& AObject, const char* AKey, int ADefault)
{
  const QJsonValue value = AObject.value(QLatin1String(AKey));
  if (value.isUndefined()) return ADefault;
  // Stored as decimal text; a number is taken as well.
  if (value.isString()) {
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? number : ADefault;
  }
  return SafeJsonInteger(value, ADefault);
}

QString ReadString(const QJsonObject& AObject, const char* AKey, const QString& ADefault)
{
  const QJsonValue value = AObject.value(QLatin1String(AKey));
  return value.isUndefined() ? ADefault : SafeJsonString(value, ADefault);
}

// The address without its user part, for log lines.
QString LoggableUrl(const QString& AUrl)
{
  QUrl url(AUrl);
  if (!url.isValid()) return QStringLiteral("(invalid, %1 characters)").arg(AUrl.size());
  url.setUserInfo(QString());
  return url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment);
}
} // namespace FormMainSettings

QString FormMainConfigToJson(const TFormMainConfig& AConfig)
{
  using namespace FormMainSettings;
  QJsonObject config;
  config.insert(QStringLiteral("IsMaximized"), BoolText(AConfig.IsMaximized));
  if (!AConfig.IsMaximized) {
    config.insert(QStringLiteral("Top"), QString::number(AConfig.Top));
    config.insert(QStringLiteral("Left"), QString::number(AConfig.Left));
    config.insert(QStringLiteral("Width"), QString::number(AConfig.Width));
    config.insert(QStringLiteral("Height"), QString::number(AConfig.Height));
  }
  config.insert(QStringLiteral("Theme"), AConfig.Theme);
  config.insert(QStringLiteral("FontName"), AConfig.FontName);
  config.insert(QStringLiteral("FontSize"), QString::number(AConfig.FontSize));
  config.insert(QStringLiteral("Locale"), AConfig.Locale);
  config.insert(QStringLiteral("Scale"), QString::number(AConfig.Scale));
  config.insert(QStringLiteral("IsFirstRun"), BoolText(AConfig.IsFirstRun));
  config.insert(QStringLiteral("IsMenuCollapsed"), BoolText(AConfig.IsMenuCollapsed));
  QJsonObject root;
  root.insert(QStringLiteral("Config"), config);
  return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

void FormMainConfigFromJson(const QString& AText, TFormMainConfig& AConfig)
{
  using namespace FormMainSettings;
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(AText.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError) {
    // A bare value (number, string, true, false, null) is JSON too, but not an entry.
    QJsonParseError wrapped{};
    const QJsonDocument probe = QJsonDocument::fromJson("[" + AText.toUtf8() + "]", &wrapped);
    if (wrapped.error == QJsonParseError::NoError && probe.array().size() == 1)
      throw EConvertError(QStringLiteral("The settings are not a JSON object"));
    return;
  }
  if (!document.isObject()) throw EConvertError(QStringLiteral("The settings are not a JSON object"));
  const QJsonValue configValue = document.object().value(QStringLiteral("Config"));
  if (!configValue.isObject()) return;
  const QJsonObject config = configValue.toObject();
  AConfig.IsMaximized = ReadBool(config, "IsMaximized", true);
  if (!AConfig.IsMaximized) {
    AConfig.Top = ReadInt(config, "Top", AConfig.Top);
    AConfig.Left = ReadInt(config, "Left", AConfig.Left);
    AConfig.Width = ReadInt(config, "Width", AConfig.Width);
    AConfig.Height = ReadInt(config, "Height", AConfig.Height);
  }
  AConfig.Theme = ReadString(config, "Theme", AConfig.Theme);
  // A Windows interface font saved on another system is the platform's default font here.
  AConfig.FontName = PlatformFontName(ReadString(config, "FontName", AConfig.FontName));
  AConfig.FontSize = ReadInt(config, "FontSize", AConfig.FontSize);
  AConfig.Locale = ReadString(config, "Locale", AConfig.Locale);
  AConfig.Scale = ReadInt(config, "Scale", AConfig.Scale);
  AConfig.IsFirstRun = ReadBool(config, "IsFirstRun", true);
  AConfig.IsMenuCollapsed = ReadBool(config, "IsMenuCollapsed", false);
}

QRect ClipToWorkArea(const QRect& AGeometry, const QRect& AWorkArea)
{
  QRect result = AGeometry;
  if (result.top() + result.height() > AWorkArea.height()) result.setHeight(AWorkArea.height() - result.top());
  if (result.left() + result.width() > AWorkArea.width()) result.setWidth(AWorkArea.width() - result.left());
  return result;
}

TFormMainConfig ReadFormMainConfigFromFile(const QString& AFileName)
{
  TFormMainConfig values;
  try {
    TApplicationConfig config;
    if (config.LoadFromFile(AFileName) == 0 && config.Contains(QStringLiteral("TFormMain")))
      FormMainConfigFromJson(config.ViewConfig(QStringLiteral("TFormMain")), values);
  } catch (...) {
    return TFormMainConfig();
  }
  return values;
}

int ReadScaleFromConfigFile(const QString& AFileName)
{
  const int scale = ReadFormMainConfigFromFile(AFileName).Scale;
  return scale >= 50 && scale <= 400 ? scale : 100;
}

bool IsStartupUrlAllowed(const QString& AUrl)
{
  const QUrl url(AUrl, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https")) return true;
  if (scheme != QLatin1String("http")) return false;
  const QString host = url.host().toLower();
  return host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") || host == QLatin1String("::1");
}

QString JoinStartupArguments(const QStringList& AArguments)
{
  QStringList parts;
  for (qsizetype i = 1; i < AArguments.size(); ++i) parts.append(AArguments.at(i).trimmed());
  return parts.join(QLatin1Char(' '));
}

void ParseStartupParameterLine(const QString& ALine, TStartupParameters& AParameters)
{
  const QStringList tokens = ALine.split(QLatin1Char(' '));
  for (const QString& raw : tokens) {
    const QString token = raw.trimmed();
    if (token.isEmpty()) continue;
    QString key;
    QString value;
    if (token.startsWith(QLatin1Char('-')) || token.startsWith(QLatin1Char('/'))) {
      const qsizetype colon = token.indexOf(QLatin1Char(':'));
      if (colon >= 0) {
        key = token.mid(1, colon - 1);
        value = token.mid(colon + 1);
      } else {
        key = token.mid(1);
      }
    } else {
      key = token;
    }
    if (value.isEmpty()) continue;
    QString* target = nullptr;
    if (key.compare(QLatin1String("server"), Qt::CaseInsensitive) == 0)
      target = &AParameters.Server;
    else if (key.compare(QLatin1String("updater"), Qt::CaseInsensitive) == 0)
      target = &AParameters.Updater;
    if (!target) continue;
    if (!IsStartupUrlAllowed(value)) {
      TLogger::Send(QStringLiteral("[TFormMain.ApplyStartupParameters] refused ") + key.toLower() + QStringLiteral(": ") +
                        FormMainSettings::LoggableUrl(value),
                    TLogLevel::Error);
      continue;
    }
    *target = value;
  }
}
