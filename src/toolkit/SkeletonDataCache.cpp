/*
 * Hands out parsed skeletons by atlas name, from memory where it can. The settings hold a flag and
 * a slot number for an atlas and a numbered list of the flagged names, while the array holds the
 * data itself. The array starts empty in each run, so `install` must clear the old flags before
 * figures are made.
 */
#include "toolkit/SkeletonDataCache.hpp"

#include "engine/core/Log.hpp"
#include "engine/skeleton/SkeletalFigure.hpp"
#include "engine/storage/SettingsStore.hpp"

namespace zv {
namespace {

constexpr const char* kNextSlotKey = "SpineIndex";
constexpr const char* kNextRecordKey = "SpineResetData";

std::string flagKey(const std::string& atlasFile) {
    return "SpineDataFlag_" + atlasFile;
}
std::string slotKey(const std::string& atlasFile) {
    return "SpineDataIndexNumber_" + atlasFile;
}

}  // namespace

void SkeletonDataCache::install() {
    const int nextRecord = settings().getInt(kNextRecordKey);
    // With 1003 stored as the next record, this clears the flags of the names under 1000, 1001 and
    // 1002. `isRecord` ends the loop if the stored number is too large.
    for (int record = kFirstRecord; record < nextRecord && isRecord(record); ++record) {
        settings().set(flagKey(settings().getString(std::to_string(record))), false);
    }
    settings().set(kNextSlotKey, 1);
    settings().set("IsAppOpenFirsTime_Spine", false);
    settings().set(kNextRecordKey, kFirstRecord);
    settings().flush();

    // The bound shared pointer keeps the cache alive for as long as the loader is in place.
    skeletonLoader() = std::bind_front(&SkeletonDataCache::load, std::make_shared<SkeletonDataCache>());
}

std::shared_ptr<const SkeletonData> SkeletonDataCache::load(const std::string& skeletonFile,
                                                            const std::string& atlasFile, float scale) {
    const bool flagged = settings().getBool(flagKey(atlasFile));
    if (flagged) {
        logDebug("{} Created From Cache Animations ", atlasFile);
        // The settings may name a slot that is out of range or empty; the file is then parsed
        // instead.
        if (const int slot = settings().getInt(slotKey(atlasFile)); isSlot(slot) && mydata[slot]) return mydata[slot];
    }
    auto data = SkeletonData::load(skeletonFile, atlasFile, scale);
    // A failed load is not recorded, so the next call tries the file again.
    if (data && !flagged) keep(atlasFile, data);
    return data;
}

void SkeletonDataCache::keep(const std::string& atlasFile, const std::shared_ptr<const SkeletonData>& data) {
    const int slot = settings().getInt(kNextSlotKey);
    const int record = settings().getInt(kNextRecordKey);
    // Checked before the first write, so a refusal leaves the settings as they were. Slots 1 to
    // 199 match records 1000 to 1198; once they are used up, further skeletons are parsed but not
    // kept.
    if (!isSlot(slot) || mydata[slot] || !isRecord(record)) return;

    mydata[slot] = data;
    settings().set(flagKey(atlasFile), true);
    settings().set(slotKey(atlasFile), slot);
    settings().set(kNextSlotKey, slot + 1);
    settings().set(std::to_string(record), atlasFile);
    settings().set(kNextRecordKey, record + 1);
    settings().flush();
    logDebug("{} Created From File index", slot);
}

}  // namespace zv
