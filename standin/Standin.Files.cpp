#include "Standin.Files.h"

#include <system_error>

#include "Standin.Http.h"

namespace standin {

std::optional<std::filesystem::path> resolveFile(const std::filesystem::path& root, const std::string& relative)
{
    namespace fs = std::filesystem;
    if (relative.empty() || relative.size() > 1024 || relative[0] == '/') return std::nullopt;
    for (const char c : relative)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == 0x7F) return std::nullopt;
    std::size_t start = 0;
    while (start <= relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string::npos) end = relative.size();
        const std::string seg = relative.substr(start, end - start);
        if (seg.empty() || seg == "." || seg == "..") return std::nullopt;
        start = end + 1;
    }
    std::error_code ec;
    const fs::path base = fs::canonical(root, ec);
    if (ec) return std::nullopt;
    const fs::path real = fs::canonical(base / relative, ec);
    if (ec) return std::nullopt;
    // Links are followed, but the place they lead to must still be inside root.
    auto b = base.begin();
    auto r = real.begin();
    for (; b != base.end(); ++b, ++r)
        if (r == real.end() || *r != *b) return std::nullopt;
    if (!fs::is_regular_file(real, ec)) return std::nullopt;
    return real;
}

RangeKind parseRange(const std::string& header, std::uint64_t size, ByteRange& out)
{
    const std::string text = asciiLower(header);
    if (text.rfind("bytes=", 0) != 0) return RangeKind::Whole;
    const std::string spec = text.substr(6);
    if (spec.find(',') != std::string::npos) return RangeKind::Whole;
    const auto dash = spec.find('-');
    if (dash == std::string::npos) return RangeKind::Whole;
    const std::string a = spec.substr(0, dash);
    const std::string b = spec.substr(dash + 1);
    const auto first = parseId(a);
    const auto last = parseId(b);
    if (a.empty()) {
        // The last n bytes.
        if (!last || *last == 0) return last ? RangeKind::Unsatisfiable : RangeKind::Whole;
        if (size == 0) return RangeKind::Unsatisfiable;
        const std::uint64_t n = static_cast<std::uint64_t>(*last) > size ? size : static_cast<std::uint64_t>(*last);
        out = {size - n, size - 1};
        return RangeKind::Partial;
    }
    if (!first || (!b.empty() && !last)) return RangeKind::Whole;
    if (!b.empty() && *last < *first) return RangeKind::Whole;
    if (static_cast<std::uint64_t>(*first) >= size) return RangeKind::Unsatisfiable;
    out.first = static_cast<std::uint64_t>(*first);
    out.last = b.empty() || static_cast<std::uint64_t>(*last) >= size ? size - 1 : static_cast<std::uint64_t>(*last);
    return RangeKind::Partial;
}

std::string contentTypeOf(const std::filesystem::path& file)
{
    const std::string ext = asciiLower(file.extension().string());
    if (ext == ".json") return "application/json";
    if (ext == ".txt") return "text/plain; charset=utf-8";
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    if (ext == ".gif") return "image/gif";
    if (ext == ".pdf") return "application/pdf";
    if (ext == ".html" || ext == ".htm") return "text/html; charset=utf-8";
    return "application/octet-stream";
}

}  // namespace standin
