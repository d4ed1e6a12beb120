#pragma once

#include <string>

#include "engine/audio/SoundOutput.hpp"
#include "engine/effects/TimedEffect.hpp"

// The game's own steps for effect chains. Each is made by its `create`.

namespace zv {

class SkeletalFigure;

/// Gives a figure's track 1 an animation, in no time. The figure must outlast the chain.
class AnimationAction : public TimedEffect {
public:
    bool initWithAniamtion(SkeletalFigure* actor, std::string animation, bool looping);

protected:
    static constexpr int kTrack = 1;

    SkeletalFigure* figure = nullptr;
    std::string name;
    bool loop = false;
};

/// Queues the animation after whatever the track plays.
class CCAddAnimation : public AnimationAction {
public:
    static Effect create(SkeletalFigure* actor, std::string animation, bool looping);

private:
    void update(float) override;
};

/// Replaces whatever the track plays.
class CCSetAnimation : public AnimationAction {
public:
    static Effect create(SkeletalFigure* actor, std::string animation, bool looping);

private:
    void update(float) override;
};

/// Gives its picture a new image once the duration has passed. The change runs as an effect of its own, so
/// stopping this one does not prevent it, and it keeps the picture busy for 0.1 s more.
class CCImageChange : public TimedEffect {
public:
    static std::unique_ptr<CCImageChange> create(std::string file, Seconds length = 0s);

    bool init(std::string file, Seconds length = 0s);
    const std::string& getFileName() const { return fileName; }
    std::unique_ptr<CCImageChange> clone() const { return create(fileName, duration()); }

private:
    void onStart() override;

    std::string fileName;
};

/// Plays a sound for as long as the effect lasts, and no longer.
class CCSoundAction : public TimedEffect {
public:
    /// A `looping` other than 0 loops the sound.
    static std::unique_ptr<CCSoundAction> create(std::string file, Seconds length, int looping);

    bool init(std::string file, Seconds length, int looping);
    const std::string& getFileName() const { return fileName; }
    SoundId getID() const { return soundId; }
    int getIDD() const { return loop; }
    std::unique_ptr<CCSoundAction> clone() const { return create(fileName, duration(), loop); }
    std::unique_ptr<CCSoundAction> reverse() const { return clone(); }

private:
    void onStart() override;
    void onStop() override;

    std::string fileName;
    SoundId soundId = 0;
    int loop = 0;
};

/// Gives its node a number, in no time.
template <class Action>
class ValueAction : public TimedEffect {
public:
    static std::unique_ptr<Action> create(std::uint32_t number) {
        auto action = std::make_unique<Action>();
        action->init(number);
        return action;
    }

    bool init(std::uint32_t number) {
        value = number;
        return true;
    }
    std::uint32_t getFileName() const { return value; }

protected:
    std::uint32_t value = 0;
};

class CCTagChange : public ValueAction<CCTagChange> {
    void onStart() override;
};

class CCZorderGlobal : public ValueAction<CCZorderGlobal> {
    void onStart() override;
};

class CCZorderLocal : public ValueAction<CCZorderLocal> {
    void onStart() override;
};

}  // namespace zv
