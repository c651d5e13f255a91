// The user card: name, job and round photo from the download cache, and its two optional buttons.
#include "views/View.User.Card.h"

#include "components/Component.Shapes.h"
#include "controllers/Controller.Broker.h"
#include "models/Model.User.h"
#include "support/Test.Log.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace ViewUserCardTest {

class ViewUserCardFrame : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(Cache.isValid());
    Broker = new TBroker();  // never started: the test fills the download cache itself
    Broker->SetDownloadedPath(Cache.path());
    Card.reset(static_cast<TViewUserCard*>(CreateView(::ViewClass<TViewUserCard>(), nullptr, Broker, TViewOptions(), QString())));
    Card->BeforeSwitchToView();
    Card->EnableClicks();
  }
  void TearDown() override
  {
    Card.reset();
    Broker->Terminate();
  }

  // Puts a picture of the given size into the download cache as the file of AUrl.
  void Cache_(const QString& AUrl, int AWidth, int AHeight)
  {
    QImage picture(AWidth, AHeight, QImage::Format_ARGB32);
    picture.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    buffer.close();
    Broker->ApplyDownloadedFile(AUrl, &buffer);
  }
  void Tick()
  {
    RViewBase next = Card->ViewClass();
    Card->ScreenTasks(next);
    EXPECT_EQ(next, Card->ViewClass());
  }
  bool IsPhotoShown() const { return Card->ImagePhotoEmpty->isHidden() && !Card->CirclePhoto->isHidden(); }
  bool IsPlaceholderShown() const { return !Card->ImagePhotoEmpty->isHidden() && Card->CirclePhoto->isHidden(); }

  QTemporaryDir Cache;
  TBroker* Broker = nullptr;
  std::unique_ptr<TViewUserCard> Card;
};

std::unique_ptr<TUser> MakeUser(const QString& APhotoUrl)
{
  auto user = std::make_unique<TUser>();
  user->SetLastName(QStringLiteral("Петрова"));
  user->SetFirstName(QStringLiteral("Анна"));
  user->SetMiddleName(QStringLiteral("Сергеевна"));
  user->SetJob(QStringLiteral("Бухгалтер"));
  user->SetPreviewPhotoUrl(APhotoUrl);
  return user;
}


TEST_F(ViewUserCardFrame, StartsEmptyWithoutButtons)
{
  EXPECT_EQ(Card->size(), QSize(310, 60));
  EXPECT_TRUE(Card->LabelTitle->text().isEmpty());
  EXPECT_TRUE(Card->LabelJob->text().isEmpty());
  EXPECT_TRUE(IsPlaceholderShown());
  EXPECT_EQ(Card->LayoutButtons->maximumWidth(), 0);
  EXPECT_TRUE(Card->ButtonProfile->isHidden());
  EXPECT_TRUE(Card->ButtonExclude->isHidden());
}

TEST_F(ViewUserCardFrame, PhotoComesFromTheCacheOnceItIsThere)
{
  struct TCase
  {
    const char* Name;
    QString Url;
    int CachedWidth;  // 0: nothing cached
    bool IsShown;
  };
  const TCase cases[] = {
      {"no address", QString(), 0, false},
      {"not cached yet", QStringLiteral("https://cdn.example.com/u/1.png"), 0, false},
      {"one pixel wide", QStringLiteral("https://cdn.example.com/u/2.png"), 1, false},
      {"a picture", QStringLiteral("https://cdn.example.com/u/3.png"), 40, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto user = MakeUser(c.Url);
    Card->SetUser(user.get());
    EXPECT_EQ(Card->LabelTitle->text(), QStringLiteral("Петрова Анна Сергеевна"));
    EXPECT_EQ(Card->LabelJob->text(), QStringLiteral("Бухгалтер"));
    EXPECT_TRUE(IsPlaceholderShown());
    // The card never asks for the download; a later tick finds the file once it is cached.
    if (c.CachedWidth > 0) Cache_(c.Url, c.CachedWidth, 30);
    Tick();
    EXPECT_EQ(IsPhotoShown(), c.IsShown);
    EXPECT_EQ(IsPlaceholderShown(), !c.IsShown);
    EXPECT_FALSE(Broker->IsDownloadingFile(c.Url));
  }
  // The shown photo is round and square; writing no user empties the card again.
  EXPECT_TRUE(Card->CirclePhoto->IsCircle());
  EXPECT_EQ(Card->CirclePhoto->FillBitmap().width(), Card->CirclePhoto->FillBitmap().height());
  Card->SetUser(nullptr);
  EXPECT_TRUE(Card->LabelTitle->text().isEmpty());
  EXPECT_TRUE(Card->LabelJob->text().isEmpty());
  EXPECT_TRUE(IsPlaceholderShown());
  EXPECT_TRUE(Card->User()->PreviewPhotoUrl().isEmpty());
}

TEST_F(ViewUserCardFrame, ButtonsFollowTheirFlagsAndCallTheHost)
{
  struct TCase
  {
    bool IsProfile;
    bool IsExclude;
    int Width;
  };
  for (const TCase& c : {TCase{false, false, 0}, TCase{true, false, 30}, TCase{false, true, 30}, TCase{true, true, 30}}) {
    Card->SetIsProfileEnabled(c.IsProfile);
    Card->SetIsExcludeEnabled(c.IsExclude);
    EXPECT_EQ(Card->LayoutButtons->maximumWidth(), c.Width);
    EXPECT_EQ(!Card->ButtonProfile->isHidden(), c.IsProfile);
    EXPECT_EQ(!Card->ButtonExclude->isHidden(), c.IsExclude);
  }
  // Without handlers a click does nothing; with them the card is the sender.
  Card->ButtonProfile->click();
  Card->ButtonExclude->click();
  QStringList calls;
  Card->OnProfile = [&](QObject* ASender) { calls << (ASender == Card.get() ? QStringLiteral("profile") : QStringLiteral("?")); };
  Card->OnExclude = [&](QObject* ASender) { calls << (ASender == Card.get() ? QStringLiteral("exclude") : QStringLiteral("?")); };
  Card->ButtonProfile->click();
  Card->ButtonExclude->click();
  EXPECT_EQ(calls, (QStringList{"profile", "exclude"}));
  // Disabled with the host's clicks.
  Card->DisableClicks();
  Card->ButtonProfile->click();
  EXPECT_EQ(calls.size(), 2);
  Card->EnableClicks();

  // A failing handler is logged and the card stays usable.
  TestLog::TLogCapture log;
  Card->OnExclude = [](QObject*) { throw Exception(QStringLiteral("host failed")); };
  Card->ButtonExclude->click();
  ASSERT_EQ(log.Lines().size(), 1);
  EXPECT_TRUE(log.Lines()[0].startsWith(QStringLiteral("[TViewUserCard.ButtonExcludeClick] exception: Exception, detail: host failed")))
      << log.Lines()[0].toStdString();
  Card->ButtonProfile->click();
  EXPECT_EQ(calls.size(), 3);
}

}  // namespace ViewUserCardTest
