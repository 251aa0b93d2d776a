// What Start, the course menu and seekdisc find on the disc: the files the installation copies
// (its own tables name them), the logo frames, the programs under their disc names, the
// installers, the viewer and its presentations. Runs after the other areas and writes only what
// they have not written, so that each file keeps the look its own area gives it.
#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>
#include <string>

#include "common/glyphs.h"
#include "disc.h"
#include "launcher/course_menu.h"
#include "launcher_art.h"
#include "view/glyph_painter.h"

namespace mkdisc {
namespace {

// Builds the one-line text written in place of a program file: the file's disc name, then the role
// given in what, ending in a newline.
std::string programMark(std::string_view name, std::string_view what) {
    return std::string(name) + ": stand-in for " + std::string(what) +
           " on the stand-in course disc; the suite runs its own program of this name.\n";
}

// Little-endian, low byte first: put16(out, 0x1234) appends 0x34 then 0x12, and bits above 16 are
// dropped. put32 builds on it with the low word first.
void put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
// Appends exactly the first four characters of tag and no terminator, as the chunk names of RIFF
// and MIDI files require.
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// ---- icons: a 32 by 32 picture with alpha, in the icon file format ----
std::vector<std::uint8_t> iconFile(const QImage& picture) {
    // The scaled call ignores the aspect ratio, so a picture of any size comes out exactly 32 by
    // 32.
    const QImage img = picture.convertToFormat(QImage::Format_ARGB32).scaled(32, 32);
    std::vector<std::uint8_t> out;
    // Sizes of the single image: 32*32*4 = 4096 bytes of colour, plus a one-bit mask of 32 rows of
    // 4 bytes (128), plus the 40-byte header, giving 4264. The entry records this size and the
    // offset 22, which falls just after the 6-byte directory and its one 16-byte entry.
    const std::uint32_t pixels = 32 * 32 * 4, mask = 32 * 4, size = 40 + pixels + mask;
    put16(out, 0), put16(out, 1), put16(out, 1);                          // ICONDIR: one image
    out.push_back(32), out.push_back(32), out.push_back(0), out.push_back(0);
    put16(out, 1), put16(out, 32), put32(out, size), put32(out, 6 + 16);  // its entry
    // The header gives a height of 64, twice the picture, because the image holds the colour rows
    // followed by the mask rows. The six zero words fill the header out to its 40 bytes.
    put32(out, 40), put32(out, 32), put32(out, 64), put16(out, 1), put16(out, 32);  // BITMAPINFOHEADER
    for (int k = 0; k < 6; ++k) put32(out, 0);
    // put32 writes an ARGB pixel low byte first, so the bytes come out as blue, green, red, alpha.
    for (int y = 31; y >= 0; --y)
        for (int x = 0; x < 32; ++x) put32(out, img.pixel(x, y));  // BGRA, bottom-up
    for (int y = 31; y >= 0; --y) {
        std::uint32_t bits = 0;  // the AND mask: set where transparent
        for (int x = 0; x < 32; ++x)
            if (qAlpha(img.pixel(x, y)) < 128) bits |= 1u << (31 - x);
        out.push_back(static_cast<std::uint8_t>(bits >> 24)), out.push_back(static_cast<std::uint8_t>(bits >> 16));
        out.push_back(static_cast<std::uint8_t>(bits >> 8)), out.push_back(static_cast<std::uint8_t>(bits));
    }
    return out;
}

// ---- metafiles: a placeable WMF of filled polygons and ellipses ----
class Metafile {
public:
    // The units are those of the placeable header written in bytes(), which declares 96 per inch.
    // A 64 by 64 metafile is therefore one inch square.
    Metafile(int width, int height) : width_(width), height_(height) {
        record(0x020B, {0, 0});                        // SetWindowOrg
        record(0x020C, {static_cast<unsigned>(height), static_cast<unsigned>(width)});  // SetWindowExt
    }
    // Selects a pen and a brush of one colour each (objects 0 and 1, made anew every time).
    void colours(QRgb pen, QRgb brush) {
        // Objects 0 and 1 are deleted before the new pen and brush are made, so the new pair takes
        // the same two table places and the selects below find them at 0 and 1. The first call has
        // nothing to delete.
        if (objects_) record(0x01F0, {0}), record(0x01F0, {1});
        record(0x02FA, {0, 1, 0, colour(pen) & 0xFFFF, colour(pen) >> 16});           // CreatePenIndirect
        record(0x02FC, {0, colour(brush) & 0xFFFF, colour(brush) >> 16, 0});          // CreateBrushIndirect
        record(0x012D, {0}), record(0x012D, {1});
        objects_ = 2;
    }
    void polygon(std::initializer_list<QPoint> pts) {
        // The point count comes first, then x and y for each point. A four-point polygon makes 9
        // parameters and so a 12-word record.
        std::vector<unsigned> params{static_cast<unsigned>(pts.size())};
        for (QPoint p : pts) params.push_back(static_cast<unsigned>(p.x())), params.push_back(static_cast<unsigned>(p.y()));
        record(0x0324, params);
    }
    void ellipse(QRect r) {
        // The record stores its parameters in reverse order. With QRect's inclusive edges, {8, 14,
        // 26, 40} gives left 8, top 14, right 33 and bottom 53.
        record(0x0418, {static_cast<unsigned>(r.bottom()), static_cast<unsigned>(r.right()), static_cast<unsigned>(r.top()),
                        static_cast<unsigned>(r.left())});
    }
    std::vector<std::uint8_t> bytes() {
        // The closing record (function 0, three words) is appended here, before the file size
        // below is taken from records_.
        record(0x0000, {});
        std::vector<std::uint8_t> out;
        // Placeable header: key, handle, bounds, units per inch, reserved, checksum.
        std::vector<unsigned> head{0xCDD7, 0x9AC6, 0, 0, 0, static_cast<unsigned>(width_), static_cast<unsigned>(height_), 96, 0, 0};
        // The checksum is the XOR of the ten header words and is written as the eleventh word.
        unsigned sum = 0;
        for (unsigned w : head) sum ^= w;
        for (unsigned w : head) put16(out, w);
        put16(out, sum);
        // The file size is counted in 16-bit words: the nine-word header plus the records, which
        // are stored as bytes. The object count is 2, because colours keeps the pen and brush at
        // places 0 and 1.
        const std::uint32_t words = 9 + static_cast<std::uint32_t>(records_.size() / 2);
        put16(out, 1), put16(out, 9), put16(out, 0x0300), put32(out, words), put16(out, 2), put32(out, maxRecord_), put16(out, 0);
        out.insert(out.end(), records_.begin(), records_.end());
        return out;
    }

private:
    // Red goes in the low byte and blue in the third byte. For example, qRgb(170, 110, 50) becomes
    // 0x00326EAA, which is written as 0x6EAA and then 0x0032.
    static unsigned colour(QRgb c) { return static_cast<unsigned>(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16)); }
    void record(unsigned function, const std::vector<unsigned>& params) {
        // A record's size in words is two for the size field, one for the function and one per
        // parameter. The largest size seen is kept for the header.
        const std::uint32_t size = 3 + static_cast<std::uint32_t>(params.size());
        maxRecord_ = std::max(maxRecord_, size);
        put32(records_, size);
        put16(records_, function);
        for (unsigned p : params) put16(records_, p);
    }
    int width_, height_;
    int objects_ = 0;
    std::uint32_t maxRecord_ = 0;
    std::vector<std::uint8_t> records_;
};

std::vector<std::uint8_t> hammerFile(bool raised) {
    Metafile m(64, 64);
    m.colours(qRgb(90, 50, 10), qRgb(170, 110, 50));  // the handle
    // Raised: an upright handle with the head across its top. Lowered: both parts lie along a
    // diagonal.
    if (raised) m.polygon({{28, 20}, {34, 20}, {34, 60}, {28, 60}});
    else m.polygon({{14, 50}, {44, 20}, {49, 25}, {19, 55}});
    m.colours(qRgb(40, 40, 40), qRgb(140, 140, 150));  // the head
    if (raised) m.polygon({{14, 6}, {48, 6}, {48, 20}, {14, 20}});
    else m.polygon({{36, 6}, {58, 28}, {50, 36}, {28, 14}});
    return m.bytes();
}

std::vector<std::uint8_t> clapFile() {
    Metafile m(64, 64);
    m.colours(qRgb(150, 90, 50), qRgb(250, 205, 160));
    m.ellipse({8, 14, 26, 40});
    m.ellipse({30, 14, 26, 40});
    m.colours(qRgb(230, 160, 0), qRgb(255, 220, 0));  // the sound of it
    m.polygon({{30, 2}, {34, 10}, {26, 10}});
    m.polygon({{6, 6}, {14, 12}, {8, 14}});
    m.polygon({{58, 6}, {56, 14}, {50, 12}});
    return m.bytes();
}

// ---- the video files of vedio\wave: an empty program stream; MIDI songs in RIFF ----
std::vector<std::uint8_t> emptyMpeg() {
    return {0x00, 0x00, 0x01, 0xBA, 0x21, 0x00, 0x01, 0x00, 0x01, 0x80, 0x00, 0x03, 0x00, 0x00, 0x01, 0xB9};
}

std::vector<std::uint8_t> rmidSong(std::initializer_list<int> notes) {
    std::vector<std::uint8_t> track;
    // Each note is a note-on at delta 0, followed 0x60 ticks later by its note-off. With the
    // header's division of 0x60 ticks per quarter note, every note lasts one quarter and the next
    // note starts immediately.
    for (int n : notes) {
        const std::uint8_t note = static_cast<std::uint8_t>(n);
        track.insert(track.end(), {0x00, 0x90, note, 0x50, 0x60, 0x80, note, 0x40});
    }
    // End-of-track meta event, which closes every track.
    track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
    std::vector<std::uint8_t> smf;
    putTag(smf, "MThd");
    // Header body: length 6, format 0, one track, and a division of 0x60 (96 ticks per quarter
    // note).
    smf.insert(smf.end(), {0, 0, 0, 6, 0, 0, 0, 1, 0, 0x60});
    putTag(smf, "MTrk");
    // The track length is written big-endian, unlike the RIFF sizes below, which use put32.
    const auto len = static_cast<std::uint32_t>(track.size());
    smf.insert(smf.end(), {static_cast<std::uint8_t>(len >> 24), static_cast<std::uint8_t>(len >> 16),
                           static_cast<std::uint8_t>(len >> 8), static_cast<std::uint8_t>(len)});
    smf.insert(smf.end(), track.begin(), track.end());
    std::vector<std::uint8_t> out;
    putTag(out, "RIFF");
    // The RIFF size counts everything after itself: "RMID", the data chunk's 8-byte header and the
    // song. A three-note song gives a 28-byte track, a 50-byte SMF and a RIFF size of 62.
    put32(out, static_cast<std::uint32_t>(4 + 8 + smf.size()));
    putTag(out, "RMID");
    putTag(out, "data");
    put32(out, static_cast<std::uint32_t>(smf.size()));
    out.insert(out.end(), smf.begin(), smf.end());
    return out;
}

// A short chime, one of a family told apart by its pitch.
std::vector<std::int16_t> chime(int k) {
    // The pitch is k%12 semitones above 330 Hz, so chime(0) and chime(12) sound alike, while
    // chime(21) is about 555 Hz. The second part is at 1.5 times the base frequency.
    const double base = 330.0 * std::pow(2.0, (k % 12) / 12.0);
    return synthesise({{.freqs = {base}, .seconds = 0.12, .volume = 0.4},
                       {.freqs = {base * 1.5}, .seconds = 0.25, .volume = 0.4, .release = 0.15}});
}

// ---- pictures ----
QImage glyphTile(const char* variant, QSize size, QColor ink, QColor paper) {
    // An unknown variant gives a blank tile in the paper colour, not an error.
    const lx::glyphs::Glyph* g = lx::glyphs::byVariant(variant);
    return g ? lx::renderGlyph(*g, size, ink, paper) : canvas(size, paper);
}

QImage pen(bool right) {
    QImage image = canvas(QSize(48, 24));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The left pen is the right one mirrored: translate by the width, then flip x, so the nib
    // points left.
    if (!right) p.translate(48, 0), p.scale(-1, 1);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(250, 200, 40));
    p.drawRect(QRectF(4, 8, 30, 8));
    p.setBrush(QColor(240, 210, 170));
    p.drawPolygon(QPolygonF({QPointF(34, 8), QPointF(44, 12), QPointF(34, 16)}));
    p.setBrush(QColor(230, 120, 140));
    p.drawRect(QRectF(1, 8, 3, 8));
    return image;
}

QImage nightSky() {
    QImage image = canvas(QSize(160, 120), QColor(10, 20, 60));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The fixed seed makes the same 40 stars on every run. x is taken from the bits above 8,
    // modulo 160, and y from the bits above 20, modulo 120. Star radii cycle through 0.8, 1.2 and
    // 1.6.
    std::uint32_t seed = 7;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 220));
    for (int k = 0; k < 40; ++k) {
        seed = seed * 1664525u + 1013904223u;
        const double x = (seed >> 8) % 160, y = (seed >> 20) % 120;
        p.drawEllipse(QPointF(x, y), 0.8 + (k % 3) * 0.4, 0.8 + (k % 3) * 0.4);
    }
    p.setBrush(QColor(250, 240, 180));
    p.drawEllipse(QPointF(128, 26), 12, 12);
    return image;
}

QImage happy() {
    QImage image = canvas(QSize(40, 40));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(120, 80, 0), 1.5));
    p.setBrush(QColor(255, 200, 0));
    p.drawEllipse(QRectF(3, 3, 34, 34));
    p.setBrush(QColor(40, 30, 0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(12, 12, 5, 6));
    p.drawEllipse(QRectF(23, 12, 5, 6));
    p.setPen(QPen(QColor(40, 30, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. Starting
    // at -15° with a span of -150° runs clockwise through the bottom, which draws a smile.
    p.drawArc(QRectF(10, 11, 20, 18), -15 * 16, -150 * 16);
    return image;
}

void jpeg(const Disc& disc, std::string_view rel, const QImage& image) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // An image that fails to encode throws, so no file is written for it.
    if (!image.save(&buffer, "JPG", 90)) throw DiscError("cannot encode " + std::string(rel));
    disc.bytes(rel, std::vector<std::uint8_t>(data.begin(), data.end()));
}

// ---- presentations: a few slides each, as PDF ----
void presentation(const Disc& disc, std::string_view rel, const QString& title, const std::vector<QStringList>& slides) {
    // The PDF is written straight to the host path, so its folder is made here. The painter is
    // declared after the writer and ends first, and both end with the inner block, so the file is
    // finished before the existence check below.
    const std::filesystem::path path = disc.hostPath(rel);
    std::filesystem::create_directories(path.parent_path());
    {
        QPdfWriter pdf(QString::fromStdString(path.string()));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setResolution(96);
        pdf.setTitle(title);
        QPainter p(&pdf);
        // Each slide's first string is its heading, so every slide needs at least one string. The
        // remaining strings go one per 56-unit row, starting at y = 170.
        const QRect page = p.viewport();
        for (std::size_t k = 0; k < slides.size(); ++k) {
            if (k) pdf.newPage();
            p.fillRect(page, QColor(235, 242, 255));
            p.setPen(QColor(0, 0, 160));
            p.setFont(pictureFont("AR PL UKai TW", 48, true));
            p.drawText(page.adjusted(40, 40, -40, 0), Qt::AlignTop | Qt::AlignHCenter, slides[k].front());
            p.setPen(Qt::black);
            p.setFont(pictureFont("AR PL UMing TW", 28));
            int y = 170;
            for (qsizetype line = 1; line < slides[k].size(); ++line, y += 56)
                p.drawText(QRect(page.left() + 90, y, page.width() - 180, 50), Qt::AlignLeft | Qt::AlignVCenter, slides[k][line]);
        }
    }
    if (!std::filesystem::exists(path)) throw DiscError("cannot write " + path.string());
}

}  // namespace

void writeLauncherFiles(const Disc& disc) {
    // Each helper writes only paths the disc does not yet hold. Because main calls this function
    // last, files already written by earlier writers, such as once.txt and clap.wmf, keep their
    // content.
    auto text = [&](std::string_view rel, const std::string& content) {
        if (!disc.holds(rel)) disc.text(rel, content);
    };
    auto bytes = [&](std::string_view rel, const std::vector<std::uint8_t>& content) {
        if (!disc.holds(rel)) disc.bytes(rel, content);
    };
    auto picture = [&](std::string_view rel, const QImage& image) {
        if (!disc.holds(rel)) disc.picture(rel, image);
    };
    auto sound = [&](std::string_view rel, const std::vector<std::int16_t>& samples) {
        if (!disc.holds(rel)) disc.sound(rel, samples);
    };

    // The programs from outside the suite and those of ours, under their disc names.
    text("Start.exe", programMark("Start.exe", "the set-up launcher"));
    for (const char* installer : {"Win9x.exe", "Winnt.exe", "Winme.exe"})
        text(installer, programMark(installer, "the input method's installer"));
    text("vedio/ppview32.exe", programMark("ppview32.exe", "the presentation viewer"));
    text("lxtyp/晶格輸入法 手冊.exe", programMark("晶格輸入法 手冊.exe", "the handbook"));

    // Whatever else Tables A and B name, drawn or synthesised by kind.
    int k = 0;
    // k numbers the chimes across the data folder and then the wave folder, so each .wav file gets
    // the next pitch in the sequence.
    for (const auto& group : lx::launcher::dataFolderGroups())
        for (const char* f : group.files) {
            const std::string rel = std::string("lxtyp/") + f, name(f);
            // The stem is the name up to its first dot; a name without a dot is kept whole.
            const std::string stem = name.substr(0, name.find('.'));
            if (name.ends_with(".ico")) {
                // a11.ico is drawn with a1's glyph. The named .bmp cases below are tested before
                // the general .bmp branch, and names matching no branch are skipped.
                bytes(rel, iconFile(glyphTile(stem == "a11" ? "a1" : stem.c_str(), QSize(32, 32), QColor(0, 0, 160), Qt::transparent)));
            } else if (name.ends_with(".wav")) {
                sound(rel, chime(k++));
            } else if (name == "a11.bmp") {
                picture(rel, glyphTile("a1", QSize(40, 40), QColor(160, 0, 0), Qt::white));
            } else if (name == "happy2.bmp") {
                picture(rel, happy());
            } else if (name == "leftpen.bmp" || name == "rightpen.bmp") {
                picture(rel, pen(name == "rightpen.bmp"));
            } else if (name == "nsky.bmp") {
                picture(rel, nightSky());
            } else if (name.ends_with(".bmp")) {
                picture(rel, canvas(QSize(40, 40)));
            } else if (name == "clap.wmf") {
                bytes(rel, clapFile());
            } else if (name == "hammer.wmf" || name == "hammer1.wmf") {
                bytes(rel, hammerFile(name == "hammer1.wmf"));
            } else if (name.ends_with(".exe")) {
                text(rel, programMark(name, "a course program"));
            }
        }
    // Each .rmi file gets the triad 60, 64, 67 raised one more semitone than the previous one.
    int song = 0;
    for (const auto& group : lx::launcher::waveFolderGroups())
        for (const char* f : group.files) {
            const std::string rel = std::string("vedio/wave/") + f, name(f);
            if (name.ends_with(".wav")) sound(rel, chime(k++));
            else if (name.ends_with(".mpg")) bytes(rel, emptyMpeg());
            else if (name.ends_with(".rmi")) bytes(rel, rmidSong({60 + song, 64 + song, 67 + song})), ++song;
        }

    // The folder copies' sources.
    picture("lxtyp/add/Gp101.bmp", glyphTile("a1", QSize(48, 48), QColor(0, 100, 0), QColor(230, 255, 230)));
    // Here k is 21 to 23, which gives the pitch steps 9, 10 and 11.
    for (int n = 1; n <= 3; ++n) sound("lxtyp/速成聲音/速成" + std::to_string(n) + ".wav", chime(20 + n));
    text("lxtyp/once.txt", "");
    for (int frame = 0; frame < 2; ++frame) {
        const std::string rel = "lxtyp/LATX" + std::to_string(frame) + ".jpg";
        // jpeg bypasses the helpers, so the holds check is made here; the same applies to the
        // presentations below.
        if (!disc.holds(rel)) jpeg(disc, rel, lx::launcher::art::logo(frame, QSize(164, 157)));
    }

    // The presentations the slide-show pages name.
    if (!disc.holds("vedio/晶格輸入法介紹.pdf"))
        presentation(disc, "vedio/晶格輸入法介紹.pdf", QStringLiteral("晶格輸入法介紹"),
                     {{QStringLiteral("晶格輸入法介紹"), QStringLiteral("看字形，打字母"), QStringLiteral("每個字平均只需 2.7 鍵")},
                      {QStringLiteral("26 個字母，65 種字形"), QStringLiteral("第一組：9 種基本筆劃"),
                       QStringLiteral("第二組：24 種筆劃組合"), QStringLiteral("第三組：32 種基本字形")},
                      {QStringLiteral("我手打我字　晶格稱心意")}});
    if (!disc.holds("vedio/教學課程.pdf"))
        presentation(disc, "vedio/教學課程.pdf", QStringLiteral("教學課程"),
                     {{QStringLiteral("教學課程"), QStringLiteral("五分鐘認識晶格字母")},
                      {QStringLiteral("先學字母的位置"), QStringLiteral("再學字母代表的字形"), QStringLiteral("最後練習打整篇文章")}});
}

}  // namespace mkdisc
