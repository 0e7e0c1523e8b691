#include "shop/ShopLayer.h"

#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"

#include <climits>

bool ShopLayer::paygold(int price) {
    const int gold = getDefaultInt("gold");
    if (gold < price) {
        engine::NotificationCenter::getInstance()->postNotification(Notifications::kShowGoldShop);
        return false;
    }
    setDefaultInt("gold", gold - price);
    engine::NotificationCenter::getInstance()->postNotification(Notifications::kShowMoney);
    return true;
}

void ShopLayer::getgold(int amount) {
    const int gold = getDefaultInt("gold");
    setDefaultInt("gold", amount > 0 && gold > INT_MAX - amount ? INT_MAX : gold + amount);
    engine::NotificationCenter::getInstance()->postNotification(Notifications::kEaseShowMoney);
}

bool ShopLayer::init() {
    if (!Layer::init()) return false;
    engine::NotificationCenter::getInstance()->addObserver(this, Notifications::kShowGoldShop,
                                                            [this] { onShowGoldShop(); });
    return true;
}

void ShopLayer::show(int page) {
    sendMesseageToAndroid(kMsgPlacement2Hide);
    sendMesseageToAndroid(kMsgPlacement1Hide);
    sendMesseageToAndroid(kMsgPlacement3Show);
    m_nShownPage = page;
    engine::log("shop: page %d", page);
    engine::NotificationCenter::getInstance()->postNotification(Notifications::kGameTargetVisbleChange);
}

void ShopLayer::onShowGoldShop() {
    show(kCoinsPage);
    engine::NotificationCenter::getInstance()->postNotification(Notifications::kCloseNewGameBtnNode);
}
