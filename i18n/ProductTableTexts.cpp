#include "ProductTableTexts.h"

namespace ProductTableTexts {

const LangText CannotSaveMessage{"Unable to save the product list table to the file",
                                 "Не удалось сохранить список продуктов в файл",
                                 "Nepavyko išsaugoti produktų sąrašo lentelės į failą"};

const LangText NoDataFolderReason{"The data folder could not be created.", "Не удалось создать папку данных.",
                                  "Nepavyko sukurti duomenų aplanko."};

} // namespace ProductTableTexts
