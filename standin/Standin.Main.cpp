// erp-standin: a stand-in of the ERP REST service for tests and trials on this machine.
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

#include <sys/prctl.h>
#include <unistd.h>

#include "Standin.App.h"
#include "Standin.Dictionaries.h"
#include "Standin.Auth.h"
#include "Standin.ClientSystems.h"
#include "Standin.Clients.h"
#include "Standin.Home.h"
#include "Standin.Resources.h"
#include "Standin.Roles.h"
#include "Standin.Seed.h"
#include "Standin.Server.h"
#include "Standin.ProductionCalendars.h"
#include "Standin.TypeRecords.h"
#include "Standin.Users.h"

namespace {

void mainUsage()
{
    std::fprintf(stderr,
                 "usage: erp-standin --port N --data DIR [--seed FILE] [--files DIR]\n"
                 "                   [--token-grace-ms MS] [--max-body-bytes N] [--threads N]\n"
                 "                   [--today YYYY-MM-DD] [--parent-pid PID]\n");
}

bool mainNumber(const char* text, long long low, long long high, long long& out)
{
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end && *end == '\0' && end != text && out >= low && out <= high;
}

// The service ends with the process that started it, so that a test that dies leaves nothing
// running: the kernel sends SIGTERM when the parent goes. A parent that went before the request
// was made shows as another parent; false then.
bool mainFollowParent(pid_t parent)
{
    if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0) std::perror("erp-standin: prctl(PR_SET_PDEATHSIG)");
    return getppid() == parent;
}

}  // namespace

int main(int argc, char** argv)
{
    // Taken first: the later the look, the more likely a dead parent was already replaced.
    pid_t parent = getppid();
    standin::Options options;
    bool havePort = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        long long n = 0;
        if (arg == "--port" && hasValue && mainNumber(argv[i + 1], 0, 65535, n)) {
            options.port = static_cast<int>(n);
            havePort = true;
            ++i;
        } else if (arg == "--data" && hasValue) {
            options.dataDir = argv[++i];
        } else if (arg == "--seed" && hasValue) {
            options.seedFile = argv[++i];
        } else if (arg == "--files" && hasValue) {
            options.filesDir = argv[++i];
        } else if (arg == "--token-grace-ms" && hasValue && mainNumber(argv[i + 1], 0, 3600000, n)) {
            options.tokenGraceMs = n;
            ++i;
        } else if (arg == "--max-body-bytes" && hasValue && mainNumber(argv[i + 1], 1024, 1LL << 32, n)) {
            options.maxBodyBytes = static_cast<std::size_t>(n);
            ++i;
        } else if (arg == "--threads" && hasValue && mainNumber(argv[i + 1], 1, 256, n)) {
            options.threads = static_cast<int>(n);
            ++i;
        } else if (arg == "--today" && hasValue && standin::setHomeToday(argv[i + 1])) {
            ++i;
        } else if (arg == "--parent-pid" && hasValue && mainNumber(argv[i + 1], 1, INT_MAX, n)) {
            parent = static_cast<pid_t>(n);
            ++i;
        } else if (arg == "--help" || arg == "-h") {
            mainUsage();
            return 0;
        } else {
            std::fprintf(stderr, "erp-standin: bad argument: %s\n", arg.c_str());
            mainUsage();
            return 2;
        }
    }
    if (!havePort || options.dataDir.empty()) {
        mainUsage();
        return 2;
    }
    if (!mainFollowParent(parent)) {
        std::fprintf(stderr, "erp-standin: the process that started it (%d) is gone\n", static_cast<int>(parent));
        return 1;
    }
    try {
        std::error_code ec;
        std::filesystem::create_directories(options.dataDir, ec);
        if (!std::filesystem::is_directory(options.dataDir)) {
            std::fprintf(stderr, "erp-standin: --data %s is not a folder\n", options.dataDir.c_str());
            return 2;
        }
        if (options.filesDir && !std::filesystem::is_directory(*options.filesDir)) {
            std::fprintf(stderr, "erp-standin: --files %s is not a folder\n", options.filesDir->c_str());
            return 2;
        }
        standin::initCrypto();
        standin::App app(options);
        standin::registerAuthRoutes(app);
        standin::registerUserRoutes(app);
        standin::registerRoleRoutes(app);
        standin::registerClientSystemRoutes(app);
        standin::registerHomeRoutes(app);
        standin::registerDictionaryRoutes(app);
        standin::registerTypeRecordRoutes(app);
        standin::registerProductionCalendarRoutes(app);
        standin::registerClientRoutes(app);
        standin::registerResourceRoutes(app);
        if (options.seedFile && !standin::loadSeed(app, *options.seedFile))
            std::fprintf(stderr, "erp-standin: the database holds data; the seed was not loaded\n");
        return standin::runServer(app);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "erp-standin: %s\n", e.what());
        return 1;
    }
}
