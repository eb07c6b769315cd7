#include "BarcodeTexts.h"

namespace BarcodeTexts {

const LangText AttachQuestion{"No product has the code %1.\nAttach this code to \"%2\"?",
                              "Ни у одного продукта нет кода %1.\nПрисвоить этот код продукту «%2»?",
                              "Nė vienas produktas neturi kodo %1.\nPriskirti šį kodą produktui „%2“?"};

const LangText ReplaceQuestion{
    "No product has the code %1.\nAttach this code to \"%2\" in place of its code %3?",
    "Ни у одного продукта нет кода %1.\nПрисвоить этот код продукту «%2» вместо его кода %3?",
    "Nė vienas produktas neturi kodo %1.\nPriskirti šį kodą produktui „%2“ vietoj jo kodo %3?"};

const LangText NoProductHasCode{
    "No product has the code %1.\nTo attach it to a product, choose the product and enter the code again.",
    "Ни у одного продукта нет кода %1.\nЧтобы присвоить его продукту, выберите продукт и введите код ещё "
    "раз.",
    "Nė vienas produktas neturi kodo %1.\nNorėdami jį priskirti produktui, pasirinkite produktą ir įveskite "
    "kodą "
    "dar kartą."};

const LangText CannotAttach{
    "The line of \"%1\" holds data of another form; a code cannot be attached to it here.",
    "Строка продукта «%1» содержит данные другого формата; присвоить ей код здесь нельзя.",
    "Produkto „%1“ eilutėje yra kito formato duomenų; kodo jai čia priskirti negalima."};

} // namespace BarcodeTexts
