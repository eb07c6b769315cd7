#pragma once

#include "LangText.h"

// The words of recipes: the two commands, the recipe dialog and its messages.
namespace RecipeTexts {

// The commands (the meal list's menu and the product table's menu, and the window's menu).
extern const LangText SaveAsRecipeItem;
extern const LangText EditRecipeItem;

// The dialog: its titles, labels, buttons and the columns of the ingredient list.
extern const LangText NewRecipeTitle;
extern const LangText EditRecipeTitle;
extern const LangText NameLabel;
extern const LangText CookedLabel;
extern const LangText CookedHint; // what an empty cooked weight means
extern const LangText ServingsLabel;
extern const LangText IngredientsLabel;
extern const LangText IngredientColumn;
extern const LangText GramsColumn;
extern const LangText KcalColumn;
extern const LangText RemoveButton;
extern const LangText ProductToAddLabel;
extern const LangText GramsToAddLabel;
extern const LangText AddButton;
extern const LangText SaveButton;
extern const LangText CancelButton;

// The word of the recipe's portion, in the table's language: "1 serving (350 g)".
extern const LangText ServingWord;

// Refusals, each said with its field focused.
extern const LangText EmptyMealListMessage;
extern const LangText NoNameMessage;
extern const LangText NoIngredientsMessage;
extern const LangText NoWeightMessage;
extern const LangText UnknownProductMessage;
// Followed by a line feed and the system's reason.
extern const LangText CannotWriteMessage;
// Followed by a line feed, the file and the system's reason.
extern const LangText CannotReadMessage;
// The product whose recipe was to be saved is no longer in the table.
extern const LangText ProductGoneMessage;

// Followed by a line feed and the system's reason.
extern const LangText CannotDeleteMessage;

// Deleting a product with a recipe: "%1" is the file's name. Yes deletes the file; No,
// the default, keeps it.
extern const LangText DeleteFileQuestion;

} // namespace RecipeTexts
