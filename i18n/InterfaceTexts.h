#pragma once

#include "LangText.h"

#include <array>

// Shown in the details line while a product table is being read.
extern const LangText LoadingProductListMessage;

// What a row of the interface text table is written to.
enum class InterfaceTextKind {
    Caption,       // the window's title
    ActivityItem,  // an item of the activity list, Index = item
    ProductHeader, // a column header of the product table, Index = column
    MealHeader,    // a column header of the meal table, Index = column
    ControlText,   // the text of the control or menu entry named Target
};

struct InterfaceTextRow {
    InterfaceTextKind Kind;
    const char* Target; // objectName for ControlText, otherwise null
    int Index;          // item or column for lists and headers, otherwise -1
    LangText Text;
};

inline constexpr int InterfaceTextRowCount = 60;

// Every fixed text of the window, in the order the language change applies it.
extern const std::array<InterfaceTextRow, InterfaceTextRowCount> InterfaceTextTable;

// The six activity levels, item i of the activity list.
extern const std::array<LangText, 6> ActivityItemTexts;

// The About button's own word; also needed when the About text is closed.
extern const LangText AboutButtonText;
