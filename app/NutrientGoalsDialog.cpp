/*
 * Builds the dialog where the user sets an own daily goal for each nutrient, and checks what was
 * typed before passing it on. The constructor lays out the rows and wires the buttons, then
 * ApplyTexts writes every text in the current language and ends in ShowDefaults. ShowDefaults
 * writes each default and guideline line from m_defaults, which only Fill sets, so Fill is what
 * makes the fields and those lines match the stored goals. accept reads every non-empty field,
 * stops at the first it refuses, and otherwise emits Applied with the goals and closes.
 */
#include "NutrientGoalsDialog.h"

#include "Dialogs.h"
#include "GoalTexts.h"
#include "NumberText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using NutrientGoals::Nutrient;

// Protein's index in the per-nutrient arrays; only this row gets a unit list instead of a unit
// label, so m_units stays null there.
constexpr int ProteinRow = int(Nutrient::Protein);

} // namespace

NutrientGoalsDialog::NutrientGoalsDialog(Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("NutrientGoalsDialog"));
    m_intro = new QLabel(this);
    m_intro->setWordWrap(true);
    m_ownHeading = new QLabel(this);

    // A row per nutrient: its name, the field, the unit and the reset; the default it
    // replaces and the guideline behind it on lines of their own below, so that no language
    // squeezes the field.
    auto* grid = new QGridLayout();
    grid->addWidget(m_ownHeading, 0, 1, 1, 2);
    // Twice the width of a seven-character number in the dialog's font.
    const int fieldWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000.00")) * 2;
    for (int n = 0; n < NutrientGoals::Count; ++n) {
        // Row 0 holds the heading, and each nutrient takes two grid rows, its field row and its
        // default line: nutrient 0 uses rows 1 and 2, nutrient 1 rows 3 and 4.
        const int row = 1 + 2 * n;
        m_names[n] = new QLabel(this);
        m_fields[n] = new QLineEdit(this);
        m_fields[n]->setObjectName(QStringLiteral("GoalField%1").arg(n));
        m_fields[n]->setMaxLength(12);
        m_fields[n]->setMinimumWidth(fieldWidth);
        m_names[n]->setBuddy(m_fields[n]);
        m_defaultTexts[n] = new QLabel(this);
        m_resets[n] = new QPushButton(this);
        m_resets[n]->setObjectName(QStringLiteral("GoalReset%1").arg(n));
        m_resets[n]->setAutoDefault(false);
        grid->addWidget(m_names[n], row, 0);
        grid->addWidget(m_fields[n], row, 1);
        if (n == ProteinRow) {
            m_proteinUnit = new QComboBox(this);
            m_proteinUnit->setObjectName(QStringLiteral("GoalProteinUnit"));
            // The order is relied on: index 0 is grams and index 1 grams per kg in Fill, accept
            // and Reset all. The texts come from ApplyTexts.
            m_proteinUnit->addItem(QString());
            m_proteinUnit->addItem(QString());
            grid->addWidget(m_proteinUnit, row, 2);
        } else {
            m_units[n] = new QLabel(this);
            grid->addWidget(m_units[n], row, 2);
        }
        grid->addWidget(m_resets[n], row, 3);
        grid->addWidget(m_defaultTexts[n], row + 1, 1, 1, 3);
        // An empty field keeps the default, so a row's reset only empties it; protein's unit is
        // left as chosen.
        connect(m_resets[n], &QPushButton::clicked, this, [this, n] {
            m_fields[n]->clear();
            m_fields[n]->setFocus();
        });
    }
    // Spare width goes to the unit column, beside the fields.
    grid->setColumnStretch(2, 1);

    m_resetAll = new QPushButton(this);
    m_resetAll->setObjectName(QStringLiteral("GoalResetAllButton"));
    m_resetAll->setAutoDefault(false);
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("GoalOkButton"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("GoalCancelButton"));
    m_cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(m_resetAll);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_intro);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // Row by row: the field, its unit, its reset; then the buttons below.
    QWidget* previous = nullptr;
    for (int n = 0; n < NutrientGoals::Count; ++n) {
        // Each row gives its field, the unit list on the protein row only (nullptr elsewhere,
        // skipped), then its reset.
        for (QWidget* w : {static_cast<QWidget*>(m_fields[n]),
                           n == ProteinRow ? static_cast<QWidget*>(m_proteinUnit) : nullptr,
                           static_cast<QWidget*>(m_resets[n])}) {
            if (!w)
                continue;
            if (previous)
                setTabOrder(previous, w);
            previous = w;
        }
    }
    setTabOrder(previous, m_resetAll);
    setTabOrder(m_resetAll, m_ok);
    setTabOrder(m_ok, m_cancel);

    // Also puts protein back to grams.
    connect(m_resetAll, &QPushButton::clicked, this, [this] {
        for (QLineEdit* field : m_fields)
            field->clear();
        m_proteinUnit->setCurrentIndex(0);
    });
    connect(m_ok, &QPushButton::clicked, this, &NutrientGoalsDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    ApplyTexts();
}

void NutrientGoalsDialog::SetLanguage(int language) {
    // An unknown language or the one already shown leaves every text as it is.
    if (!IsKnownLanguage(language) || language == m_language)
        return;
    m_language = language;
    ApplyTexts();
}

void NutrientGoalsDialog::ApplyTexts() {
    const int l = m_language;
    setWindowTitle(GoalTexts::DialogTitle(l));
    m_intro->setText(GoalTexts::DialogIntro(l));
    m_ownHeading->setText(GoalTexts::OwnColumn(l));
    for (int n = 0; n < NutrientGoals::Count; ++n) {
        const QString name = GoalTexts::Name(Nutrient(n), l);
        m_names[n]->setText(name);
        m_fields[n]->setAccessibleName(GoalTexts::OwnFieldName(l).arg(name));
        // Null on the protein row, whose units are the list's items.
        if (m_units[n]) {
            m_units[n]->setText(GoalTexts::Grams(l));
        }
        m_resets[n]->setText(GoalTexts::ResetButton(l));
        m_resets[n]->setAccessibleName(GoalTexts::ResetButton(l) + QStringLiteral(": ") + name);
    }
    m_proteinUnit->setItemText(0, GoalTexts::Grams(l));
    m_proteinUnit->setItemText(1, GoalTexts::GramsPerKg(l));
    m_proteinUnit->setAccessibleName(GoalTexts::UnitName(l));
    m_resetAll->setText(GoalTexts::ResetAllButton(l));
    m_ok->setText(GoalTexts::OkButton(l));
    m_cancel->setText(GoalTexts::CancelButton(l));
    ShowDefaults();
}

void NutrientGoalsDialog::ShowDefaults() {
    for (int n = 0; n < NutrientGoals::Count; ++n) {
        // Two lines of their own rather than wrapped text, which a grid lays out too short.
        const QString text =
            GoalTexts::DefaultIs(m_language).arg(GoalTexts::GoalText(m_defaults[size_t(n)], m_language)) +
            u'\n' + GoalTexts::Guideline(Nutrient(n), m_language);
        m_defaultTexts[n]->setText(text);
        m_fields[n]->setAccessibleDescription(text);
    }
}

void NutrientGoalsDialog::Fill(const NutrientGoals::OwnGoals& own, const NutrientGoals::Goals& defaults) {
    m_defaults = defaults;
    // A goal without a value shows as an empty field.
    const auto text = [](const std::optional<double>& value) {
        return value ? NumberText::FloatToText(*value) : QString();
    };
    for (int n = 0; n < NutrientGoals::Count; ++n)
        m_fields[n]->setText(text(own[size_t(n)].Grams));
    // Protein kept per kg shows that value instead of the grams written above, with the list at
    // index 1.
    const NutrientGoals::Own& protein = own[size_t(ProteinRow)];
    const bool perKg = protein.GramsPerKg.has_value();
    m_proteinUnit->setCurrentIndex(perKg ? 1 : 0);
    if (perKg)
        m_fields[ProteinRow]->setText(text(protein.GramsPerKg));
    ShowDefaults();
}

void NutrientGoalsDialog::accept() {
    // Every goal starts without a value; an empty field leaves its nutrient so.
    NutrientGoals::OwnGoals own{};
    for (int n = 0; n < NutrientGoals::Count; ++n) {
        const QString text = m_fields[n]->text().trimmed();
        if (text.isEmpty())
            continue;
        // Only the protein row with the list at index 1 is read as grams per kg.
        const bool perKg = n == ProteinRow && m_proteinUnit->currentIndex() == 1;
        double value = 0;
        // A text that is no number, or a value out of range for its unit, is refused: the message
        // names the nutrient and the most its unit allows, the field is selected for typing over,
        // and the dialog stays open without Applied, even for fields already read.
        if (!NumberText::TryTextToFloat(text, value) || !NutrientGoals::IsPlausibleOwn(value, perKg)) {
            const double most = perKg ? NutrientGoals::MostOwnGramsPerKg() : NutrientGoals::MostOwnGrams();
            m_dialogs.Message(GoalTexts::OutOfRangeMessage(m_language)
                                  .arg(GoalTexts::Name(Nutrient(n), m_language),
                                       WithDecimalMark(NumberText::FloatToText(most), m_language)));
            m_fields[n]->setFocus();
            m_fields[n]->selectAll();
            return;
        }
        (perKg ? own[size_t(n)].GramsPerKg : own[size_t(n)].Grams) = value;
    }
    // Applied is sent before the dialog closes.
    emit Applied(own);
    QDialog::accept();
}
