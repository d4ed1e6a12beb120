/*
 * Keeps the pictures of each flower category together, so that one number from the caller changes
 * and reveals the whole group, and remembers that number for chosen().
 */
#include "levels/bouquet_shoes/BouquetFlowers.hpp"

#include "levels/bouquet_shoes/BouquetCues.hpp"
#include "toolkit/Builders.hpp"

namespace zv {

std::string BouquetFlowers::files(int category) {
    // Only the category is filled in here. Category 0 gives "FlowerPopup_Used_1_%d.png", and
    // show() puts the picture number into the remaining %d.
    return getFormatedString("FlowerPopup_Used_%d_", category + 1) + "%d.png";
}

void BouquetFlowers::build(Node* parent, const Places& places, int z) {
    const auto plant = [&](Category category, const char* file, Point place, float scale) {
        flowers[category].push_back(bouquet::createHidden(parent, file, place, z, scale));
    };
    plant(kBig, "FlowerPopup_Used_2_4.png", places.big, 1);
    for (const Point& place : places.small) plant(kSmall, "FlowerPopup_Used_1_1.png", place, 1);
    for (const Point& place : places.filler) plant(kFiller, "FlowerPopup_Used_3_2.png", place, 0.7f);
}

void BouquetFlowers::show(int category, int number) {
    // Returning here also keeps the number chosen earlier, not only the pictures.
    if (number == kNone) return;
    numbers[category] = number;
    for (Picture* flower : flowers[category]) {
        flower->setImage(getFormatedString(files(category), number));
        flower->setVisible(true);
    }
}

}  // namespace zv
