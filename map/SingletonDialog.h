#pragma once
// The base of the dialogs that live for the whole process and that each
// scene takes over in turn (the star chest, the piggy bank and its success
// dialog): one object, built on first use and kept.

#include "app/common/DialogLayer.h"

#include <utility>

template <class Dialog>
class SingletonDialog : public DialogLayer {
public:
    // Created on first use and kept for the process; null (logged, tried
    // again on the next call) when the layout lacks a widget it needs.
    static Dialog* getInstance() {
        if (m_pInstance == nullptr) {
            engine::RefPtr<Dialog> dialog = engine::makeRef<Dialog>();
            if (!dialog) return nullptr;
            dialog->retain(); // kept for the process
            m_pInstance = dialog.get();
        }
        return m_pInstance;
    }
    // Lets the dialog go (tests, the driver's sessions: a new engine run,
    // whose reset took the dialog's touch listeners); the next getInstance()
    // builds it anew.
    static void destroyInstance() {
        if (m_pInstance == nullptr) return;
        Dialog* dialog = std::exchange(m_pInstance, nullptr);
        dialog->removeFromParent();
        dialog->release();
    }

private:
    static inline Dialog* m_pInstance = nullptr;
};
