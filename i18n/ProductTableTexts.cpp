#include "ProductTableTexts.h"

namespace ProductTableTexts {

const LangText CannotSaveMessage{"Unable to save the product list table to the file",
                                 "Не удалось сохранить список продуктов в файл",
                                 "Nepavyko išsaugoti produktų sąrašo lentelės į failą"};

const LangText NoDataFolderReason{"The data folder could not be created.", "Не удалось создать папку данных.",
                                  "Nepavyko sukurti duomenų aplanko."};

const LangText EarlierFormKeptMessage{
    "The product table now also keeps portions, nutrients or barcodes. An older version of Fendaro that "
    "saves it would drop them, so the table as it was before is kept here:",
    "Таблица продуктов теперь хранит и порции, нутриенты или штрихкоды. Более старая версия Fendaro "
    "при сохранении удалила бы их, поэтому прежняя таблица сохранена здесь:",
    "Produktų lentelėje dabar saugomos ir porcijos, maistinės medžiagos ar brūkšniniai kodai. Senesnė "
    "Fendaro versija juos išsaugodama pašalintų, todėl ankstesnė lentelė išsaugota čia:"};

const LangText ShippedTailsAddedMessage{
    "Products that gained portions and more nutrients in %2: %1. Only products still as shipped took them; "
    "your own and edited products stay as they were.",
    "Продуктов, получивших порции и другие нутриенты, в %2: %1. Их получили только продукты, которые вы не "
    "меняли; ваши собственные и изменённые продукты остались как были.",
    "Produktų, gavusių porcijas ir daugiau maistinių medžiagų, faile %2: %1. Juos gavo tik nepakeisti "
    "produktai; jūsų pačių sukurti ir pakeisti produktai liko tokie, kokie buvo."};

const LangText CloseWithoutSavingQuestion{
    "The product list table was not saved. Close anyway and lose the changes?",
    "Таблица списка продуктов не сохранена. Всё равно закрыть и потерять изменения?",
    "Produktų sąrašo lentelė neišsaugota. Vis tiek uždaryti ir prarasti pakeitimus?"};

} // namespace ProductTableTexts
