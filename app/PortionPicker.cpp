/*
 * Ties one combo box and its caption to the portions of the product row last shown. ShowProduct
 * rebuilds the list under a signal blocker, so only a user's activation reaches PortionChosen. The
 * row is held as a persistent index, so ShownRow follows the row when it moves and reads -1 once
 * it is removed. ChosenFor and ApplyTexts read that row back, and the event filter turns Enter in
 * the closed list into AddRequested.
 */
#include "PortionPicker.h"

#include "PortionTexts.h"
#include "ProductCatalogue.h"
#include "SmallWidgets.h"
#include "StringGridModel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>

PortionPicker::PortionPicker(QComboBox* list, QLabel* label, const ProductCatalogue& products,
                             QObject* parent)
    : QObject(parent), m_list(list), m_label(label), m_products(products) {
    m_label->setBuddy(m_list);
    m_list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_list->installEventFilter(this);
    WheelNeedsFocus::Install(m_list);
    // Only the user's choice fills the weight; the program's refills raise nothing.
    connect(m_list, &QComboBox::activated, this, [this](int index) {
        // Item 0 is plain grams, so list index i is portion i-1, and index 0 emits nothing. With
        // two portions, index 2 emits the second portion's grams.
        if (index > 0 && index <= m_portions.size())
            emit PortionChosen(m_portions.at(index - 1).Grams);
    });
}

int PortionPicker::ShownRow() const {
    // A removed row leaves the persistent index invalid, so it reads as -1 rather than as whatever
    // product now sits at that number.
    return m_row.isValid() ? m_row.row() : -1;
}

void PortionPicker::ShowProduct(int row, int language) {
    m_language = language;
    m_portions.clear();
    m_row = QPersistentModelIndex();
    // A row out of range, -1 included, leaves no row and no portions, so only the plain grams item
    // is listed.
    if (row >= 0 && row < m_products.RowCount()) {
        m_row = QPersistentModelIndex(m_products.Model()->index(row, 0));
        m_portions = m_products.Extras(row).Portions;
    }
    const QSignalBlocker block(m_list);
    m_list->clear();
    m_list->addItem(PortionTexts::PlainGrams(language));
    for (const ProductExtras::Portion& portion : std::as_const(m_portions))
        m_list->addItem(PortionTexts::Item(portion.Word, portion.Grams, language));
    m_list->setCurrentIndex(0);
    // The open list shows whole items, even where the closed one is narrower.
    QAbstractItemView* view = m_list->view();
    // The width of the widest item, plus the frame on both sides.
    view->setMinimumWidth(view->sizeHintForColumn(0) + 2 * view->frameWidth());
    // Nothing to choose from is said by a list that cannot be opened.
    m_list->setEnabled(!m_portions.isEmpty());
    m_label->setEnabled(!m_portions.isEmpty());
}

void PortionPicker::ChooseGrams() {
    const QSignalBlocker block(m_list);
    m_list->setCurrentIndex(0);
}

std::optional<ProductExtras::Portion> PortionPicker::ChosenFor(int row) const {
    const int index = m_list->currentIndex();
    // A choice counts only for the row it was shown for: if the grid has moved to another row
    // without ShowProduct, nothing is returned.
    if (row < 0 || row != ShownRow() || index <= 0 || index > m_portions.size())
        return std::nullopt;
    return m_portions.at(index - 1);
}

void PortionPicker::ApplyTexts(int language) {
    if (!IsKnownLanguage(language))
        return;
    m_label->setText(PortionTexts::ListLabel(language));
    m_list->setAccessibleName(PortionTexts::ListName(language));
    // The list is rebuilt for the same row so the portion words appear in the new language; the
    // choice goes back to plain grams.
    ShowProduct(ShownRow(), language);
}

bool PortionPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter in the open popup still picks an item. Returning true keeps the key from the combo
        // box.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !m_list->view()->isVisible()) {
            emit AddRequested();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
