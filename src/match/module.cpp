#include "match/module.h"

#include <stdexcept>

#include "match/level_data.h"
#include "platform/record_file.h"

namespace lx::match {

namespace {

// A record the typing can use: its key fields are blank or hold the code of a digit key, and at
// least one holds one.
bool usableRecord(std::string_view r) {
    bool anyKey = false;
    for (std::size_t at = 3; at + 2 <= r.size() && at < onceRecordLength; at += 2) {
        const std::string_view f = r.substr(at, 2);
        if (f == "  ") continue;
        if (f[0] < '0' || f[0] > '9' || f[1] < '0' || f[1] > '9') return false;
        const int code = (f[0] - '0') * 10 + (f[1] - '0');
        if (code < '0' || code > '9') return false;
        anyKey = true;
    }
    return anyKey;
}

}  // namespace

int numberOf(std::string_view field) {
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    int n = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) n = n * 10 + (field[i] - '0');
    return n;
}

void initializeWordState(Module& m) {
    for (std::size_t row = 1; row <= 4; ++row) m.lettersPerWord[row] = 1;
    m.letterCount = 0;
}

void loadwords(forms::Application& app, Module& m, char digit) {
    m.currentRecord.clear();
    m.codePosition = 1;
    m.recordNumber = 1;
    m.wordCount = 0;
    const std::string path = m.discRoot + "lxtyp\\once.txt";
    auto host = app.files().resolve(path);
    RecordFile file;
    if (!host || !file.open(*host, onceRecordLength))
        throw std::runtime_error("無法開啟字表 " + path + "：找不到檔案或無法讀取");
    // A record cut short at the end of the file is not a record; the reading stops there.
    while (auto record = file.get(m.recordNumber)) {
        m.readBuffer = *record;
        m.letterCount = 0;
        const std::string_view r = m.readBuffer;
        const bool ofLevel = r[0] == digit && (r.substr(1, 2) == "01" || r.substr(1, 2) == "02");
        // wordList has four rows: further records of the level are passed over.
        if (ofLevel && m.wordCount < 4) {
            m.currentRecord = m.readBuffer;
            ++m.wordCount;
            std::string row = m.currentRecord;
            row.resize(20, ' ');
            m.wordList[static_cast<std::size_t>(m.wordCount)] = row;
            m.letterCount = 5;  // each key field counts, whatever it holds
            m.lettersPerWord[static_cast<std::size_t>(m.wordCount)] = m.letterCount;
        }
        if (m.recordNumber == 32767) break;  // the 16-bit record counter ends the reading
        ++m.recordNumber;
    }
    file.close();
    m.currentWord = "01";
    // The typing takes row n for word n: a word types only if its own record, usable, lies there.
    auto usableIn = [&](int row, int n) {
        const std::string& r = m.wordList[static_cast<std::size_t>(row)];
        return m.wordCount >= row && r.substr(1, 2) == (n == 1 ? "01" : "02") && usableRecord(r);
    };
    const bool first = usableIn(1, 1), second = usableIn(2, 2);
    if (first && second) return;
    const auto& characters = level(digit).characters;
    auto named = [&](int n) { return "「" + std::string(characters[static_cast<std::size_t>(n - 1)]) + "」"; };
    // The notice names the words whose record is missing, or else (records out of order) the words
    // that do not type.
    bool lacks[2] = {true, true};
    for (int n = 1; n <= 2; ++n)
        for (int row = 1; row <= 4; ++row) lacks[n - 1] = lacks[n - 1] && !usableIn(row, n);
    if (!lacks[0] && !lacks[1]) {
        lacks[0] = !first;
        lacks[1] = !second;
    }
    const std::string missing =
        lacks[0] && lacks[1] ? named(1) + "、" + named(2) : named(lacks[0] ? 1 : 2);
    // Word 2 is typed only after word 1, so without word 1 nothing of the level types.
    const std::string untyped = first ? named(2) : std::string("這一關");
    m.notices.tellOnce(app, path + "#" + digit,
                       "字表 " + path + " 沒有第 " + std::string(1, digit) + " 關" + missing + "可用的完整紀錄：" +
                           untyped + "不能用數字鍵拼字，拖曳字母照常進行。");
}

}  // namespace lx::match
