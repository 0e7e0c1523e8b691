#pragma once
// The piggy-bank dialog, one object for the process that each scene takes
// over. This is its least form: scenes can attach it and ask it to show,
// which is logged and counted; the dialog's pages, its content label and
// the collect button are built on this class later. Until then it draws
// nothing and takes no touches.

#include "engine/core/Scene.h"

class GamePiggyBankLayer : public engine::Layer {
public:
    // Created on first use; lives until the process ends.
    static GamePiggyBankLayer* getInstance();

    // Asks the dialog to open; the page argument has no effect.
    void show(int page);
    // Times show was asked for in this process.
    int getShownTimes() const { return m_nShownTimes; }

private:
    int m_nShownTimes = 0;
};
