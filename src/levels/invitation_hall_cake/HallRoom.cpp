/*
 * Builds the hall's pictures from a table of placements and changes a whole category at a time.
 * The constructor creates each picture with variant 1 and gives it a width, where 0 means not
 * shown yet, and files it under its category. Choosing a category marks it as used, advances its
 * variant, plays its prompt, and then puts the new image on all its pictures, popping in those
 * that had no width. The category numbers index the table of files and prompts as well as the
 * stored state, so both have to keep the same order.
 */
#include "levels/invitation_hall_cake/HallRoom.hpp"

#include <algorithm>

#include "toolkit/Toolkit.hpp"

namespace zv {
namespace {

constexpr int kVariantCount = 5;
/// Undoes the layer's squeeze for the pictures that span the room.
constexpr float kStretch = 1.25f;
// Far above the highest placement, which is 16, so the bursts are drawn over the room.
constexpr int kBurstZ = 10000;

// clang-format off
/// In the order of the panel's buttons.
enum CategoryNumber {
    kWall, kFloor, kStage, kCurtain, kFlowerPots,
    kWallDecoration, kCakeTable, kDiningTables, kChairs, kBalloons,
    kCake, kCandles, kGlasses, kFood, kLights,
};
// clang-format on

enum class AtStart {
    /// Shows variant 1.
    Chosen,
    /// Shows variant 1 in the narrow layout only.
    Shown,
    // Has no width in either layout until the category is first chosen.
    Hidden,
};

// What is the same for all pictures of a category. The %d in `variants` takes the variant's
// number.
struct CategoryRow {
    const char* variants;
    const char* prompt;
    AtStart atStart;
};

constexpr std::array<CategoryRow, HallRoom::kCategoryCount> kCategories{{
    {"wh_used_wall_%d.png", "choose royal wall and ceiling.mp3", AtStart::Chosen},
    {"wh_used_floor_%d.png", "select latest design of flooring.mp3", AtStart::Chosen},
    {"wh_used_stage_%d.png", "select the best stage for the wedding.mp3", AtStart::Chosen},
    {"wh_used_curtain_%d.png", "Choose colourful curtains.mp3", AtStart::Shown},
    {"wh_used_flowerpot_%d.png", "Pick some beautiful flowers.mp3", AtStart::Shown},
    {"wh_used_walldeco_%d.png", "select some amazing design for the wall.mp3", AtStart::Shown},
    {"wh_used_cake_table_%d.png", "select fantastic table.mp3", AtStart::Hidden},
    {"wh_used_diningTable_%d.png", "select fantastic table.mp3", AtStart::Hidden},
    {"wh_used_chair_%d.png", "Choose the nice chair.mp3", AtStart::Hidden},
    {"wh_used_baloon_%d.png", "Select some colorful balloons.mp3", AtStart::Shown},
    {"wh_used_cake_%d.png", "Choose a yummy cake.mp3", AtStart::Hidden},
    {"wh_used_candle_%d.png", "Select a candle.mp3", AtStart::Hidden},
    {"wh_used_glass_%d.png", "Choose a nice shaped glass.mp3", AtStart::Hidden},
    {"wh_used_food_%d.png", "SELECT YOUR FAVOURITE FOOD.mp3", AtStart::Hidden},
    {"wh_used_light_%d.png", "choose some sparking lights.mp3", AtStart::Hidden},
}};

/// The way a picture moves outwards in the narrow layout.
constexpr float kLeft = -1, kMiddle = 0, kRight = 1;

// One picture of a category. A category with several rows, such as the four chairs, shows the same
// variant in each. The order of its rows matters, since the first and the last are the ones that
// get a particle burst.
struct Placement {
    CategoryNumber category;
    Point position;
    float side;
    int z;
};

// clang-format off
constexpr Placement kPlacements[]{
    {kFloor, {512, 177}, kMiddle, 1},
    {kStage, {512, 330}, kMiddle, 2},
    {kWall, {512, 559}, kMiddle, 3},
    {kCurtain, {508, 505}, kMiddle, 4},
    {kWallDecoration, {508, 505}, kMiddle, 5},
    {kFlowerPots, {514, 367}, kMiddle, 6},
    {kChairs, {153, 231}, kLeft, 7},       {kChairs, {877, 231}, kRight, 7},
    {kDiningTables, {167, 186}, kLeft, 8}, {kDiningTables, {860, 187}, kRight, 8},
    {kChairs, {150, 120}, kLeft, 10},      {kChairs, {880, 120}, kRight, 10},
    {kBalloons, {509, 675}, kMiddle, 11},
    {kGlasses, {99, 296}, kLeft, 11},      {kGlasses, {234, 296}, kLeft, 11},
    {kGlasses, {797, 296}, kRight, 11},    {kGlasses, {932, 296}, kRight, 11},
    {kCakeTable, {520, 163}, kMiddle, 12},
    {kCake, {519, 278}, kMiddle, 13},
    {kFood, {163, 255}, kLeft, 9},         {kFood, {873, 255}, kRight, 9},
    {kCandles, {164, 304}, kLeft, 8},      {kCandles, {871, 304}, kRight, 8},
    {kLights, {252, 722}, kLeft, 16},      {kLights, {840, 722}, kRight, 16},
};
// clang-format on

float widthAtStart(AtStart atStart) {
    // The narrow layout is tested first, so there both Chosen and Shown get 1.25. Elsewhere Chosen
    // gets the uniform scale and Shown gets 0.
    if (isIphone5 && atStart != AtStart::Hidden) return kStretch;
    return atStart == AtStart::Chosen ? uniformScale() : 0;
}

}  // namespace

HallRoom::HallRoom(Node& layer) : screen(layer) {
    for (const auto& [category, position, side, z] : kPlacements) {
        const CategoryRow& row = kCategories[category];
        Picture* picture =
            createSprite(&screen, getFormatedString(row.variants, 1), position * designScale() + inset(side), z);
        // Only the width is set, and fun_manage_display() tests this same width to tell whether a
        // picture still has to pop in.
        picture->setScaleX(widthAtStart(row.atStart));
        categories[category].pictures.push_back(picture);
        // What shows at start counts as chosen, so that the first tap changes it.
        categories[category].variantIndex = {kVariantCount, picture->scale().x != 0 ? 1 : 0};
    }
}

void HallRoom::choose(int category) {
    // Set first, because the two methods called below read it instead of taking a parameter. The
    // variant also has to advance before the display uses it.
    currentCategory = category;
    categories[category].categoryUsed = true;
    categories[category].variantIndex.advance();
    fun_manage_vocal();
    fun_manage_display();
}

bool HallRoom::isEveryCategoryUsed() const {
    // Showing at the start does not count as used: each category has to be chosen at least once,
    // and nothing here takes the mark back.
    return std::ranges::all_of(categories, &Category::categoryUsed);
}

Picture* HallRoom::floorPicture() const {
    // The floor has a single placement, so the first picture is the whole floor.
    return categories[kFloor].pictures.front();
}

void HallRoom::fun_manage_vocal() const {
    sound().play(kCategories[currentCategory].prompt);
}

void HallRoom::fun_manage_display() {
    const std::vector<Picture*>& pictures = categories[currentCategory].pictures;
    const int variant = categories[currentCategory].variantIndex.current;
    logDebug("\n var_dis_counter[{}]={}", currentCategory, variant);

    for (Picture* picture : pictures) {
        // A picture without width swells to 1.2 times the uniform scale and settles at it. One
        // that already shows keeps its scale, so the stretched pictures of the narrow layout stay
        // stretched.
        if (picture->scale().x == 0) picture->run(scaleThrough({1.2f * uniformScale(), uniformScale()}, 0.1s));
        picture->setImage(getFormatedString(kCategories[currentCategory].variants, variant));
        // Four chairs get two bursts, at the first and the last. A lone picture is both, and gets
        // one.
        if (picture == pictures.front() || picture == pictures.back())
            AddParticle(&screen, kToolBurst.particles, picture->position(), false, true, kBurstZ);
    }
    // Outside the loop, so that the chime sounds once however many pictures changed.
    sound().play(kToolBurst.chime);
}

}  // namespace zv
