#pragma once
// The coin price of an undo taken without undo boosters.

// The price when the table opens.
inline constexpr int kFirstUndoPrice = 20;

// The price after a press of the undo button. Presses made without undo
// boosters (`countBefore` ≤ 0, read before the press) raise it by 10 up to
// 50 on installations of version 2 or later; otherwise it stays.
constexpr int nextUndoPrice(int price, int countBefore, int version) {
    return price <= 49 && countBefore <= 0 && version >= 2 ? price + 10 : price;
}
