#pragma once
// What a scene that can open the achievements dialog provides: the map and
// the table implement it (the settings panel's trophy button calls
// showAchievementLayer on the scene that holds it). The owner keeps at most
// one dialog; the dialog, once its closing animation has run, asks its owner
// to removeAchievementLayer().

class AchievementLayerOwner {
public:
    virtual ~AchievementLayerOwner() = default;

    // Unless a dialog is open: builds one, adds it and shows it.
    virtual void showAchievementLayer() = 0;
    // Detaches the open dialog and forgets it; nothing when none is open.
    virtual void removeAchievementLayer() = 0;
};
