#pragma once
// The desktop's stand-in for a store's payment sheet: before the desktop
// host reports a purchase, the person at the desktop confirms it in a modal
// message box that says what the game would grant and that no money is
// involved (DesktopHost's purchase confirmation).

#include <SDL.h>

#include <string>

namespace desktop {

// The question for product n (1 … 15): what the game grants for it, and
// that the purchase is simulated; another n is said to grant nothing.
std::string purchaseQuestion(int product);

// Puts the question over `window` with "Buy (simulated)" and "Cancel"; true
// for the first. Cancel, Escape, closing the box or a box that cannot be
// shown decline.
bool askSimulatedPurchase(SDL_Window* window, int product);

} // namespace desktop
