#pragma once

#include "ProductExtras.h"

#include <QObject>
#include <QPersistentModelIndex>

#include <optional>

class ProductCatalogue;
class QComboBox;
class QLabel;

// The portion list beside the weight fields: plain grams first, then the chosen
// product's household portions ("1 medium (182 g)"). A choice of the user fills the
// weight through PortionChosen; the window keeps adding what the weight fields say.
// The list holds on to its product's row, so a row that moves or goes is never
// mistaken for another.
class PortionPicker : public QObject {
    Q_OBJECT
public:
    PortionPicker(QComboBox* list, QLabel* label, const ProductCatalogue& products,
                  QObject* parent = nullptr);

    // The portions of the row (-1: none) in the words of the language; plain grams chosen.
    void ShowProduct(int row, int language);
    // Plain grams chosen again, the list kept: a weight typed by hand is no portion.
    void ChooseGrams();
    // The chosen portion while the list still shows the row's; nothing for plain grams.
    std::optional<ProductExtras::Portion> ChosenFor(int row) const;
    // The caption and the names in the language.
    void ApplyTexts(int language);

signals:
    // The user chose a portion of these grams.
    void PortionChosen(double grams);
    // Enter in the closed list.
    void AddRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int ShownRow() const;

    QComboBox* m_list;
    QLabel* m_label;
    const ProductCatalogue& m_products;
    QPersistentModelIndex m_row;
    QList<ProductExtras::Portion> m_portions;
    int m_language = 0;
};
