#include "core/Core.Config.h"

#include "core/Core.Logging.h"
#include "core/Core.Platform.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSaveFile>
#include <QtCore/QStringDecoder>

namespace CoreConfig {

const QChar NameMark(0x0001);
const QChar EndMark(0x0002);

// The file's text: a byte-order mark decides the encoding; without one the bytes are read as
// Latin-1, which reads Base64 text unchanged.
QString DecodeFile(const QByteArray& ABytes)
{
  if (ABytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(ABytes.mid(3));
  if (ABytes.startsWith("\xFF\xFE") || ABytes.startsWith("\xFE\xFF")) {
    auto encoding = QStringConverter::encodingForData(ABytes);
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf16LE));
    return decoder.decode(ABytes);
  }
  return QString::fromLatin1(ABytes);
}

bool IsBase64Text(const QByteArray& AText)
{
  for (const char c : AText) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                    c == '/' || c == '=';
    if (!ok) return false;
  }
  return true;
}

}  // namespace CoreConfig

TApplicationConfig::TApplicationConfig()
{
  Clear();
}

QString TApplicationConfig::DefaultFileName()
{
  return QDir(UserConfigFolder()).filePath(QStringLiteral("bruvex.cfg"));
}

void TApplicationConfig::Clear()
{
  FViewConfigs.clear();
}

QString TApplicationConfig::ViewConfig(const QString& AClassName)
{
  if (AClassName.isEmpty()) return QString();
  const auto it = FViewConfigs.constFind(AClassName);
  if (it != FViewConfigs.constEnd()) return it.value();
  FViewConfigs.insert(AClassName, QString());
  return QString();
}

void TApplicationConfig::SetViewConfig(const QString& AClassName, const QString& AValue)
{
  if (AClassName.isEmpty()) return;
  FViewConfigs.insert(AClassName, AValue);
}

QString TApplicationConfig::ViewEncrypt(const QString& AClassName) const
{
  try {
    const QString text = AClassName + CoreConfig::NameMark + FViewConfigs.value(AClassName) + CoreConfig::EndMark;
    return QString::fromLatin1(text.toUtf8().toBase64());
  } catch (...) {
    LogCurrentException(QStringLiteral("[TApplicationConfig.ViewEncrypt] view: ") + AClassName + QStringLiteral(", exception: "));
    return QString();
  }
}

void TApplicationConfig::ViewDecrypt(const QByteArray& ALine)
{
  try {
    const QByteArray trimmed = ALine.trimmed();
    if (trimmed.isEmpty()) return;
    if (!CoreConfig::IsBase64Text(trimmed)) throw EConvertError(QStringLiteral("The line is not Base64."));
    const auto decoded = QByteArray::fromBase64Encoding(trimmed, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) throw EConvertError(QStringLiteral("The line is not Base64."));
    const QString text = QString::fromUtf8(*decoded);
    if (text.isEmpty()) return;
    const qsizetype nameMark = text.indexOf(CoreConfig::NameMark);
    const qsizetype endMark = text.indexOf(CoreConfig::EndMark);
    if (nameMark < 0 || endMark < 0 || endMark < nameMark) return;
    SetViewConfig(text.left(nameMark), text.mid(nameMark + 1, endMark - nameMark - 1));
  } catch (...) {
    LogCurrentException(QStringLiteral("[TApplicationConfig.ViewDecrypt] exception: "));
  }
}

int TApplicationConfig::LoadFromFile(const QString& AFileName)
{
  int result = -8;
  Clear();
  try {
    if (!QFileInfo::exists(AFileName)) {
      result = -5;
    } else {
      QFile file(AFileName);
      if (!file.open(QIODevice::ReadOnly)) throw EInOutError(QStringLiteral("Open the file failed."));
      const QString text = CoreConfig::DecodeFile(file.readAll());
      const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
      for (const QString& line : lines) ViewDecrypt(line.toLatin1());
      result = 0;
    }
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    result = e.IsOutOfMemory ? -2 : -8;
    LogException(QStringLiteral("[TApplicationConfig.LoadFromFile] file: ") + AFileName + QStringLiteral(", exception: "), e);
  }
  if (result != 0) Clear();
  return result;
}

int TApplicationConfig::SaveToFile(const QString& AFileName) const
{
  try {
    QByteArray content;
    for (auto it = FViewConfigs.constBegin(); it != FViewConfigs.constEnd(); ++it) {
      const QString line = ViewEncrypt(it.key());
      if (line.isEmpty()) continue;
      content += line.toLatin1();
      content += "\r\n";
    }
    if (!QFileInfo(QFileInfo(AFileName).absolutePath()).isDir()) throw EInOutError(QStringLiteral("The folder does not exist."));
    // Written beside the old file and renamed over it: a crash or a full disk keeps the old settings.
    QSaveFile file(AFileName);
    if (!file.open(QIODevice::WriteOnly)) throw EInOutError(QStringLiteral("Open the file failed."));
    if (file.write(content) != content.size()) {
      file.cancelWriting();
      throw EInOutError(QStringLiteral("Write the file failed."));
    }
    if (!file.commit()) throw EInOutError(QStringLiteral("Write the file failed."));
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    LogException(QStringLiteral("[TApplicationConfig.SaveToFile] file: ") + AFileName + QStringLiteral(", exception: "), e);
    return e.IsOutOfMemory ? -2 : -8;
  }
}
