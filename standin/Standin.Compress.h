// Compression of answers. The answers are ours to encode: gzip at zlib's fastest level when the
// client takes it, plain text for small answers, never brotli (its default level costs tens of
// milliseconds per answer).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

// Answers below this size go out plain: compressing them saves less than it costs.
constexpr std::size_t kCompressFromBytes = 1024;

// True when an Accept-Encoding value offers gzip (by name or "*") with a weight above zero.
bool acceptsGzip(std::string_view acceptEncoding);
// True for the content types worth compressing: JSON and text.
bool isCompressibleType(std::string_view contentType);
// The text as one gzip member at zlib's fastest level; nullopt when zlib fails.
std::optional<std::string> gzipFast(std::string_view text);

}  // namespace standin
