#pragma once
// What a player sees as a window over a scene: a dialog, a panel or a
// result screen. The QA driver lists the windows open in the running scene
// in the order they opened, named by their node's name (each window names
// its node after its class).

#include <cstdint>

class ModalWindow {
public:
    virtual ~ModalWindow() = default;

    // The window is open as the player sees it.
    virtual bool isWindowShown() const = 0;
    // Raised each time the window opens; a later opening has a larger stamp
    // than every earlier one in the process. 0 before the first opening.
    std::uint64_t getOpenStamp() const { return m_nOpenStamp; }

protected:
    // Called by the window whenever it opens.
    void markWindowOpened() { m_nOpenStamp = ++s_nLastStamp; }

private:
    static inline std::uint64_t s_nLastStamp = 0;
    std::uint64_t m_nOpenStamp = 0;
};
