#include "ProductTableTexts.h"

namespace ProductTableTexts {

const LangText CannotSaveMessage{"Unable to save the product list table to the file",
                                 "Не удалось сохранить список продуктов в файл",
                                 "Nepavyko išsaugoti produktų sąrašo lentelės į failą"};

const LangText NoDataFolderReason{"The data folder could not be created.", "Не удалось создать папку данных.",
                                  "Nepavyko sukurti duomenų aplanko."};

const LangText CloseWithoutSavingQuestion{
    "The product list table was not saved. Close anyway and lose the changes?",
    "Таблица списка продуктов не сохранена. Всё равно закрыть и потерять изменения?",
    "Produktų sąrašo lentelė neišsaugota. Vis tiek uždaryti ir prarasti pakeitimus?"};

} // namespace ProductTableTexts
