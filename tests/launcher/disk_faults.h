#pragma once
// Faults of real disks for the copy's tests, where the test's temporary folders cannot have them (a
// test that runs as root reads and writes whatever the modes say): the calls of this program into
// the C library fail as a read-only disk, a full disk or a damaged disc makes them fail. Each field
// names a host folder or file; a fault covers it and everything below it.
#include <cstddef>
#include <filesystem>
#include <string>

namespace lx::testing {

struct DiskFaults {
    std::filesystem::path readOnly;    // making, creating or renaming anything fails: EROFS
    std::filesystem::path full;        // writing data to a file fails: ENOSPC
    std::filesystem::path overQuota;   // writing data to a file fails: EDQUOT
    std::filesystem::path damaged;     // writing data to a file fails: EIO
    std::filesystem::path tooLarge;    // writing data to a file fails: EFBIG
    std::filesystem::path unopenable;  // opening a file or listing a folder fails: EACCES
    std::filesystem::path unreadable;  // reading a file's data fails: EIO
    std::filesystem::path corrupt;     // looking at it (stat), opening or listing fails: EUCLEAN
    std::filesystem::path counted;     // no fault: the files opened and folders listed are counted
    // Reading a folder's listing breaks off with EIO, as a scratched disc's can midway: the read
    // after the entry named `breaksAfter` fails (even where that entry was the last).
    std::filesystem::path listingBreaks;
    std::string breaksAfter;
    // The write faults (full, overQuota, damaged, tooLarge) let each file take this many bytes
    // first, as a disk that fills midway does: the write that reaches it is cut short, the next
    // one fails.
    std::size_t bytesBeforeFault = 0;
};

// The faults hold while the object lives; one at a time.
class FaultyDisks {
public:
    explicit FaultyDisks(DiskFaults faults);
    ~FaultyDisks();
    FaultyDisks(const FaultyDisks&) = delete;
    FaultyDisks& operator=(const FaultyDisks&) = delete;
    // How many calls each fault made fail, so that a test knows its fault was met.
    static int failures();
    // How many files were opened and folders listed below `counted`: what a slow disc charges for.
    static int opens();
};

}  // namespace lx::testing
