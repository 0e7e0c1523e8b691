#pragma once
// The ad configuration: a process-wide holder of feed 5's values,
// built by the title screen's first getInstance(), which observes
// "ShowAdInfoRefresh" and requests feed 5 with package 32 and the current
// language's two-letter code. Until the feed arrives (and whenever it fails
// or is empty) the values stay at their load values: not ready, no ad,
// cardinal 3.
//
// The ad gate canShowAd() (always true) lives with the shared helpers
// (app/common/Helpers.h) and is declared there.

#include "app/common/Helpers.h"
#include "engine/core/Scene.h"

#include <string>

class ShowAdData : public engine::Layer {
public:
    static constexpr int kPackage = 32;
    static constexpr int kDefaultCardinal = 3;

    static ShowAdData* getInstance();
    static engine::RefPtr<ShowAdData> create() { return engine::makeRef<ShowAdData>(); }
    bool init() override;

    // When the feed-5 list has records: ready; bShowAd exactly when record
    // 0's value is "true"; cardinal = record 1's value read like atoi (kept
    // when there is no record 1).
    void onShowAdInfoRefresh(engine::Ref* sender);

    // "en", "pt", "es", "fr", "ar", "ja", "de", "ko", "hi", "zh", "ru" for the
    // language ids 0 … 10 (I18N::LanguageId); "en" for any other id.
    static std::string getLanguage();
    static const char* languageCode(int languageId);

    static bool showAdIsReady() { return isReady; }
    static bool getBShowAd() { return bShowAd; }
    static int getCardinal() { return m_cardinal; }

    static bool isReady;
    static bool bShowAd;
    static int m_cardinal;
    static ShowAdData* m_showAdData;

    // Lets the singleton go and restores the load values (tests, the
    // driver's sessions); the next getInstance() requests again.
    static void destroyInstance();

    // atoi: leading blanks, an optional sign, decimal digits up to the first
    // other character; 0 without digits (FeedParser::toInt).
    static int parseCardinal(const std::string& text);
};
