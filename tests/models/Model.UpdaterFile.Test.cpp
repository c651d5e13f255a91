// The update manifest model: modes, file entries and the bounds of a destination.
#include "models/Model.UpdaterFile.h"

#include <gtest/gtest.h>

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace ModelUpdaterFileTest {

QJsonValue Json(const char* AText)
{
  return QJsonDocument::fromJson(AText).object();
}

TEST(UpdaterFile, ModesFromText)
{
  EXPECT_EQ(StrToUpdaterMode(QStringLiteral("FILES")), TUpdaterMode::Files);
  EXPECT_EQ(StrToUpdaterMode(QStringLiteral("store")), TUpdaterMode::Store);
  EXPECT_EQ(StrToUpdaterMode(QStringLiteral("setup")), TUpdaterMode::Setup);
  EXPECT_EQ(StrToUpdaterMode(QStringLiteral("zip")), TUpdaterMode::Setup);
  EXPECT_EQ(StrToUpdaterMode(QString()), TUpdaterMode::Setup);
}

TEST(UpdaterFile, ParseTakesThisPlatformAndAll)
{
  TUpdaterFile file;
  ASSERT_TRUE(ParseUpdaterFile(Json(R"({"platform":"ALL","source":"v2/a.dll.z","compressed":true,
                                        "destination":" bin/lib/a.dll "})"), &file));
  EXPECT_EQ(file.RemoteUrl(), QStringLiteral("v2/a.dll.z"));
  EXPECT_TRUE(file.IsCompressed());
  EXPECT_EQ(file.LocalName(), QStringLiteral("bin\\lib\\a.dll"));
  EXPECT_FALSE(file.IsDownloaded());

  const QByteArray own = "{\"platform\":\"" + UpdaterPlatformTag().toUtf8() + "\",\"source\":\"b\",\"compressed\":\"on\",\"destination\":\"b\"}";
  ASSERT_TRUE(ParseUpdaterFile(Json(own.constData()), &file));
  EXPECT_EQ(file.RemoteUrl(), QStringLiteral("b"));
  EXPECT_TRUE(file.IsCompressed());

  ASSERT_TRUE(ParseUpdaterFile(Json(R"({"platform":"all","source":"c","destination":"c"})"), &file));
  EXPECT_FALSE(file.IsCompressed());

  // Another platform, or no platform, leaves the entry empty.
  for (const char* other : {R"({"platform":"mac","source":"x","destination":"x"})", R"({"source":"x","destination":"x"})"}) {
    ASSERT_TRUE(ParseUpdaterFile(Json(other), &file));
    EXPECT_TRUE(file.RemoteUrl().isEmpty()) << other;
    EXPECT_TRUE(file.LocalName().isEmpty()) << other;
  }
  EXPECT_FALSE(ParseUpdaterFile(Json("{}"), nullptr));
}

TEST(UpdaterFile, DestinationsThatLeaveTheProgramFolderAreRefused)
{
  const struct {
    const char* Name;
    bool IsSafe;
  } cases[] = {{"bruvex", true},        {"bin\\lib\\a.so", true}, {"", false},          {"\\etc\\passwd", false},
               {"C:\\x.dll", false},    {"c:x.dll", false},       {"a\\..\\..\\b", false}, {"..\\b", false},
               {".\\b", false},         {"a\\\\b", false},        {"a\\", false},       {"a\\...\\b", false},
               {"a\\ \\b", false},      {"a\x01" "b", false}};
  for (const auto& c : cases) EXPECT_EQ(IsSafeUpdaterDestination(QString::fromUtf8(c.Name)), c.IsSafe) << c.Name;
}

TEST(UpdaterFiles, AssignCopiesEntriesAndFieldsAndBoundsAreChecked)
{
  TUpdaterFiles source;
  source.SetVersion(QStringLiteral("1.2.3"));
  source.SetWindowsUpdaterMode(TUpdaterMode::Files);
  source.SetUpdateDownloaded(40);
  source.SetState(TDataState::Success);
  TUpdaterFile file;
  file.SetRemoteUrl(QStringLiteral("https://u/a"));
  file.SetLocalName(QStringLiteral("a"));
  ASSERT_EQ(source.Add(&file), 0);
  ASSERT_EQ(source.Add(nullptr), 0);

  TUpdaterFiles copy;
  ASSERT_EQ(copy.Assign(&source), 0);
  EXPECT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy.Version(), QStringLiteral("1.2.3"));
  EXPECT_EQ(copy.WindowsUpdaterMode(), TUpdaterMode::Files);
  EXPECT_EQ(copy.UpdateDownloaded(), 40);
  EXPECT_EQ(copy.State(), TDataState::Success);
  EXPECT_EQ(copy.IndexOfByRemoteUrl(QStringLiteral("HTTPS://U/A"), false), 0);
  EXPECT_EQ(copy.IndexOfByRemoteUrl(QStringLiteral("https://u/b"), false), -5);
  EXPECT_THROW(copy.GetItem(2), EUpdaterFilesError);
  EXPECT_EQ(copy.Delete(5), -4);

  copy.Clear();
  EXPECT_EQ(copy.Count(), 0);
  EXPECT_EQ(copy.UpdateDownloaded(), 0);
  EXPECT_EQ(copy.State(), TDataState::Idle);
}

}  // namespace ModelUpdaterFileTest
