#include "engine/actions/TintTo.h"

namespace engine {

RefPtr<Action> TintTo::clone() const {
    // The steps of a TintTo are its colour's channels, 0 … 255.
    return create(getDuration(), Color3B{static_cast<uint8_t>(m_dr), static_cast<uint8_t>(m_dg),
                                         static_cast<uint8_t>(m_db)});
}

} // namespace engine
