#pragma once

#include <QObject>
#include <QSize>

#include <array>
#include <functional>

class Dialogs;
class Edit;
class InterfaceLanguage;
class PersonalData;
class ProductCatalogue;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// The add-new-product panel. It owns its controls' behaviour: Enter from field to field,
// every refusal said with its field focused before anything changes, and the new product
// appended to the catalogue. The layout table makes the controls; the window opens the
// panel and chooses the product it added.
class AddProductPanel : public QObject {
    Q_OBJECT
public:
    // The controls, as the layout table made them.
    struct Controls {
        QFrame* AddNewProductPanel = nullptr;
        Edit* AddNewProductNameEdit = nullptr;
        Edit* AddNewProductkcalEdit = nullptr;
        Edit* AddNewProductGramsEdit = nullptr;
        Edit* ProteinEdit = nullptr;
        Edit* FatEdit = nullptr;
        Edit* CarbohydrateEdit = nullptr;
        QPushButton* AddNewProductButton = nullptr;
        QPushButton* CancelAddProductButton = nullptr;
        // Fibre, sugar, saturated fat and salt (ExtraNutrients' order), optional, and their captions.
        std::array<Edit*, 4> Nutrients{};
        std::array<QLabel*, 4> NutrientLabels{};
    };
    // The panel's size in the layout's units.
    static constexpr QSize DesignSize{609, 185};

    // focus moves the keyboard focus unless the device is a phone, and says whether it did;
    // afterClose is where the keyboard goes when the panel closes with it.
    AddProductPanel(const Controls& controls, ProductCatalogue& products, const PersonalData& personal,
                    const InterfaceLanguage& language, Dialogs& dialogs, std::function<bool(QWidget*)> focus,
                    QWidget* afterClose, QObject* parent = nullptr);

    // Shows the panel in front, the keyboard in the name field.
    void Open();
    // The fields as at start-up: empty, 100 g.
    void Clear();
    // Esc on the panel: as its Cancel button.
    void Close() { CancelAddProductButtonClick(); }
    // The captions of the optional nutrients in the current language.
    void ApplyTexts();

signals:
    // A product was appended as this row, and the panel closed.
    void ProductAdded(int row);

private:
    void AddNewProductButtonClick();
    void CancelAddProductButtonClick();
    void AddNewProductNameEditKeyDown(quint16& key);
    // The keyboard leaves with the panel, to afterClose.
    void Hide();
    int Language() const;

    Controls m_controls;
    ProductCatalogue& m_products;
    const PersonalData& m_personal;
    const InterfaceLanguage& m_language;
    Dialogs& m_dialogs;
    std::function<bool(QWidget*)> m_focus;
    QWidget* m_afterClose;
};
