/*
 * Wraps another decoder and keys decoded pixels by the normalized path. An entry is reused only
 * while the file's modification time and size match. An order list, newest first, picks what is
 * evicted when the byte budget is exceeded. Each entry holds an iterator into uses_, which lets a
 * hit move it to the front and drop remove it directly.
 */
#include "forms/picture_cache.h"

#include <system_error>

namespace lx::forms {

CachingPictureDecoder::CachingPictureDecoder(PictureDecoder& decoder, std::size_t budgetBytes)
    : decoder_(decoder), budget_(budgetBytes) {}

// Keeps bytes_, uses_ and entries_ consistent; every removal goes through here.
void CachingPictureDecoder::drop(std::map<std::string, Entry>::iterator at) {
    bytes_ -= at->second.bytes;
    uses_.erase(at->second.use);
    entries_.erase(at);
}

DecodedPicture CachingPictureDecoder::decode(const std::filesystem::path& hostPath) {
    std::error_code timeError, sizeError;
    const auto time = std::filesystem::last_write_time(hostPath, timeError);
    const auto size = std::filesystem::file_size(hostPath, sizeError);
    // A file whose time or size cannot be read is decoded, but never cached or served from the
    // cache.
    const bool known = !timeError && !sizeError;
    const std::string key = hostPath.lexically_normal().string();

    auto at = entries_.find(key);
    if (at != entries_.end()) {
        if (known && at->second.time == time && at->second.size == size) {
            // splice moves the node without invalidating the stored iterator.
            uses_.splice(uses_.begin(), uses_, at->second.use);
            return at->second.picture;
        }
        drop(at);  // changed, or no longer readable: decode afresh
    }

    DecodedPicture picture = decoder_.decode(hostPath);
    // A negative dimension counts as 0. For example 640×480 pixels gives 1,228,800 bytes.
    const std::size_t bytes = static_cast<std::size_t>(picture.widthPx > 0 ? picture.widthPx : 0) *
                              static_cast<std::size_t>(picture.heightPx > 0 ? picture.heightPx : 0) * 4;
    if (!known || bytes > budget_) return picture;
    while (bytes_ + bytes > budget_ && !uses_.empty()) drop(entries_.find(uses_.back()));
    uses_.push_front(key);
    entries_.emplace(key, Entry{time, size, picture, bytes, uses_.begin()});
    bytes_ += bytes;
    return picture;
}

}  // namespace lx::forms
