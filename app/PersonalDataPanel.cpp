#include "PersonalDataPanel.h"

#include "Bounds.h"
#include "BoundsTexts.h"
#include "Dialogs.h"
#include "Edit.h"
#include "FileTexts.h"
#include "InterfaceLanguage.h"
#include "NumberText.h"
#include "PersonalData.h"
#include "SmallWidgets.h"

#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <optional>
#include <utility>

PersonalDataPanel::PersonalDataPanel(const Controls& controls, PersonalData& data,
                                     const InterfaceLanguage& language, Dialogs& dialogs,
                                     std::function<bool(QWidget*)> focus, QObject* parent)
    : QObject(parent), m_controls(controls), m_data(data), m_language(language), m_dialogs(dialogs),
      m_focus(std::move(focus)) {
    const Controls& c = m_controls;
    connect(c.CalculateBMRButton, &QAbstractButton::clicked, this, [this] { CalculateBMRButtonClick(); });
    connect(c.CloseBMRButton, &QAbstractButton::clicked, this, [this] { CloseBMRButtonClick(); });
    // Only the user's choice counts as a change; code that refills the list raises nothing.
    connect(c.ActivityComboBox, &QComboBox::activated, this, [this] { ActivityComboBoxChange(); });
    WheelNeedsFocus::Install(c.ActivityComboBox);
    // One report per user action: the button that became checked.
    connect(c.MaleRadioButton, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            MaleRadioButtonChange();
    });
    connect(c.FemaleRadioButton, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            FemaleRadioButtonChange();
    });
    for (Edit* field : {c.AgeEdit, c.HeightEdit, c.WeightEdit})
        field->SetKeyDownHandler([this, field](quint16& key, QChar& keyChar, Qt::KeyboardModifiers) {
            field->DecimalKeyDown(key, keyChar, [this, field] { PersonalDataEnter(field); });
        });
}

int PersonalDataPanel::Language() const {
    return m_language.Current();
}

void PersonalDataPanel::Open() {
    m_controls.CalculateBMRPanel->show();
    m_controls.CalculateBMRPanel->raise();
    // The panel stands in front of the window: the keyboard goes to its first field, not to
    // the button left behind it.
    if (m_focus(m_controls.AgeEdit))
        m_controls.AgeEdit->selectAll();
}

void PersonalDataPanel::ShowValues() {
    const Controls& c = m_controls;
    const QSignalBlocker blockActivity(c.ActivityComboBox);
    c.AgeEdit->setText(NumberText::FloatToText(m_data.AgeInYears()));
    c.HeightEdit->setText(NumberText::FloatToText(m_data.HeightInCm()));
    c.WeightEdit->setText(NumberText::FloatToText(m_data.WeightInKg()));
    c.ActivityComboBox->setCurrentIndex(m_data.ActivityType());
}

void PersonalDataPanel::ShowStoredValues() {
    ShowValues();
    const Controls& c = m_controls;
    const QSignalBlocker blockMale(c.MaleRadioButton);
    const QSignalBlocker blockFemale(c.FemaleRadioButton);
    if (m_data.Gender() == 1)
        c.MaleRadioButton->setChecked(true);
    else
        c.FemaleRadioButton->setChecked(true);
}

void PersonalDataPanel::CalculateBMRButtonClick() {
    CalculatePersonalData();
}

bool PersonalDataPanel::CalculatePersonalData() {
    const Controls& c = m_controls;
    std::optional<Energy::Sex> sex;
    if (c.MaleRadioButton->isChecked())
        sex = Energy::Sex::Male;
    else if (c.FemaleRadioButton->isChecked())
        sex = Energy::Sex::Female;
    // A computed need reaches the window through the part's Calculated signal.
    switch (m_data.Calculate(c.AgeEdit->text(), c.HeightEdit->text(), c.WeightEdit->text(), sex)) {
    case PersonalData::Outcome::NotFinite:
        m_dialogs.Message(FileTexts::Text(FileTexts::ResultNotFiniteMessage, Language()));
        return false;
    case PersonalData::Outcome::OutOfRange: {
        const Bounds::Quantity refused = m_data.RefusedQuantity();
        m_dialogs.Message(BoundsTexts::OutOfRangeMessage(refused, Language()));
        // Back to the value to mend, ready to be typed over.
        Edit* field = refused == Bounds::Quantity::AgeYears   ? c.AgeEdit
                      : refused == Bounds::Quantity::HeightCm ? c.HeightEdit
                                                              : c.WeightEdit;
        if (c.CalculateBMRPanel->isVisible() && m_focus(field))
            field->selectAll();
        return false;
    }
    case PersonalData::Outcome::NoSex:
    case PersonalData::Outcome::Computed:
        break;
    }
    return true;
}

void PersonalDataPanel::PersonalDataEnter(Edit* field) {
    if (!CalculatePersonalData())
        return;
    const Controls& c = m_controls;
    // As in every form: Enter goes on to the next field, whose text typing replaces.
    QWidget* next = field == c.AgeEdit      ? static_cast<QWidget*>(c.HeightEdit)
                    : field == c.HeightEdit ? static_cast<QWidget*>(c.WeightEdit)
                                            : static_cast<QWidget*>(c.ActivityComboBox);
    if (auto* edit = qobject_cast<Edit*>(next); m_focus(next) && edit)
        edit->selectAll();
}

void PersonalDataPanel::CloseBMRButtonClick() {
    // A refused value is said, and the fields go back to the values in use, so the panel
    // never holds what was not taken and Close never traps the user.
    if (!CalculatePersonalData())
        ShowValues();
    m_data.SetFirstRunOfProgram(0); // also when no gender was chosen and nothing was computed
    m_controls.CalculateBMRPanel->hide();
    emit Closed();
}

void PersonalDataPanel::ActivityComboBoxChange() {
    // Choosing the activity already shown changes nothing, so nothing is recalculated or stored.
    QComboBox* list = m_controls.ActivityComboBox;
    if (list->currentIndex() == m_data.ActivityType())
        return;
    m_data.SetActivityType(list->currentIndex());
    CalculateBMRButtonClick();
}

void PersonalDataPanel::MaleRadioButtonChange() {
    m_data.SetGender(1);
    CalculateBMRButtonClick();
}

void PersonalDataPanel::FemaleRadioButtonChange() {
    m_data.SetGender(2);
    CalculateBMRButtonClick();
}
