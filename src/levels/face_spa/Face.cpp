/*
 * Builds the spa scene and prepares it for painting. Masks are painted by erasing: the canvas
 * carries a snapshot of the room and the bare face, and where a brush rubs it out, the cream
 * beneath comes into view. Hair, eyelids and rings lie above the canvas, so they stay visible and
 * are not part of the snapshot.
 */
#include "levels/face_spa/Face.hpp"

#include "toolkit/Toolkit.hpp"

namespace zv::face {
namespace {

// Inside the face layer. The eyes show through holes in the character.
constexpr int kEyeCutZ = -1, kEyeballZ = 3, kCharacterZ = 4, kPimpleZ = 14, kDirtZ = 15;
// In the screen's layer.
constexpr int kCanvasZ = 14, kHairZ = 17, kEyelidZ = 18, kRingZ = 100, kFaceAreaZ = 220;

constexpr Point kEyeWhites{535.96f, 478.84f};
constexpr Point kMaskCentre{538, 444};
constexpr float kProbeScale = 1.5f;

constexpr std::array<Point, 44> hiddenPoints{{
    {604, 545}, {579, 558}, {578, 533}, {549, 558}, {552, 534}, {522, 560}, {490, 555}, {469, 542}, {500, 532},
    {525, 535}, {530, 508}, {530, 480}, {552, 488}, {446, 455}, {473, 447}, {506, 449}, {534, 455}, {558, 456},
    {582, 449}, {610, 449}, {630, 464}, {628, 431}, {598, 426}, {454, 430}, {490, 427}, {523, 428}, {555, 428},
    {576, 406}, {600, 400}, {623, 399}, {604, 367}, {582, 350}, {559, 335}, {532, 329}, {502, 338}, {483, 357},
    {463, 380}, {456, 404}, {485, 399}, {503, 369}, {534, 356}, {564, 362}, {518, 405}, {545, 403},
}};

Face::DarkCircle addDarkCircle(Node* layer, const char* file, Point circle, Point hitArea, Point ring) {
    const Face::DarkCircle added{createSprite(layer, file, circle, kEyelidZ),
                                 createSprite(layer, "durt right.png", hitArea, kEyelidZ),
                                 createSprite(layer, "Round_Indication.png", ring, kRingZ)};
    added.eyeDust->setScale(0.6f);
    added.eyeDust->setVisible(false);
    added.eyeDirtRing->setScale(0.3f);
    added.eyeDirtRing->setVisible(false);
    // The pulse starts while the ring is still hidden, so showing the ring later takes no more
    // than setVisible.
    added.eyeDirtRing->run(forever(scaleThrough({0.4f, 0.3f}, 0.5s)));
    return added;
}

// One round lasts 5.3 s. The open and the closed eyes run it with the same waits and opposite
// effects, so one picture shows while the other is hidden.
Effect blinking(Effect asSheBlinks, Effect afterwards) {
    return forever(chain(waitFor(5s), std::move(asSheBlinks), waitFor(0.3s), std::move(afterwards)));
}

}  // namespace

Face::Face(Node* layer)
    : background(createBackground(layer, "quimbrell_spa_i-pad.png")),
      faceLayer(layer->add(makeLayer<ScreenLayer>(), kFaceZ)) {
    addSkin();
    addMasks(layer);
    createSprite(layer, "character_eye-bro.png", {533.97f, 516.78f}, kHairZ);
    hairTowel = createSprite(layer, "Spa_towel.png", {531.97f, 531.76f}, kHairZ);
    leftCircle =
        addDarkCircle(layer, "quimbrell_eye_dirt_left.png", {476.06f, 462.87f}, {485.05f, 458.88f}, {484.05f, 450.89f});
    rightCircle = addDarkCircle(layer, "quimbrell_eye_dirt_right.png", {599.86f, 462.87f}, {595.86f, 456.88f},
                                {599.86f, 450.89f});
    addEyes(layer);
    maskCanvas = layer->add(std::make_shared<RevealSurface>(), kCanvasZ);
    // Comes last: the snapshot needs the canvas and a finished face layer, or whatever was added
    // later would be missing from it.
    restartPainting();
}

void Face::addSkin() {
    createSprite(faceLayer, "P3_character1.png", {540, 368}, kCharacterZ);
    masks[kBlue].dirt = createSprite(faceLayer, "quimbrell_dirty-mask.png", {537, 448}, kDirtZ);
    masks[kPink].dirt = createSprite(faceLayer, "quimbrell_dot_mask.png", {536, 418}, kDirtZ);
    masks[kOrange].dirt = createSprite(faceLayer, "quimbrell_face_durt.png", {387, 490}, kDirtZ);
    for (const Point& point : pimplePoints) createSprite(faceLayer, "quimbrell__pimple.png", point, kPimpleZ);
}

void Face::addMasks(Node* layer) {
    // Blue starts one step above the other two, but a brush lowers the cream it paints to kFaceZ,
    // beneath the canvas.
    masks[kBlue].cream = createSprite(layer, "quimbrell_blue_face_mask.png", kMaskCentre, kCanvasZ + 1);
    masks[kPink].cream = createSprite(layer, "quimbrell_pink_face_mask.png", kMaskCentre, kCanvasZ);
    masks[kOrange].cream = createSprite(layer, "quimbrell_orange_face_mask.png", kMaskCentre, kCanvasZ);
    for (const Mask& mask : masks) mask.cream->setOpacity(OpacityState::kGone);

    faceArea = createSprite(layer, "face_hidden.png", {535, 466}, kFaceAreaZ);
    faceArea->setScale({1.5f, 2});
    faceArea->setOpacity(OpacityState::kGone);
}

void Face::addEyes(Node* layer) {
    createSprite(faceLayer, "character_eye-back.png", kEyeWhites, kEyeballZ);
    // The whites are laid twice at one place: above at z 3 as a plain picture under the character,
    // and here at z -1 with the blend that the mask brush also erases with.
    createSprite(faceLayer, "character_eye-back.png", kEyeWhites, kEyeCutZ)->setBlend(blend::kKeepShape);
    for (const float x : {484.05f, 591.87f})
        createSprite(faceLayer, "character_eyeBall_default.png", x, 479.84f, kEyeballZ);

    createSprite(layer, "spa_char_eyeLinear.png", {535.96f, 479.84f}, kEyelidZ);
    eyesOpen = createSprite(layer, "Character1_Eyes_1.png", {535.96f, 480.84f}, kEyelidZ);
    eyesClosed = createSprite(layer, "Character1_Eyes_2.png", {534.96f, 480.85f}, kEyelidZ);
    eyesOpen->run(blinking(hide(), show()));
    eyesClosed->run(blinking(show(), hide()));
    // Sets the first state, since the blink effects change nothing for their first 5 s.
    openEyes();
}

// Renews only the picture. The probes and maskHits stay as they are, so use restartPainting when
// the counting has to start over too.
void Face::reset() {
    // The room is drawn before the face, as the order of the list is the order of painting. The
    // opaque ground fills whatever the two leave bare, so that no cream shows through there.
    maskCanvas->snapshot({background, faceLayer}, {0, 0, 0, 255});
}

void Face::restartPainting() {
    reset();
    // Also clears the kMaskComplete that a finished mask leaves here.
    maskHits = 0;
    // The picture is created only to measure it; the probes are armed with 1.5 times its size.
    hiddenProbes.arm(hiddenPoints, Picture("Brush.png").size() * kProbeScale);
}

void Face::setEyesShut(bool shut) {
    eyesClosed->setVisible(shut);
    eyesOpen->setVisible(!shut);
    // A running blink would soon undo the visibility set above. Both pictures are paused and
    // resumed together, so their rounds keep in step.
    for (Node* lids : {eyesClosed, eyesOpen}) shut ? lids->pause() : lids->resume();
}

}  // namespace zv::face
