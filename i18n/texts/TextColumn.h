#pragma once
// One language's texts, indexed by text id 0 … 125. Each language lives in
// a header of its own under this folder and is compiled into the table of
// I18N.cpp only.

#include <array>

namespace i18n_texts {

inline constexpr int kFilledTextCount = 126;
using TextColumn = std::array<const char*, kFilledTextCount>;

} // namespace i18n_texts
