#pragma once

#include "ProductExtras.h"

#include <QDialog>

class Dialogs;
class QLineEdit;
class QListWidget;
class QPushButton;

// The user's own portions of one product ("my bowl = 350 g"): add, change and remove,
// kept only when the dialog is accepted. A word the product line cannot hold and grams
// outside the portion range are refused with their field focused.
class PortionsDialog : public QDialog {
    Q_OBJECT
public:
    PortionsDialog(const QString& productName, const QList<ProductExtras::Portion>& portions, int language,
                   Dialogs& dialogs, QWidget* parent = nullptr);

    QList<ProductExtras::Portion> Portions() const { return m_portions; }

    // The controls, to drive them as a user does.
    QListWidget* List() const { return m_list; }
    QLineEdit* WordEdit() const { return m_word; }
    QLineEdit* GramsEdit() const { return m_grams; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* ChangeButton() const { return m_change; }
    QPushButton* RemoveButton() const { return m_remove; }

private:
    // The portion the fields describe; nothing, and the refusal said, when they cannot be one.
    std::optional<ProductExtras::Portion> FromFields();
    void AddClicked();
    void ChangeClicked();
    void RemoveClicked();
    void ShowPortions(int current);
    void CurrentChanged();

    QList<ProductExtras::Portion> m_portions;
    int m_language;
    Dialogs& m_dialogs;
    QListWidget* m_list;
    QLineEdit* m_word;
    QLineEdit* m_grams;
    QPushButton* m_add;
    QPushButton* m_change;
    QPushButton* m_remove;
};
