#include "frontend/SettingLayer.h"

SettingLayer* SettingLayer::getInstance() {
    static SettingLayer* m_settingLayer = [] {
        engine::RefPtr<SettingLayer> layer = engine::makeRef<SettingLayer>();
        layer->retain(); // kept for the process
        return layer.get();
    }();
    return m_settingLayer;
}

void SettingLayer::InitActAction() { m_bClosed = true; }

void SettingLayer::OpenSetting() { m_bClosed = false; }

void SettingLayer::closeSetting() { m_bClosed = true; }

void SettingLayer::updateRedDotNum(int achievements, int games) {
    m_nAchievementDot = achievements;
    m_nGamesDot = games;
}
