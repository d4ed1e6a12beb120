/*
 * Checks that a dragged sticker keeps to the finger in two editors, the card's of level 2 and the
 * paper's of level 7. Each case brings a function that opens its editor, adds a sticker and
 * returns the node. The one test body then drags that node and compares positions in the sticker's
 * own space, so it needs to know nothing about either editor.
 */
#include "levels/bouquet_shoes/BouquetPlaying.hpp"
#include "levels/chat_proposal/ProposalSteps.hpp"

namespace zv {
namespace {

/// An editor whose stickers two fingers turn and resize, and one drags.
struct StickerEditorCase {
    const char* name;
    /// Opens the editor and puts a sticker on it.
    Node* (*addSticker)(Driver& game);
};

Node* addCardSticker(Driver& game) {
    constexpr const char* kSticker = "p2_Dimond__sticker_01 (1).png";
    game.level(2);
    game.wait(2.5s);
    proposal::give(game, proposal::kNote);
    proposal::tapTab(game, proposal::kStickerTab);
    proposal::tapInEditor(game, kSticker);
    // The panel's button may show the same picture, so the last match is taken as the sticker just
    // added.
    Node* sticker = game.findAll(kSticker).back().node;
    sticker->setPosition({560, 430});
    return sticker;
}

Node* addPaperSticker(Driver& game) {
    constexpr const char* kSticker = "PaintPopup_SIdePanel_3_3.png";
    game.level(7);
    bouquet::openStep(game, bouquet::kPaper);
    bouquet::openPaintTab(game, bouquet::kStickers);
    bouquet::pick(game, kSticker);
    for (const Shown& shown : game.findAll(kSticker)) {
        // Several nodes can show this file, and the new sticker is told apart by the exact place
        // where it is put. Should that place change, the throw below ends the test with a clear
        // message.
        if (shown.node->position() == Point(563, 382)) return shown.node;
    }
    throw std::runtime_error("no new sticker shows");
}

// GoogleTest finds this function by its name and the argument's namespace. Without it a failing
// case would be printed as raw bytes.
void PrintTo(const StickerEditorCase& editor, std::ostream* output) {
    *output << editor.name;
}

class StickerDragTest : public GameTest, public testing::WithParamInterface<StickerEditorCase> {};

TEST_P(StickerDragTest, ADraggedStickerStaysUnderTheFinger) {
    Node* sticker = GetParam().addSticker(game);
    // The grip is a little off the centre, so a sticker that jumped to centre itself under the
    // finger would fail.
    const Point start = sticker->parent()->toWorld(sticker->position()) + Point(9, -7);
    const Point grip = sticker->toLocal(start);

    game.down(start);
    for (const Point& to : {start + Point(180, 0), start + Point(180, 90), start + Point(60, 150)}) {
        game.slide(to, 15);
        // The finger must stay over the same spot of the sticker, within half a point, after each
        // leg: across, up and slanting back.
        EXPECT_LT(distance(sticker->toLocal(to), grip), 0.5f) << to.x << ", " << to.y;
    }
    stage(game, std::string("sticker-drag-") + GetParam().name);
    game.up();
}

INSTANTIATE_TEST_SUITE_P(Editors, StickerDragTest,
                         testing::Values(StickerEditorCase{"card", addCardSticker},
                                         StickerEditorCase{"paper", addPaperSticker}),
                         [](const testing::TestParamInfo<StickerEditorCase>& editor) { return editor.param.name; });

}  // namespace
}  // namespace zv
