#pragma once
// The stand-in course disc generator: one writer per area of the disc, over a few shared helpers
// (the disc tree, the WAV writer and tone synthesiser, the picture helpers).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mkdisc {

// A write that failed; the message names the file.
struct DiscError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The disc tree being written. Paths are relative to the disc root, '/'-separated, UTF-8, with the
// case of the original disc; parent folders are made as needed. A disc for Windows cannot hold two
// names that differ only in letter case, so a second spelling of a written name is refused.
class Disc {
public:
    explicit Disc(std::filesystem::path root);
    // Empties the root (or makes it), so that files of earlier runs go. Refuses a non-empty
    // folder that does not hold the disc mark, so that a wrong argument cannot wipe other data.
    void reset() const;

    std::filesystem::path hostPath(std::string_view rel) const;
    void folder(std::string_view rel) const;
    void bytes(std::string_view rel, const std::vector<std::uint8_t>& data) const;
    void text(std::string_view rel, std::string_view utf8) const;
    // A 24-bit uncompressed Windows BMP, as the original pictures are.
    void picture(std::string_view rel, const QImage& image) const;
    // 16-bit PCM mono WAV.
    void sound(std::string_view rel, const std::vector<std::int16_t>& samples) const;

    std::size_t filesWritten() const { return files_; }

    // A path as Windows compares names: ASCII letters folded to lower case.
    static std::string foldCase(std::string_view rel);
    // Whether a file of this name, in any case, has been written.
    bool holds(std::string_view rel) const { return written_.count(foldCase(rel)) != 0; }

    static constexpr std::string_view markName = "晶格課程.exe";
    static constexpr std::string_view dataFolder = "lxtyp";

private:
    std::filesystem::path root_;
    mutable std::size_t files_ = 0;
    mutable std::map<std::string, std::string> written_;  // folded path -> path as written
};

// --- Sounds ---
constexpr int sampleRate = 22050;

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// One step of a tune: the frequencies sound together (a chord); none is a rest.
struct Note {
    std::vector<double> freqs;
    double seconds = 0.1;
    Wave wave = Wave::Sine;
    double volume = 0.5;     // of full scale, shared by the chord's tones
    double glide = 1.0;      // each frequency ends at freq * glide (a sweep)
    double attack = 0.005;   // seconds of fade-in
    double release = 0.03;   // seconds of fade-out at the end of the note
};

std::vector<std::int16_t> synthesise(const std::vector<Note>& tune);
std::vector<std::uint8_t> wavFile(const std::vector<std::int16_t>& samples, int rate = sampleRate);

// --- Pictures ---
// A blank picture ready to paint on (opaque, so that it saves as a 24-bit BMP).
QImage canvas(QSize size, QColor background = Qt::white);
// A font by family and pixel size (pixel sizes render the same on every screen); warns once
// when fontconfig has no such family, since the picture then shows a substitute.
QFont pictureFont(const QString& family, int pixelSize, bool bold = false);
// Draws text centred in the box.
void drawCentredText(QImage& image, const QRectF& box, const QString& text, const QFont& font, QColor color);

// --- Areas of the disc ---
void writeMarks(const Disc& disc);          // the disc mark, program marks, marker texts
void writeFolders(const Disc& disc);        // the folders and data files later areas fill
void writeSounds(const Disc& disc);         // lxtyp\*.wav and windows\media\chord.wav
void writeLetterPictures(const Disc& disc);  // lxtyp\<variant>.bmp
void writeKeyPictures(const Disc& disc);     // lxtyp\<key>.bmp, a to z
void writeFeedbackPictures(const Disc& disc);  // happy2s.bmp, cross.bmp
void writeLessons(const Disc& disc);         // keydrill's lesson pictures and matching.dat
void writeMixdrillFiles(const Disc& disc);   // the usage drill's metafiles
void writeMatchFiles(const Disc& disc);     // match's word list and drag icons
void writeArticleFiles(const Disc& disc);   // the article window's hint and key pictures, its sound
void writeFingeringFiles(const Disc& disc);  // the fingering drills' numbered pictures in lxtyp\add
// Start's, the course menu's and seekdisc's files; last, as it adds only what is still missing.
void writeLauncherFiles(const Disc& disc);

}  // namespace mkdisc
