#include "Test.Standin.Server.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace standintest {

namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

size_t supportOnBody(char* data, size_t size, size_t count, void* user)
{
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

size_t supportOnHeader(char* data, size_t size, size_t count, void* user)
{
    auto* answer = static_cast<HttpAnswer*>(user);
    std::string line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) answer->headers.clear();  // a new status line (after 100 Continue)
    const auto colon = line.find(':');
    if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string value = line.substr(colon + 1);
        const auto first = value.find_first_not_of(" \t\r\n");
        const auto last = value.find_last_not_of(" \t\r\n");
        value = first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
        answer->headers[name] = value;
    }
    return size * count;
}

}  // namespace

std::string HttpAnswer::header(const std::string& name) const
{
    auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
}

nlohmann::json HttpAnswer::json() const { return nlohmann::json::parse(body, nullptr, false); }

HttpAnswer httpRequest(const std::string& method, const std::string& url, const std::string& body,
                       const Headers& headers, long timeoutMs)
{
    static CurlGlobal global;
    HttpAnswer answer;
    CURL* curl = curl_easy_init();
    if (!curl) throw std::runtime_error("curl_easy_init failed");
    curl_slist* list = nullptr;
    for (const auto& [name, value] : headers) list = curl_slist_append(list, (name + ": " + value).c_str());
    list = curl_slist_append(list, "Expect:");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, supportOnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, supportOnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &answer);
    if (method == "HEAD") {
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    } else if (method != "GET" || !body.empty()) {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    }
    const CURLcode rc = curl_easy_perform(curl);
    if (rc == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
    else answer.status = 0;
    curl_slist_free_all(list);
    curl_easy_cleanup(curl);
    return answer;
}

std::string encode(const std::string& value)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "erp-standin-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

Standin::Standin(StandinOptions options) : m_options(std::move(options)) { start(); }

Standin::~Standin() { stop(); }

void Standin::start()
{
    // The stand-in ends with this process, and is told its pid so that it sees whether it died
    // even before the stand-in could ask for the death signal.
    std::vector<std::string> args = {ERP_STANDIN_BINARY, "--port", "0", "--data", m_data.path().string(),
                                     "--token-grace-ms", std::to_string(m_options.graceMs),
                                     "--parent-pid", std::to_string(getpid())};
    if (m_options.seed) args.insert(args.end(), {"--seed", m_options.seed->string()});
    else if (m_options.useDemoSeed) args.insert(args.end(), {"--seed", ERP_STANDIN_SEED});
    if (m_options.files) args.insert(args.end(), {"--files", m_options.files->string()});
    if (m_options.maxBodyBytes) args.insert(args.end(), {"--max-body-bytes", std::to_string(*m_options.maxBodyBytes)});

    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    m_pid = fork();
    if (m_pid < 0) throw std::runtime_error("fork failed");
    if (m_pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    // The first line tells the port; the seed's password hashing may take a moment.
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 200) <= 0) continue;
        char buf[256];
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        line.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    const std::string prefix = "listening on 127.0.0.1:";
    if (line.rfind(prefix, 0) != 0) {
        stop();
        throw std::runtime_error("erp-standin did not start: " + line);
    }
    m_port = std::atoi(line.c_str() + prefix.size());
    m_base = "http://127.0.0.1:" + std::to_string(m_port);
}

void Standin::stop()
{
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 300; ++i) {
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            return;
        }
        usleep(10000);
    }
    kill(m_pid, SIGKILL);
    waitpid(m_pid, &status, 0);
    m_pid = -1;
}

void ApiSession::take(const HttpAnswer& answer)
{
    if (answer.status == 0) return;
    token = answer.header("access-token");
    client = answer.header("client");
    uid = answer.header("uid");
}

HttpAnswer ApiSession::send(const std::string& method, const std::string& pathAndQuery, const std::string& body,
                            const std::string& contentType, const Headers& extraHeaders)
{
    Headers headers = {{"token-type", token.empty() ? "" : "Bearer"},
                       {"access-token", token},
                       {"client", client},
                       {"uid", uid}};
    if (!contentType.empty()) headers.emplace_back("Content-Type", contentType);
    headers.insert(headers.end(), extraHeaders.begin(), extraHeaders.end());
    auto answer = httpRequest(method, m_server->url(pathAndQuery), body, headers);
    take(answer);
    return answer;
}

HttpAnswer ApiSession::signIn(const std::string& email, const std::string& password)
{
    return send("POST", "/login/sign_in", "email=" + encode(email) + "&password=" + encode(password),
                "application/x-www-form-urlencoded; charset=utf-8");
}

HttpAnswer ApiSession::signInByPhone(const std::string& phone, const std::string& password)
{
    return send("POST", "/auth/sign_in", "phone=" + encode(phone) + "&password=" + encode(password),
                "application/x-www-form-urlencoded; charset=utf-8");
}

RawConnection::RawConnection(int port)
{
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(m_fd);
        throw std::runtime_error("connect failed");
    }
}

RawConnection::~RawConnection() { ::close(m_fd); }

bool RawConnection::send(const std::string& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

RawConnection::Received RawConnection::receiveUntilClosed(std::chrono::milliseconds limit)
{
    Received out;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{m_fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return out;
        char buffer[16 * 1024];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            out.closed = true;
            return out;
        }
        out.bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

HttpAnswer parseRawAnswer(const std::string& bytes)
{
    HttpAnswer answer;
    const auto headEnd = bytes.find("\r\n\r\n");
    if (bytes.rfind("HTTP/1.1 ", 0) != 0 || headEnd == std::string::npos) return answer;
    answer.status = std::atol(bytes.c_str() + 9);
    std::size_t at = bytes.find("\r\n") + 2;
    while (at < headEnd) {
        const auto end = bytes.find("\r\n", at);
        supportOnHeader(const_cast<char*>(bytes.data() + at), 1, end + 2 - at, &answer);
        at = end + 2;
    }
    answer.body = bytes.substr(headEnd + 4);
    return answer;
}

HttpAnswer ApiSession::get(const std::string& p) { return send("GET", p, {}, {}); }
HttpAnswer ApiSession::post(const std::string& p, const nlohmann::json& b) { return send("POST", p, b.dump(), "application/json"); }
HttpAnswer ApiSession::put(const std::string& p, const nlohmann::json& b) { return send("PUT", p, b.dump(), "application/json"); }
HttpAnswer ApiSession::del(const std::string& p) { return send("DELETE", p, {}, {}); }

}  // namespace standintest
