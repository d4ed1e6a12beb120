#pragma once

#include "support/Playing.hpp"

namespace zv::face {

inline constexpr const char* kColours[] = {"blue", "pink", "orange"};
inline constexpr const char* kShowerButton = "quimbrell_pannel_shower.png";
inline constexpr const char* kTowelButton = "quimbrell_pannel_towel.png";
inline constexpr const char* kRollerButton = "quimbrell_pannel_roller.png";
inline constexpr const char* kSteamerButton = "quimbrell_pannel_steamer.png";
inline constexpr const char* kDrop = "Phase1_water-drop.png";

/// Works the face spa's tools by touches. Points are those of the level's layer, before its squeeze.
class FaceSpaPlayer {
public:
    explicit FaceSpaPlayer(Driver& driver) : game(driver) {}

    static std::string bowl(int page) { return std::string("quimbrell_pannel_") + kColours[page] + "_mask.png"; }
    static std::string brush(int page) { return std::string("quimbrell_use_") + kColours[page] + "_brush.png"; }
    static std::string mask(int page) { return std::string("quimbrell_") + kColours[page] + "_face_mask.png"; }

    /// Waits until the panel listens, puts a finger on a button and carries its tool to a point.
    void take(const std::string& button, Point to);
    void turnTo(int page);

    // Each of these uses a tool until it leaves the hand. A `shot` names a stage in the middle of the work.
    void paint(const std::string& shot = {});
    /// With the finger held still to her right.
    void rinse(const std::string& shot = {});
    void dry(const std::string& shot = {});
    void roll(Point circle, const std::string& shot = {});
    void steam(const std::string& shot = {});
    /// Moves the finger to and fro about a point, until the tool is gone or the moves are used up.
    void rubAt(Point finger, const std::string& tool, int moves = 400);

    /// Every tool of the page that shows, in the order of the treatment.
    void finishPage();

private:
    void sweepFace(Point fingerOffset, const std::string& tool, const std::string& shot);
    void show(const std::string& shot);

    Driver& game;
    int shownPage = 0;
};

inline constexpr Point kLeftCircle{485, 452}, kRightCircle{596, 452};
inline constexpr Point kSteamingPoint{538, 305};

}  // namespace zv::face
