/*
 * Converts between code page 950 bytes and UTF-8 through Qt's codecs. It also maps the
 * user-defined rows to private-use code points and back, and expands {XXXX} escapes into those
 * code points. big5UserCodePoint and big5CodeOfUserCodePoint are inverses over kUserAreas, and
 * withGlyphs relies on the first.
 */
#include "platform/big5.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

namespace lx {

namespace {

// The user-defined rows of code page 950, in the order their private-use code points follow each
// other: 157 cells per lead byte (trail bytes 40-7E, then A1-FE).
struct UserArea {
    unsigned firstLead, lastLead;
    char32_t firstCodePoint;
};
constexpr UserArea kUserAreas[] = {
    {0xFA, 0xFE, 0xE000},
    {0x8E, 0xA0, 0xE311},
    {0x81, 0x8D, 0xEEB8},
};
// 63 cells come from trail bytes 0x40 to 0x7E, plus 94 from 0xA1 to 0xFE.
constexpr unsigned kCellsPerLead = 157;

// Returns -1 for a trail byte outside both ranges, such as 0x80 or 0xA0.
int cellOfTrail(unsigned trail) {
    if (trail >= 0x40 && trail <= 0x7E) return static_cast<int>(trail - 0x40);
    if (trail >= 0xA1 && trail <= 0xFE) return static_cast<int>(trail - 0xA1 + 63);
    return -1;
}

// The inverse of cellOfTrail for cells 0 to 156; cell 63 gives 0xA1.
unsigned trailOfCell(unsigned cell) { return cell < 63 ? 0x40 + cell : 0xA1 + (cell - 63); }

bool isLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string big5ToUtf8(std::string_view big5) {
    // A lead byte cut off at the end would be held back by the decoder and lost; show it instead.
    std::size_t whole = 0;
    bool cutLead = false;
    // whole stops after the last complete character. A lead byte followed by any byte counts as a
    // pair, and only a lead byte in the final position sets cutLead.
    for (std::size_t i = 0; i < big5.size();) {
        if (isLeadByte(static_cast<unsigned char>(big5[i]))) {
            if (i + 1 >= big5.size()) {
                cutLead = true;
                break;
            }
            i += 2;
        } else {
            i += 1;
        }
        whole = i;
    }
    QStringDecoder decoder("cp950");
    QString text = decoder(QByteArrayView(big5.data(), static_cast<qsizetype>(whole)));
    if (cutLead) text += QChar(0xFFFD);
    return text.toUtf8().toStdString();
}

std::string utf8ToBig5(std::string_view utf8) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    {
        QStringEncoder encoder("cp950");
        QByteArray bytes = encoder(text);
        if (!encoder.hasError()) return bytes.toStdString();
    }
    // The codec substitutes its own character for the unmappable; we want '?', so go one
    // character at a time.
    std::string out;
    // A surrogate pair is encoded as one unit so that a supplementary character yields a single
    // result.
    for (qsizetype i = 0; i < text.size();) {
        qsizetype n = (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
        QStringEncoder encoder("cp950");
        QByteArray bytes = encoder(QStringView(text).mid(i, n));
        // An empty result is treated as unmappable as well.
        if (encoder.hasError() || bytes.isEmpty())
            out += '?';
        else
            out += bytes.toStdString();
        i += n;
    }
    return out;
}

// Example: 0xFBA1 has lead 0xFB, which is in the first area one lead past 0xFA, and trail cell 63.
// It gives 0xE000 + 157 + 63 = 0xE0DC. A bad trail byte, a code above 0xFFFF or a lead byte in no
// area returns 0.
char32_t big5UserCodePoint(unsigned big5Code) {
    unsigned lead = big5Code >> 8;
    int cell = cellOfTrail(big5Code & 0xFF);
    if (cell < 0 || big5Code > 0xFFFF) return 0;
    for (const UserArea& area : kUserAreas) {
        if (lead >= area.firstLead && lead <= area.lastLead)
            return area.firstCodePoint + (lead - area.firstLead) * kCellsPerLead + static_cast<unsigned>(cell);
    }
    return 0;
}

// Reverses big5UserCodePoint. For 0xE0DC the offset is 220, which gives lead 0xFA + 1 and cell 63,
// so 0xFBA1. Code points outside every area return 0.
unsigned big5CodeOfUserCodePoint(char32_t cp) {
    for (const UserArea& area : kUserAreas) {
        const char32_t size = (area.lastLead - area.firstLead + 1) * kCellsPerLead;
        if (cp >= area.firstCodePoint && cp < area.firstCodePoint + size) {
            unsigned offset = cp - area.firstCodePoint;
            return ((area.firstLead + offset / kCellsPerLead) << 8) | trailOfCell(offset % kCellsPerLead);
        }
    }
    return 0;
}

// A '{', four hex digits and a '}' that name a user-defined cell become that code point in UTF-8;
// "{8E41}" becomes U+E312. Anything else is copied byte by byte, braces included.
std::string withGlyphs(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{' && i + 5 < text.size() && text[i + 5] == '}') {
            unsigned code = 0;
            bool hex = true;
            for (std::size_t k = 1; k <= 4 && hex; ++k) {
                int v = hexValue(text[i + k]);
                hex = v >= 0;
                code = code * 16 + static_cast<unsigned>(v);
            }
            // Adding 5 here plus the loop's increment steps over all six characters of the escape.
            if (char32_t cp = hex ? big5UserCodePoint(code) : 0) {
                appendUtf8(out, cp);
                i += 5;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace lx
