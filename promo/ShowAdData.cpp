/*
 * Asks the server for the advertising settings and turns the reply into static values that can be
 * read without an instance. Building the instance sends the request; a notification then leads to
 * onShowAdInfoRefresh, which reads HttpHelper::ShowADInfo. Until a reply with records arrives, the
 * defaults hold.
 */
#include "promo/ShowAdData.h"

#include "promo/HttpHelper.h"

#include "app/common/Notifications.h"
#include "engine/core/NotificationCenter.h"
#include "i18n/I18N.h"


bool ShowAdData::isReady = false;
bool ShowAdData::bShowAd = false;
int ShowAdData::m_cardinal = ShowAdData::kDefaultCardinal;
ShowAdData* ShowAdData::m_showAdData = nullptr;

ShowAdData* ShowAdData::getInstance() {
    if (!m_showAdData) {
        engine::RefPtr<ShowAdData> made = create();
        m_showAdData = made.get();
        m_showAdData->retain(); // kept for the process
    }
    return m_showAdData;
}

void ShowAdData::destroyInstance() {
    if (m_showAdData) {
        ShowAdData* instance = m_showAdData;
        m_showAdData = nullptr;
        // The observer's lambda holds a plain this, so it has to go before the release that may
        // delete the object.
        engine::NotificationCenter::getInstance()->removeAllObservers(instance);
        instance->release();
    }
    isReady = false;
    bShowAd = false;
    m_cardinal = kDefaultCardinal;
}

bool ShowAdData::init() {
    if (!Layer::init()) return false;
    // Registered before the request is sent, so that even an immediate reply is noticed.
    engine::NotificationCenter::getInstance()->addObserver(this, Notifications::kShowAdInfoRefresh,
                                                           [this] { onShowAdInfoRefresh(this); });
    HttpHelper::getInstance()->sendSelectShowADInfoRequest(kPackage, getLanguage().c_str());
    return true;
}

void ShowAdData::onShowAdInfoRefresh(engine::Ref*) {
    const std::vector<GameInfo>& values = HttpHelper::ShowADInfo;
    // An empty reply changes nothing: values from an earlier one stay in force.
    if (values.empty()) return;
    isReady = true;
    // Records count by position: the first is the switch, the second the number. Only the exact
    // text "true" switches on; "TRUE" or "1" gives false. With a single record, m_cardinal keeps
    // its value.
    bShowAd = values[0].configValue == "true";
    if (values.size() > 1) m_cardinal = parseCardinal(values[1].configValue);
}

const char* ShowAdData::languageCode(int languageId) {
    static const char* const kCodes[] = {"en", "pt", "es", "fr", "ar", "ja", "de", "ko", "hi", "zh", "ru"};
    // The table has 11 codes, so ids 0 to 10 are valid: 3 gives "fr", while -1 and 11 fall back to
    // "en".
    if (languageId < 0 || languageId >= static_cast<int>(sizeof kCodes / sizeof kCodes[0])) return "en";
    return kCodes[languageId];
}

std::string ShowAdData::getLanguage() { return languageCode(I18N::LanguageId); }

int ShowAdData::parseCardinal(const std::string& text) { return FeedParser::toInt(text); }
