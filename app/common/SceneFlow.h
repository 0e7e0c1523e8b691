#pragma once
// How the game's full-screen scenes replace one another: every switch builds
// the new scene from scratch and fades to it over kSceneFadeSeconds (to black
// and back). Only the first scene at launch, and the title's own restart,
// come without a fade.
//
// The title sits above every screen, so the screens below it (the map, the
// settings panel) reach it through a factory that the launch sets.

#include "engine/core/Scene.h"

inline constexpr float kSceneFadeSeconds = 1.0f;

// Replaces the running scene with `scene` through the 1.0 s fade; takes
// effect at the start of the next frame, so a scene may call it from its
// own handlers.
void replaceSceneWithFade(engine::Scene* scene);
// Replaces the running scene at once (the title's restart).
void replaceSceneWithoutFade(engine::Scene* scene);

// The title scene's factory, set once by the launch; null clears it.
using SceneFactory = engine::RefPtr<engine::Scene> (*)();
void setTitleSceneFactory(SceneFactory factory);
// Replaces the running scene with a new title through the fade. Nothing
// (logged) while no factory is set.
void replaceSceneWithTitle();
