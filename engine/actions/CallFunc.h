#pragma once
// Calls a function once. The function may stop the action, stop the node's
// actions or remove the node: the action runs nothing more after that.

#include "engine/actions/ActionInstant.h"

#include <functional>

namespace engine {

class CallFunc : public ActionInstant {
public:
    static RefPtr<CallFunc> create(std::function<void()> function) { return makeRef<CallFunc>(std::move(function)); }
    bool init(std::function<void()> function) {
        m_function = std::move(function);
        return true;
    }
    void update(double /*t*/) override {
        if (m_function) m_function();
    }
    RefPtr<Action> clone() const override { return create(m_function); }

private:
    std::function<void()> m_function;
};

} // namespace engine
