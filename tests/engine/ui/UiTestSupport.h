#pragma once
// Shared by the UI tests: a running scene, the fixture files on the search
// path, captured log lines, frame stepping and touches, and a renderer that
// records its calls.

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/services/FileUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {

// One line per call, e.g. "image bg.png", "mesh card/a1.png", "beginStencil".
class RecordingRenderer : public Renderer {
public:
    std::vector<std::string> calls;
    std::vector<Mat4> transforms; // of the draw and stencil calls, in order
    std::vector<Color4B> tints;   // of the draw calls, in order
    std::vector<Rect> sources;    // of the drawImage calls, in order

    void beginFrame() override {
        calls.clear();
        transforms.clear();
        tints.clear();
        sources.clear();
    }
    void endFrame() override {}
    void drawImage(const std::string& image, const Rect& source, const Mat4& world, Size, Color4B tint) override {
        sources.push_back(source);
        record("image " + image, world, tint);
    }
    void drawRect(const Mat4& world, Size, Color4B tint) override { record("rect", world, tint); }
    void drawText(const std::string& text, const TextStyle&, const Mat4& world, Size, Color4B tint) override {
        record("text " + text, world, tint);
    }
    void drawMesh(const std::string& texture, const Mat4& world, Size, Color4B tint) override {
        record("mesh " + texture, world, tint);
    }
    void beginStencil() override { calls.push_back("beginStencil"); }
    void addStencilRect(const Mat4& world, Size) override {
        calls.push_back("stencilRect");
        transforms.push_back(world);
    }
    void beginClip(bool inverted) override { calls.push_back(inverted ? "beginClip inverted" : "beginClip"); }
    void endClip() override { calls.push_back("endClip"); }
    void drawFade(float) override {}

private:
    void record(std::string call, const Mat4& world, Color4B tint) {
        calls.push_back(std::move(call));
        transforms.push_back(world);
        tints.push_back(tint);
    }
};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        FileUtils::getInstance()->reset();
        FileUtils::getInstance()->addSearchPath(TABLORA_UI_FIXTURES, true);
        FileUtils::getInstance()->addSearchPath(TABLORA_ASSETS_RES);
        setLogSink([this](const std::string& line) { logs.push_back(line); });
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene.get());
        Director::getInstance()->mainLoop(); // the scene starts running
    }
    void TearDown() override {
        Director::getInstance()->setRenderer(nullptr);
        Director::getInstance()->reset();
        setLogSink({});
        FileUtils::getInstance()->reset();
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) Director::getInstance()->mainLoop();
    }
    static void touch(TouchPhase phase, Vec2 at, int id = 1) {
        Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, id, at);
    }
    // True when some log line contains `part`.
    bool logged(const std::string& part) const {
        for (const auto& line : logs)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    RefPtr<Scene> scene;
    std::vector<std::string> logs;
};

} // namespace engine::test
