/*
 * Edits a copy of one product's portions through a list, a word field and a grams field. Every
 * change of m_portions is followed by ShowPortions, which refills the list under a signal blocker
 * and then calls CurrentChanged once. That call makes Change, Remove and the fields follow the
 * current row. FromFields checks both fields before an add or a change, and m_portions is left
 * untouched when it refuses. The caller reads Portions() after the dialog is accepted; the dialog
 * stores nothing itself.
 */
#include "PortionsDialog.h"

#include "Bounds.h"
#include "BoundsTexts.h"
#include "Dialogs.h"
#include "NumberText.h"
#include "PortionTexts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

PortionsDialog::PortionsDialog(const QString& productName, const QList<ProductExtras::Portion>& portions,
                               int language, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_portions(portions), m_language(language), m_dialogs(dialogs),
      m_list(new QListWidget(this)), m_word(new QLineEdit(this)), m_grams(new QLineEdit(this)),
      m_add(new QPushButton(PortionTexts::AddButton(language), this)),
      m_change(new QPushButton(PortionTexts::ChangeButton(language), this)),
      m_remove(new QPushButton(PortionTexts::RemoveButton(language), this)) {
    setObjectName(QStringLiteral("PortionsDialog"));
    setWindowTitle(PortionTexts::DialogTitle(language).arg(productName));
    m_list->setObjectName(QStringLiteral("PortionsList"));
    m_word->setObjectName(QStringLiteral("PortionWordEdit"));
    m_grams->setObjectName(QStringLiteral("PortionGramsEdit"));
    m_add->setObjectName(QStringLiteral("AddPortionButton"));
    m_change->setObjectName(QStringLiteral("ChangePortionButton"));
    m_remove->setObjectName(QStringLiteral("RemovePortionButton"));

    auto* listLabel = new QLabel(PortionTexts::PortionsList(language), this);
    auto* wordLabel = new QLabel(PortionTexts::WordLabel(language), this);
    auto* gramsLabel = new QLabel(PortionTexts::GramsLabel(language), this);
    listLabel->setBuddy(m_list);
    wordLabel->setBuddy(m_word);
    gramsLabel->setBuddy(m_grams);
    // The captions without the & that marks their shortcut letter.
    m_list->setAccessibleName(listLabel->text().remove(u'&'));
    m_word->setAccessibleName(wordLabel->text().remove(u'&'));
    m_grams->setAccessibleName(gramsLabel->text().remove(u'&'));
    // The line's separators cannot be typed at all; a paste is still checked.
    m_word->setMaxLength(60);
    m_grams->setMaxLength(12);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter in a field adds or changes a portion; it never closes the dialog by surprise.
    for (QPushButton* b : {m_add, m_change, m_remove})
        b->setAutoDefault(false);
    // Ok and Cancel are included because a button in a dialog is auto-default unless told
    // otherwise. With no auto-default button, Enter in a line edit reaches its returnPressed
    // handler.
    buttons->button(QDialogButtonBox::Ok)->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Cancel)->setAutoDefault(false);
    connect(m_word, &QLineEdit::returnPressed, this, [this] { m_grams->setFocus(); });
    connect(m_grams, &QLineEdit::returnPressed, this,
            [this] { m_list->currentRow() >= 0 ? ChangeClicked() : AddClicked(); });

    auto* fields = new QGridLayout;
    fields->addWidget(wordLabel, 0, 0);
    fields->addWidget(m_word, 0, 1);
    fields->addWidget(gramsLabel, 1, 0);
    fields->addWidget(m_grams, 1, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(m_add);
    row->addWidget(m_change);
    row->addWidget(m_remove);
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listLabel);
    layout->addWidget(m_list);
    layout->addLayout(fields);
    layout->addLayout(row);
    layout->addWidget(buttons);

    connect(m_add, &QPushButton::clicked, this, &PortionsDialog::AddClicked);
    connect(m_change, &QPushButton::clicked, this, &PortionsDialog::ChangeClicked);
    connect(m_remove, &QPushButton::clicked, this, &PortionsDialog::RemoveClicked);
    connect(m_list, &QListWidget::currentRowChanged, this, &PortionsDialog::CurrentChanged);
    // With no current row, Change and Remove start disabled and the fields start empty.
    ShowPortions(-1);
    m_word->setFocus();
}

void PortionsDialog::ShowPortions(int current) {
    {
        // The blocker keeps clear and setCurrentRow from calling CurrentChanged while the list is
        // half refilled; the one call after the block sees the list and m_portions matching.
        const QSignalBlocker block(m_list);
        m_list->clear();
        for (const ProductExtras::Portion& p : std::as_const(m_portions))
            m_list->addItem(PortionTexts::Item(p.Word, p.Grams, m_language));
        m_list->setCurrentRow(current);
    }
    CurrentChanged();
}

void PortionsDialog::CurrentChanged() {
    const int current = m_list->currentRow();
    // With no current row, both buttons are disabled and the fields keep their text, so a portion
    // being typed is not lost.
    const bool chosen = current >= 0 && current < m_portions.size();
    m_change->setEnabled(chosen);
    m_remove->setEnabled(chosen);
    if (chosen) {
        m_word->setText(m_portions.at(current).Word);
        m_grams->setText(
            WithDecimalMark(ProductExtras::NumberText(m_portions.at(current).Grams), m_language));
    }
}

std::optional<ProductExtras::Portion> PortionsDialog::FromFields() {
    // Runs of whitespace become one space and the ends are trimmed: "  my  bowl " is kept as "my
    // bowl".
    const QString word = m_word->text().simplified();
    // Focusing and selecting the refused field lets the user type straight over it; each check can
    // then refuse with a single return.
    auto refuse = [this](QLineEdit* field, const QString& message) {
        m_dialogs.Message(message);
        field->setFocus();
        field->selectAll();
        return std::nullopt;
    };
    if (word.isEmpty())
        return refuse(m_word, PortionTexts::WordMissingMessage(m_language));
    // The tail's separators; simplified() already made any line break a space, but the
    // typed text is judged as typed.
    for (const QChar c : m_word->text())
        if (c == u';' || c == u':' || c == u'=' || c == u'\n' || c == u'\r' || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return refuse(m_word, PortionTexts::WordCharactersMessage(m_language));
    double grams = 0;
    if (!NumberText::TryTextToFloat(m_grams->text(), grams))
        return refuse(m_grams, PortionTexts::GramsNotNumberMessage(m_language));
    // The line keeps at most two decimals; the range is judged on what is kept.
    grams = ProductExtras::NumberText(grams).toDouble();
    if (!Bounds::Contains(Bounds::Quantity::PortionGrams, grams))
        return refuse(m_grams, BoundsTexts::OutOfRangeMessage(Bounds::Quantity::PortionGrams, m_language));
    return ProductExtras::Portion{word, grams};
}

void PortionsDialog::AddClicked() {
    const std::optional<ProductExtras::Portion> portion = FromFields();
    if (!portion)
        return;
    // New portions go to the end of the list. The fields are then cleared and the word field
    // focused for the next portion.
    m_portions.append(*portion);
    // Leaving no row current means the next Enter in the grams field adds again instead of
    // changing the portion just added.
    ShowPortions(-1);
    m_word->clear();
    m_grams->clear();
    m_word->setFocus();
}

void PortionsDialog::ChangeClicked() {
    const int current = m_list->currentRow();
    // The check keeps an index outside m_portions from being written.
    if (current < 0 || current >= m_portions.size())
        return;
    const std::optional<ProductExtras::Portion> portion = FromFields();
    if (!portion)
        return;
    m_portions[current] = *portion;
    // The changed row stays current, and CurrentChanged refills the fields with the portion as it
    // was stored.
    ShowPortions(current);
    m_list->setFocus();
}

void PortionsDialog::RemoveClicked() {
    const int current = m_list->currentRow();
    if (current < 0 || current >= m_portions.size())
        return;
    m_portions.removeAt(current);
    // The row that moved up takes the place of the removed one, or the new last row does. Removing
    // index 2 of 3 selects index 1; removing index 0 of 3 selects the new index 0; removing the
    // only row gives -1, and both buttons are disabled.
    ShowPortions(qMin(current, int(m_portions.size()) - 1));
    m_list->setFocus();
}
