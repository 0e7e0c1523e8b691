#include "map/GamePiggyBankLayer.h"

#include "app/common/Settings.h"
#include "engine/core/Log.h"

GamePiggyBankLayer* GamePiggyBankLayer::getInstance() {
    static GamePiggyBankLayer* s_instance = [] {
        engine::RefPtr<GamePiggyBankLayer> layer = engine::makeRef<GamePiggyBankLayer>();
        layer->retain(); // kept for the process
        return layer.get();
    }();
    return s_instance;
}

void GamePiggyBankLayer::show(int /*page*/) {
    ++m_nShownTimes;
    engine::log("piggy bank: %d coins", getBiggyBankGold());
}
