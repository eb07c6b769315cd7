#pragma once

#include "NutrientGoals.h"

#include <QDialog>

#include <array>

class Dialogs;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The user's own daily goal for each nutrient, beside the default it replaces and the
// guideline behind that default. An empty field keeps the default; protein may be given
// per kg of body weight. OK checks every field first and stays open on the first it
// cannot take, saying why.
class NutrientGoalsDialog : public QDialog {
    Q_OBJECT
public:
    NutrientGoalsDialog(Dialogs& dialogs, QWidget* parent = nullptr);

    void SetLanguage(int language);
    // Fills the fields with the own goals and tells the defaults (for today's need and weight).
    void Fill(const NutrientGoals::OwnGoals& own, const NutrientGoals::Goals& defaults);

    QLineEdit* Field(NutrientGoals::Nutrient nutrient) const { return m_fields[size_t(nutrient)]; }
    QPushButton* ResetButton(NutrientGoals::Nutrient nutrient) const { return m_resets[size_t(nutrient)]; }
    // Grams or grams per kg of body weight, for protein.
    QComboBox* ProteinUnit() const { return m_proteinUnit; }
    QPushButton* ResetAllButton() const { return m_resetAll; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

    void accept() override;

signals:
    // OK with every field sound: the goals to keep.
    void Applied(const NutrientGoals::OwnGoals& own);

private:
    void ApplyTexts();
    void ShowDefaults();

    Dialogs& m_dialogs;
    int m_language = 1;
    NutrientGoals::Goals m_defaults{};
    QLabel* m_intro = nullptr;
    QLabel* m_ownHeading = nullptr;
    std::array<QLabel*, NutrientGoals::Count> m_names{};
    std::array<QLineEdit*, NutrientGoals::Count> m_fields{};
    std::array<QLabel*, NutrientGoals::Count> m_units{};
    std::array<QLabel*, NutrientGoals::Count> m_defaultTexts{};
    std::array<QPushButton*, NutrientGoals::Count> m_resets{};
    QComboBox* m_proteinUnit = nullptr;
    QPushButton* m_resetAll = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
