// Broken skeleton files: each is refused with one log line saying why, and
// a node built without data (or without an atlas) draws nothing and never
// fails.

#include "UiTestSupport.h"

#include "engine/ui/SkeletonAnimation.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace engine;
using engine::test::RecordingRenderer;
using engine::test::UiTest;

namespace {

// Gives each test a temporary folder of its own to write skeleton and atlas files into. The folder
// is a search path, so the tests use bare file names.
class SkeletonFileTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // mkdtemp replaces the X's in place, so the pattern has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/tablora-skeleton-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        FileUtils::getInstance()->addSearchPath(folder, true);
        // An atlas that loads, so that a refusal in the broken-file test comes from the skeleton
        // alone.
        write("ok.atlas", R"({"image": "ok.png", "regions": {"a": [0, 0, 4, 4]}})");
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        UiTest::TearDown();
    }
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // anything reads it. Writing a name again replaces its content.
    void write(const std::string& name, const std::string& text) { std::ofstream(folder + "/" + name) << text; }
    // Counts lines that contain the part, not how often it occurs in them.
    int logLines(const std::string& part) const {
        return static_cast<int>(std::count_if(logs.begin(), logs.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }

    std::string folder;
};

TEST_F(SkeletonFileTest, AMalformedFileIsRefusedWithOneLineSayingWhy) {
    const std::string bone = R"("bones": [{"name": "root"}])";
    const std::string slot = R"("slots": [{"name": "s", "bone": "root", "attachments": {"a": {}}}])";
    // Left open after "rotate": each case that uses it adds the keys and then five closing braces,
    // for root, bones, go, animations and the whole file.
    const std::string keys = bone + ", " + slot + R"(, "animations": {"go": {"bones": {"root": {"rotate": )";
    struct Case {
        const char* what;
        // A string and not a pointer, because several cases join their text from temporaries that
        // are gone once the table is built.
        std::string json;
        const char* reason;
    };
    const Case cases[] = {
        {"not JSON", "{\"bones\": [", "not valid JSON"},
        {"not an object", "[1, 2]", "not a JSON object"},
        {"bones not an array", R"({"bones": {"root": {}}})", "\"bones\" is not an array"},
        {"a nameless bone", R"({"bones": [{"x": 1}]})", "a bone has no name"},
        {"a parent after its child", R"({"bones": [{"name": "arm", "parent": "body"}, {"name": "body"}]})",
         "not a bone named before it"},
        {"a bone twice", R"({"bones": [{"name": "root"}, {"name": "root"}]})", "named twice"},
        {"a number as text", R"({"bones": [{"name": "root", "x": "4"}]})", "\"x\" is not a number"},
        {"a slot on no bone", R"({"slots": [{"name": "s", "bone": "none"}]})", "its bone is unknown"},
        {"a foreign attachment", "{" + bone + R"(, "slots": [{"name": "s", "bone": "root", "attachment": "b"}]})",
         "not one of its own"},
        {"a bad colour", "{" + bone + R"(, "slots": [{"name": "s", "bone": "root", "color": [300, 0, 0]}]})",
         "colour parts"},
        {"an unknown bone keyed", "{" + bone + R"(, "animations": {"go": {"bones": {"leg": {}}}}})", "is unknown"},
        {"an unknown timeline", "{" + keys + R"([{"time": 0}], "spin": [{"time": 0}]}}}}})", "unknown timeline"},
        {"no keys", "{" + keys + R"([]}}}}})", "keys are a non-empty array"},
        {"keys out of order", "{" + keys + R"([{"time": 1}, {"time": 0.5}]}}}}})", "comes before"},
        {"a key before 0", "{" + keys + R"([{"time": -1}]}}}}})", "before time 0"},
        {"an unknown curve", "{" + keys + R"([{"time": 0, "curve": "bouncy"}]}}}}})", "the curve is"},
        {"a foreign key attachment",
         "{" + bone + ", " + slot + R"(, "animations": {"go": {"slots": {"s": {"attachment": [{"name": "z"}]}}}}})",
         "not one of the slot's own"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The count below must cover this case alone.
        logs.clear();
        // Every case uses the same file name, so a result remembered from an earlier round would
        // show up here as the wrong reason.
        write("broken.json", c.json);
        EXPECT_EQ(SkeletonData::create("broken.json", "ok.atlas"), nullptr);
        // Exactly one line: the reader has to stop at the first fault and not report what follows
        // from it. ASSERT also guards the use of logs[0].
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_NE(logs[0].find("broken.json"), std::string::npos) << logs[0];
        EXPECT_NE(logs[0].find(c.reason), std::string::npos) << logs[0];
    }
}

TEST_F(SkeletonFileTest, WithoutDataOrAtlasNothingIsDrawnAndNothingFails) {
    RecordingRenderer renderer;
    Director::getInstance()->setRenderer(&renderer);
    // Correct in itself, so what goes wrong with it below comes from the atlas. The first key has
    // no angle and counts as 0.
    write("noatlas.json", R"({"bones": [{"name": "root"}],
        "slots": [{"name": "s", "bone": "root", "attachment": "a", "attachments": {"a": {}}}],
        "animations": {"go": {"bones": {"root": {"rotate": [{"time": 0}, {"time": 1, "angle": 9}]}}}}})");
    // The region's negative width is the one fault.
    write("badatlas.atlas", R"({"image": "x.png", "regions": {"a": [0, 0, -4, 4]}})");

    RefPtr<SkeletonAnimation> none = SkeletonAnimation::createWithJsonFile("none.json", "none.atlas");
    RefPtr<SkeletonAnimation> unatlased = SkeletonAnimation::createWithJsonFile("noatlas.json", "none.atlas");
    RefPtr<SkeletonAnimation> misatlased = SkeletonAnimation::createWithJsonFile("noatlas.json", "badatlas.atlas");
    EXPECT_EQ(logLines("none.json"), 1);
    // Two nodes name this atlas, yet it is reported once.
    EXPECT_EQ(logLines("none.atlas"), 1);
    EXPECT_EQ(logLines("badatlas.atlas"), 1);
    // From here on the log must stay empty, though three incomplete nodes are added, animated and
    // drawn.
    logs.clear();
    for (SkeletonAnimation* node : {none.get(), unatlased.get(), misatlased.get()}) {
        scene->addChild(node);
        // For the node without data this call does nothing, and without a log line.
        node->setAnimation(0, "go", true);
    }
    // 30 frames are 0.5 s, halfway between the keys at 0 and 1 s, so the root bone is turned by
    // half of 9, which is 4.5.
    frames(30);
    EXPECT_TRUE(renderer.calls.empty());
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(logs.empty()) << "logged again: " << logs.front();
    // The skeleton without an atlas still animates.
    EXPECT_NEAR(unatlased->getPose().findBone("root")->rotation, 4.5f, 1e-3);
    EXPECT_EQ(none->getCurrent(0), nullptr);
}

} // namespace
