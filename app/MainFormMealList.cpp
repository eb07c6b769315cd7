// The meal list: choosing, adding, deleting, clearing, the total and the row colouring.
#include "AnchorLayout.h"
#include "Bounds.h"
#include "BoundsTexts.h"
#include "Dialogs.h"
#include "Diary.h"
#include "Edit.h"
#include "FendaroMainForm.h"
#include "HistoryView.h"
#include "InterfaceLanguage.h"
#include "MealDay.h"
#include "MealList.h"
#include "MealTexts.h"
#include "NumberText.h"
#include "PersonalData.h"
#include "PortionPicker.h"
#include "PortionTexts.h"
#include "ProductCatalogue.h"
#include "ProductTable.h"
#include "SelectedRowDelegate.h"
#include "SmallWidgets.h"
#include "StringGrid.h"
#include "ValueTexts.h"

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>

#include <cmath>

void TFendaroMainForm::ResetWeightFields() {
    ProductKgEdit->setText(QStringLiteral("0"));
    ProductGEdit->setText(QStringLiteral("0"));
    QuantityEdit->setText(QStringLiteral("1"));
    m_portionPicker->ChooseGrams();
}

bool TFendaroMainForm::FocusUnlessPhone(QWidget* target) {
    if (DeviceKind == DevicePhone)
        return false;
    target->setFocus();
    return true;
}

void TFendaroMainForm::FocusGrams() {
    // Also when the field had the focus already (a second F3): typing replaces the "0".
    if (FocusUnlessPhone(ProductGEdit))
        ProductGEdit->selectAll();
}

// The details line always names what "Add product" would append; a weight typed for
// another product does not carry over to this one.
void TFendaroMainForm::ShowChosenProduct(int row) {
    CurrentProductText->setText(row >= 0 ? m_products->Cell(ProductTable::Name, row) : QString());
    ResetWeightFields();
    // A click tells its row before the selection follows it.
    m_portionPicker->ShowProduct(row, Language());
}

void TFendaroMainForm::ProductStringGridSelectCell(QObject*, int, int row, bool&) {
    ShowChosenProduct(row);
    // While an "Edit product" command waits for its edit, the table keeps the focus so
    // that F2 or typing can start it on the row just chosen. Walking the table with the
    // arrow keys chooses each row on the way but stays in the table too; Enter then
    // goes on to the weight.
    if (!ProductStringGridEditing && !ProductStringGrid->MovingByKeyboard())
        FocusGrams();
}

void TFendaroMainForm::AddProductButtonClick(QObject*) {
    const MealDay::Change change(*m_meals);
    ProductKilograms = NumberText::TextToInt(ProductKgEdit->text(), 0);
    ProductGrams = NumberText::TextToInt(ProductGEdit->text(), 0);

    const int product = ProductStringGrid->Row();
    if (product < 0) {
        if (m_language->Known())
            Dlg().Message(MealTexts::SelectProductMessage(Language()));
        FocusUnlessPhone(SearchEdit);
        return;
    }
    // Checked on the typed numbers, before the quantity; 64 bits so two large fields cannot wrap.
    if (static_cast<long long>(ProductKilograms) + ProductGrams < 1) {
        if (m_language->Known())
            Dlg().Message(MealTexts::WeightTooSmallMessage(Language()));
        FocusGrams();
        return;
    }
    const double quantity = NumberText::TextToFloat(QuantityEdit->text(), 1.0);
    // A portion counts its own weight, not the whole grams the fields show it in; the
    // quantity is how many of it.
    const std::optional<ProductExtras::Portion> portion = m_portionPicker->ChosenFor(product);
    const MealList::ScaledWeight weight =
        portion ? MealList::ScaleWeight(0, 1, portion->Grams * quantity)
                : MealList::ScaleWeight(ProductKilograms, ProductGrams, quantity);
    if (!weight.Fits) {
        if (m_language->Known())
            Dlg().Message(MealTexts::WeightTooLargeMessage(Language()));
        FocusGrams();
        return;
    }
    // A catalogue value such as 1e308 kcal is no product's energy: it would swamp the total.
    const QString kcalPer100g = m_products->Cell(ProductTable::Kcal, product);
    if (ProductTable::IsOutOfBounds(ProductTable::Kcal, kcalPer100g)) {
        Dlg().Message(ValueTexts::ProductEnergyOutOfRangeMessage(Language()));
        FocusUnlessPhone(ProductGEdit);
        return;
    }
    const QString totalGrams = QString::number(weight.TotalGrams);
    const double rowCalories = MealList::RowCalories(kcalPer100g, totalGrams);
    if (!std::isfinite(rowCalories)) {
        if (m_language->Known())
            Dlg().Message(MealTexts::EnergyTooLargeMessage(Language()));
        FocusUnlessPhone(ProductGEdit);
        return;
    }
    // No one weighs more than this for a meal; a slip of the keys is not a row.
    if (!Bounds::Contains(Bounds::Quantity::Grams, weight.TotalGrams)) {
        Dlg().Message(BoundsTexts::OutOfRangeMessage(Bounds::Quantity::Grams, Language()));
        FocusGrams();
        return;
    }
    ProductKilograms = weight.Kilograms;
    ProductGrams = weight.Grams;

    QStringList row(MealList::ColumnCount);
    row[MealList::Name] = m_products->Cell(ProductTable::Name, product);
    row[MealList::KcalPer100g] = kcalPer100g;
    // The unit words are those of the moment; a later language switch leaves them.
    if (m_language->Known())
        row[MealList::Weight] =
            MealList::WeightText(ProductKilograms, ProductGrams, MealTexts::KilogramUnit(Language()),
                                 MealTexts::GramUnit(Language()));
    row[MealList::Grams] = totalGrams;
    row[MealList::Kcal] = NumberText::FloatToText(rowCalories);
    if (portion)
        row[MealList::PortionLabel] = PortionTexts::RowLabel(portion->Word, quantity, Language());
    // The nutrients of the row's weight, kept for the day's sums; a product without a value leaves it
    // unknown.
    Diary::FillMissingNutrients(
        row, Diary::NutrientsOfProduct([&](int column) { return m_products->Cell(column, product); }));
    m_meals->AppendRow(row);
    ResetWeightFields();
    SearchEdit->setText(QString());
    FocusUnlessPhone(SearchEdit);
}

void TFendaroMainForm::DeleteProductButtonClick(QObject*) {
    const MealDay::Change change(*m_meals);
    StringGrid* meal = SelectedProductstListStringGrid;
    const int rows = m_meals->RowCount();
    if (rows == 0)
        return;
    if (meal->Row() < 0) {
        if (m_language->Known())
            Dlg().Message(MealTexts::SelectForDeletionMessage(Language()));
        return;
    }
    DeleteRowIndex = meal->Row();
    m_meals->RemoveRow(DeleteRowIndex);
    meal->SetRow(-1);
    SearchEdit->setText(QString());
    FocusUnlessPhone(SearchEdit);
}

void TFendaroMainForm::ClearButtonClick(QObject*) {
    const MealDay::Change change(*m_meals);
    m_meals->Clear();
    ResetWeightFields();
    ProductKilograms = 0;
    ProductGrams = 0;
    SelectedProductstListStringGrid->SetRow(-1);
    SearchEdit->setText(QString());
    FocusUnlessPhone(SearchEdit);
}

void TFendaroMainForm::ShowDetailsOfProducts(int view) {
    if (view != 0 && view != 1)
        return;
    ProductStringGrid->setColumnWidth(ProductTable::Name, m_personal->ProductNameListColumnWidth());
    for (int c = ProductTable::Kcal; c <= ProductTable::Carbohydrate; ++c)
        ProductStringGrid->setColumnHidden(c, view == 0);
    SizeFixedColumns();
}

void TFendaroMainForm::SizeFixedColumns() {
    // The product name column's width is the user's own; the others are the design's, grown
    // with the font and never narrower than their heading.
    for (int c = ProductTable::Kcal; c <= ProductTable::PerDay; ++c)
        if (!ProductStringGrid->isColumnHidden(c))
            ProductStringGrid->setColumnWidth(
                c, DesignColumnWidth(ProductStringGrid, c, c == ProductTable::PerDay ? 200 : 100));
    ShowNutrientColumns();
    const int mealWidths[MealList::CalFileFields] = {250, 100, 100, 0, 100};
    for (int c = 0; c < MealList::CalFileFields; ++c)
        if (mealWidths[c] > 0)
            SelectedProductstListStringGrid->setColumnWidth(
                c, DesignColumnWidth(SelectedProductstListStringGrid, c, mealWidths[c]));
}

int TFendaroMainForm::DesignColumnWidth(const StringGrid* grid, int column, int designWidth) const {
    const qreal scale = m_anchors ? m_anchors->Scale() : 1.0;
    return qMax(qRound(designWidth * scale), grid->horizontalHeader()->sectionSizeHint(column));
}

// The one drawing of the day's state: total, percentage, colour, bar, forecast, nutrients and an
// open history, from the meal list and the need. Run after every change of the list (MealDay's
// Changed), of the need and of the language; an empty list looks the same however it became empty.
void TFendaroMainForm::CalculateTotalCalories() {
    const int rows = m_meals->RowCount();
    const double total = m_meals->TotalCalories();
    UpdateDayNutrients();
    UpdateDayGoals();
    if (m_history && m_history->isVisible())
        m_history->Reload();

    const double need = m_personal->CaloriesPerDayToMaintainYourWeight();
    TotalCaloriesEdit->setText(NumberText::FloatToText(NumberText::RoundHalfEven(total)));
    const double percentage = MealList::Percentage(total, need);
    // Nothing eaten yet is no warning: an empty list is green, as at start-up.
    TotalCaloriesColorBox->SetColor(
        QColor::fromRgba(rows == 0 ? MealList::Green : MealList::TotalColour(percentage, need)));
    TotalCaloriesPercentLabel->setText(NumberText::FloatToText(NumberText::RoundHalfEven(percentage)) +
                                       QStringLiteral(" %"));
    TotalCaloriesProgressBar->setValue(MealList::ProgressValue(static_cast<float>(percentage)));
    UpdateTotalAccessibleNames();

    const MealList::Forecast forecast = MealList::WeeklyForecast(total, need);
    KilogramsPart = forecast.Kilograms;
    GramsPart = forecast.Grams;
    if (!m_language->Known())
        return;
    if (rows == 0) {
        OutputText->setText(MealTexts::EmptyListText(Language()));
        return;
    }
    const MealList::ForecastWords words{MealTexts::LosePrefix(Language()), MealTexts::GainPrefix(Language()),
                                        MealTexts::KilogramsWord(Language()),
                                        MealTexts::GramsPerWeek(Language()),
                                        MealTexts::KilogramsPerWeek(Language())};
    OutputText->setText(MealList::ForecastText(forecast, words));
}

// Cells are painted by SelectedRowDelegate (ProductCellDelegate in the product table); the
// delegate asks its grid for the selected row at paint time.
void TFendaroMainForm::ProductStringGridDrawColumnCell() {}
void TFendaroMainForm::SelectedProductstListStringGridDrawColumnCell() {}

// The row that lost the selection must lose its yellow too, so the whole grid is repainted.
void TFendaroMainForm::ProductStringGridSelChanged(QObject*) {
    ProductStringGrid->viewport()->update();
}

void TFendaroMainForm::SelectedProductstListStringGridSelChanged(QObject*) {
    SelectedProductstListStringGrid->viewport()->update();
}

void TFendaroMainForm::SetUpGridColouring() {
    // The product table's delegate also guards its in-place edit (SetUpCatalogueEditing).
    SelectedProductstListStringGrid->setItemDelegate(
        new SelectedRowDelegate(SelectedProductstListStringGrid));
    // The total's bar shows hundredths of a percent; set here, with the rest of the meal display.
    TotalCaloriesProgressBar->setRange(0, MealList::ProgressScale);
}
