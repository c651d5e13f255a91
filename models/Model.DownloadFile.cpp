#include "models/Model.DownloadFile.h"

#include "core/Core.Common.h"
#include "core/Core.Logging.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <algorithm>
#include <new>

namespace ModelDownloadFile {

constexpr QChar Sep1(1), Sep2(2), Sep3(3), Sep4(4), Sep5(5), Sep6(6);
const QString IndexFileName = QStringLiteral("files.dir");

ushort UpperAscii(ushort C)
{
  return (C >= 'a' && C <= 'z') ? ushort(C - 32) : C;
}

bool HasControlChar(const QString& AText)
{
  for (QChar c : AText)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
  return false;
}

QString FormatIndexDate(TDateTime AValue)
{
  const QDate date = AValue.ToDate();
  const QTime time = AValue.ToTime();
  return QStringLiteral("%1-%2-%3 %4:%5:%6")
      .arg(date.year(), 4, 10, QLatin1Char('0'))
      .arg(date.month(), 2, 10, QLatin1Char('0'))
      .arg(date.day(), 2, 10, QLatin1Char('0'))
      .arg(time.hour(), 2, 10, QLatin1Char('0'))
      .arg(time.minute(), 2, 10, QLatin1Char('0'))
      .arg(time.second(), 2, 10, QLatin1Char('0'));
}

// A line as it may appear in the log: the query of the URL (which may carry a signature) and
// the control characters are left out, and the text is kept short.
QString LoggableLine(const QString& ALine)
{
  QString text = ALine;
  const qsizetype query = text.indexOf(QLatin1Char('?'));
  if (query >= 0) text = text.left(query) + QStringLiteral("?...");
  for (QChar& c : text)
    if (c.unicode() < 0x20) c = QLatin1Char('|');
  if (text.size() > 120) text = text.left(120) + QStringLiteral("...");
  return text;
}

QString DecodeIndexBytes(const QByteArray& ABytes)
{
  if (ABytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(ABytes.mid(3));
  if (ABytes.size() >= 2 && uchar(ABytes[0]) == 0xFF && uchar(ABytes[1]) == 0xFE) {
    QString result;
    for (qsizetype i = 2; i + 1 < ABytes.size(); i += 2)
      result.append(QChar(ushort(uchar(ABytes[i]) | (uchar(ABytes[i + 1]) << 8))));
    return result;
  }
  if (ABytes.size() >= 2 && uchar(ABytes[0]) == 0xFE && uchar(ABytes[1]) == 0xFF) {
    QString result;
    for (qsizetype i = 2; i + 1 < ABytes.size(); i += 2)
      result.append(QChar(ushort((uchar(ABytes[i]) << 8) | uchar(ABytes[i + 1]))));
    return result;
  }
  return QString::fromUtf8(ABytes);
}

// A new entry with the given fields; nullptr (the failure logged with APlace) when it cannot be made.
std::unique_ptr<TDownloadFile> NewEntry(const QString& ARemoteUrl, const QString& ALocalName, bool AIsDownloaded,
                                        TDateTime ALastDownloaded, TDateTime ALastAccessed, qint64 ASize,
                                        qint64 ADownloadedSize, const QString& APlace)
{
  try {
    auto item = std::make_unique<TDownloadFile>();
    item->SetRemoteUrl(ARemoteUrl);
    item->SetLocalName(ALocalName);
    item->SetIsDownloaded(AIsDownloaded);
    item->SetLastDownloaded(ALastDownloaded);
    item->SetLastAccessed(ALastAccessed);
    item->SetSize(ASize);
    item->SetDownloadedSize(ADownloadedSize);
    return item;
  } catch (...) {
    LogCurrentException(APlace);
    return nullptr;
  }
}

}  // namespace ModelDownloadFile

// ---------------------------------------------------------------------------------------------
// TDownloadFile

TDownloadFile::TDownloadFile()
{
  Clear();
}

void TDownloadFile::Clear()
{
  FRemoteUrl.clear();
  FLocalName.clear();
  FIsDownloaded = false;
  FLastDownloaded = TDateTime(0.0);
  FLastAccessed = TDateTime(0.0);
  FSize = 0;
  FDownloadedSize = 0;
}

int TDownloadFile::Assign(const TDownloadFile* ASource)
{
  try {
    Clear();
    if (!ASource) return 0;
    FRemoteUrl = ASource->FRemoteUrl;
    FLocalName = ASource->FLocalName;
    FIsDownloaded = ASource->FIsDownloaded;
    FLastDownloaded = ASource->FLastDownloaded;
    FLastAccessed = ASource->FLastAccessed;
    FSize = ASource->FSize;
    FDownloadedSize = ASource->FDownloadedSize;
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    Clear();
    LogException(QStringLiteral("[TDownloadFile.Assign] exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  }
}

// ---------------------------------------------------------------------------------------------
// TDownloadFiles

TDownloadFiles::TDownloadFiles() = default;

TDownloadFiles::~TDownloadFiles()
{
  Clear();
}

void TDownloadFiles::Lock() const
{
  FCritical.lock();
}

void TDownloadFiles::UnLock() const
{
  FCritical.unlock();
}

bool TDownloadFiles::IsChanged() const
{
  TDownloadFilesLock lock(*this);
  return FIsChanged;
}

void TDownloadFiles::SetIsChanged(bool AValue)
{
  TDownloadFilesLock lock(*this);
  FIsChanged = AValue;
}

int TDownloadFiles::Capacity() const
{
  TDownloadFilesLock lock(*this);
  return int(FItems.capacity());
}

void TDownloadFiles::SetCapacity(int AValue)
{
  TDownloadFilesLock lock(*this);
  if (AValue > int(FItems.size())) FItems.reserve(size_t(AValue));
}

int TDownloadFiles::Count() const
{
  TDownloadFilesLock lock(*this);
  return int(FItems.size());
}

qint64 TDownloadFiles::TotalSize() const
{
  TDownloadFilesLock lock(*this);
  qint64 total = 0;
  for (const auto& item : FItems) total += item->Size();
  return total;
}

TDownloadFile* TDownloadFiles::GetItem(int AIndex) const
{
  TDownloadFilesLock lock(*this);
  if (AIndex < 0 || AIndex >= int(FItems.size())) throw EDownloadFilesError(QStringLiteral("Out of bounds."));
  return FItems[size_t(AIndex)].get();
}

int TDownloadFiles::InsertAt(int AIndex, std::unique_ptr<TDownloadFile> AItem)
{
  FItems.insert(FItems.begin() + AIndex, std::move(AItem));
  return 0;
}

int TDownloadFiles::Append(std::unique_ptr<TDownloadFile> AItem)
{
  try {
    FItems.push_back(std::move(AItem));
    FIsChanged = true;
    return 0;
  } catch (...) {
    LogCurrentException(QStringLiteral("[TDownloadFiles.Add.2] exception: "));
    return -2;
  }
}

int TDownloadFiles::Add(const QString& ARemoteUrl, const QString& ALocalName, bool AIsDownloaded,
                        TDateTime ALastDownloaded, TDateTime ALastAccessed, qint64 ASize, qint64 ADownloadedSize)
{
  TDownloadFilesLock lock(*this);
  std::unique_ptr<TDownloadFile> item =
      ModelDownloadFile::NewEntry(ARemoteUrl, ALocalName, AIsDownloaded, ALastDownloaded, ALastAccessed, ASize,
                                  ADownloadedSize, QStringLiteral("[TDownloadFiles.Add.1] exception: "));
  if (!item) return -2;
  return Append(std::move(item));
}

int TDownloadFiles::Add(const TDownloadFile* ASource)
{
  TDownloadFilesLock lock(*this);
  std::unique_ptr<TDownloadFile> item;
  try {
    item = std::make_unique<TDownloadFile>();
  } catch (...) {
    LogCurrentException(QStringLiteral("[TDownloadFiles.Add.1] exception: "));
    return -2;
  }
  const int code = item->Assign(ASource);
  if (code != 0) return code;
  return Append(std::move(item));
}

int TDownloadFiles::FindSorted(const QString& ARemoteUrl, bool& AFound) const
{
  AFound = false;
  int low = 0;
  int high = int(FItems.size()) - 1;
  while (high - low + 1 > 5) {
    const int middle = low + (high - low) / 2;
    const int cmp = CompareRemoteUrls(FItems[size_t(middle)]->RemoteUrl(), ARemoteUrl);
    if (cmp == 0) {
      AFound = true;
      return middle;
    }
    if (cmp < 0)
      low = middle + 1;
    else
      high = middle - 1;
  }
  for (int i = low; i <= high; ++i) {
    const int cmp = CompareRemoteUrls(FItems[size_t(i)]->RemoteUrl(), ARemoteUrl);
    if (cmp >= 0) {
      AFound = cmp == 0;
      return i;
    }
  }
  return high + 1;
}

int TDownloadFiles::AddWithSortedByRemoteUrl(const QString& ARemoteUrl, const QString& ALocalName,
                                             bool AIsDownloaded, TDateTime ALastDownloaded,
                                             TDateTime ALastAccessed, qint64 ASize, qint64 ADownloadedSize)
{
  TDownloadFilesLock lock(*this);
  std::unique_ptr<TDownloadFile> item =
      ModelDownloadFile::NewEntry(ARemoteUrl, ALocalName, AIsDownloaded, ALastDownloaded, ALastAccessed, ASize,
                                  ADownloadedSize, QStringLiteral("[TDownloadFiles.AddWithSortedByRemoteUrl.1] exception: "));
  if (!item) return -2;
  try {
    bool found = false;
    const int position = FItems.empty() ? 0 : FindSorted(ARemoteUrl, found);
    return InsertAt(std::min(position, int(FItems.size())), std::move(item));
  } catch (...) {
    LogCurrentException(QStringLiteral("[TDownloadFiles.AddWithSortedByRemoteUrl.2] exception: "));
    return -2;
  }
}

int TDownloadFiles::Assign(const TDownloadFiles* ASource)
{
  TDownloadFilesLock lock(*this);
  Clear();
  if (!ASource || ASource == this) return 0;
  TDownloadFilesLock source(*ASource);
  int index = 0;
  try {
    FItems.reserve(ASource->FItems.size());
    for (const auto& item : ASource->FItems) {
      auto copy = std::make_unique<TDownloadFile>();
      const int code = copy->Assign(item.get());
      if (code != 0) throw EDownloadFilesError(QStringLiteral("Copy an item failed with code: ") + QString::number(code));
      FItems.push_back(std::move(copy));
      ++index;
    }
    FIsChanged = ASource->FIsChanged;
    return 0;
  } catch (...) {
    LogCurrentException(QStringLiteral("[TDownloadFiles.Assign] index: ") + QString::number(index) + QStringLiteral(", exception: "));
    Clear();
    return -2;
  }
}

void TDownloadFiles::Clear()
{
  TDownloadFilesLock lock(*this);
  while (!FItems.empty()) FItems.pop_back();
  FIsChanged = false;
}

int TDownloadFiles::Delete(int AIndex)
{
  TDownloadFilesLock lock(*this);
  if (AIndex < 0 || AIndex >= int(FItems.size())) return -4;
  try {
    FItems.erase(FItems.begin() + AIndex);
    FIsChanged = true;
    return 0;
  } catch (...) {
    LogCurrentException(QStringLiteral("[TDownloadFiles.Delete.2] index: ") + QString::number(AIndex) + QStringLiteral(", exception: "));
    return -1;
  }
}

int TDownloadFiles::Exchange(int AIndex1, int AIndex2)
{
  TDownloadFilesLock lock(*this);
  const int count = int(FItems.size());
  if (count == 0 || AIndex1 < 0 || AIndex2 < 0 || AIndex1 >= count || AIndex2 >= count) return -4;
  if (AIndex1 != AIndex2) {
    std::swap(FItems[size_t(AIndex1)], FItems[size_t(AIndex2)]);
    FIsChanged = true;
  }
  return 0;
}

int TDownloadFiles::IndexOfByRemoteUrl(const QString& ARemoteUrl, bool AIsQuickFind) const
{
  TDownloadFilesLock lock(*this);
  if (FItems.empty()) return -5;
  if (AIsQuickFind) {
    bool found = false;
    const int position = FindSorted(ARemoteUrl, found);
    return found ? position : -5;
  }
  for (size_t i = 0; i < FItems.size(); ++i)
    if (CompareRemoteUrls(FItems[i]->RemoteUrl(), ARemoteUrl) == 0) return int(i);
  return -5;
}

void TDownloadFiles::SortByRemoteUrl(bool AIsByAsc)
{
  TDownloadFilesLock lock(*this);
  if (FItems.size() < 2) return;
  std::stable_sort(FItems.begin(), FItems.end(), [AIsByAsc](const auto& A, const auto& B) {
    const int cmp = CompareRemoteUrls(A->RemoteUrl(), B->RemoteUrl());
    return AIsByAsc ? cmp < 0 : cmp > 0;
  });
  FIsChanged = true;
}

QString TDownloadFiles::FormatIndexLine(const TDownloadFile& AItem)
{
  using namespace ModelDownloadFile;
  return AItem.RemoteUrl() + Sep1 + AItem.LocalName() + Sep2 + FormatIndexDate(AItem.LastDownloaded()) + Sep3 +
         FormatIndexDate(AItem.LastAccessed()) + Sep4 + QString::number(AItem.Size()) + Sep5 + QLatin1Char(';') + Sep6;
}

int TDownloadFiles::LoadFromFile(const QString& AFileName)
{
  using namespace ModelDownloadFile;
  TDownloadFilesLock lock(*this);
  try {
    QStringList lines;
    {
      QFile file(AFileName);
      if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) throw EInOutError(QStringLiteral("Cannot open the index file."));
        const QString text = DecodeIndexBytes(file.readAll());
        QString line;
        for (qsizetype i = 0; i < text.size(); ++i) {
          const QChar c = text.at(i);
          if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(line);
            line.clear();
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
          } else {
            line.append(c);
          }
        }
        if (!line.isEmpty()) lines.append(line);
      }
    }
    Clear();
    for (int index = 0; index < lines.size(); ++index) {
      const QString line = TrimText(lines.at(index));
      try {
        const qsizetype p1 = line.indexOf(Sep1), p2 = line.indexOf(Sep2), p3 = line.indexOf(Sep3),
                        p4 = line.indexOf(Sep4), p5 = line.indexOf(Sep5);
        if (p1 <= 0 || p2 <= p1 || p3 <= p2 || p4 <= p3 || p5 <= p4) continue;
        const QString url = line.left(p1);
        const QString localName = line.mid(p1 + 1, p2 - p1 - 1);
        // A name that could reach outside the cache folder is never taken in.
        if (!IsSafeLocalName(localName) || HasControlChar(url)) continue;
        TDateTime lastDownloaded, lastAccessed;
        qint64 size = 0;
        try {
          lastDownloaded = RetrieveDateTime(line.mid(p2 + 1, p3 - p2 - 1));
          lastAccessed = RetrieveDateTime(line.mid(p3 + 1, p4 - p3 - 1));
          const QString sizeText = line.mid(p4 + 1, p5 - p4 - 1);
          bool ok = false;
          size = sizeText.trimmed().toLongLong(&ok);
          if (!ok) throw EConvertError(QStringLiteral("'") + sizeText + QStringLiteral("' is not a valid integer value"));
        } catch (...) {
          LogCurrentException(QStringLiteral("[TDownloadFiles.LoadFromFile.Parse] value: ") + LoggableLine(line) +
                              QStringLiteral(", exception: "));
          continue;
        }
        if (IndexOfByRemoteUrl(url, false) >= 0) continue;
        const int code = Add(url, localName, true, lastDownloaded, lastAccessed, size, 0);
        if (code != 0) throw EDownloadFilesError(QStringLiteral("Add a new item failed with code: ") + QString::number(code));
      } catch (...) {
        const TExceptionInfo e = CurrentExceptionInfo();
        if (e.IsOutOfMemory) throw;
        LogException(QStringLiteral("[TDownloadFiles.LoadFromFile.1] index: ") + QString::number(index) + QStringLiteral(", exception: "), e);
      }
    }
    SortByRemoteUrl(true);
    FIsChanged = true;
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    LogException(QStringLiteral("[TDownloadFiles.LoadFromFile.2] exception: "), e);
    Clear();
    return e.IsOutOfMemory ? -2 : -8;
  }
}

int TDownloadFiles::SaveToFile(const QString& AFileName) const
{
  using namespace ModelDownloadFile;
  try {
    QByteArray content;
    {
      TDownloadFilesLock lock(*this);
      for (const auto& item : FItems) {
        // An entry that could not be read back (a line break in its URL) is not written.
        if (HasControlChar(item->RemoteUrl()) || !IsSafeLocalName(item->LocalName())) continue;
        content.append(FormatIndexLine(*item).toUtf8());
        content.append("\r\n");
      }
    }
    QSaveFile file(AFileName);
    if (!file.open(QIODevice::WriteOnly)) throw EInOutError(QStringLiteral("Cannot create the index file."));
    if (file.write(content) != content.size()) throw EInOutError(QStringLiteral("Cannot write the index file."));
    if (!file.commit()) throw EInOutError(QStringLiteral("Cannot replace the index file."));
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    LogException(QStringLiteral("[TDownloadFiles.SaveToFile] exception: "), e);
    return e.IsOutOfMemory ? -2 : -8;
  }
}

bool TDownloadFiles::RemoveOutdated(qint64 AMaxSize, const QString& AFolder)
{
  bool removed = false;
  QStringList names;
  try {
    {
      TDownloadFilesLock lock(*this);
      qint64 total = 0;
      for (const auto& item : FItems) total += item->Size();
      while (!FItems.empty() && total > 0 && total > AMaxSize) {
        size_t oldest = 0;
        for (size_t i = 1; i < FItems.size(); ++i)
          if (FItems[i]->LastAccessed() < FItems[oldest]->LastAccessed()) oldest = i;
        names.append(FItems[oldest]->LocalName());
        total -= FItems[oldest]->Size();
        FItems.erase(FItems.begin() + qsizetype(oldest));
        FIsChanged = true;
        removed = true;
      }
      // A file that a remaining entry still names stays.
      for (const auto& item : FItems) names.removeAll(item->LocalName());
    }
    if (!AFolder.isEmpty()) {
      const QDir folder(AFolder);
      for (const QString& name : names)
        if (IsSafeLocalName(name)) QFile::remove(folder.filePath(name));
    }
  } catch (...) {
    LogCurrentException(QStringLiteral("[TDownloadFiles.RemoveOutdated] exception: "));
  }
  return removed;
}

int TDownloadFiles::CompareRemoteUrls(const QString& A, const QString& B)
{
  const qsizetype n = std::min(A.size(), B.size());
  for (qsizetype i = 0; i < n; ++i) {
    const ushort a = ModelDownloadFile::UpperAscii(A.at(i).unicode());
    const ushort b = ModelDownloadFile::UpperAscii(B.at(i).unicode());
    if (a != b) return a < b ? -1 : 1;
  }
  if (A.size() == B.size()) return 0;
  return A.size() < B.size() ? -1 : 1;
}

bool TDownloadFiles::IsSafeLocalName(const QString& AName)
{
  using namespace ModelDownloadFile;
  if (AName.isEmpty() || AName.size() > 200) return false;
  if (AName.contains(QLatin1Char('/')) || AName.contains(QLatin1Char('\\')) || AName.contains(QLatin1Char(':'))) return false;
  if (AName.contains(QStringLiteral(".."))) return false;
  if (AName == QStringLiteral(".")) return false;
  if (HasControlChar(AName)) return false;
  if (AName.compare(IndexFileName, Qt::CaseInsensitive) == 0) return false;
  return true;
}
