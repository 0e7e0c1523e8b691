// ImageDownloader, ImageNotificationCenter and the picture folder against
// the real test server.

#include "tests/promo/PictureReceiver.h"
#include "tests/promo/PromoFixture.h"

#include "engine/ui/Sprite.h"
#include "promo/ImageDownloader.h"

#include <fstream>

namespace {

namespace fs = std::filesystem;

// Sends picture requests through ImageDownloader to a PictureReceiver and checks three results
// together: the callbacks received, the files in the cache folder and the requests the server
// counted. A test starts a download with request(), lets it run out with finish(), then reads
// receiver->calls and cacheNames(). The receiver and the sprite are made after the base fixture is
// up and are shared by the requests of one test, so the indexes into calls follow the order in
// which callbacks came. The later tests call PictureCache directly, for its name rules, its checks
// before storing and its eviction order, with little or no use of the server.
class ImageCacheTest : public PromoFixture {
protected:
    void SetUp() override {
        PromoFixture::SetUp();
        receiver = engine::makeRef<PictureReceiver>();
        sprite = engine::Sprite::create();
    }
    void TearDown() override {
        // Released in the reverse order of SetUp, so the test's own references are gone before the
        // base fixture tears down.
        receiver.reset();
        sprite.reset();
        PromoFixture::TearDown();
    }

    // Hands the downloader back so that the caller can poll it. On a cache hit or a null node the
    // callback runs inside SendHttpRequest, so receiver->calls may already have grown when this
    // returns.
    engine::RefPtr<ImageDownloader> request(const std::string& url, const std::string& fileName,
                                            engine::Node* node) {
        engine::RefPtr<ImageDownloader> downloader = ImageDownloader::create();
        downloader->SendHttpRequest(receiver.get(), &PictureReceiver::onPicture, url, node, fileName);
        return downloader;
    }
    engine::RefPtr<ImageDownloader> request(const std::string& url, const std::string& fileName) {
        return request(url, fileName, sprite.get());
    }
    // Waits on the downloader's own state rather than on a callback, because a failed download
    // finishes without calling back. A request answered from the cache meets the condition at
    // once.
    void finish(const engine::RefPtr<ImageDownloader>& downloader) {
        pumpUntil([&] { return downloader->isFinished(); });
        settle();
    }
    // The folder name is appended to folder() without a separator, so folder() has to end in one.
    std::string cached(const std::string& name) const { return folder() + PictureCache::kFolderName + "/" + name; }
    // Directory order is unspecified, hence the sort before the exact comparisons. Hidden files
    // are listed too, so a comparison with the expected names also proves that no temporary file
    // was left. The iterator throws if the folder does not exist, so it must be there even when
    // nothing was stored.
    std::vector<std::string> cacheNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder() + PictureCache::kFolderName))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    engine::RefPtr<PictureReceiver> receiver;
    // The node passed when a test does not care which one it is; the callback must hand back this
    // same pointer.
    engine::RefPtr<engine::Sprite> sprite;
};

TEST_F(ImageCacheTest, APictureIsFetchedOnceAndThenReusedWithoutARequest) {
    const std::string url = server().url("/img/a.png");
    auto first = request(url, promoFileName(url));
    EXPECT_TRUE(first->isDownloading());
    EXPECT_TRUE(receiver->calls.empty()); // not before the response
    finish(first);
    ASSERT_EQ(receiver->calls.size(), 1u);
    EXPECT_EQ(receiver->calls[0].node, sprite.get());
    ASSERT_TRUE(receiver->calls[0].frame);
    // The frame names the file in the cache folder, so it was made from the stored copy and not
    // straight from the response.
    EXPECT_EQ(receiver->calls[0].frame->getTextureFilename(), cached("a.png"));
    EXPECT_EQ(receiver->calls[0].frame->getRect().size.width, 24);
    EXPECT_EQ(receiver->calls[0].frame->getRect().size.height, 16);
    // The stored file must equal the served picture byte for byte; it is not encoded again on the
    // way.
    EXPECT_EQ(TempFolder::read(cached("a.png")), TempFolder::read(PromoServerProcess::fixturesFolder() + "/img/a.png"));

    // The counter belongs to the class, not to one downloader, and already includes the first
    // fetch, so only its difference is meaningful.
    const int downloads = ImageDownloader::getDownloadCount();
    auto second = request(url, "a.png");
    // Called back before SendHttpRequest returned, without a request.
    ASSERT_EQ(receiver->calls.size(), 2u);
    EXPECT_TRUE(receiver->calls[1].frame);
    EXPECT_FALSE(second->isDownloading());
    EXPECT_TRUE(second->isFinished());
    settle();
    // Compared after settle(), so a request started late by the cache hit would show here as well
    // as in the server's count.
    EXPECT_EQ(ImageDownloader::getDownloadCount(), downloads);
    EXPECT_EQ(server().count("/img/a.png"), 1);
    // Both requests have ended, so neither may leave an observer registered.
    EXPECT_EQ(ImageNotificationCenter::sharedImageNotificationCenter()->getObserverCount(), 0u);

    // The panels re-show a cached picture directly.
    engine::RefPtr<engine::SpriteFrame> frame = ImageNotificationCenter::getSpriteFromWriteablePath("a.png");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->getOriginalSize().width, 24);
    EXPECT_FALSE(ImageNotificationCenter::getSpriteFromWriteablePath("missing.png"));
    // The picture exists inside the folder, but a name that climbs out of it yields no frame.
    EXPECT_FALSE(ImageNotificationCenter::getSpriteFromWriteablePath("../a.png"));
}

TEST_F(ImageCacheTest, JpegPicturesToo) {
    auto downloader = request(server().url("/img/d.jpg"), "d.jpg");
    finish(downloader);
    ASSERT_EQ(receiver->calls.size(), 1u);
    ASSERT_TRUE(receiver->calls[0].frame);
    EXPECT_EQ(receiver->calls[0].frame->getOriginalSize().width, 20);
}

// A null node means "answer from the cache, do not fetch". The three calls are an empty answer, a
// real download for the sprite, and an answer with a frame; the server's count of 1 belongs to the
// middle one.
TEST_F(ImageCacheTest, ANullNodeCallsBackAtOnceWithWhatTheCacheHolds) {
    const std::string url = server().url("/img/b.png");
    request(url, "b.png", nullptr);
    ASSERT_EQ(receiver->calls.size(), 1u);
    EXPECT_EQ(receiver->calls[0].node, nullptr);
    EXPECT_FALSE(receiver->calls[0].frame); // nothing cached yet
    // The temporary RefPtr lives until the end of the full expression, so the downloader outlasts
    // the pumping inside finish().
    finish(request(url, "b.png"));
    request(url, "b.png", nullptr);
    ASSERT_EQ(receiver->calls.size(), 3u);
    EXPECT_TRUE(receiver->calls[2].frame);
    EXPECT_EQ(server().count("/img/b.png"), 1);
}

// The second request starts while nothing is cached yet, so it fetches on its own: two requests at
// the server, two callbacks, but one file, since both store under the same name. The differing
// notice names keep the two answers apart.
TEST_F(ImageCacheTest, TwoRequestsForOneNewPictureBothCallBackWithTheSameFile) {
    const std::string url = server().url("/img/c.png");
    auto first = request(url, "c.png");
    auto second = request(url, "c.png");
    EXPECT_NE(first->getNoticeName(), second->getNoticeName());
    pumpUntil([&] { return first->isFinished() && second->isFinished(); });
    ASSERT_EQ(receiver->calls.size(), 2u);
    for (const auto& call : receiver->calls) {
        ASSERT_TRUE(call.frame);
        EXPECT_EQ(call.frame->getTextureFilename(), cached("c.png"));
    }
    EXPECT_EQ(server().count("/img/c.png"), 2);
    EXPECT_EQ(cacheNames(), std::vector<std::string>{"c.png"});
}

TEST_F(ImageCacheTest, ObserverNamesAreTheGrowingCounter) {
    ImageNotificationCenter* center = ImageNotificationCenter::sharedImageNotificationCenter();
    // Read before the first addObserver, because the counter runs on and need not start at 0. With
    // start at 7 the names are "7", "8" and, at the end, "9".
    const int start = center->getCount();
    int calls = 0;
    // The third argument decides whether an observer goes after its first notification: a passes
    // false and has to be removed by hand, b passes true and is gone after one post.
    const std::string a = center->addObserver("x.png", nullptr, false, nullptr, [&](engine::Node*, engine::SpriteFrame*) { ++calls; });
    const std::string b = center->addObserver("x.png", nullptr, true, nullptr, [&](engine::Node*, engine::SpriteFrame*) { ++calls; });
    EXPECT_EQ(a, std::to_string(start));
    EXPECT_EQ(b, std::to_string(start + 1));
    center->removeObserver(a);
    center->postNotification(a); // removed: nothing
    EXPECT_EQ(calls, 0);
    center->postNotification(b);
    center->postNotification(b); // posted once: gone
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(center->getObserverCount(), 0u);
    // Both earlier observers are gone, yet the name is start + 2: the counter does not hand out a
    // freed name again.
    EXPECT_EQ(center->addObserver("y", nullptr, false, nullptr, nullptr), std::to_string(start + 2));
}

TEST_F(ImageCacheTest, AFailedResponseLeavesNoFileAndNoCallback) {
    ASSERT_TRUE(server().fault("/img/a.png", "404"));
    auto downloader = request(server().url("/img/a.png"), "a.png");
    finish(downloader);
    // A failure is silent. Unlike the null node, which gets a callback with an empty frame, this
    // requester hears nothing and can only see that the downloader has finished.
    EXPECT_TRUE(receiver->calls.empty());
    EXPECT_EQ(cacheNames(), std::vector<std::string>{});
    EXPECT_EQ(ImageNotificationCenter::sharedImageNotificationCenter()->getObserverCount(), 0u);
    // The next request fetches again.
    ASSERT_TRUE(server().reset());
    // The reset removed the fault, and the failure left nothing under "a.png" that could be taken
    // for a cache hit, so this request goes to the server.
    finish(request(server().url("/img/a.png"), "a.png"));
    ASSERT_EQ(receiver->calls.size(), 1u);
    EXPECT_TRUE(receiver->calls[0].frame);
}

TEST_F(ImageCacheTest, UnsafeNamesAreReplacedByAHashOfTheUrl) {
    EXPECT_TRUE(PictureCache::isSafeName("a.png"));
    EXPECT_TRUE(PictureCache::isSafeName("A-b_c.9.PNG"));
    EXPECT_TRUE(PictureCache::isSafeName(std::string(100, 'x')));
    // Each entry breaks one or more rules: empty, longer than 100 characters, a leading dot, or a
    // character outside letters, digits, "-", "_" and ".". The percent sign itself is refused, so
    // an escaped slash needs no decoding. The explicit length 3 keeps the zero byte inside the
    // string; without it the string would end at "a".
    for (const std::string& bad : {std::string(), std::string("../x.png"), std::string("a%2Fb.png"),
                                  std::string(".hidden.png"), std::string(300, 'x'), std::string(101, 'x'),
                                  std::string("a/b.png"), std::string("a\\b.png"), std::string("a b.png"),
                                  std::string("a\0b", 3), std::string(".."), std::string("."),
                                  std::string("\xc3\xa9.png")})
        EXPECT_FALSE(PictureCache::isSafeName(bad)) << bad;
    EXPECT_EQ(PictureCache::hashedName("http://h/x.png"), PictureCache::hashedName("http://h/x.png"));
    EXPECT_NE(PictureCache::hashedName("http://h/x.png"), PictureCache::hashedName("http://h/y.png"));
    EXPECT_EQ(PictureCache::hashedName("").size(), 20u); // "url-" and 16 hex digits
    // The replacement must pass the same check as other names, whatever the URL holds, because
    // store() refuses an unsafe name.
    EXPECT_TRUE(PictureCache::isSafeName(PictureCache::hashedName("http://h/../x")));
    // A safe name is kept and the URL is ignored. Otherwise the URL is hashed, not the bad name,
    // so two pictures with the same bad name do not share a file.
    EXPECT_EQ(PictureCache::cacheName("a.png", "http://h/z"), "a.png");
    EXPECT_EQ(PictureCache::cacheName("../a.png", "http://h/z"), PictureCache::hashedName("http://h/z"));
}

// Names from a feed that must not leave the cache folder: each picture is
// stored under the hash of its URL, and the game's tap counters keep the name.
class UnsafeNameTest : public ImageCacheTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(UnsafeNameTest, IsStoredUnderTheHashInsideTheCacheFolder) {
    const std::string name = GetParam();
    // The picture's own path is plain (a client would tidy "../" away); the
    // name is what the requester passes.
    const std::string path = "/img/case" + std::to_string(name.size()) + ".png";
    // The length of the name keeps the paths of the cases apart: "../x.png" gives /img/case8.png
    // and the empty name /img/case0.png. The unusual size of 12 by 9 shows below that this picture
    // arrived.
    ASSERT_TRUE(server().picture(path, 12, 9));
    const std::string url = server().url(path);
    auto downloader = request(url, name);
    finish(downloader);
    ASSERT_EQ(receiver->calls.size(), 1u);
    ASSERT_TRUE(receiver->calls[0].frame);
    EXPECT_EQ(receiver->calls[0].frame->getOriginalSize().width, 12);
    EXPECT_EQ(downloader->getCacheFileName(), PictureCache::hashedName(url));
    EXPECT_EQ(cacheNames(), std::vector<std::string>{PictureCache::hashedName(url)});
    EXPECT_EQ(outsideCache(), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(folder() + "x.png"));
    // With a folder ending in a slash, the first parent_path() only strips that slash and the
    // second steps up one level, which is where "../x.png" would land.
    EXPECT_FALSE(fs::exists(fs::path(folder()).parent_path().parent_path() / "x.png"));
    // Cached: the next request is answered at once.
    request(url, name);
    EXPECT_EQ(receiver->calls.size(), 2u);
    // Still one request: the second call derived the same hashed name from the same URL and found
    // the file.
    EXPECT_EQ(server().count(path), 1);
}

// The URL itself may hold such a name after its last "/".
TEST_F(ImageCacheTest, AnEscapedSlashInTheUrlStaysInsideTheCacheFolder) {
    ASSERT_TRUE(server().picture("/img/a%2F..%2F..%2Fx.png", 7, 7));
    const std::string url = server().url("/img/a%2F..%2F..%2Fx.png");
    // promoFileName cuts at the last real "/" and leaves the escapes alone, so the name is
    // "a%2F..%2F..%2Fx.png". Its percent signs make it unsafe, and the hash of the URL takes its
    // place.
    finish(request(url, promoFileName(url)));
    ASSERT_EQ(receiver->calls.size(), 1u);
    EXPECT_TRUE(receiver->calls[0].frame);
    EXPECT_EQ(cacheNames(), std::vector<std::string>{PictureCache::hashedName(url)});
    EXPECT_EQ(outsideCache(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Names, UnsafeNameTest,
                         ::testing::Values("../x.png", "", "a%2Fb.png", ".hidden.png", std::string(300, 'n') + ".png",
                                           "..%2F..%2Fx.png", "x.png%00.txt"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a test
                             // name, and the parameters hold dots and percent signs, so the index
                             // is used.
                             return "case" + std::to_string(info.index);
                         });

TEST_F(ImageCacheTest, TheTapCounterKeyKeepsTheFileName) {
    const std::string url = server().url("/img/a%2Fb.png");
    EXPECT_EQ(promoFileName(url), "a%2Fb.png"); // the key of the game's counters
    EXPECT_EQ(PictureCache::cacheName(promoFileName(url), url), PictureCache::hashedName(url));
}

TEST_F(ImageCacheTest, ANonPictureBodyLeavesNothingAndIsFetchedAgain) {
    for (const char* fault : {"not-picture", "cut-picture"}) {
        SCOPED_TRACE(fault);
        // Clears the previous round's fault and request counts before the next fault is set.
        ASSERT_TRUE(server().reset());
        ASSERT_TRUE(server().fault("/img/a.png", fault));
        finish(request(server().url("/img/a.png"), "a.png"));
        EXPECT_TRUE(receiver->calls.empty());
        EXPECT_EQ(cacheNames(), std::vector<std::string>{}); // no temporary file either
        ASSERT_TRUE(server().reset());
        finish(request(server().url("/img/a.png"), "a.png"));
        ASSERT_EQ(receiver->calls.size(), 1u);
        EXPECT_TRUE(receiver->calls[0].frame);
        // The faulty fetch was counted before the second reset, so 1 stands for the repeated fetch
        // alone.
        EXPECT_EQ(server().count("/img/a.png"), 1);
        receiver->calls.clear();
        // Without this the second round would find "a.png" in the cache, and its faulty body would
        // not be requested.
        PictureCache::remove("a.png");
    }
}

TEST_F(ImageCacheTest, ACachedFileThatNoLongerDecodesIsFetchedAgain) {
    finish(request(server().url("/img/a.png"), "a.png"));
    ASSERT_EQ(receiver->calls.size(), 1u);
    // Overwrites the file in place, so the name is still present and only decoding can tell that
    // it is useless.
    std::ofstream(cached("a.png"), std::ios::binary | std::ios::trunc) << "garbled";
    EXPECT_FALSE(ImageNotificationCenter::getSpriteFromWriteablePath("a.png"));
    auto again = request(server().url("/img/a.png"), "a.png");
    // The request looked at the cached file, could not use it and went on to download instead of
    // calling back with an empty frame.
    EXPECT_TRUE(again->isDownloading());
    finish(again);
    ASSERT_EQ(receiver->calls.size(), 2u);
    EXPECT_TRUE(receiver->calls[1].frame);
    EXPECT_EQ(server().count("/img/a.png"), 2);
}

TEST_F(ImageCacheTest, PicturesOverTheLimitsAreRefused) {
    EXPECT_EQ(PictureCache::kMaxPictureBytes, 4u * 1024 * 1024);
    EXPECT_EQ(PictureCache::kMaxPictureSide, 4096);
    const struct {
        const char* fault;
        const char* path;
    } refused[] = {{"big-picture", "/img/big.png"}, {"wide-picture", "/img/wide.png"}, {"oversize", "/img/huge.png"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.fault);
        ASSERT_TRUE(server().fault(r.path, r.fault));
        // promoFileName takes a bare path as well as a URL: "/img/big.png" gives "big.png".
        finish(request(server().url(r.path), promoFileName(r.path)));
        EXPECT_TRUE(receiver->calls.empty());
        EXPECT_EQ(cacheNames(), std::vector<std::string>{});
    }
    // At the limits: 4096 pixels a side is taken.
    ASSERT_TRUE(server().picture("/img/edge.png", 4096, 2));
    finish(request(server().url("/img/edge.png"), "edge.png"));
    ASSERT_EQ(receiver->calls.size(), 1u);
    ASSERT_TRUE(receiver->calls[0].frame);
    EXPECT_EQ(receiver->calls[0].frame->getOriginalSize().width, 4096);
    // One pixel too many on the height alone is enough to refuse. The picture above had the limit
    // on its width, so both sides are covered.
    ASSERT_TRUE(server().picture("/img/over.png", 2, 4097));
    finish(request(server().url("/img/over.png"), "over.png"));
    // Still the one callback from the picture at the limit.
    EXPECT_EQ(receiver->calls.size(), 1u);
    EXPECT_EQ(cacheNames(), std::vector<std::string>{"edge.png"});
}

TEST_F(ImageCacheTest, StoreChecksBeforeMovingIntoPlace) {
    const std::string png = pngBytes(5, 5);
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(PictureCache::store("p.png", png), PictureCache::StoreResult::Stored);
    // Half a PNG still begins like one, so the refusal shows that more than the start of the data
    // is checked.
    EXPECT_EQ(PictureCache::store("q.png", png.substr(0, png.size() / 2)), PictureCache::StoreResult::Refused);
    EXPECT_EQ(PictureCache::store("r.png", ""), PictureCache::StoreResult::Refused);
    // store() does not swap an unsafe name for a hash; that is the work of cacheName(), which has
    // to come first.
    EXPECT_EQ(PictureCache::store("../p.png", png), PictureCache::StoreResult::Refused);
    EXPECT_EQ(PictureCache::store("big.png", std::string(PictureCache::kMaxPictureBytes + 1, 'x')),
              PictureCache::StoreResult::Refused);
    // A picture replaced by a broken body keeps the old file.
    EXPECT_EQ(PictureCache::store("p.png", "broken"), PictureCache::StoreResult::Refused);
    EXPECT_EQ(TempFolder::read(cached("p.png")), png);
    EXPECT_EQ(cacheNames(), std::vector<std::string>{"p.png"});
    // A stray temporary file from a crash goes at the next store; list() never shows it.
    std::ofstream(cached(".part-abc123")) << "left over";
    // Two files lie in the folder now, p.png and the stray one, but only the picture is counted.
    EXPECT_EQ(PictureCache::list().size(), 1u);
    EXPECT_EQ(PictureCache::store("s.png", png), PictureCache::StoreResult::Stored);
    EXPECT_EQ(cacheNames(), (std::vector<std::string>{"p.png", "s.png"}));
}

TEST_F(ImageCacheTest, TheCacheDropsTheLeastRecentlyUsedBeyondItsSize) {
    EXPECT_EQ(PictureCache::kDefaultCapacity, 64ull * 1024 * 1024);
    EXPECT_EQ(PictureCache::getCapacity(), PictureCache::kDefaultCapacity);
    const std::string png = pngBytes(40, 40);
    // The same bytes are stored under each name, so the capacity can be read as a number of files:
    // three fit, a fourth pushes one out.
    PictureCache::setCapacity(3 * png.size());
    for (const char* name : {"a.png", "b.png", "c.png"})
        ASSERT_EQ(PictureCache::store(name, png), PictureCache::StoreResult::Stored);
    EXPECT_EQ(PictureCache::totalBytes(), 3 * png.size());
    // Using a makes b the least recently used.
    ASSERT_TRUE(ImageNotificationCenter::getSpriteFromWriteablePath("a.png"));
    // From oldest to newest use the order is now b, c, a. Adding d makes four files, so b goes,
    // although a was stored before it.
    ASSERT_EQ(PictureCache::store("d.png", png), PictureCache::StoreResult::Stored);
    EXPECT_EQ(cacheNames(), (std::vector<std::string>{"a.png", "c.png", "d.png"}));
    // A cache hit through a request counts as a use as well.
    request("http://127.0.0.1:1/c.png", "c.png");
    // No pumping came before this check, so the answer came from the cache and the URL did not
    // matter.
    ASSERT_EQ(receiver->calls.size(), 1u);
    // The request moved c to the end, giving a, d, c. Storing e therefore drops a, not c.
    ASSERT_EQ(PictureCache::store("e.png", png), PictureCache::StoreResult::Stored);
    EXPECT_EQ(cacheNames(), (std::vector<std::string>{"c.png", "d.png", "e.png"}));
    // The file just stored stays even when it alone is over the size.
    PictureCache::setCapacity(1);
    ASSERT_EQ(PictureCache::store("f.png", png), PictureCache::StoreResult::Stored);
    // A capacity of one byte pushes out c, d and e, while f is exempt as the file just written.
    EXPECT_EQ(cacheNames(), std::vector<std::string>{"f.png"});
}

// Reports its own destruction through a flag. The destructor writes through the pointer unchecked,
// so gone must be set right after creation, and the flag must outlive the node.
class TrackedNode : public engine::Node {
public:
    ~TrackedNode() override { *gone = true; }
    bool* gone = nullptr;
};
class TrackedTarget : public engine::Ref {
public:
    bool init() { return true; }
    ~TrackedTarget() override { *gone = true; }
    bool* gone = nullptr;
};

TEST_F(ImageCacheTest, ARequesterAndItsNodeLiveUntilTheCallback) {
    // Declared before the references, so that the flags are destroyed after the objects that write
    // to them.
    bool nodeGone = false, targetGone = false, aliveAtCallback = false;
    engine::RefPtr<TrackedNode> node = engine::makeRef<TrackedNode>();
    node->gone = &nodeGone;
    engine::RefPtr<TrackedTarget> target = engine::makeRef<TrackedTarget>();
    target->gone = &targetGone;
    engine::RefPtr<ImageDownloader> downloader = ImageDownloader::create();
    // The lambda samples the flags during the callback itself; afterwards it would be too late to
    // tell whether the target was still alive at that moment.
    downloader->SendHttpRequest(
        target.get(), [&](engine::Node*, engine::SpriteFrame* frame) { aliveAtCallback = frame && !nodeGone && !targetGone; },
        server().url("/img/b.png"), node.get(), "b.png");
    node.reset(); // the panel let go of both; the pending request keeps them
    target.reset();
    EXPECT_FALSE(nodeGone);
    EXPECT_FALSE(targetGone);
    finish(downloader);
    EXPECT_TRUE(aliveAtCallback);
    // The downloader is still held here, so the target's release does not depend on dropping it.
    // The node is checked only after the downloader is gone.
    EXPECT_TRUE(targetGone); // the record let go after the callback
    downloader.reset();      // and the downloader, once over, keeps nothing alive
    EXPECT_TRUE(nodeGone);
}

} // namespace
