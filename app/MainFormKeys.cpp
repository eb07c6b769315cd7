// Key-down handlers of the entry fields: the decimal rule, the grams field's
// three-character rule and the Enter chains of the three little forms; the
// window's shortcuts and the keys of the panels and grids.
#include "AddProductPanel.h"
#include "Edit.h"
#include "FendaroMainForm.h"
#include "KeyRules.h"
#include "PersonalDataPanel.h"
#include "StringGrid.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

#include <functional>

void TFendaroMainForm::ProductKgEditKeyDown(QObject*, quint16& key, QChar&, Qt::KeyboardModifiers) {
    if (key != Edit::KeyEnter)
        return;
    ProductGEdit->setText(QStringLiteral("0"));
    FocusGrams();
}

void TFendaroMainForm::ProductGEditKeyDown(QObject*, quint16& key, QChar& keyChar, Qt::KeyboardModifiers) {
    if (KeyRules::GramsRuleClearsChar(keyChar, ProductGEdit->FilterChar(), ProductGEdit->KeyDownText())) {
        keyChar = QChar();
        ++m_gramsRefusedDigits;
        return;
    }
    if (key == Edit::KeyEnter && !RefuseOverlongGrams())
        AddProductButtonClick(ProductGEdit);
}

void TFendaroMainForm::QuantityEditKeyDown(QObject*, quint16& key, QChar& keyChar, Qt::KeyboardModifiers) {
    // Enter adds the product, as in the two weight fields beside it.
    QuantityEdit->DecimalKeyDown(key, keyChar, [this] { AddProductButtonClick(QuantityEdit); });
}

void TFendaroMainForm::SetUpKeyboard() {
    // Enter on a focused button presses it, as Space does.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(true);

    // Window shortcuts act on the main view only, never behind an open panel.
    auto shortcut = [this](const QKeySequence& keys, std::function<void()> act) {
        auto* s = new QShortcut(keys, this);
        connect(s, &QShortcut::activated, this, [this, act = std::move(act)] {
            if (!OpenPanel())
                act();
        });
    };
    shortcut(QKeySequence::Find, [this] {
        SearchEdit->setFocus(Qt::ShortcutFocusReason);
        SearchEdit->selectAll();
    });
    shortcut(QKeySequence(Qt::Key_F3), [this] { FindNextButtonClick(FindNextButton); });
    shortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { FindPreviousButtonClick(FindPreviousButton); });
    shortcut(QKeySequence::Save,
             [this] { MenuItemSaveSelectedProductsListClick(MenuItemSaveSelectedProductsList); });
    shortcut(QKeySequence::Open,
             [this] { MenuItemLoadSelectedProductsListClick(MenuItemLoadSelectedProductsList); });
    // The context menu shows the keys beside its entries; the shortcuts above do the work.
    MenuItemSaveSelectedProductsList->setShortcut(QKeySequence::Save);
    MenuItemLoadSelectedProductsList->setShortcut(QKeySequence::Open);
    for (QAction* a : {MenuItemSaveSelectedProductsList, MenuItemLoadSelectedProductsList}) {
        a->setShortcutContext(Qt::WidgetShortcut); // the menu's own copy never competes with the window's
        a->setShortcutVisibleInContextMenu(true);
    }

    // Delete in the meal list removes its chosen row; elsewhere Delete keeps its meaning.
    auto* remove = new QShortcut(QKeySequence::Delete, SelectedProductstListStringGrid, nullptr, nullptr,
                                 Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, [this] { DeleteProductButtonClick(DeleteProductButton); });

    for (StringGrid* grid : {ProductStringGrid, SelectedProductstListStringGrid}) {
        auto* menu =
            new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), grid, nullptr, nullptr, Qt::WidgetShortcut);
        connect(menu, &QShortcut::activated, grid, &StringGrid::RequestContextMenu);
    }
    // Enter on a chosen product goes on to its weight.
    connect(ProductStringGrid, &StringGrid::ReturnPressed, this, [this] {
        if (ProductStringGrid->Row() >= 0)
            FocusGrams();
    });
}

QWidget* TFendaroMainForm::OpenPanel() const {
    if (AddNewProductPanel->isVisible())
        return AddNewProductPanel;
    if (CalculateBMRPanel->isVisible())
        return CalculateBMRPanel;
    return nullptr;
}

bool TFendaroMainForm::PanelKeyPress(QWidget* panel, QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier)
        return false;
    if (panel == AddNewProductPanel)
        m_addPanel->Close();
    else
        m_personalPanel->Close();
    return true;
}

bool TFendaroMainForm::focusNextPrevChild(bool next) {
    // An open panel keeps Tab inside it: the controls it covers are not reachable by sight.
    QWidget* panel = OpenPanel();
    QWidget* from = QApplication::focusWidget();
    if (!panel || !from || !panel->isAncestorOf(from))
        return QWidget::focusNextPrevChild(next);
    for (QWidget* w = next ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (panel->isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}
