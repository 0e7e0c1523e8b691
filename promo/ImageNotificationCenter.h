#pragma once
// Routes picture-ready events to the object that asked: one
// observer record per request, under a name of its own (the decimal value of
// a counter that only grows), kept in a notification centre of its own apart
// from the game's named notifications. Posting a name loads the picture from
// the cache, removes the observer and calls the requester back with the
// node and the frame (null when the cache has no picture under that name).
//
// A record keeps its node and its requester alive until it is posted or
// removed, so a callback never reaches a dead object.

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/SpriteFrame.h"

#include <functional>
#include <map>
#include <string>

using ImageCallback = std::function<void(engine::Node*, engine::SpriteFrame*)>;

// One request's observer.
class ImageObserver : public engine::Ref {
public:
    bool init() { return true; }

    std::string fileName;           // the cache file name
    std::string name;               // the notification name
    engine::RefPtr<engine::Node> node;
    engine::RefPtr<engine::Ref> target;
    ImageCallback callback;
};

class ImageNotificationCenter {
public:
    static ImageNotificationCenter* sharedImageNotificationCenter();

    // Registers a record and answers its name ("0", "1", ...); the counter
    // then grows by 1. The flag has no effect.
    std::string addObserver(const std::string& fileName, engine::Node* node, bool flag, engine::Ref* target,
                            ImageCallback callback);
    void removeObserver(const std::string& name);
    // Runs imageLoaded for the record under that name; nothing when there is
    // none. The object is not used (the record is found by its name).
    void postNotification(const std::string& name, engine::Ref* object = nullptr);

    // The cached picture `fileName` (a cache name, PictureCache) as a frame
    // covering all of it; null when it is missing, unsafe as a name, or not a
    // picture within the limits. A hit counts as a use of the file.
    static engine::RefPtr<engine::SpriteFrame> getSpriteFromWriteablePath(const std::string& fileName);

    // The observer callback: frame, remove the record, call back, let go.
    void imageLoaded(ImageObserver* record);

    size_t getObserverCount() const { return m_observers.size(); }
    int getCount() const { return m_nCount; }

    // Drops every record (tests); the counter keeps growing.
    void removeAllObservers() { m_observers.clear(); }

private:
    ImageNotificationCenter() = default;

    std::map<std::string, engine::RefPtr<ImageObserver>> m_observers;
    int m_nCount = 0;
};
