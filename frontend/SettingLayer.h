#pragma once
// The settings panel, one object for the process that each scene takes
// over. This is its least form: a scene can attach it, slide it in and out
// and give it its badge counts, and the panel keeps whether it is open; its
// switches and buttons are built on this class later. Until then it draws
// nothing and takes no touches.

#include "engine/core/Scene.h"

class SettingLayer : public engine::Layer {
public:
    // Created on first use; lives until the process ends.
    static SettingLayer* getInstance();

    // Each scene calls this after taking the panel over.
    void InitActAction();
    // The panel is open (the scene slides it in).
    void OpenSetting();
    // The panel is closed (the scene slides it out).
    void closeSetting();
    bool isClosed() const { return m_bClosed; }

    // Badge counts: achievements not collected, untapped promoted games.
    void updateRedDotNum(int achievements, int games);
    int getAchievementDot() const { return m_nAchievementDot; }
    int getGamesDot() const { return m_nGamesDot; }

    // Captions in the current language.
    void loadText() {}

private:
    bool m_bClosed = true;
    int m_nAchievementDot = 0;
    int m_nGamesDot = 0;
};
