#pragma once
// How the game's full-screen scenes replace one another: every switch builds
// the new scene from scratch and fades to it over kSceneFadeSeconds (to black
// and back). Only the first scene at launch, and the title's own restart,
// come without a fade.

#include "engine/core/Scene.h"

inline constexpr float kSceneFadeSeconds = 1.0f;

// Replaces the running scene with `scene` through the 1.0 s fade; takes
// effect at the start of the next frame, so a scene may call it from its
// own handlers.
void replaceSceneWithFade(engine::Scene* scene);
// Replaces the running scene at once (the title's restart).
void replaceSceneWithoutFade(engine::Scene* scene);
