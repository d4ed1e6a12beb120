/*
 * Lets the player pick one of four bow shapes and tie it with five swipes, each in a set
 * direction. Two values hold the state: shape, unset until a button is tapped, and swipesMade,
 * which selects the expected swipe, the hint and the bow's picture. After the last swipe Done
 * appears; tapping it gives the shape to the hub and removes the popup, so the next visit starts
 * afresh.
 */
#include "levels/bouquet_shoes/FlowerBouquet_BowPopup.hpp"

#include <fmt/core.h>

#include <array>
#include <glm/geometric.hpp>

#include "levels/bouquet_shoes/BouquetCues.hpp"
#include "levels/bouquet_shoes/FlowerBouquet.hpp"

namespace zv {
namespace {

constexpr std::array<Point, 4> kShapePlaces{{{395, 544}, {695, 544}, {395, 294}, {695, 294}}};

// The unit vector measures a swipe and also moves the hint along it. The arrow picture needs no
// rotation to point down.
struct Direction {
    Point unit;
    float arrowRotation;
};
constexpr Direction kUp{{0, 1}, 180}, kDown{{0, -1}, 0}, kLeft{{-1, 0}, 90};

struct Swipe {
    Direction direction;
    Point hintStart;
    float hintLength;
};
// One entry for each swipe. The count also sets when the bow is tied, the 20 percent that each
// swipe adds to the bar, and the last picture number, 6, which the hub's addBow() uses as well.
constexpr std::array<Swipe, 5> kSwipes{{
    {kUp, {552, 357}, 200},
    {kDown, {552, 500}, 200},
    {kDown, {552, 500}, 200},
    {kLeft, {587, 414}, 150},
    {kUp, {539, 349}, 150},
}};
/// A swipe must go further than this in its direction.
constexpr float kShortSwipe = 150;

constexpr Point kProgressPlace{555, 703};
// Five steps take the marker from x 402 to x 702.
constexpr Point kMarkerStep{60, 0};

}  // namespace

bool FlowerBouquet_BowPopup::init() {
    buildOverlay("FlowerBouquet_BowPopup");
    title = createSprite(this, "BowPopupselection.png", {544, 411});
    createBowSelection();
    swallowTouches();
    return true;
}

void FlowerBouquet_BowPopup::createBowSelection() {
    for (int number = 1; const Point& place : kShapePlaces) {
        const std::string icon = getFormatedString("BowButton_%d.png", number++);
        shapeButtons.push_back(bouquet::createIconButton(this, "BowButton.png", icon, place));
    }
}

// Called only once a shape is chosen, because the bow's file name contains it.
void FlowerBouquet_BowPopup::createBowDesign() {
    title->setImage("Flower_Bow_Popup.png");
    Node* design = add(makeLayer<ScreenLayer>());
    doneButton = createSprite(design, "SettingDone.png", {871, 702});
    // Done has no size until offerDone() makes it grow and pulse.
    doneButton->setScale(0);
    bow = createSprite(design, bowFile(), {529, 401});
    createSprite(design, "Flower_Bow_Progress_1.png", kProgressPlace);
    progress = design->add(std::make_shared<ProgressBar>("Flower_Bow_Progress_2.png"));
    progress->setPosition(kProgressPlace);
    marker = createSprite(design, "Flower_Bow_Progress_3.png", {402, 705});
    hintArrow = createSprite(design, "Common_hint_Arrow.png", {544, 411});
    showNextSwipe();
}

bool FlowerBouquet_BowPopup::onTouchesBegan(const Touch& touch, const Event&) {
    if (shape == kNoShape) {
        for (int index = 0; index < std::ssize(shapeButtons); ++index) {
            if (isHit(shapeButtons[index])) chooseShape(index + 1);
        }
    } else if (!isTied()) {
        // Starts are kept by touch id, so that two fingers do not mix up their swipes.
        swipeStarts[touch.id] = touchPoint;
    } else if (isDoneHit()) {
        handOver();
    }
    return true;
}

void FlowerBouquet_BowPopup::onTouchesEnded(const Touch& touch, const Event&) {
    // Taking the entry out forgets the finger even if the bow is already tied. The result is empty
    // for a finger with no recorded start, such as the one that chose the shape.
    const auto start = swipeStarts.extract(touch.id);
    if (!start || isTied()) return;
    // The dot product keeps only the movement along the expected direction. For an upward swipe, a
    // move of (20, 180) counts as 180 and passes; exactly 150 does not, and a downward move is
    // negative.
    if (glm::dot(touchPoint - start.mapped(), kSwipes[swipesMade].direction.unit) > kShortSwipe) pullRibbon();
}

void FlowerBouquet_BowPopup::chooseShape(int number) {
    shape = number;
    addParticle(this, shapeButtons[number - 1]->position());
    bouquet::press(shapeButtons[number - 1]);
    // The shape is already set, so a swipe in the next half second would be accepted before the
    // bow, bar and arrow exist.
    DisableTouch();
    run(chain(waitFor(0.5s), call([this] {
                  for (Picture* button : shapeButtons) button->setPosition(kParked);
                  createBowDesign();
                  EnableTouch();
                  EnabledKeyBack();
              })));
}

void FlowerBouquet_BowPopup::pullRibbon() {
    sound().play("ribbon tap.mp3");
    // Counted before the picture changes, because bowFile() uses the count: the first swipe on
    // shape 2 shows "Flower_Bow_Color_2_2.png".
    ++swipesMade;
    bow->setImage(bowFile());
    progress->setPercent(progress->percent() + 100.f / kSwipes.size());
    marker->setPosition(marker->position() + kMarkerStep);
    hintArrow->stopEffects();
    // This must come before showNextSwipe(), which would read past the end of kSwipes once all
    // five are made.
    if (isTied()) return offerDone();
    showNextSwipe();
}

void FlowerBouquet_BowPopup::showNextSwipe() {
    const auto& [direction, start, length] = kSwipes[swipesMade];
    hintArrow->setRotation(direction.arrowRotation);
    // Each round jumps back to the start and glides again. The first hint runs from (552, 357) to
    // (552, 557).
    hintArrow->run(forever(chain(place(start), moveTo(start + direction.unit * length, 1s))));
}

void FlowerBouquet_BowPopup::offerDone() {
    hintArrow->setVisible(false);
    addParticle(this, bow->position());
    doneButton->run(forever(bounceOut(scaleThrough({1.05f, 1.0f}, 0.5s))));
}

void FlowerBouquet_BowPopup::handOver() {
    isflowerPopup = 0;
    bouquet::press(doneButton);
    if (hub()) hub()->addBow(shape);
    // While this chain runs the popup is busy, so isDoneHit() refuses a second tap and the bow is
    // handed over once.
    run(chain(waitFor(0.3s), removeSelf()));
}

bool FlowerBouquet_BowPopup::isTied() const {
    return swipesMade == std::ssize(kSwipes);
}

std::string FlowerBouquet_BowPopup::bowFile() const {
    return fmt::format("Flower_Bow_Color_{}_{}.png", shape, swipesMade + 1);
}

}  // namespace zv
