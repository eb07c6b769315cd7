#pragma once

#include <QString>

// A file refused for its size, in the interface language.
namespace SizeLimitTexts {

// The reader's "The file is too large: 40 GB (the most this file may hold is 4 GB)."
// in the language, numbers with its decimal mark; empty when the reason is another.
QString TooLarge(const QString& reason, int language);

} // namespace SizeLimitTexts
