/*
 * Writes the disc's files under a host root folder. Every writer goes through bytes, directly or
 * through text, picture and sound. bytes records each name by its case-folded form and counts each
 * file it writes. holds and filesWritten later read that record and that count. reset is meant to
 * run first, since it deletes whatever is already under the root.
 */
#include "disc.h"

#include <QBuffer>
#include <QImageWriter>

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace mkdisc {

Disc::Disc(fs::path root) : root_(std::move(root)) {}

void Disc::reset() const {
    std::error_code ec;
    if (fs::exists(root_, ec)) {
        if (!fs::is_directory(root_, ec)) throw DiscError(root_.string() + " is not a folder");
        const bool empty = fs::directory_iterator(root_, ec) == fs::directory_iterator();
        // A non-empty root is cleared only when the disc mark is present, while an empty one needs
        // no mark.
        if (!empty && !fs::exists(hostPath(markName), ec))
            throw DiscError(root_.string() + " is not empty and holds no course disc; not clearing it");
        // Removes each entry rather than the root itself, so the folder stays and
        // create_directories below has nothing to do.
        for (const auto& entry : fs::directory_iterator(root_)) fs::remove_all(entry.path(), ec);
        if (ec) throw DiscError("cannot clear " + root_.string() + ": " + ec.message());
    }
    fs::create_directories(root_, ec);
    if (ec) throw DiscError("cannot make " + root_.string() + ": " + ec.message());
}

// relative_path drops a leading '/', so "/lxtyp/a.bmp" still lands under root_.
fs::path Disc::hostPath(std::string_view rel) const { return root_ / fs::path(rel).relative_path(); }

void Disc::folder(std::string_view rel) const {
    std::error_code ec;
    fs::create_directories(hostPath(rel), ec);
    if (ec) throw DiscError("cannot make folder " + std::string(rel) + ": " + ec.message());
}

std::string Disc::foldCase(std::string_view rel) {
    std::string folded(rel);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

void Disc::bytes(std::string_view rel, const std::vector<std::uint8_t>& data) const {
    // The first spelling is kept. Writing "lxtyp/a.bmp" twice is allowed and counted twice, while
    // "LXTYP/a.bmp" after it throws before anything is written.
    const auto [at, added] = written_.emplace(foldCase(rel), std::string(rel));
    if (!added && at->second != rel)
        throw DiscError(std::string(rel) + " differs only in letter case from " + at->second);
    const fs::path path = hostPath(rel);
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    out.close();
    // A failed open or write leaves the stream failed, so this single check after close covers
    // both.
    if (!out) throw DiscError("cannot write " + path.string());
    ++files_;
}

void Disc::text(std::string_view rel, std::string_view utf8) const {
    bytes(rel, std::vector<std::uint8_t>(utf8.begin(), utf8.end()));
}

void Disc::picture(std::string_view rel, const QImage& image) const {
    // Qt writes 24-bit BI_RGB for opaque 32-bit images; an alpha channel would give a 32-bit
    // BMP that old readers reject.
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(opaque))
        throw DiscError("cannot encode " + std::string(rel) + ": " + writer.errorString().toStdString());
    bytes(rel, std::vector<std::uint8_t>(data.begin(), data.end()));
}

void Disc::sound(std::string_view rel, const std::vector<std::int16_t>& samples) const {
    bytes(rel, wavFile(samples));
}

}  // namespace mkdisc
