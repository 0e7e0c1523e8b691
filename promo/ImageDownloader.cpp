/*
 * Answers a picture request from the cache or by a download, passing the result through
 * ImageNotificationCenter. SendHttpRequest registers an observer and keeps its name; then either
 * it posts that name itself or HttpRequestComplete does so once the response is in. The post makes
 * the centre read the cache, so the picture has to be stored first. The object holds one file name
 * and one notice name, so it serves one request at a time.
 */
#include "promo/ImageDownloader.h"

#include "promo/PictureCache.h"

#include "engine/core/Log.h"
#include "engine/services/HttpClient.h"

namespace {

int g_downloads = 0;

} // namespace

int ImageDownloader::getDownloadCount() { return g_downloads; }

void ImageDownloader::SendHttpRequest(engine::Ref* target, ImageCallback callback, const std::string& url,
                                      engine::Node* node, const std::string& fileName) {
    m_pNode = node;
    m_strFileName = PictureCache::cacheName(fileName, url);
    bool cached = PictureCache::exists(m_strFileName);
    // A null node skips this decoding check, since it is answered at once whatever the cache
    // holds.
    if (cached && node && !PictureCache::load(m_strFileName)) {
        engine::log("promotion picture %s: the cached file is not a picture; fetching it again",
                    m_strFileName.c_str());
        PictureCache::remove(m_strFileName);
        cached = false;
    }
    ImageNotificationCenter* center = ImageNotificationCenter::sharedImageNotificationCenter();
    m_strNoticeName = center->addObserver(m_strFileName, node, false, target, std::move(callback));
    if (!node || cached) {
        // Set before the post, because the callback runs inside it and may ask isFinished().
        m_bFinished = true;
        center->postNotification(m_strNoticeName, this);
        return;
    }
    m_bSent = true;
    ++g_downloads;
    engine::RefPtr<ImageDownloader> self(this); // the pending request keeps the downloader alive
    engine::HttpClient::getInstance()->get(url, kRequestTag, [self](const engine::HttpResponse& response) {
        self->HttpRequestComplete(engine::HttpClient::getInstance(), &response);
    });
}

void ImageDownloader::HttpRequestComplete(engine::HttpClient*, const engine::HttpResponse* response) {
    m_bFinished = true;
    ImageNotificationCenter* center = ImageNotificationCenter::sharedImageNotificationCenter();
    const bool ok = response && response->succeeded;
    if (response) engine::log("HTTP Status Code: %ld, tag = %s", response->status, response->tag.c_str());
    if (!ok) {
        // Dropping the record lets go of its hold on the node and the target without calling back.
        center->removeObserver(m_strNoticeName);
        return;
    }
    // Refused (not a picture, too large): nothing stays and nobody is called.
    // A picture that could not be written still calls back, with a null
    // frame, as the Part says.
    if (PictureCache::store(m_strFileName, response->body) == PictureCache::StoreResult::Refused) {
        center->removeObserver(m_strNoticeName);
        return;
    }
    center->postNotification(m_strNoticeName, this);
}
