// List GETs per second against erp-standin on loopback: 10,000 stored entities, pages of 50,
// one filter and one sort, each call with the rotating session triple. Run it pinned:
//   taskset -c 0 ./erp_bench_standin
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

struct BenchServer {
    pid_t pid = -1;
    std::string base;
    std::filesystem::path dir;
} g_server;

std::string g_token, g_client, g_uid;
CURL* g_curl = nullptr;

size_t benchOnBody(char* data, size_t size, size_t count, void* user)
{
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

size_t benchOnHeader(char* data, size_t size, size_t count, void* user)
{
    auto* headers = static_cast<std::map<std::string, std::string>*>(user);
    std::string line(data, size * count);
    const auto colon = line.find(':');
    if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string value = line.substr(colon + 1);
        const auto first = value.find_first_not_of(" \t\r\n");
        const auto last = value.find_last_not_of(" \t\r\n");
        (*headers)[name] = first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
    }
    return size * count;
}

long benchCall(const std::string& method, const std::string& path, const std::string& body, std::string& out)
{
    std::map<std::string, std::string> headers;
    out.clear();
    curl_slist* list = nullptr;
    list = curl_slist_append(list, ("access-token: " + g_token).c_str());
    list = curl_slist_append(list, ("client: " + g_client).c_str());
    list = curl_slist_append(list, ("uid: " + g_uid).c_str());
    list = curl_slist_append(list, "token-type: Bearer");
    curl_easy_setopt(g_curl, CURLOPT_URL, (g_server.base + path).c_str());
    curl_easy_setopt(g_curl, CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(g_curl, CURLOPT_WRITEFUNCTION, benchOnBody);
    curl_easy_setopt(g_curl, CURLOPT_WRITEDATA, &out);
    curl_easy_setopt(g_curl, CURLOPT_HEADERFUNCTION, benchOnHeader);
    curl_easy_setopt(g_curl, CURLOPT_HEADERDATA, &headers);
    if (method == "POST") {
        curl_easy_setopt(g_curl, CURLOPT_POST, 1L);
        curl_easy_setopt(g_curl, CURLOPT_POSTFIELDS, body.c_str());
    } else {
        curl_easy_setopt(g_curl, CURLOPT_HTTPGET, 1L);
    }
    long status = 0;
    if (curl_easy_perform(g_curl) == CURLE_OK) curl_easy_getinfo(g_curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(list);
    if (headers.count("access-token")) {
        g_token = headers["access-token"];
        g_client = headers["client"];
        g_uid = headers["uid"];
    }
    return status;
}

void benchStartServer()
{
    char pattern[] = "/tmp/erp-standin-bench-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
    g_server.dir = pattern;
    // The seed: one tenant, one administrator, 10,000 things.
    static const char* statuses[] = {"open", "closed", "draft"};
    nlohmann::json things = nlohmann::json::array();
    for (int i = 1; i <= 10000; ++i)
        things.push_back({{"client_system_id", 1},
                          {"number", (i * 7919) % 10007},
                          {"name", "Thing " + std::to_string(i)},
                          {"status", statuses[i % 3]},
                          {"visible", i % 7 != 0},
                          {"amount", i * 1.5},
                          {"town_id", i % 40}});
    const nlohmann::json seed = {
        {"client_systems", {{{"id", 1}, {"name", "Bench"}}}},
        {"entities",
         {{"roles", {{{"id", 1}, {"client_system_id", 1}, {"name", "admin"}, {"is_admin", true}}}},
          {"users", {{{"id", 1}, {"client_system_id", 1}, {"role_id", 1}, {"email", "bench@local"}}}},
          {"things", things}}},
        {"accounts", {{{"user_id", 1}, {"email", "bench@local"}, {"password", "bench-pass-1"}}}}};
    std::ofstream(g_server.dir / "seed.json") << seed.dump();

    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    g_server.pid = fork();
    if (g_server.pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        const std::string data = (g_server.dir / "data").string();
        const std::string seedFile = (g_server.dir / "seed.json").string();
        execl(ERP_STANDIN_BINARY, ERP_STANDIN_BINARY, "--port", "0", "--data", data.c_str(), "--seed",
              seedFile.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string line;
    while (line.find('\n') == std::string::npos) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 60000) <= 0) break;
        char buf[128];
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        line.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    const std::string prefix = "listening on 127.0.0.1:";
    if (line.rfind(prefix, 0) != 0) throw std::runtime_error("erp-standin did not start");
    g_server.base = "http://127.0.0.1:" + std::to_string(std::atoi(line.c_str() + prefix.size()));
}

void benchStopServer()
{
    if (g_server.pid > 0) {
        kill(g_server.pid, SIGTERM);
        int status = 0;
        waitpid(g_server.pid, &status, 0);
    }
    std::error_code ec;
    std::filesystem::remove_all(g_server.dir, ec);
}

void BM_ListPageFilteredSorted(benchmark::State& state)
{
    std::string body;
    int page = 1;
    for (auto _ : state) {
        const std::string path = "/things?locale=ru&filter_client_system=1&page=" + std::to_string(page)
                               + "&count=50&filter_status=open&order_by=number&sort_direction=DESC";
        if (benchCall("GET", path, {}, body) != 200) {
            state.SkipWithError("list GET failed");
            break;
        }
        page = page % 60 + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ListPageFilteredSorted)->UseRealTime()->MinTime(3.0);

void BM_ListPageTextFilter(benchmark::State& state)
{
    std::string body;
    for (auto _ : state) {
        if (benchCall("GET", "/things?page=1&count=50&filter_name=thing%2012&order_by=amount&sort_direction=ASC", {},
                      body)
            != 200) {
            state.SkipWithError("list GET failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ListPageTextFilter)->UseRealTime()->MinTime(3.0);

}  // namespace

int main(int argc, char** argv)
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    int rc = 0;
    try {
        benchStartServer();
        g_curl = curl_easy_init();
        std::string body;
        if (benchCall("POST", "/login/sign_in", "email=bench%40local&password=bench-pass-1", body) != 200)
            throw std::runtime_error("sign-in failed");
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench: %s\n", e.what());
        rc = 1;
    }
    if (g_curl) curl_easy_cleanup(g_curl);
    benchStopServer();
    curl_global_cleanup();
    return rc;
}
