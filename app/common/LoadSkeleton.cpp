/*
 * Loads skeletal data on first request and lends out bare pointers; the map holds the references
 * and erases nothing, so callers need not release them.
 */
#include "app/common/LoadSkeleton.h"

LoadSkeleton* LoadSkeleton::getInstance() {
    static LoadSkeleton* s_instance = new LoadSkeleton(); // lives for the process
    return s_instance;
}

engine::SkeletonData* LoadSkeleton::GetSkeletonData(const std::string& folder, const std::string& jsonFile,
                                                    const std::string& atlasFile) {
    // The atlas is not part of the key, so a skeleton must be requested with the same atlas each
    // time.
    auto key = std::make_pair(folder, jsonFile);
    auto found = m_cache.find(key);
    if (found != m_cache.end()) return found->second.get();
    engine::RefPtr<engine::SkeletonData> data = engine::SkeletonData::create(folder + jsonFile, folder + atlasFile);
    return m_cache.emplace(std::move(key), std::move(data)).first->second.get(); // null is kept too
}
