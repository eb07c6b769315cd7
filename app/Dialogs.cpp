#include "Dialogs.h"

#include "QtTranslations.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>

namespace {

// Messages carry product names, paths and system texts: shown as plain text, never as markup.
int Ask(QWidget* parent, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton fallback) {
    QMessageBox box(icon, QApplication::applicationDisplayName(), text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(fallback);
    if (buttons & QMessageBox::No)
        box.setEscapeButton(QMessageBox::No);
    return box.exec();
}

} // namespace

void QtDialogs::Message(const QString& text) {
    Ask(m_parent, QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

std::unique_ptr<QMessageBox> QtDialogs::QuestionBox(const QString& text) const {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, QApplication::applicationDisplayName(),
                                             text, QMessageBox::Yes | QMessageBox::No, m_parent);
    box->setTextFormat(Qt::PlainText);
    // Escape or closing the box answers No: a deletion only goes ahead on a clear Yes.
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    return box;
}

bool QtDialogs::Confirm(const QString& text) {
    return QuestionBox(text)->exec() == QMessageBox::Yes;
}

std::unique_ptr<QFileDialog> QtDialogs::FileDialog(bool save, const QString& filter,
                                                   const QString& start) const {
    auto dialog = std::make_unique<QFileDialog>(m_parent);
    // The platform's dialog speaks the system's language; where that is not the
    // interface language, Qt's own dialog does, in the interface language.
    if (!QtTranslations::SystemSpeaks(QtTranslations::Current(), QLocale::system().uiLanguages()))
        dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setNameFilter(QtFilter(filter));
    if (save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        const QFileInfo suggested(start);
        dialog->setDirectory(suggested.absolutePath());
        dialog->selectFile(suggested.fileName());
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setDirectory(start);
    }
    return dialog;
}

QString QtDialogs::RunFileDialog(bool save, const QString& filter, const QString& start) {
    const std::unique_ptr<QFileDialog> dialog = FileDialog(save, filter, start);
    if (dialog->exec() != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog->selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

QString QtDialogs::OpenFile(const QString& filter, const QString& folder) {
    return RunFileDialog(false, filter, folder);
}

QString QtDialogs::SaveFile(const QString& filter, const QString& suggestedFile) {
    return RunFileDialog(true, filter, suggestedFile);
}

QString QtDialogs::QtFilter(const QString& filter) {
    // Pairs of description and pattern; Qt reads the patterns from the description.
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i < parts.size(); i += 2)
        entries.append(parts.at(i));
    return entries.join(QStringLiteral(";;"));
}
