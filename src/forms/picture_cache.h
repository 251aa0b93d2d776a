#pragma once
// Decoded pictures kept by file: a program that loads the same picture file again (an alternating
// logo, the drills' pictures of every set) gets the pixels decoded the first time, as long as the
// file has not changed. Every load still makes its own picture object; only the pixels are shared.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <string>

#include "forms/picture.h"

namespace lx::forms {

class CachingPictureDecoder final : public PictureDecoder {
public:
    // Keeps up to `budgetBytes` of decoded pixels (4 bytes a pixel), the least recently loaded
    // going first; a picture larger than the whole budget is decoded at every load.
    explicit CachingPictureDecoder(PictureDecoder& decoder, std::size_t budgetBytes = defaultBudget);

    // The cached pixels of the file when its modification time and size are those it had when it
    // was decoded; otherwise the wrapped decoder's. A failed decode is not kept.
    DecodedPicture decode(const std::filesystem::path& hostPath) override;

    std::size_t cachedBytes() const { return bytes_; }
    std::size_t cachedPictures() const { return entries_.size(); }

    static constexpr std::size_t defaultBudget = std::size_t{384} << 20;

private:
    struct Entry {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        DecodedPicture picture;
        std::size_t bytes = 0;
        std::list<std::string>::iterator use;
    };
    void drop(std::map<std::string, Entry>::iterator at);

    PictureDecoder& decoder_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::map<std::string, Entry> entries_;
    std::list<std::string> uses_;  // most recently loaded first
};

}  // namespace lx::forms
