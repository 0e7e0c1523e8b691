// Writes the bytes as a layout file and builds it as the game does: the node
// tree through CSLoader, put on the running scene, with the file's timeline
// playing for a few frames. The game's assets stay on the search path, so a
// nested layout may name a real one.

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/CSLoader.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace engine;

namespace {

constexpr const char* kName = "fuzz.csb";

struct Setup {
    std::filesystem::path folder;
    RefPtr<Scene> scene;

    Setup() {
        char pattern[] = "/tmp/tablora-layout-fuzz-XXXXXX";
        if (!::mkdtemp(pattern)) __builtin_trap();
        folder = pattern;
        std::filesystem::create_directories(folder / "layouts");
        setLogSink([](const std::string&) {});
        FileUtils::getInstance()->reset();
        FileUtils::getInstance()->addSearchPath(folder.string(), true);
        FileUtils::getInstance()->addSearchPath("res");
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene.get());
        Director::getInstance()->mainLoop();
    }
    ~Setup() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

Setup& setup() {
    static Setup instance;
    return instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Setup& s = setup();
    {
        std::ofstream out(s.folder / CSLoader::layoutPath(kName), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CSLoader::clearCache();
    RefPtr<Node> root = CSLoader::createNode(kName);
    RefPtr<ActionTimeline> timeline = CSLoader::createTimeline(kName);
    if (!root || !timeline) __builtin_trap();
    s.scene->addChild(root.get());
    root->runAction(timeline.get());
    timeline->gotoFrameAndPlay(0, true);
    for (int i = 0; i < 3; ++i) Director::getInstance()->mainLoop();
    timeline->gotoFrameAndPause(timeline->getDuration());
    Director::getInstance()->mainLoop();
    root->removeFromParent();
    return 0;
}
