/*
 * Runs one side of the chat line by line: loadLine makes the caption, play starts talking, voice
 * and typing together, and trySend moves on to the next line. The typing and the end of a line run
 * on the caption, the voice clips on the screen. The figure idles from cast until play, and again
 * after finishLine. play uses the figure and the caption unchecked, so cast and then loadLine have
 * to come first.
 */
#include "levels/chat_proposal/ChatSpeaker.hpp"

#include <algorithm>

#include "toolkit/Figures.hpp"
#include "toolkit/Toolkit.hpp"

namespace zv {
namespace {

constexpr Colour kInk{6, 15, 97};
constexpr int kCaptionZ = 10;
/// The letters keep this far ahead of the voice.
constexpr Seconds kTypingLead = 0.25s;
constexpr const char* kIdleTimer = "idle";

}  // namespace

void ChatSpeaker::cast(Node& layer, SkeletalFigure* actor, Picture* button, Point captionTopCentre) {
    screen = &layer;
    figure = actor;
    sendButton = button;
    captionPosition = captionTopCentre;
    sendButton->setVisible(false);
    idleSoon();
}

void ChatSpeaker::loadLine() {
    if (caption) caption->removeFromParent();
    caption = screen->add(std::make_shared<Caption>("", TextStyle{"arial.ttf", 25, 300}), kCaptionZ);
    caption->setColour(kInk);
    caption->setAnchor({0.5f, 1});
    caption->setPosition(captionPosition);
}

void ChatSpeaker::play(Seconds start) {
    const ChatLine& words = role.script.at(line);
    figure->stopEffects();
    // An idle start may still be pending from cast or finishLine; left alone it would begin the
    // idle cycle over the talking.
    figure->unschedule(kIdleTimer);
    figure->setAnimation(kTrack, role.talking, true);

    speak(words, start);
    type(words, start);
    caption->run(chain(waitFor(words.typeTime), call([this] { finishLine(); })));
    if (words.scrolls) caption->run(chain(waitFor(6s), moveBy({0, 100}, 0.3s)));
}

void ChatSpeaker::speak(const ChatLine& words, Seconds start) {
    std::vector<Effect> steps = effectList(waitFor(start));
    // Gaps run from the start of one clip to the start of the next: start 0.5s with gaps 0s, 1.2s
    // and 2s plays at 0.5s, 1.7s and 3.7s.
    for (const auto& clip : words.clips) {
        steps.push_back(waitFor(clip.gap));
        steps.push_back(call([file = clip.file] { sound().play(file); }));
    }
    // On the screen, so that leaving it cancels the clips still to come.
    screen->run(chain(std::move(steps)));
}

void ChatSpeaker::type(const ChatLine& words, Seconds start) {
    const Seconds perLetter = words.typeTime / words.text.size();
    for (std::size_t index = 0; index < words.text.size(); ++index) {
        // With 0.1s per letter and start 0s, the first three letters would be due at -0.25s,
        // -0.15s and -0.05s; the clamp shows them at once, and the fourth comes at 0.05s.
        const Seconds due = std::max(Seconds(0), start + perLetter * index - kTypingLead);
        const std::string_view typed = words.text.substr(0, index + 1);
        caption->run(chain(waitFor(due), call([this, typed] { caption->setText(std::string(typed)); })));
    }
}

void ChatSpeaker::finishLine() {
    sendButton->setVisible(true);
    figure->clearTracks();
    idleSoon();
}

bool ChatSpeaker::trySend(Point point) {
    if (!sendButton->contains(point) || !sendButton->isVisible() || !BusyNode::isIdle(sendButton) || hasSaidAll()) {
        return false;
    }
    TapSound();
    sendButton->run(scaleThrough({1.1f, 1.0f}, 0.3s));
    sendButton->setVisible(false);
    caption->setVisible(false);
    ++line;
    return true;
}

void ChatSpeaker::idleSoon() {
    figure->scheduleOnce(kIdleTimer, 0s, [this] { startIdling(); });
}

void ChatSpeaker::startIdling() {
    std::vector<Effect> cycle;
    Seconds length{};
    for (const char* animation : {role.idle, role.idle, role.blinking, role.idle}) {
        cycle.push_back(CCAddAnimation::create(figure, animation, false));
        length += GetAnimationDuration(figure, animation);
    }
    // This wait lasts as long as the four queued animations together: 2s idles and a 1s blink make
    // 7s. Without it the next round would be queued at once.
    cycle.push_back(waitFor(length));
    figure->run(forever(chain(std::move(cycle))));
}

}  // namespace zv
