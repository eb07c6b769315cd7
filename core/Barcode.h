#pragma once

#include <QStringView>

// Product codes as a scanner types them.
namespace Barcode {

// 8, 12, 13 or 14 ASCII digits whose last digit is the GS1 check digit of the others.
bool IsCode(QStringView text);

} // namespace Barcode
