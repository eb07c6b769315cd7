// Products chosen by their barcode: a scanner types the code into the quick search and
// presses Enter. A scan that lands in the grams field is refused there, never weighed.
#include "Barcode.h"
#include "BarcodeTexts.h"
#include "Bounds.h"
#include "BoundsTexts.h"
#include "Dialogs.h"
#include "Edit.h"
#include "FendaroMainForm.h"
#include "InterfaceLanguage.h"
#include "ProductCatalogue.h"
#include "ProductExtras.h"
#include "ProductTable.h"
#include "StringGrid.h"

#include <QApplication>

void TFendaroMainForm::SetUpBarcodes() {
    // Refused digits belong to the text they were typed after: a new text, or a new visit to
    // the field, is weighed again.
    connect(ProductGEdit, &QLineEdit::textChanged, this, [this] { m_gramsRefusedDigits = 0; });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now == ProductGEdit)
            m_gramsRefusedDigits = 0;
    });
}

bool TFendaroMainForm::ChooseByBarcode() {
    const QString code = SearchEdit->text();
    if (!Barcode::IsCode(code))
        return false;
    const auto choose = [this](int row) {
        ShowAllProducts();
        ProductStringGrid->SetRow(row);
        ProductStringGrid->scrollTo(ProductStringGrid->model()->index(row, ProductTable::Name));
        FoundPosition = 0;
        ConnectProductStringGridSelectCell();
        ConfirmSearchedProduct();
        FocusGrams();
    };
    if (const int row = m_products->FindBarcode(code); row >= 0) {
        choose(row);
        return true;
    }
    // The next scan replaces the code that was not found.
    const auto backToSearch = [this] {
        FocusUnlessPhone(SearchEdit);
        SearchEdit->selectAll();
    };
    const int l = Language();
    if (!m_language->Known()) {
        backToSearch();
        return true;
    }
    const int chosen = m_rowChosenBeforeTyping;
    if (chosen < 0 || chosen >= m_products->RowCount()) {
        Dlg().Message(BarcodeTexts::NoProductHasCode(l).arg(code));
        backToSearch();
        return true;
    }
    const QString name = m_products->Cell(ProductTable::Name, chosen);
    const QString tail = m_products->Cell(ProductTable::TailColumn, chosen);
    ProductExtras::Extras extras;
    if (!tail.isEmpty() && !ProductExtras::Parse(tail, extras)) {
        Dlg().Message(BarcodeTexts::CannotAttach(l).arg(name));
        backToSearch();
        return true;
    }
    const QString question = extras.Barcode.isEmpty()
                                 ? BarcodeTexts::AttachQuestion(l).arg(code, name)
                                 : BarcodeTexts::ReplaceQuestion(l).arg(code, name, extras.Barcode);
    if (!Dlg().Confirm(question)) {
        backToSearch();
        return true;
    }
    extras.Barcode = code;
    m_products->SetExtras(chosen, extras);
    choose(chosen);
    return true;
}

bool TFendaroMainForm::RefuseOverlongGrams() {
    // A digit too many is a slip the field absorbs, as it always has; a scan is 8 digits or more.
    constexpr qsizetype ShortestCode = 8;
    if (ProductGEdit->text().size() + m_gramsRefusedDigits < ShortestCode)
        return false;
    // The field kept only the first digits: what it shows is not what was typed.
    ProductGEdit->setText(QStringLiteral("0"));
    if (m_language->Known())
        Dlg().Message(BoundsTexts::OutOfRangeMessage(Bounds::Quantity::Grams, Language()));
    FocusGrams();
    return true;
}
