#pragma once
// Reading host files for the readers of data: a whole file of a bounded size (a picture, a sound),
// and files of fixed-length records read by record number, as the programs' data files are laid
// out.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace lx {

// The whole of a plain host file (links followed) of at most `maxBytes`, read through the host
// path's own bytes; nothing when it is larger, is no plain file or cannot be read to its end.
std::optional<std::string> readHostFile(const std::filesystem::path& host, std::uintmax_t maxBytes);

// A file of fixed-length records, read only (Get #n by record number from 1).
class RecordFile {
public:
    RecordFile() = default;
    bool open(const std::filesystem::path& hostPath, std::size_t recordLength);
    bool isOpen() const { return file_ != nullptr; }
    // Record k (from 1); nullopt when no whole record can be read there.
    std::optional<std::string> get(long k);
    std::size_t recordCount() const;
    void close();
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

private:
    std::FILE* file_ = nullptr;
    std::size_t recordLength_ = 0;
};

}  // namespace lx
