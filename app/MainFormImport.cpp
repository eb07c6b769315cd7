// Import of a food table: the command in the window's menu opens the import dialog; the
// table of the interface language is saved before and read again after it takes products.
#include "Dialogs.h"
#include "FendaroMainForm.h"
#include "ImportDialog.h"
#include "ImportTexts.h"
#include "InterfaceLanguage.h"
#include "ProductCatalogue.h"

#include <QAction>
#include <QMenu>

void TFendaroMainForm::SetUpImport() {
    m_importProducts = new QAction(this);
    m_importProducts->setObjectName(QStringLiteral("MenuItemImportProducts"));
    MainMenu->addSeparator();
    MainMenu->addAction(m_importProducts);
    // The text follows the interface language whenever the menu shows.
    auto applyText = [this] { m_importProducts->setText(ImportTexts::ImportItem(m_language->OrEnglish())); };
    applyText();
    connect(MainMenu, &QMenu::aboutToShow, this, applyText);
    connect(m_importProducts, &QAction::triggered, this, [this] { OpenImportDialog(); });
}

void TFendaroMainForm::OpenImportDialog() {
    const int language = m_language->OrEnglish();
    auto tablePath = [this](int tableLanguage) { return Files.TableFile(tableLanguage); };
    // The table shown may hold edits: they reach the file before products are appended to it.
    auto prepare = [this, language](int tableLanguage) {
        if (!m_language->Known() || tableLanguage != Language())
            return true;
        SaveProductListTable();
        if (!m_products->Changed())
            return true;
        Dlg().Message(ImportTexts::UnsavedTableMessage(language));
        return false;
    };
    auto* dialog = new ImportDialog(language, m_language->Known() ? Language() : language, Dlg(), tablePath,
                                    prepare, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &ImportDialog::Imported, this, [this](int tableLanguage) {
        if (m_language->Known() && tableLanguage == Language())
            LoadProductListTable();
    });
    dialog->show();
}
