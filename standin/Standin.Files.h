// Static files under "/files/": safe path resolution and byte ranges.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace standin {

// The regular file that the relative path names inside root. Refuses "..", ".", absolute paths,
// backslashes, control characters and links that lead outside root.
std::optional<std::filesystem::path> resolveFile(const std::filesystem::path& root, const std::string& relative);

struct ByteRange {
    std::uint64_t first = 0;
    std::uint64_t last = 0;  // included
};

enum class RangeKind { Whole, Partial, Unsatisfiable };

// One "bytes=a-b", "bytes=a-" or "bytes=-n" range; several ranges or other units read as Whole.
RangeKind parseRange(const std::string& header, std::uint64_t size, ByteRange& out);

// A content type by file extension (only what downloads and the manifest need).
std::string contentTypeOf(const std::filesystem::path& file);

}  // namespace standin
