/*
 * Reads host files either whole, up to a size limit, or as fixed-length records numbered from 1
 * through a stdio FILE that RecordFile owns. open must come before get and recordCount. Opening
 * again closes the previous file first, and the destructor closes it too.
 */
#include "platform/record_file.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace lx {

std::optional<std::string> readHostFile(const fs::path& host, std::uintmax_t maxBytes) {
    std::error_code ec;
    if (!fs::is_regular_file(host, ec)) return std::nullopt;
    const std::uintmax_t size = fs::file_size(host, ec);
    if (ec || size > maxBytes) return std::nullopt;
    std::ifstream in(host, std::ios::binary);
    if (!in) return std::nullopt;
    // The buffer is sized from file_size, so a file that shrinks before the read fails the gcount
    // check.
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    if (in.gcount() != static_cast<std::streamsize>(size)) return std::nullopt;
    return bytes;
}

bool RecordFile::open(const fs::path& hostPath, std::size_t recordLength) {
    close();
    // A length of zero is refused because recordCount divides by it. The previous file is already
    // closed by then.
    if (recordLength == 0) return false;
    file_ = std::fopen(hostPath.c_str(), "rb");
    recordLength_ = recordLength;
    return file_ != nullptr;
}

std::optional<std::string> RecordFile::get(long k) {
    if (!file_ || k < 1) return std::nullopt;
    // Record k starts at (k-1) times the length: with a length of 80, record 3 starts at 160.
    const auto offset = static_cast<off_t>(k - 1) * static_cast<off_t>(recordLength_);
    if (::fseeko(file_, offset, SEEK_SET) != 0) return std::nullopt;
    std::string record(recordLength_, '\0');
    if (std::fread(record.data(), 1, recordLength_, file_) != recordLength_) {
        // Clearing the end-of-file and error flags lets a later get seek and read again.
        std::clearerr(file_);
        return std::nullopt;
    }
    return record;
}

std::size_t RecordFile::recordCount() const {
    if (!file_) return 0;
    struct stat st{};
    // A folder of the file's name opens, but holds no records.
    if (::fstat(::fileno(file_), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) return 0;
    // A partial record at the end is not counted: 250 bytes of 80-byte records give 3.
    return static_cast<std::size_t>(st.st_size) / recordLength_;
}

void RecordFile::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

RecordFile::~RecordFile() { close(); }

}  // namespace lx
