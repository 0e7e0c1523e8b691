#pragma once
// The plumbing every dialog shares: a layer built from a layout file with
// its timeline, modal while shown.
//
// A subclass calls loadDialogLayout() from its init(); from then on the
// timeline rests at frame 0 and a one-by-one listener swallows every touch
// that reaches the dialog while swallowsTouches() is true (touches its own
// buttons take come first, as they are drawn on top). openDialog() and
// closeDialog() set and clear the shown mark with the dialog's frame
// ranges; what else a dialog does when it opens or closes stays in the
// subclass.

#include "app/common/ModalWindow.h"
#include "engine/core/Scene.h"
#include "engine/ui/ActionTimeline.h"

#include <string>

class DialogLayer : public engine::Layer, public ModalWindow {
public:
    // Seconds from closing to requestRemoval().
    static constexpr float kRemoveDelay = 1.0f / 3.0f;

    // True from openDialog() to the next closeDialog().
    bool isShown() const { return m_bShown; }
    engine::ActionTimeline* getTimeline() const { return m_pTimeline.get(); }
    // Open as the player sees it: while the dialog is modal.
    bool isWindowShown() const override { return swallowsTouches(); }

protected:
    // Adds the layout `layout` as a child, runs its timeline on it paused at
    // frame 0 and, unless `swallowTouches` is false (a dialog whose layout
    // catches touches itself), installs the swallowing listener. Returns the
    // layout's root, which the dialog owns.
    engine::Node* loadDialogLayout(const char* layout, bool swallowTouches = true);
    // As loadDialogLayout with a root built elsewhere (a layout nested in a
    // scene's layout and taken out of it): `root` leaves its parent and
    // becomes the dialog's; its timeline comes from the file `layout`.
    engine::Node* adoptDialogLayout(engine::Node* root, const char* layout, bool swallowTouches = true);
    // For a dialog that lives on from scene to scene: runs a fresh timeline
    // of its layout on the root, paused at frame 0, and clears the shown
    // mark (the old timeline, and an opening or closing under way, went with
    // the old scene's actions).
    void restartDialog();
    // Makes the dialog visible, marks it shown (and opened, for the window
    // order) and plays the timeline from `startFrame` to `endFrame` once.
    void openDialog(int startFrame, int endFrame);
    // Only while shown (returns false otherwise): clears the mark, plays
    // `startFrame` … `endFrame` once, hides the dialog when they have run
    // and, unless `postClose` is false (a dialog that leaves the promotion
    // button to its owner), posts "closeNewGameBtnNode".
    bool closeDialog(int startFrame, int endFrame, bool postClose = true);
    // After closeDialog(), for dialogs that go away once closed: calls
    // requestRemoval() kRemoveDelay seconds from now.
    void scheduleRemoval();
    // Asks the owner to remove the dialog; the default removes it from its
    // parent.
    virtual void requestRemoval();
    // Whether the dialog is modal now; by default while shown. A dialog
    // whose owner keeps the shown state answers from the owner.
    virtual bool swallowsTouches() const { return m_bShown; }

private:
    // Tag of the hiding after the closing frames.
    static constexpr int kDialogHidingTag = 0x4449;

    std::string m_layout;
    engine::Node* m_pRoot = nullptr;
    engine::RefPtr<engine::ActionTimeline> m_pTimeline;
    bool m_bShown = false;
};
