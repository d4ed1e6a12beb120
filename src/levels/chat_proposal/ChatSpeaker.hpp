#pragma once

#include "engine/scene/Caption.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/skeleton/SkeletalFigure.hpp"
#include "levels/chat_proposal/ChatScript.hpp"

namespace zv {

/// One side of the phone chat: a figure that speaks its lines while they type themselves, and its send button.
class ChatSpeaker {
public:
    struct Role {
        const ChatScript& script;
        const char* talking;
        const char* idle;
        const char* blinking;
    };

    static constexpr int kTrack = 1;

    explicit ChatSpeaker(const Role& part) : role(part) {}

    /// Gives the speaker its nodes, all children of `layer`, and lets it idle.
    void cast(Node& layer, SkeletalFigure* actor, Picture* button, Point captionTopCentre);

    /// Gives the current line a new, empty caption.
    void loadLine();
    /// Speaks and types the loaded line after `start`. The send button shows when its typing time is over.
    void play(Seconds start);
    /// Sends the finished line if the point is on the send button. Returns whether it did.
    bool trySend(Point point);
    bool hasSaidAll() const { return line == kChatLines; }

    void startIdling();

private:
    void speak(const ChatLine& words, Seconds start);
    void type(const ChatLine& words, Seconds start);
    void finishLine();
    void idleSoon();

    const Role& role;
    int line = 0;
    Node* screen = nullptr;
    SkeletalFigure* figure = nullptr;
    Picture* sendButton = nullptr;
    Caption* caption = nullptr;
    Point captionPosition;
};

}  // namespace zv
