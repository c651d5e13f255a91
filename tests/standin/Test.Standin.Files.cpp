// Static files of erp-standin: sizes, byte ranges and paths that try to leave the folder.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "Test.Standin.Server.h"

using namespace standintest;

namespace {

constexpr std::size_t kBigSize = 1048577;  // two 512 KiB pieces and one byte

class StandinFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = new TempDir();
        const auto files = dir->path() / "files";
        std::filesystem::create_directories(files / "sub");
        std::mt19937 random(7);
        big = new std::string(kBigSize, '\0');
        for (char& c : *big) c = static_cast<char>(random());
        std::ofstream(files / "update.bin", std::ios::binary) << *big;
        std::ofstream(files / "ver.json") << R"({"version":"1.2.3","min_version":"1.0.0","files":[]})";
        std::ofstream(files / "sub" / "a b.txt") << "inside";
        std::ofstream(files / "empty.bin");
        std::ofstream(dir->path() / "secret.txt") << "outside";
        std::filesystem::create_symlink(dir->path() / "secret.txt", files / "escape.txt");
        std::filesystem::create_symlink("/etc", files / "etc");
        std::filesystem::create_symlink(files / "sub" / "a b.txt", files / "alias.txt");
        StandinOptions options;
        options.files = files;
        server = new Standin(options);
    }
    static void TearDownTestSuite()
    {
        delete server;
        delete big;
        delete dir;
    }
    static TempDir* dir;
    static Standin* server;
    static std::string* big;
};

TempDir* StandinFiles::dir = nullptr;
Standin* StandinFiles::server = nullptr;
std::string* StandinFiles::big = nullptr;

TEST_F(StandinFiles, HeadAndGetWithoutSession)
{
    const auto head = httpRequest("HEAD", server->url("/files/update.bin"));
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.header("content-length"), std::to_string(kBigSize));
    const auto whole = httpRequest("GET", server->url("/files/update.bin"));
    EXPECT_EQ(whole.status, 200);
    EXPECT_TRUE(whole.body == *big);
    const auto manifest = httpRequest("GET", server->url("/files/ver.json"));
    EXPECT_EQ(manifest.json()["version"], "1.2.3");
    EXPECT_EQ(httpRequest("GET", server->url("/files/sub/a%20b.txt")).body, "inside");
    EXPECT_EQ(httpRequest("GET", server->url("/files/alias.txt")).body, "inside");
    const auto empty = httpRequest("HEAD", server->url("/files/empty.bin"));
    EXPECT_EQ(empty.status, 200);
    EXPECT_EQ(empty.header("content-length"), "0");
}

TEST_F(StandinFiles, ByteRanges)
{
    struct Case {
        std::string range;
        int status;
        std::size_t first, length;
    } cases[] = {
        {"bytes=0-524287", 206, 0, 524288},
        {"bytes=524288-1048575", 206, 524288, 524288},
        {"bytes=1048576-1048576", 206, 1048576, 1},
        {"bytes=1048000-", 206, 1048000, kBigSize - 1048000},
        {"bytes=-10", 206, kBigSize - 10, 10},
        {"bytes=1048000-9999999", 206, 1048000, kBigSize - 1048000},
        {"bytes=1048577-1048600", 416, 0, 0},
        {"bytes=0-1,5-6", 200, 0, kBigSize},
    };
    for (const auto& c : cases) {
        const auto answer = httpRequest("GET", server->url("/files/update.bin"), {}, {{"Range", c.range}});
        ASSERT_EQ(answer.status, c.status) << c.range;
        if (c.status == 416) {
            EXPECT_EQ(answer.header("content-range"), "bytes */" + std::to_string(kBigSize));
            continue;
        }
        EXPECT_EQ(answer.body.size(), c.length) << c.range;
        EXPECT_TRUE(answer.body == big->substr(c.first, c.length)) << c.range;
        if (c.status == 206) {
            EXPECT_EQ(answer.header("content-range"), "bytes " + std::to_string(c.first) + "-"
                                                          + std::to_string(c.first + c.length - 1) + "/"
                                                          + std::to_string(kBigSize));
        }
    }
}

TEST_F(StandinFiles, PathsOutsideTheFolderAreNotFound)
{
    const char* paths[] = {
        "/files/../secret.txt",
        "/files/%2e%2e/secret.txt",
        "/files/sub/../../secret.txt",
        "/files/sub/%2E%2E/%2E%2E/secret.txt",
        "/files//etc/passwd",
        "/files/%2Fetc%2Fpasswd",
        "/files/escape.txt",
        "/files/etc/passwd",
        "/files/sub",
        "/files/",
        "/files/sub%5C..%5C..%5Csecret.txt",
        "/files/missing.bin",
        "/files/ver.json%00.png",
    };
    for (const char* p : paths) {
        const auto answer = httpRequest("GET", server->url(p));
        EXPECT_TRUE(answer.status == 404 || answer.status == 400) << p << " " << answer.status;
        EXPECT_EQ(answer.body.find("outside"), std::string::npos) << p;
        EXPECT_EQ(answer.body.find("root:"), std::string::npos) << p;
    }
    EXPECT_EQ(httpRequest("PUT", server->url("/files/ver.json"), "{}").status, 405);
}

}  // namespace
