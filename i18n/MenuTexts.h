#pragma once

#include "LangText.h"

// The window's one menu: the button's name and the hint with its key.
namespace MenuTexts {

inline constexpr LangText MenuName{"Menu", "Меню", "Meniu"};
inline constexpr LangText MenuHint{"Menu (F10)", "Меню (F10)", "Meniu (F10)"};

} // namespace MenuTexts
