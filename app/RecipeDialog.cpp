#include "RecipeDialog.h"

#include "Bounds.h"
#include "BoundsTexts.h"
#include "Catalogue.h"
#include "CatalogueTexts.h"
#include "Dialogs.h"
#include "MealTexts.h"
#include "NumberText.h"
#include "RecipeTexts.h"

#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

enum TableColumn { NameColumn, GramsColumn, KcalColumn, ColumnCount };

QString Number(double value) {
    return NumberText::FloatToText(NumberText::RoundHalfEven(value * 10) / 10);
}

QTableWidgetItem* ReadOnlyItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// A label that names its field for the keyboard and for screen readers.
QLabel* LabelFor(QWidget* field, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(field);
    QString name = text;
    if (name.endsWith(u':'))
        name.chop(1);
    field->setAccessibleName(name);
    return label;
}

} // namespace

RecipeDialog::RecipeDialog(const Recipe::Dish& dish, bool editing, int language, Dialogs& dialogs,
                           const QStringList& productNames, ProductLookup lookup, QWidget* parent)
    : QDialog(parent), m_language(language), m_dialogs(dialogs), m_lookup(std::move(lookup)) {
    setObjectName(QStringLiteral("RecipeDialog"));
    setWindowTitle((editing ? RecipeTexts::EditRecipeTitle : RecipeTexts::NewRecipeTitle)(language));

    m_name = new QLineEdit(dish.Name, this);
    m_name->setObjectName(QStringLiteral("RecipeNameEdit"));
    m_cooked = new QLineEdit(dish.CookedGrams ? NumberText::FloatToText(*dish.CookedGrams) : QString(), this);
    m_cooked->setObjectName(QStringLiteral("RecipeCookedEdit"));
    m_cooked->setPlaceholderText(RecipeTexts::CookedHint(language));
    m_cooked->setAccessibleDescription(RecipeTexts::CookedHint(language));
    m_servings = new QSpinBox(this);
    m_servings->setObjectName(QStringLiteral("RecipeServingsBox"));
    m_servings->setRange(1, Recipe::MaxServings);
    m_servings->setValue(qBound(1, dish.Servings, Recipe::MaxServings));

    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("RecipeIngredientTable"));
    m_table->setHorizontalHeaderLabels({RecipeTexts::IngredientColumn(language),
                                        RecipeTexts::GramsColumn(language),
                                        RecipeTexts::KcalColumn(language)});
    m_table->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(GramsColumn, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(KcalColumn, QHeaderView::ResizeToContents);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    m_table->setTabKeyNavigation(false); // Tab leaves the list, as in any other field
    m_table->installEventFilter(this);
    for (const Recipe::Ingredient& ingredient : dish.Ingredients)
        AppendLine(ingredient);
    connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == GramsColumn)
            GramsEdited(item->row());
    });

    m_remove = new QPushButton(RecipeTexts::RemoveButton(language), this);
    m_remove->setObjectName(QStringLiteral("RecipeRemoveButton"));
    m_remove->setAutoDefault(false);
    connect(m_remove, &QPushButton::clicked, this, &RecipeDialog::RemoveIngredient);

    m_product = new QLineEdit(this);
    m_product->setObjectName(QStringLiteral("RecipeProductEdit"));
    auto* completer = new QCompleter(productNames, m_product);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    m_product->setCompleter(completer);
    m_product->installEventFilter(this);
    m_productGrams = new QLineEdit(QStringLiteral("100"), this);
    m_productGrams->setObjectName(QStringLiteral("RecipeProductGramsEdit"));
    m_productGrams->installEventFilter(this);
    m_add = new QPushButton(RecipeTexts::AddButton(language), this);
    m_add->setObjectName(QStringLiteral("RecipeAddButton"));
    m_add->setAutoDefault(false);
    connect(m_add, &QPushButton::clicked, this, &RecipeDialog::AddIngredient);

    auto* buttons = new QDialogButtonBox(this);
    m_save = buttons->addButton(RecipeTexts::SaveButton(language), QDialogButtonBox::AcceptRole);
    m_save->setObjectName(QStringLiteral("RecipeSaveButton"));
    m_save->setDefault(true);
    QPushButton* cancel =
        buttons->addButton(RecipeTexts::CancelButton(language), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("RecipeCancelButton"));
    cancel->setAutoDefault(false);
    connect(m_save, &QPushButton::clicked, this, &RecipeDialog::Save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton* b : {m_remove, m_add, m_save, cancel})
        b->setAccessibleName(b->text());

    auto* form = new QFormLayout;
    form->addRow(LabelFor(m_name, RecipeTexts::NameLabel(language), this), m_name);
    form->addRow(LabelFor(m_cooked, RecipeTexts::CookedLabel(language), this), m_cooked);
    form->addRow(LabelFor(m_servings, RecipeTexts::ServingsLabel(language), this), m_servings);
    auto* adding = new QHBoxLayout;
    adding->addWidget(LabelFor(m_product, RecipeTexts::ProductToAddLabel(language), this));
    adding->addWidget(m_product, 1);
    adding->addWidget(LabelFor(m_productGrams, RecipeTexts::GramsToAddLabel(language), this));
    m_productGrams->setAccessibleName(RecipeTexts::GramsColumn(language));
    m_productGrams->setMaximumWidth(
        m_productGrams->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    adding->addWidget(m_productGrams);
    adding->addWidget(m_add);
    auto* removing = new QHBoxLayout;
    removing->addStretch(1);
    removing->addWidget(m_remove);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(LabelFor(m_table, RecipeTexts::IngredientsLabel(language), this));
    layout->addWidget(m_table, 1);
    layout->addLayout(removing);
    layout->addLayout(adding);
    layout->addWidget(buttons);
    m_remove->setEnabled(m_table->rowCount() > 0);
    // Room for an ingredient's name and a few rows, in the font's own measure.
    resize(qMax(sizeHint().width(), fontMetrics().averageCharWidth() * 64), sizeHint().height());
    m_name->setFocus();
}

void RecipeDialog::AppendLine(const Recipe::Ingredient& ingredient) {
    Line line;
    line.Original = ingredient;
    for (int n = 0; n < Recipe::NutrientCount; ++n)
        if (ingredient.Nutrients[size_t(n)] && ingredient.Grams > 0)
            line.Per100g[size_t(n)] = *ingredient.Nutrients[size_t(n)] * 100 / ingredient.Grams;
    m_lines.append(line);
    const QSignalBlocker block(m_table);
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    QString name = ingredient.Name;
    if (!ingredient.Portion.isEmpty())
        name += QStringLiteral(" (") + ingredient.Portion + u')';
    m_table->setItem(row, NameColumn, ReadOnlyItem(name));
    m_table->setItem(row, GramsColumn, new QTableWidgetItem(NumberText::FloatToText(ingredient.Grams)));
    m_table->setItem(row, KcalColumn, ReadOnlyItem(Number(ingredient.Kcal)));
}

std::optional<Recipe::Ingredient> RecipeDialog::IngredientAt(int row) const {
    const Line& line = m_lines.at(row);
    double grams = 0;
    if (!NumberText::TryTextToFloat(m_table->item(row, GramsColumn)->text(), grams) ||
        !Bounds::Contains(Bounds::Quantity::Grams, grams))
        return std::nullopt;
    if (grams == line.Original.Grams)
        return line.Original; // as weighed: its own weight text, portion and nutrients
    Recipe::Ingredient i;
    i.Name = line.Original.Name;
    i.Weight = NumberText::FloatToText(grams) + u' ' + MealTexts::GramUnit(m_language);
    i.KcalPer100g = line.Original.KcalPer100g;
    i.Grams = grams;
    i.Kcal = i.KcalPer100g * grams / 100;
    for (int n = 0; n < Recipe::NutrientCount; ++n)
        if (line.Per100g[size_t(n)])
            i.Nutrients[size_t(n)] = *line.Per100g[size_t(n)] * grams / 100;
        else if (line.Original.Nutrients[size_t(n)] == 0.0)
            i.Nutrients[size_t(n)] = 0.0; // none in no weight is none in any
    return i;
}

void RecipeDialog::GramsEdited(int row) {
    const std::optional<Recipe::Ingredient> ingredient = IngredientAt(row);
    const QSignalBlocker block(m_table);
    m_table->item(row, KcalColumn)->setText(ingredient ? Number(ingredient->Kcal) : QString());
}

void RecipeDialog::RemoveIngredient() {
    const int row = m_table->currentRow();
    if (row < 0 || row >= m_lines.size())
        return;
    m_lines.removeAt(row);
    m_table->removeRow(row);
    m_remove->setEnabled(m_table->rowCount() > 0);
    if (m_table->rowCount() > 0) {
        m_table->setCurrentCell(qMin(row, m_table->rowCount() - 1), GramsColumn);
        m_table->setFocus();
    } else {
        m_product->setFocus();
    }
}

void RecipeDialog::AddIngredient() {
    double grams = 0;
    if (!NumberText::TryTextToFloat(m_productGrams->text(), grams) ||
        !Bounds::Contains(Bounds::Quantity::Grams, grams)) {
        Refuse(BoundsTexts::OutOfRangeMessage(Bounds::Quantity::Grams, m_language), m_productGrams);
        return;
    }
    const std::optional<Recipe::Ingredient> ingredient = m_lookup(m_product->text().trimmed(), grams);
    if (!ingredient) {
        Refuse(RecipeTexts::UnknownProductMessage(m_language), m_product);
        return;
    }
    AppendLine(*ingredient);
    m_remove->setEnabled(true);
    m_table->setCurrentCell(m_table->rowCount() - 1, GramsColumn);
    m_product->clear();
    m_productGrams->setText(QStringLiteral("100"));
    m_product->setFocus();
}

void RecipeDialog::Refuse(const QString& message, QWidget* field) {
    m_dialogs.Message(message);
    field->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
}

void RecipeDialog::Save() {
    Recipe::Dish dish;
    dish.Name = m_name->text().trimmed();
    if (dish.Name.isEmpty())
        return Refuse(RecipeTexts::NoNameMessage(m_language), m_name);
    if (!Catalogue::IsStorableCellText(dish.Name))
        return Refuse(CatalogueTexts::ForbiddenCharactersMessage(m_language), m_name);
    if (m_lines.isEmpty())
        return Refuse(RecipeTexts::NoIngredientsMessage(m_language), m_product);
    for (int row = 0; row < m_lines.size(); ++row) {
        const std::optional<Recipe::Ingredient> ingredient = IngredientAt(row);
        if (!ingredient) {
            m_table->setCurrentCell(row, GramsColumn);
            return Refuse(BoundsTexts::OutOfRangeMessage(Bounds::Quantity::Grams, m_language), m_table);
        }
        dish.Ingredients.append(*ingredient);
    }
    const QString cooked = m_cooked->text().trimmed();
    if (!cooked.isEmpty()) {
        double grams = 0;
        if (!NumberText::TryTextToFloat(cooked, grams) ||
            !Bounds::Contains(Bounds::Quantity::CookedGrams, grams))
            return Refuse(BoundsTexts::OutOfRangeMessage(Bounds::Quantity::CookedGrams, m_language),
                          m_cooked);
        dish.CookedGrams = grams;
    }
    dish.Servings = m_servings->value();
    Recipe::Per100g values;
    switch (Recipe::Calculate(dish, values)) {
    case Recipe::Problem::None:
        break;
    case Recipe::Problem::NoIngredients:
        return Refuse(RecipeTexts::NoIngredientsMessage(m_language), m_product);
    case Recipe::Problem::NameNotStorable:
        return Refuse(CatalogueTexts::ForbiddenCharactersMessage(m_language), m_name);
    case Recipe::Problem::NoWeight:
        return Refuse(RecipeTexts::NoWeightMessage(m_language), m_cooked);
    case Recipe::Problem::CookedOutOfRange:
        return Refuse(BoundsTexts::OutOfRangeMessage(Bounds::Quantity::CookedGrams, m_language), m_cooked);
    case Recipe::Problem::ServingsOutOfRange:
        return Refuse(BoundsTexts::OutOfRangeMessage(Bounds::Quantity::PortionGrams, m_language), m_servings);
    case Recipe::Problem::KcalOutOfRange:
        return Refuse(BoundsTexts::OutOfRangeMessage(Bounds::Quantity::KcalPer100g, m_language), m_cooked);
    }
    // The serving becomes the product's portion, which the table keeps within its bounds.
    if (!Bounds::Contains(Bounds::Quantity::PortionGrams, values.ServingGrams))
        return Refuse(BoundsTexts::OutOfRangeMessage(Bounds::Quantity::PortionGrams, m_language), m_servings);
    m_result = dish;
    m_values = values;
    accept();
}

bool RecipeDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // Enter in the fields of the product to add adds it; the dialog's Save waits.
        const bool choosing = watched == m_product && m_product->completer()->popup()->isVisible();
        if (enter && (watched == m_product || watched == m_productGrams) && !choosing) {
            AddIngredient();
            return true;
        }
        // An open editor has the keys itself: Delete reaches the list only between edits.
        if (key == Qt::Key_Delete && watched == m_table) {
            RemoveIngredient();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
