// The disc search over the drive letters, and the sound player's use of paths.
#include <gtest/gtest.h>

#include "common/disc_search.h"
#include "common/play_sound.h"
#include "test_app.h"

using namespace lx;
using lx::testing::Harness;

namespace {

// Mounts a folder per letter; the letters in `withDisc` hold the course menu program at the root.
void mountDrives(Harness& h, const std::string& letters, const std::string& withDisc) {
    // Each letter l is mounted on its own folder "drive-l"; the mark file is written only for
    // letters also in withDisc, so a withDisc letter that is not mounted gets no drive.
    for (char l : letters) {
        h.mount(l, std::string("drive-") + l);
        if (withDisc.find(l) != std::string::npos) h.root.write(std::string("drive-") + l + "/晶格課程.exe");
    }
}

struct SearchCase {
    const char* mounted;
    const char* withDisc;
    const char* root;  // "" when no drive holds the disc
};

class DiscSearch : public ::testing::TestWithParam<SearchCase> {};

// Drives are tried from d: to z: and the first holding the mark wins: "dfkz" with marks on f and k
// finds f:\, and marks only on a: and b: are never found.
TEST_P(DiscSearch, FirstDriveFromDToZWithTheMarkWins) {
    Harness h;
    mountDrives(h, GetParam().mounted, GetParam().withDisc);
    DiscLocation found;
    bool hit = probeDiscDrives(h.files, found);
    EXPECT_EQ(hit ? found.discRoot : "", GetParam().root);
    if (hit) {
        // The video folder and drive letter are both derived from the found root, e.g. "g:\" gives
        // "g:\vedio\" and "g".
        EXPECT_EQ(found.videoDir, found.discRoot + "vedio\\");
        EXPECT_EQ(found.discLetter, found.discRoot.substr(0, 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Drives, DiscSearch,
                         ::testing::Values(SearchCase{"de", "d", "d:\\"}, SearchCase{"dklm", "l", "l:\\"},
                                           SearchCase{"m", "m", "m:\\"}, SearchCase{"dz", "z", "z:\\"},
                                           SearchCase{"dfkz", "fk", "f:\\"}, SearchCase{"de", "c", ""},
                                           SearchCase{"", "", ""}, SearchCase{"abde", "ab", ""}));

TEST(DiscSearchLoop, MarkOnCOnlyIsNeverFound) {
    Harness h;
    h.root.write("c/晶格課程.exe");
    h.boxes.answer(forms::MsgResult::Cancel);
    // The search runs inside the application's dispatch; answering Cancel to its box stops the
    // search and ends the application.
    h.app.dispatch([&] { findDiscRoot(h.app); });
    EXPECT_TRUE(h.app.ended());
}

// Answers the "not ready" box by inserting the disc after a given number of passes.
class InsertingBoxes : public forms::MessageBoxService {
public:
    InsertingBoxes(Harness& h, int passesBeforeInsert) : h_(h), left_(passesBeforeInsert) {}
    // Every pass that finds nothing asks once; left_ counts those asks down, and on the given one
    // the mark appears on drive g before Retry is returned, so the next pass finds it. With 2, the
    // second ask inserts and no third ask follows.
    forms::MsgResult ask(const forms::MessageBoxRequest& r) override {
        asked.push_back(r);
        if (--left_ == 0) h_.root.write("drive-g/晶格課程.exe");
        return forms::MsgResult::Retry;
    }
    std::vector<forms::MessageBoxRequest> asked;

private:
    Harness& h_;
    int left_;
};

TEST(DiscSearchLoop, AsksOncePerEmptyPassUntilTheDiscIsInserted) {
    Harness h;
    mountDrives(h, "dg", "");
    InsertingBoxes boxes(h, 2);
    // A separate application uses these boxes while sharing the harness's file system, so the mark
    // written under h.root is what the search sees.
    forms::Application app("keydrill", forms::Services{&boxes, nullptr, nullptr, &h.files});
    DiscLocation found;
    app.dispatch([&] { found = findDiscRoot(app); });
    EXPECT_EQ(found.discRoot, "g:\\");
    ASSERT_EQ(boxes.asked.size(), 2u);
    EXPECT_EQ(boxes.asked[0].text, "光碟尚未預備好！");
    EXPECT_EQ(boxes.asked[0].title, "");
    EXPECT_EQ(boxes.asked[0].icon, forms::MsgIcon::None);
}

TEST(PlaySoundPaths, ResolvesWindowsPathsAndStopsOnMissingFiles) {
    Harness h;
    auto disc = h.mount('e', "disc");
    h.root.write("disc/lxtyp/type.wav");
    // The Windows path is resolved without regard to case (TYPE.WAV reaches type.wav); the missing
    // file plays nothing but still counts one stop.
    PlaySound(h.app, "e:\\lxtyp\\TYPE.WAV");
    PlaySound(h.app, "e:\\lxtyp\\missing.wav");
    ASSERT_EQ(h.sound.played.size(), 1u);
    EXPECT_EQ(h.sound.played[0], (disc / "lxtyp" / "type.wav").string());
    EXPECT_EQ(h.sound.stops, 1) << "a sound that cannot play still cuts the last one";
}

}  // namespace
