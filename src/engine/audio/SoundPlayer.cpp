/*
 * Turns a file name into a clip and passes it to the output. The output call sits in the callback
 * given to the file loader, so it runs with the file's bytes at hand and their duration measured.
 */
#include "engine/audio/SoundPlayer.hpp"

#include "engine/audio/Mp3.hpp"
#include "engine/storage/FileService.hpp"

namespace zv {
namespace {

SoundClip checkedClip(const std::string& file, std::string bytes) {
    // Measured first, because the next line moves the bytes away.
    const Seconds duration = mp3Duration(bytes);
    return {file, std::move(bytes), duration};
}

}  // namespace

SoundId SoundPlayer::play(const std::string& file, bool loop) {
    if (file.empty()) return 0;
    return files().load(file, [&](std::string bytes) {
        // Ids count up from 1, so 0 stays free to mean that nothing was started.
        output->startEffect(++lastId, checkedClip(file, std::move(bytes)), loop);
        return lastId;
    });
}

void SoundPlayer::prepare(const std::string& file) {
    if (file.empty()) return;
    files().load(file, [&](std::string bytes) {
        output->prepare(checkedClip(file, std::move(bytes)));
        return true;
    });
}

void SoundPlayer::playMusic(const std::string& file) {
    // Comes before the check, so an empty name silences the music.
    stopMusic();
    if (file.empty()) return;
    files().load(file, [&](std::string bytes) {
        output->startMusic(checkedClip(file, std::move(bytes)));
        return true;
    });
}

}  // namespace zv
