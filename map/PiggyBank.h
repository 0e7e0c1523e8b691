#pragma once
// The piggy bank's content rules: star coins pour in up to a capacity of
// 600, and the first time it fills (or first reaches the amount that can be
// bought) the player is told once ("showPiggyBankFull"). The content itself
// is read and written with getBiggyBankGold / setBiggyBankGold.

// The piggy bank never holds more.
inline constexpr int kPiggyBankCapacity = 600;
// From this content on the piggy bank can be bought.
inline constexpr int kPiggyBankBuyMinimum = 300;

struct PiggyPour {
    int before = 0;     // content before the pour
    int after = 0;      // content after it, at most the capacity
    bool refused = false; // it was already full: the coins bounce off
    int notices = 0;    // times "showPiggyBankFull" is due (0 … 2)
};

// Pours `coins` into the stored piggy bank, capped at 600. With
// `lastOfResult` (the last star of a result) the two one-time notices are
// checked and their flags stored: "piggy_bank_full_showen" when the
// uncapped total went past 599, "piggy_bank_full_first" when the capped
// content is at least 300.
PiggyPour pourIntoPiggyBank(int coins, bool lastOfResult);
