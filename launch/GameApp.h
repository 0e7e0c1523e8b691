#pragma once
// The application object: configures the engine and the settings at launch
// and follows the application into the background and back.
//
// Launch, in order: design resolution 720 × 1280 (exact fit), frames of
// 1/60 s, "res" appended to the search paths, the first-run defaults
// (once per installation, marker "isExist0.82"), the language (the stored
// "language" unless it is -1, else the system language; nothing is stored
// back), the launch counter "enter_times", the pending purchase, the host
// callbacks polled every frame, the big promotion panel and the new-game
// button (which ask for their feeds), music volume 0.5, and the title scene
// as the first scene, without a fade (also the scene the screens return to
// through replaceSceneWithTitle). Launch has no failure path.

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

// What the drawing surface needs; asked before the view exists. The depth
// buffer serves the 3D card models.
struct ContextAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

class GameApp {
public:
    static constexpr float kDesignWidth = 720;
    static constexpr float kDesignHeight = 1280;
    static constexpr float kMusicVolume = 0.5f;

    static ContextAttributes contextAttributes() { return {}; }

    // Runs once per process; always true. The settings store, the writable
    // folder and the host must be set up before.
    bool launch();
    // Stops the frame loop: no drawing, no updates, no action ticks. Music
    // and sound keep their state; nothing is written.
    void enterBackground();
    // Restarts the frame loop.
    void enterForeground();

    // The first scene of a launch: a new title.
    static engine::RefPtr<engine::Scene> createTitleScene();

private:
    static void writeFirstRunDefaults();
};
