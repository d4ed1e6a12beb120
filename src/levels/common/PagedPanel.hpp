#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Picture.hpp"

namespace zv {

/// Groups of numbered items in fixed slots, of which one page of one group shows at a time. The groups share two
/// arrows, and each remembers its page. Sounds and input holds are the screen's affair.
class PagedPanel {
public:
    struct Group {
        /// A format for the numbers 1 to `count`.
        const char* file;
        int count;
        /// As many as a page holds.
        std::vector<Point> slots;
        float scale = 1;
        Point anchor{0.5f, 0.5f};
    };

    /// Comes before the groups. An arrow that leads to no page is disabled.
    void setArrows(Picture* back, Picture* next);
    /// Adds the items to `parent`. Groups count from 0 in the order added, and the first one shows.
    void addGroup(Node* parent, const Group& group, int z = 0);

    void show(int group);
    int shownGroup() const { return shown; }
    /// Of the shown group, from 0.
    int page() const { return groups[shown].page; }
    const std::vector<Picture*>& items(int group) const { return groups[group].items; }

    /// The index, from 0 within the shown group, of the live item that holds a point of the parent's space.
    std::optional<int> itemAt(Point point) const;
    /// -1 for a point on the live back arrow, +1 for one on the live next arrow, and otherwise 0.
    int arrowAt(Point point) const;
    /// Turns by that many pages, but never past the first or the last.
    void turn(int step);

    Picture* backArrow = nullptr;
    Picture* nextArrow = nullptr;

private:
    struct Built {
        std::vector<Picture*> items;
        int perPage;
        int page = 0;

        int lastPage() const { return (static_cast<int>(items.size()) - 1) / perPage; }
    };

    void refresh();

    std::vector<Built> groups;
    int shown = 0;
};

/// Slots one above the other.
std::vector<Point> columnOfSlots(float x, std::initializer_list<float> heights);

}  // namespace zv
