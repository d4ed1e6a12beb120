/*
 * Reads a script line by line and plays it on a `Driver`. Each line becomes a `Words` reader, from
 * which `readCommand`, with `readTouch` for fingers and `readEntryPoint` for calls from the host,
 * builds an `Action` that holds what it read. `playScript` runs the action only when no words are
 * left over, so a malformed line does nothing to the game. The first line that throws ends the
 * script.
 */
#include "driver/Script.hpp"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <iostream>
#include <sstream>

#include "shell/host/AndroidJNI.hpp"

namespace zv {
namespace {

// A type of its own, so that `playScript` can tell an unmet `expect` from a line that is wrong.
struct ExpectationFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of one line. Whatever is missing, malformed or left over throws.
class Words {
public:
    explicit Words(const std::string& line) : stream(line) {}

    bool atEnd() { return (stream >> std::ws).eof(); }

    std::string word() {
        std::string text;
        if (!(stream >> text)) throw std::invalid_argument("a word is missing");
        return text;
    }

    template <class Number>
    Number number() {
        const std::string text = word();
        Number value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // `from_chars` stops at the first character that does not fit, so "12x" is caught by the
        // end pointer; "inf" and "nan" are read as floating-point numbers and caught by
        // `isfinite`.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
            throw std::invalid_argument(text + " is not a number");
        return value;
    }

    // Braces evaluate from left to right, so x is read before y; ordinary function arguments would
    // not promise that.
    Point point() { return {number<float>(), number<float>()}; }
    int finger() { return atEnd() ? 0 : number<int>(); }

    bool flag() {
        const std::string text = word();
        if (text != "0" && text != "1" && text != "true" && text != "false")
            throw std::invalid_argument(text + " is neither true nor false");
        return text == "1" || text == "true";
    }

    /// A comma-separated list; empty at the end of the line.
    std::vector<std::string> list() {
        std::vector<std::string> items;
        std::istringstream text(atEnd() ? "" : word());
        // "a,,b" gives an empty item in the middle, while "a," gives just "a".
        for (std::string item; std::getline(text, item, ',');) items.push_back(item);
        return items;
    }

    std::string rest() {
        std::string text;
        std::getline(stream >> std::ws, text);
        // Cuts blanks off the end. For an empty text the search finds nothing, and `npos` + 1
        // wraps to 0, which leaves it empty.
        return text.substr(0, text.find_last_not_of(" \t\r") + 1);
    }

private:
    std::istringstream stream;
};

using Action = std::function<void()>;

// The arguments are read now and bound into the action, so a bad one throws before the entry point
// is called.
Action readEntryPoint(Words& words) {
    using namespace AndroidJNI;
    static const std::map<std::string, void (*)()> kPlain{{"PauseView", PauseView},
                                                          {"ResumeView", ResumeView},
                                                          {"videoFailCallback", videoFailCallback},
                                                          {"InternetFalseCallback", InternetFalseCallback},
                                                          {"InternetTrueCallback", InternetTrueCallback},
                                                          {"SignOutSuccessfully", SignOutSuccessfully},
                                                          {"SignInSuccessfully", SignInSuccessfully}};
    static const std::map<std::string, void (*)(bool)> kSwitches{
        {"isMoreAppShowFromService", isMoreAppShowFromService},
        {"isshowFullAdAtLevelScreenFromService", isshowFullAdAtLevelScreenFromService},
        {"FullAdClosedCallback", FullAdClosedCallback}};

    const std::string name = words.word();
    if (kPlain.contains(name)) return kPlain.at(name);
    if (kSwitches.contains(name)) return std::bind_front(kSwitches.at(name), words.flag());
    if (name == "getReward") return std::bind_front(getReward, words.atEnd() ? 0 : words.number<int>());
    if (name == "getMorePath") return std::bind_front(getMorePath, words.rest());
    if (name == "ScaleMyView") return std::bind_front(ScaleMyView, words.rest());
    if (name == "getMoreAppImgPath" || name == "getMoreAppBtnImgPath") {
        // Read in a statement of its own: the order in which function arguments are evaluated is
        // unspecified, and the two lists could change places.
        const std::vector<std::string> paths = words.list();
        return std::bind_front(name == "getMoreAppImgPath" ? getMoreAppImgPath : getMoreAppBtnImgPath, paths,
                               words.list());
    }
    if (name != "getMoreAppExtras") throw std::invalid_argument("there is no entry point " + name);
    std::vector<int> values;
    while (!words.atEnd()) {
        // Commas and blanks both separate: "1,2 3" gives 1, 2 and 3.
        for (const std::string& item : words.list()) values.push_back(Words(item).number<int>());
    }
    return std::bind_front(getMoreAppExtras, values);
}

/// To a tenth, and never "-0.0".
std::string coordinate(float value) {
    // -0.04 rounds to "-0.0" and is returned as "0.0"; -0.06 stays "-0.1".
    const std::string text = fmt::format("{:.1f}", value);
    return text == "-0.0" ? "0.0" : text;
}

void printList(const Driver& game, std::ostream& output) {
    for (Shown shown : game.list()) {
        // A caption with a line break would spread over two lines of the list, so the break is
        // printed as a backslash and an n.
        for (auto at = shown.name.find('\n'); at != std::string::npos; at = shown.name.find('\n'))
            shown.name.replace(at, 1, "\\n");
        const Rect& box = shown.box;
        output << fmt::format("{} {} {} {} {} {} {}\n", shown.isCaption ? "caption" : "picture", coordinate(box.x),
                              coordinate(box.y), coordinate(box.right()), coordinate(box.top()), shown.opacity,
                              shown.name);
    }
}

Action readTouch(Driver& game, const std::string& command, Words& words) {
    if (command == "up") return [&game, finger = words.finger()] { game.up(finger); };
    if (command == "cancel") return [&game, finger = words.finger()] { game.cancel(finger); };
    // Checked before the point is read, so that an unknown command is reported as such and not as
    // a missing word.
    if (command != "tap" && command != "down" && command != "move" && command != "slide" && command != "pinch") {
        throw std::invalid_argument("there is no command " + command);
    }
    const Point point = words.point();
    if (command == "tap") return [&game, point] { game.tap(point); };
    if (command == "pinch") return [&game, point, second = words.point()] { game.pinch(point, second); };
    const int finger = words.finger();
    if (command == "down") return [&game, point, finger] { game.down(point, finger); };
    if (command == "move") return [&game, point, finger] { game.move(point, finger); };
    // 20 is the default stride, written out because the finger comes after it.
    return [&game, point, finger] { game.slide(point, 20, finger); };
}

Action readCommand(Driver& game, Words& words, std::ostream& output) {
    const std::string command = words.word();
    if (command == "back") return [&] { game.back(); };
    if (command == "background") return [&] { game.background(); };
    if (command == "foreground") return [&] { game.foreground(); };
    if (command == "draw") return [&] { game.draw(); };
    if (command == "list") return [&] { printList(game, output); };
    if (command == "host") return readEntryPoint(words);
    if (command == "level") return [&game, number = words.number<int>()] { game.level(number); };
    if (command == "echo") return [&output, text = words.rest()] { output << text << '\n'; };
    if (command == "wait") {
        const Seconds time(words.number<double>());
        if (time < 0s) throw std::invalid_argument("time runs forwards");
        return [&game, time] { game.wait(time); };
    }
    if (command == "shot") {
        return [&game, file = words.rest()] {
            if (!game.shot().save(file)) throw std::invalid_argument("the picture cannot be saved");
        };
    }
    if (command == "expect") {
        return [&game, text = words.rest()] {
            // An empty text is found in any line, so the expectation would mean nothing.
            if (text.empty()) throw std::invalid_argument("a text is missing");
            if (!game.expect(text)) throw ExpectationFailed("the trace has no such line");
        };
    }
    return readTouch(game, command, words);
}

}  // namespace

ScriptStatus playScript(Driver& game, std::istream& script, std::ostream& output, std::ostream& problems) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            // Everything from a # on is dropped, in the text of `echo` and `expect` too. Lines
            // left empty still count, so the number in a problem matches the script.
            Words words(line.substr(0, line.find('#')));
            if (words.atEnd()) continue;
            const Action action = readCommand(game, words, output);
            if (!words.atEnd()) throw std::invalid_argument("there are too many words");
            action();
            // What a command prints is flushed before the next line is read.
            output.flush();
        } catch (const std::exception& error) {
            problems << fmt::format("line {}: {}: {}\n", number, line, error.what());
            // Anything else counts as unreadable, also what the game throws while the action runs,
            // such as `level` with a number that has no level.
            return dynamic_cast<const ExpectationFailed*>(&error) ? ScriptStatus::ExpectationFailed
                                                                  : ScriptStatus::Unreadable;
        }
    }
    return ScriptStatus::Finished;
}

}  // namespace zv
