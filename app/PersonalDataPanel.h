#pragma once

#include <QObject>

#include <functional>

class Dialogs;
class Edit;
class InterfaceLanguage;
class PersonalData;
class QComboBox;
class QFrame;
class QPushButton;
class QRadioButton;
class QWidget;

// The personal data panel. It owns its controls' behaviour: the two buttons, the
// activity list and the sex buttons, Enter from field to field, a refused value said
// and its field focused again, the fields refilled from the values in use. The values
// and the need live in PersonalData; the layout table makes the controls and the window
// places the panel, opens it and hears when it closed.
class PersonalDataPanel : public QObject {
    Q_OBJECT
public:
    // The controls, as the layout table made them.
    struct Controls {
        QFrame* CalculateBMRPanel = nullptr;
        Edit* AgeEdit = nullptr;
        Edit* HeightEdit = nullptr;
        Edit* WeightEdit = nullptr;
        QComboBox* ActivityComboBox = nullptr;
        QRadioButton* MaleRadioButton = nullptr;
        QRadioButton* FemaleRadioButton = nullptr;
        QPushButton* CalculateBMRButton = nullptr;
        QPushButton* CloseBMRButton = nullptr;
    };
    // focus moves the keyboard focus unless the device is a phone, and says whether it did.
    PersonalDataPanel(const Controls& controls, PersonalData& data, const InterfaceLanguage& language,
                      Dialogs& dialogs, std::function<bool(QWidget*)> focus, QObject* parent = nullptr);

    // Shows the panel in front, the keyboard in its first field.
    void Open();
    // The values in use back in the fields and the list, raising nothing.
    void ShowValues();
    // At start: the values, and the sex buttons as stored (female unless male is stored).
    void ShowStoredValues();
    // Esc on the panel: as its Close button.
    void Close() { CloseBMRButtonClick(); }

signals:
    // The panel was closed; the keyboard is the window's again.
    void Closed();

private:
    void CalculateBMRButtonClick();
    void CloseBMRButtonClick();
    void ActivityComboBoxChange();
    void MaleRadioButtonChange();
    void FemaleRadioButtonChange();
    // The calculation behind every change; false when a value was refused (said, and its
    // field focused) or the result overflowed.
    bool CalculatePersonalData();
    // Enter in age, height or weight: computes, then goes on to the next field.
    void PersonalDataEnter(Edit* field);
    int Language() const;

    Controls m_controls;
    PersonalData& m_data;
    const InterfaceLanguage& m_language;
    Dialogs& m_dialogs;
    std::function<bool(QWidget*)> m_focus;
};
