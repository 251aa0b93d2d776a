// match's texts stand on pictures: the level windows' backgrounds and the picture level two takes
// on a restart. Each text colour of a level keeps a contrast of at least 4.5 : 1 against every
// pixel of the picture under it.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>

#include "build_paths.h"
#include "match/level_data.h"
#include "match_art.h"
#include "view/geometry.h"

namespace lx::testing {
namespace {

using match::art::contrast;

// The lowest contrast between `text` and the picture's pixels under a control's rectangle (less
// its outermost two pixels, where the design lets neighbouring labels overlap).
double worstContrast(const QImage& picture, const forms::Rect& twips, QColor text) {
    const QRect r =
        QRect(twips.left / 15, twips.top / 15, twips.width / 15, twips.height / 15).adjusted(2, 2, -2, -2) & picture.rect();
    double worst = 21;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) worst = std::min(worst, contrast(text, picture.pixelColor(x, y)));
    return worst;
}

// The texts a level draws over its picture: its transparent labels with a caption and the tiles'
// numbers.
void expectReadable(const match::LevelData& level, const QImage& picture, const std::string& what) {
    for (const match::ControlSpec& c : level.controls) {
        if (c.kind != match::ControlSpec::Kind::Label || c.opaque || !*c.caption) continue;
        EXPECT_GE(worstContrast(picture, c.rect, view::qColor(c.fore)), 4.5)
            << what << " " << c.name << (c.index >= 0 ? "(" + std::to_string(c.index) + ")" : "") << " \""
            << c.caption << "\" colour " << std::hex << c.fore;
    }
    for (std::size_t i = 0; i < level.numbers.size(); ++i) {
        const match::NumberSpec& n = level.numbers[i];
        EXPECT_GE(worstContrast(picture, {n.left, n.top, 210, 330}, view::qColor(n.color)), 4.5)
            << what << " tile number " << i + 1;
    }
}

TEST(MatchPictures, TheLevelsTextsReadOnTheirBackgrounds) {
    for (const char* form : match::levelForms) {
        const match::LevelData& level = match::level(form[4]);
        const QImage picture = match::art::levelBackground(form[4], QSize(level.backgroundWidth, level.backgroundHeight));
        expectReadable(level, picture, form);
    }
}

TEST(MatchPictures, LevelTwosRestartPictureKeepsItsWhitePageLabelsReadable) {
    const QImage picture(QString::fromStdString((discDir() / "lxtyp" / "jbackgd2.jpg").string()));
    ASSERT_FALSE(picture.isNull());
    const match::LevelData& level = match::level('2');
    for (const match::ControlSpec& c : level.controls)
        if (std::string_view(c.name) == "Label5" || std::string_view(c.name) == "Label6") {
            EXPECT_GE(worstContrast(picture, c.rect, Qt::white), 4.5) << c.name;
        }
}

}  // namespace
}  // namespace lx::testing
