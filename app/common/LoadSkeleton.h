#pragma once
// The process-wide cache of skeletal-animation data. Every skeletal
// animation of the game is built from data taken here, so each skeleton is
// read once; entries live until the process ends. A skeleton that cannot be
// read is remembered as such, so its fault is logged once, not on every
// scene that wants it.

#include "engine/core/Ref.h"
#include "engine/ui/SkeletonData.h"

#include <map>
#include <string>
#include <utility>

class LoadSkeleton {
public:
    static LoadSkeleton* getInstance();

    // The data of folder + jsonFile with the atlas folder + atlasFile,
    // loaded on first use and shared afterwards (keyed by folder and json
    // file). Null when the skeleton cannot be read, then and on every later
    // call (the game's files do not change while it runs).
    engine::SkeletonData* GetSkeletonData(const std::string& folder, const std::string& jsonFile,
                                          const std::string& atlasFile);

private:
    LoadSkeleton() = default;
    std::map<std::pair<std::string, std::string>, engine::RefPtr<engine::SkeletonData>> m_cache;
};
