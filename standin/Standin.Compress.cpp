#include "Standin.Compress.h"

#include <climits>
#include <cstdlib>

#include <zlib.h>

#include "Standin.Http.h"

namespace standin {

namespace {

std::string_view compressTrim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The weight of one offered coding ("gzip;q=0.5"): 1 without a "q", 0 for zero or nonsense.
double compressWeight(std::string_view params)
{
    while (!params.empty()) {
        const auto semicolon = params.find(';');
        const std::string_view param = compressTrim(params.substr(0, semicolon));
        params = semicolon == std::string_view::npos ? std::string_view() : params.substr(semicolon + 1);
        if (param.size() < 2 || (param[0] != 'q' && param[0] != 'Q') || param[1] != '=') continue;
        const std::string value(compressTrim(param.substr(2)));
        char* end = nullptr;
        const double q = std::strtod(value.c_str(), &end);
        return end == value.c_str() + value.size() && !value.empty() && q > 0 ? q : 0;
    }
    return 1;
}

}  // namespace

bool acceptsGzip(std::string_view acceptEncoding)
{
    double gzip = -1;
    double any = -1;
    while (!acceptEncoding.empty()) {
        const auto comma = acceptEncoding.find(',');
        const std::string_view item = acceptEncoding.substr(0, comma);
        acceptEncoding = comma == std::string_view::npos ? std::string_view() : acceptEncoding.substr(comma + 1);
        const auto semicolon = item.find(';');
        const std::string name = asciiLower(compressTrim(item.substr(0, semicolon)));
        const double weight = semicolon == std::string_view::npos ? 1 : compressWeight(item.substr(semicolon + 1));
        if (name == "gzip" || name == "x-gzip") gzip = weight;
        else if (name == "*") any = weight;
    }
    // A coding named by itself takes its own weight; "*" covers it only when it is not named.
    return gzip >= 0 ? gzip > 0 : any > 0;
}

bool isCompressibleType(std::string_view contentType)
{
    const std::string type = asciiLower(compressTrim(contentType.substr(0, contentType.find(';'))));
    return type == "application/json" || type.rfind("text/", 0) == 0;
}

std::optional<std::string> gzipFast(std::string_view text)
{
    if (text.size() > UINT_MAX / 2) return std::nullopt;
    z_stream stream{};
    // 15 window bits plus 16: a gzip header and trailer around the deflate data.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    std::string out(deflateBound(&stream, static_cast<uLong>(text.size())) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) return std::nullopt;
    return out;
}

}  // namespace standin
