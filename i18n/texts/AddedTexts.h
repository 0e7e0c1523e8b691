#pragma once
// Texts added after the table's reserved ids: captions of the screens that
// the first 126 ids do not cover. One row per id, from kFirstAddedTextId
// on, with its eleven languages in the column order of I18N.h (English,
// Portuguese, Spanish, French, Arabic, Japanese, German, Korean, Hindi,
// Chinese, Russian). Compiled into the table of I18N.cpp only.

#include <array>

namespace i18n_texts {

inline constexpr int kFirstAddedTextId = 130;
inline constexpr int kAddedTextCount = 5;
using AddedTextRow = std::array<const char*, 11>;

inline constexpr std::array<AddedTextRow, kAddedTextCount> kAddedTexts = {{
    // 130: the caption under the stock's counter
    {"Cards", "Cartas", "Cartas", "Cartes", "أوراق", "カード", "Karten", "카드", "पत्ते", "纸牌", "Карты"},
    // 131: the word of the perfect-pair burst
    {"PERFECT", "PERFEITO", "PERFECTO", "PARFAIT", "مثالي", "パーフェクト", "PERFEKT", "퍼펙트", "परफ़ेक्ट", "完美",
     "ИДЕАЛЬНО"},
    // 132: the out-of-moves button that gives three cards for a video
    {"Free cards", "Cartas grátis", "Cartas gratis", "Cartes gratuites", "أوراق مجانية", "無料カード",
     "Gratis-Karten", "무료 카드", "मुफ़्त पत्ते", "免费纸牌", "Бесплатные карты"},
    // 133, 134: the two states of the settings panel's switches
    {"ON", "SIM", "SÍ", "OUI", "تشغيل", "オン", "AN", "켜기", "चालू", "开", "ВКЛ"},
    {"OFF", "NÃO", "NO", "NON", "إيقاف", "オフ", "AUS", "끄기", "बंद", "关", "ВЫКЛ"},
}};

} // namespace i18n_texts
