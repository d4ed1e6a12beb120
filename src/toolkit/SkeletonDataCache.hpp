#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/skeleton/SkeletonData.hpp"

namespace zv {

/// Keeps each atlas's parsed skeleton for the rest of the run, so that a figure made again parses no file. Its
/// picture is not kept: a figure takes it from the picture cache, which reads it again if nothing showed it meanwhile.
/// Its bookkeeping lives in the settings store, where the host can write too: none of it is trusted.
class SkeletonDataCache {
public:
    /// Clears the bookkeeping of the previous run, and puts an empty cache into the making of every figure.
    static void install();

    /// The atlas alone is the key: its cached data is returned whatever the skeleton file and the scale.
    std::shared_ptr<const SkeletonData> load(const std::string& skeletonFile, const std::string& atlasFile,
                                             float scale);

private:
    static constexpr int kSlots = 200;
    static constexpr int kFirstRecord = 1000;

    /// Slot 0 is never used.
    static bool isSlot(int number) { return number >= 1 && number < kSlots; }
    static bool isRecord(int number) { return number >= kFirstRecord && number < kFirstRecord + kSlots - 1; }
    void keep(const std::string& atlasFile, const std::shared_ptr<const SkeletonData>& data);

    std::array<std::shared_ptr<const SkeletonData>, kSlots> mydata;
};

}  // namespace zv
