/*
 * Keeps one-shot observer records and, when a name is posted, turns the cached picture into a
 * frame for the requester. addObserver hands out the name that postNotification or removeObserver
 * needs later. A post ends in imageLoaded, which drops the record, so posting the same name twice
 * calls back once.
 */
#include "promo/ImageNotificationCenter.h"

#include "promo/PictureCache.h"

ImageNotificationCenter* ImageNotificationCenter::sharedImageNotificationCenter() {
    static ImageNotificationCenter instance;
    return &instance;
}

std::string ImageNotificationCenter::addObserver(const std::string& fileName, engine::Node* node, bool /*flag*/,
                                                 engine::Ref* target, ImageCallback callback) {
    engine::RefPtr<ImageObserver> record = engine::makeRef<ImageObserver>();
    record->fileName = fileName;
    // The count before it grows. Removing records leaves the count alone, so a later record does
    // not take over an earlier one's name.
    record->name = std::to_string(m_nCount);
    record->node = node;
    record->target = target;
    record->callback = std::move(callback);
    ++m_nCount;
    m_observers[record->name] = record;
    return record->name;
}

void ImageNotificationCenter::removeObserver(const std::string& name) { m_observers.erase(name); }

void ImageNotificationCenter::postNotification(const std::string& name, engine::Ref* /*object*/) {
    auto found = m_observers.find(name);
    if (found == m_observers.end()) return;
    engine::RefPtr<ImageObserver> record = found->second;
    imageLoaded(record.get());
}

engine::RefPtr<engine::SpriteFrame> ImageNotificationCenter::getSpriteFromWriteablePath(const std::string& fileName) {
    // Decoded here for its size: a 110 x 80 picture gives Rect(0, 0, 110, 80).
    std::optional<engine::Image> image = PictureCache::load(fileName);
    if (!image) return nullptr;
    return engine::SpriteFrame::create(PictureCache::fullPath(fileName),
                                       engine::Rect(0, 0, static_cast<float>(image->getWidth()),
                                                    static_cast<float>(image->getHeight())));
}

void ImageNotificationCenter::imageLoaded(ImageObserver* observer) {
    engine::RefPtr<ImageObserver> record = observer; // lives through the callback
    engine::RefPtr<engine::SpriteFrame> frame = getSpriteFromWriteablePath(record->fileName);
    // Removed before the callback, which may itself post this name or register another request.
    removeObserver(record->name);
    if (record->callback) record->callback(record->node.get(), frame.get());
}
