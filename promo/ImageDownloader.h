#pragma once
// One picture request: reuses the cached file when it is there,
// else downloads the picture into the cache (PictureCache) and then calls
// the requester back through ImageNotificationCenter.
//
//   ImageDownloader::create()->SendHttpRequest(this, &Panel::onPicture, url, sprite, promoFileName(url));
//
// - The file name is made safe (PictureCache::cacheName): a name that is not
//   is replaced by a hash of the URL.
// - A null node, or a cached picture that decodes: the callback runs at once,
//   before SendHttpRequest returns, and no request is sent. A cached file
//   that no longer decodes is removed and fetched again.
// - Otherwise a GET (tag "GET IMAGE"); the pending request keeps the
//   downloader alive. On success a body that is a picture within the limits
//   is stored and the callback runs with its frame (a null frame when the
//   file could not be written). No response, a failed one, or a body that is
//   not such a picture: nothing is stored, the callback never runs and the
//   observer is dropped; a later request fetches again.
// Two requests for one new picture before the first completes send two
// downloads, and both callbacks run with the same file.

#include "promo/ImageNotificationCenter.h"

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/SpriteFrame.h"

#include <string>

namespace engine {
class HttpClient;
struct HttpResponse;
} // namespace engine

class ImageDownloader : public engine::Ref {
public:
    static constexpr const char* kRequestTag = "GET IMAGE";

    static engine::RefPtr<ImageDownloader> create() { return engine::makeRef<ImageDownloader>(); }
    bool init() { return true; }

    void SendHttpRequest(engine::Ref* target, ImageCallback callback, const std::string& url, engine::Node* node,
                         const std::string& fileName);
    // With a member function of the requester (which it keeps alive until the callback).
    template <class T>
    void SendHttpRequest(T* target, void (T::*callback)(engine::Node*, engine::SpriteFrame*), const std::string& url,
                         engine::Node* node, const std::string& fileName) {
        SendHttpRequest(static_cast<engine::Ref*>(target),
                        [target, callback](engine::Node* n, engine::SpriteFrame* f) { (target->*callback)(n, f); },
                        url, node, fileName);
    }

    // The response on the game thread; a null response is no response.
    void HttpRequestComplete(engine::HttpClient* client, const engine::HttpResponse* response);

    // Whether the request is over: answered from the cache, or its response
    // (any outcome) handled.
    bool isFinished() const { return m_bFinished; }
    // Whether a download was sent.
    bool isDownloading() const { return m_bSent; }
    // The cache file name used (safe).
    const std::string& getCacheFileName() const { return m_strFileName; }
    const std::string& getNoticeName() const { return m_strNoticeName; }

    // Downloads sent in this process (tests and the driver).
    static int getDownloadCount();

private:
    engine::RefPtr<engine::Node> m_pNode;
    std::string m_strFileName;
    std::string m_strNoticeName;
    bool m_bSent = false;
    bool m_bFinished = false;
};
