/*
 * Validates and appends a new product from the add-product panel, and wires the panel's keys so
 * Enter walks its fields. The constructor connects the buttons and sets each field's key handler;
 * Enter in the grams field or the last optional nutrient runs the same add path as the button.
 * AddNewProductButtonClick checks name and nutrient text, the nutrients' ranges, the optional
 * nutrients, then kcal per 100 g, and returns at the first failing field with it focused. Only
 * after all checks pass are the cells built and appended; then the panel is cleared and hidden,
 * and ProductAdded is emitted. All focus changes go through the injected m_focus callback.
 */
#include "AddProductPanel.h"

#include "Bounds.h"
#include "BoundsTexts.h"
#include "Catalogue.h"
#include "CatalogueTexts.h"
#include "Dialogs.h"
#include "Edit.h"
#include "EnergyTexts.h"
#include "ExtraNutrientTexts.h"
#include "ExtraNutrients.h"
#include "InterfaceLanguage.h"
#include "NumberText.h"
#include "PersonalData.h"
#include "ProductCatalogue.h"
#include "ProductTable.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <optional>
#include <utility>

AddProductPanel::AddProductPanel(const Controls& controls, ProductCatalogue& products,
                                 const PersonalData& personal, const InterfaceLanguage& language,
                                 Dialogs& dialogs, std::function<bool(QWidget*)> focus, QWidget* afterClose,
                                 QObject* parent)
    : QObject(parent), m_controls(controls), m_products(products), m_personal(personal), m_language(language),
      m_dialogs(dialogs), m_focus(std::move(focus)), m_afterClose(afterClose) {
    const Controls& c = m_controls;
    connect(c.AddNewProductButton, &QAbstractButton::clicked, this, [this] { AddNewProductButtonClick(); });
    connect(c.CancelAddProductButton, &QAbstractButton::clicked, this,
            [this] { CancelAddProductButtonClick(); });
    c.AddNewProductNameEdit->SetKeyDownHandler(
        [this](quint16& key, QChar&, Qt::KeyboardModifiers) { AddNewProductNameEditKeyDown(key); });
    Edit* kcal = c.AddNewProductkcalEdit;
    kcal->SetKeyDownHandler([this, kcal](quint16& key, QChar& keyChar, Qt::KeyboardModifiers) {
        // The third argument of DecimalKeyDown is what Enter does; here it only moves on to the
        // grams, so adding is left to the grams field.
        kcal->DecimalKeyDown(key, keyChar, [this] { m_focus(m_controls.AddNewProductGramsEdit); });
    });
    Edit* grams = c.AddNewProductGramsEdit;
    grams->SetKeyDownHandler([this, grams](quint16& key, QChar& keyChar, Qt::KeyboardModifiers) {
        grams->DecimalKeyDown(key, keyChar, [this] { AddNewProductButtonClick(); });
    });
    // The nutrients take numbers only; Enter there does nothing.
    for (Edit* field : {c.ProteinEdit, c.FatEdit, c.CarbohydrateEdit})
        field->SetKeyDownHandler([field](quint16& key, QChar& keyChar, Qt::KeyboardModifiers) {
            field->DecimalKeyDown(key, keyChar, {});
        });
    // The optional ones take the same characters; Enter moves on as from the kcal, and from
    // the last one adds the product as from the grams.
    for (size_t n = 0; n < c.Nutrients.size(); ++n) {
        Edit* field = c.Nutrients[n];
        // Unlike the three main nutrients, these fields get an explicit filter of digits and the
        // point.
        field->SetFilterChar(QStringLiteral("0123456789."));
        // Only the last field gets null, so with the four fields n = 3 adds the product and n =
        // 0..2 move to n + 1.
        Edit* next = n + 1 < c.Nutrients.size() ? c.Nutrients[n + 1] : nullptr;
        field->SetKeyDownHandler([this, field, next](quint16& key, QChar& keyChar, Qt::KeyboardModifiers) {
            field->DecimalKeyDown(key, keyChar, [this, next] {
                if (next)
                    m_focus(next);
                else
                    AddNewProductButtonClick();
            });
        });
    }
}

void AddProductPanel::ApplyTexts() {
    // With no known language the captions keep whatever text they had.
    if (!m_language.Known())
        return;
    for (size_t n = 0; n < m_controls.NutrientLabels.size(); ++n)
        m_controls.NutrientLabels[n]->setText(ExtraNutrientTexts::Headings[n](Language()));
}

int AddProductPanel::Language() const {
    return m_language.Current();
}

void AddProductPanel::Open() {
    m_controls.AddNewProductPanel->show();
    m_controls.AddNewProductPanel->raise();
    // Only the grams are reset here; the name and kcal keep what a cancelled entry left, since
    // Clear runs only after a successful add.
    m_controls.AddNewProductGramsEdit->setText(QStringLiteral("100"));
    m_focus(m_controls.AddNewProductNameEdit);
}

void AddProductPanel::Clear() {
    m_controls.AddNewProductNameEdit->setText(QString());
    m_controls.AddNewProductkcalEdit->setText(QString());
    m_controls.AddNewProductGramsEdit->setText(QStringLiteral("100"));
}

void AddProductPanel::AddNewProductNameEditKeyDown(quint16& key) {
    if (key != Edit::KeyEnter)
        return;
    // Enter in the name overwrites any kcal already typed with "0", so the kcal field never starts
    // empty.
    m_controls.AddNewProductkcalEdit->setText(QStringLiteral("0"));
    m_focus(m_controls.AddNewProductkcalEdit);
}

void AddProductPanel::AddNewProductButtonClick() {
    const Controls& c = m_controls;
    const QString name = c.AddNewProductNameEdit->text();
    const QString nutrients[] = {c.ProteinEdit->text(), c.FatEdit->text(), c.CarbohydrateEdit->text()};

    // Every refusal comes before the first change, so a refused add leaves no trace.
    Edit* badField = nullptr;
    // The first failing field in this order is the one focused; a bad name hides bad nutrients
    // until it is corrected.
    if (!Catalogue::IsStorableCellText(name))
        badField = c.AddNewProductNameEdit;
    else if (!Catalogue::IsStorableCellText(nutrients[0]))
        badField = c.ProteinEdit;
    else if (!Catalogue::IsStorableCellText(nutrients[1]))
        badField = c.FatEdit;
    else if (!Catalogue::IsStorableCellText(nutrients[2]))
        badField = c.CarbohydrateEdit;
    if (badField) {
        if (m_language.Known())
            m_dialogs.Message(CatalogueTexts::ForbiddenCharactersMessage(Language()));
        m_focus(badField);
        return;
    }
    // A nutrient is read as the table reads it: a number beyond its range would count as unknown.
    Edit* const nutrientFields[] = {c.ProteinEdit, c.FatEdit, c.CarbohydrateEdit};
    for (int n = 0; n < 3; ++n) {
        // Relies on the Fat and Carbohydrate column numbers following Protein's, in the order of
        // the nutrients array.
        if (ProductTable::IsOutOfBounds(ProductTable::Protein + n, nutrients[n])) {
            m_dialogs.Message(BoundsTexts::OutOfRangeMessage(Bounds::Quantity::NutrientPer100g, Language()));
            m_focus(nutrientFields[n]);
            return;
        }
    }
    // The optional nutrients: empty is unknown, anything else a number in the nutrients' range.
    ProductExtras::Extras extras;
    for (size_t n = 0; n < c.Nutrients.size(); ++n) {
        // Value returns a reference into extras, so Read fills the optional slot in place; results
        // other than the two refused ones pass.
        std::optional<double>& value = ExtraNutrients::Value(extras, ExtraNutrients::Nutrient(n));
        const ExtraNutrients::Typed read = ExtraNutrients::Read(c.Nutrients[n]->text(), value);
        if (read == ExtraNutrients::Typed::NotANumber || read == ExtraNutrients::Typed::OutOfRange) {
            if (m_language.Known())
                m_dialogs.Message(
                    read == ExtraNutrients::Typed::NotANumber
                        ? ExtraNutrientTexts::NotANumberMessage(Language())
                        : BoundsTexts::OutOfRangeMessage(Bounds::Quantity::NutrientPer100g, Language()));
            m_focus(c.Nutrients[n]);
            return;
        }
    }
    const Catalogue::KcalPer100g kcal =
        Catalogue::KcalPer100gOf(c.AddNewProductkcalEdit->text(), c.AddNewProductGramsEdit->text());
    // Zero grams gets its own message and any other failing status the kcal-range one; both focus
    // the grams field.
    if (kcal.Status != Catalogue::KcalStatus::Ok) {
        if (m_language.Known())
            m_dialogs.Message(kcal.Status == Catalogue::KcalStatus::ZeroGrams
                                  ? CatalogueTexts::ZeroGramsMessage(Language())
                                  : CatalogueTexts::KcalOutOfRangeMessage(Language()));
        m_focus(c.AddNewProductGramsEdit);
        return;
    }
    // A ratio that could be computed is still refused if outside the kcal bounds, and then the
    // kcal field is focused instead.
    if (!Bounds::Contains(Bounds::Quantity::KcalPer100g, kcal.Value)) {
        m_dialogs.Message(BoundsTexts::OutOfRangeMessage(Bounds::Quantity::KcalPer100g, Language()));
        m_focus(c.AddNewProductkcalEdit);
        return;
    }

    QStringList cells(ProductTable::StoredColumnCount);
    cells[ProductTable::Name] = name;
    cells[ProductTable::Kcal] = NumberText::FloatToText(kcal.Value);
    cells[ProductTable::Protein] = nutrients[0];
    cells[ProductTable::Fat] = nutrients[1];
    cells[ProductTable::Carbohydrate] = nutrients[2];
    // The per-day text is computed from the kcal as stored, read back from its text, so it matches
    // the cell rather than the unrounded value; unreadable text gives 0.
    const double kcalPer100g = NumberText::TextToFloat(cells[ProductTable::Kcal], 0);
    // With no per-day words for the language the PerDay cell stays empty.
    if (const auto words = EnergyTexts::PerDayWordsFor(Language()))
        cells[ProductTable::PerDay] = m_personal.PerDayText(kcalPer100g, *words);
    cells[ProductTable::TailColumn] = ProductExtras::Format(extras);
    // The row Append returns is what ProductAdded reports.
    const int row = m_products.Append(cells);
    Clear();
    Hide();
    emit ProductAdded(row);
}

void AddProductPanel::CancelAddProductButtonClick() {
    Hide();
}

void AddProductPanel::Hide() {
    // The focus would otherwise wander off with the hidden panel; the table is where the user looks.
    const QWidget* focus = QApplication::focusWidget();
    // Focus is moved only when it sits inside the panel; focus elsewhere is left alone.
    if (focus && m_controls.AddNewProductPanel->isAncestorOf(focus))
        m_focus(m_afterClose);
    // Hiding comes after the focus move so the focused widget is still inside the panel while it
    // is being checked.
    m_controls.AddNewProductPanel->hide();
}
