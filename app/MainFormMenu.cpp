// The window's one menu: the commands that have no place of their own in the window
// (History now; recipes, import, export and goals join it). It opens from its button
// beside About, or with F10.
#include "FendaroMainForm.h"
#include "InterfaceLanguage.h"
#include "MenuTexts.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

void TFendaroMainForm::SetUpMainMenu() {
    MainMenu = new QMenu(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    MainMenu->addAction(MenuItemHistory);
    MainMenuButton->setMenu(MainMenu);
    // The sign alone says "menu"; the arrow a button with a menu draws would crowd it out.
    MainMenuButton->setStyleSheet(QStringLiteral("QPushButton::menu-indicator { image: none; width: 0px; }"));

    MenuItemHistory->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_H));
    MenuItemHistory->setShortcutContext(
        Qt::WidgetShortcut); // the menus show it; the window's key does the work
    MenuItemHistory->setShortcutVisibleInContextMenu(true);
    auto* history = new QShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_H), this);
    connect(history, &QShortcut::activated, this, [this] {
        if (!OpenPanel())
            MenuItemHistoryClick(MenuItemHistory);
    });
    auto* open = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(open, &QShortcut::activated, this, [this] {
        if (!OpenPanel())
            MainMenuButton->showMenu();
    });
}

void TFendaroMainForm::ApplyMainMenuTexts() {
    if (!m_language->Known())
        return;
    MainMenuButton->setAccessibleName(MenuTexts::MenuName(Language()));
    MainMenuButton->setToolTip(MenuTexts::MenuHint(Language()));
}
