#include "RecipeTexts.h"

namespace RecipeTexts {

const LangText SaveAsRecipeItem{"Save as recipe…", "Сохранить как рецепт…", "Išsaugoti kaip receptą…"};
const LangText EditRecipeItem{"Edit recipe…", "Редактировать рецепт…", "Redaguoti receptą…"};

const LangText NewRecipeTitle{"Save as recipe", "Сохранение рецепта", "Recepto išsaugojimas"};
const LangText EditRecipeTitle{"Edit recipe", "Редактирование рецепта", "Recepto redagavimas"};
const LangText NameLabel{"Name:", "Название:", "Pavadinimas:"};
const LangText CookedLabel{
    "Weight of the cooked dish, g:", "Вес готового блюда, г:", "Pagaminto patiekalo svoris, g:"};
const LangText CookedHint{"Empty: the ingredients' weight", "Пусто — вес ингредиентов",
                          "Tuščia – ingredientų svoris"};
const LangText ServingsLabel{"Servings:", "Порций:", "Porcijų:"};
const LangText IngredientsLabel{"Ingredients:", "Ингредиенты:", "Ingredientai:"};
const LangText IngredientColumn{"Ingredient", "Ингредиент", "Ingredientas"};
const LangText GramsColumn{"g", "г", "g"};
const LangText KcalColumn{"kcal", "ккал", "kcal"};
const LangText RemoveButton{"Remove ingredient", "Удалить ингредиент", "Pašalinti ingredientą"};
const LangText ProductToAddLabel{"Product to add:", "Добавить продукт:", "Pridėti produktą:"};
const LangText GramsToAddLabel{"g:", "г:", "g:"};
const LangText AddButton{"Add", "Добавить", "Pridėti"};
const LangText SaveButton{"Save", "Сохранить", "Išsaugoti"};
const LangText CancelButton{"Cancel", "Отмена", "Atšaukti"};

const LangText ServingWord{"serving", "порция", "porcija"};

const LangText EmptyMealListMessage{
    "The list of selected products is empty: there is nothing to save as a recipe.",
    "Список выбранных продуктов пуст: сохранять как рецепт нечего.",
    "Pasirinktų produktų sąrašas tuščias: nėra ką išsaugoti kaip receptą."};
const LangText NoNameMessage{"Please enter the recipe's name.", "Введите название рецепта.",
                             "Įveskite recepto pavadinimą."};
const LangText NoIngredientsMessage{"The recipe has no ingredients.", "В рецепте нет ингредиентов.",
                                    "Recepte nėra ingredientų."};
const LangText NoWeightMessage{"The ingredients weigh nothing: please enter the weight of the cooked dish.",
                               "Ингредиенты ничего не весят: введите вес готового блюда.",
                               "Ingredientai nieko nesveria: įveskite pagaminto patiekalo svorį."};
const LangText UnknownProductMessage{"There is no product of this name in the product table.",
                                     "В таблице продуктов нет продукта с таким названием.",
                                     "Produktų lentelėje nėra tokio pavadinimo produkto."};
const LangText CannotWriteMessage{"The recipe file could not be saved.", "Не удалось сохранить файл рецепта.",
                                  "Recepto failo išsaugoti nepavyko."};
const LangText CannotReadMessage{"The recipe file of this product cannot be read.",
                                 "Файл рецепта этого продукта не читается.",
                                 "Šio produkto recepto failo nepavyksta perskaityti."};
const LangText ProductGoneMessage{"The product of this recipe is no longer in the product table.",
                                  "Продукта этого рецепта больше нет в таблице продуктов.",
                                  "Šio recepto produkto produktų lentelėje nebėra."};

const LangText CannotDeleteMessage{"The recipe file could not be deleted.",
                                   "Не удалось удалить файл рецепта.", "Recepto failo ištrinti nepavyko."};

const LangText DeleteFileQuestion{
    "This product was saved as a recipe. Delete its recipe file “%1” too?",
    "Этот продукт сохранён как рецепт. Удалить и файл рецепта «%1»?",
    "Šis produktas išsaugotas kaip receptas. Ištrinti ir jo recepto failą „%1“?"};

} // namespace RecipeTexts
