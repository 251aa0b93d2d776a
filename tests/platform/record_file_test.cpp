/*
 * Checks a reader of fixed-size records: records are numbered from 1, and a trailing partial
 * record is never returned.
 */
#include "platform/record_file.h"

#include <gtest/gtest.h>

#include "platform/scratch.h"

namespace fs = std::filesystem;

namespace lx {
namespace {

using scratch::TempDir;
using scratch::writeFile;

TEST(RecordFile, ReadsWholeRecordsOnly) {
    TempDir tmp;
    const fs::path data = tmp.path / "matching.dat";
    // 14 bytes with size 4 give 3 whole records; the last 2 bytes are ignored.
    writeFile(data, "AAAABBBBCCCCdd");  // three records of 4 and a partial one
    RecordFile file;
    // Reading before open gives no record.
    EXPECT_FALSE(file.get(1));
    ASSERT_TRUE(file.open(data, 4));
    EXPECT_EQ(file.recordCount(), 3u);
    EXPECT_EQ(file.get(2), "BBBB");
    EXPECT_EQ(file.get(1), "AAAA");
    EXPECT_EQ(file.get(3), "CCCC");
    EXPECT_EQ(file.get(4), std::nullopt);
    EXPECT_EQ(file.get(5), std::nullopt);
    // Index 0 and negatives are out of range like those past the end.
    EXPECT_EQ(file.get(0), std::nullopt);
    EXPECT_EQ(file.get(-1), std::nullopt);
    EXPECT_EQ(file.get(3), "CCCC");  // a failed read does not spoil the next
    file.close();
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(file.get(1));

    EXPECT_FALSE(file.open(tmp.path / "missing.dat", 4));
    // A record size of 0 is refused just as a missing file is.
    EXPECT_FALSE(file.open(data, 0));
}

}  // namespace
}  // namespace lx
